/*
 * Tests the month view against a real store opened on an SQLite file in a temporary directory. A
 * new directory, store and view are built for each test function, with the clock and the shown
 * date fixed on the 18th of the month. The tests cover the title and tooltips, how the grid is
 * laid out for a given first weekday and an optional week-number column, choosing days with mouse
 * and keys, moving and resizing items that span days, in-place editing of the subject, and the
 * navigation buttons. Days are addressed through dayRect. Items moved or resized by whole days
 * keep their times of day.
 */
#include "calendar/planner/planner_store.h"
#include "gui/calendar/planner/item_editor_dialog.h"
#include "gui/calendar/planner/month_view.h"
#include "gui/widgets/message_boxes.h"
#include "planner_test_support.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace norvane;
using calendar::Appointment;
using calendar::PlannerStore;
using gui::MonthView;
using test::onNextEditor;

namespace {

// Builds a time on the hour in the year all these tests use.
QDateTime on(int month, int day, int hour = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

} // namespace

class MonthViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void namesAndTitle();
    void firstWeekdayAndWeekNumbers_data();
    void firstWeekdayAndWeekNumbers();
    void insertOnSelectedDaysOpensTheEditor();
    void mouseMovesAndResizes_data();
    void mouseMovesAndResizes();
    void keyboardMovesResizesAndDeletes();
    void arrowsAndPagesMoveTheChosenDay_data();
    void arrowsAndPagesMoveTheChosenDay();
    void ctrlArrowsMoveByWeeksAndResizeOnlyByDays();
    void editorColourIsStored();
    void inplaceEditChangesTheCaption_data();
    void inplaceEditChangesTheCaption();
    void navigationButtonsAndDaySelection();

private:
    QString addItem(QDateTime start, QDateTime end);
    Appointment storedOnly();
    QTemporaryDir* m_dir = nullptr;
    PlannerStore* m_store = nullptr;
    MonthView* m_view = nullptr;
};

void MonthViewTest::init() {
    test::MessageLog::lines().clear();
    test::MessageLog::install(true);
    m_dir = new QTemporaryDir;
    m_store = new PlannerStore(PlannerStore::Kind::Month);
    QVERIFY(m_store->open(m_dir->filePath(QStringLiteral("dbplanner.sqlite"))).ok);
    m_view = new MonthView;
    // Fixes "today" so that highlights and defaults do not depend on the run date.
    m_view->setClock([] { return QDate(2026, 3, 18); });
    m_view->resize(900, 640);
    m_view->setDate(QDate(2026, 3, 18));
    m_view->setStore(m_store);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void MonthViewTest::cleanup() {
    delete m_view;
    delete m_store;
    delete m_dir;
    test::MessageLog::uninstall();
}

QString MonthViewTest::addItem(QDateTime start, QDateTime end) {
    Appointment a;
    a.start = start;
    a.end = end;
    a.subject = QStringLiteral("Trip");
    return m_view->createAppointment(a);
}

Appointment MonthViewTest::storedOnly() {
    // The window covers the whole year, wide enough for any move these tests make.
    const QVector<Appointment> all = m_store->between(on(1, 1), on(12, 31));
    if (all.size() != 1)
        qWarning() << "expected one stored item, found" << all.size();
    return all.value(0);
}

// Checks the title, day names listed from Monday to Sunday, and the tooltips of the view and of
// the navigation buttons found by object name.
void MonthViewTest::namesAndTitle() {
    QCOMPARE(m_view->titleText(), QStringLiteral("March 2026"));
    m_view->setMonth(2026, 1);
    QCOMPARE(m_view->titleText(), QStringLiteral("Jannuary 2026"));
    QCOMPARE(MonthView::dayNames().first(), QStringLiteral("Monday"));
    QCOMPARE(MonthView::dayNames().last(), QStringLiteral("Sunday"));
    QCOMPARE(m_view->toolTip(),
             QStringLiteral("To add task, click on Insert on keyboard or Right Click"));
    QCOMPARE(m_view->findChild<QWidget*>(QStringLiteral("PreviousYear"))->toolTip(),
             QStringLiteral("Previous Year"));
    QCOMPARE(m_view->findChild<QWidget*>(QStringLiteral("NextMonth"))->toolTip(),
             QStringLiteral("Next Month"));
}

// The first shown day is the chosen weekday on or before the 1st. The 1st is a Sunday, so a Monday
// start goes back six days to the 23rd, and a Wednesday start goes back four days to the 25th.
void MonthViewTest::firstWeekdayAndWeekNumbers_data() {
    QTest::addColumn<int>("firstWeekday");
    QTest::addColumn<QDate>("firstShown");
    // 1 March 2026 is a Sunday.
    QTest::addRow("Monday") << 1 << QDate(2026, 2, 23);
    QTest::addRow("Sunday") << 7 << QDate(2026, 3, 1);
    QTest::addRow("Wednesday") << 3 << QDate(2026, 2, 25);
}

void MonthViewTest::firstWeekdayAndWeekNumbers() {
    QFETCH(int, firstWeekday);
    QFETCH(QDate, firstShown);
    m_view->setFirstWeekday(firstWeekday);
    QCOMPARE(m_view->firstWeekday(), firstWeekday);
    QCOMPARE(m_view->firstShownDay(), firstShown);
    m_view->setShowWeekNumbers(true);
    // The week-number column pushes the first day column at least 30 pixels right; without it the
    // column starts at x = 0.
    const int withWeeks = m_view->dayRect(firstShown).left();
    m_view->setShowWeekNumbers(false);
    QCOMPARE(m_view->dayRect(firstShown).left(), 0);
    QVERIFY(withWeeks >= 30);
}

void MonthViewTest::insertOnSelectedDaysOpensTheEditor() {
    // Dragging across three days selects the 10th to the 12th inclusive.
    QTest::mousePress(m_view, Qt::LeftButton, {}, m_view->dayRect(QDate(2026, 3, 10)).center());
    QTest::mouseMove(m_view, m_view->dayRect(QDate(2026, 3, 11)).center());
    QTest::mouseMove(m_view, m_view->dayRect(QDate(2026, 3, 12)).center());
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, m_view->dayRect(QDate(2026, 3, 12)).center());
    QCOMPARE(m_view->selectionStart(), QDate(2026, 3, 10));
    QCOMPARE(m_view->selectionEnd(), QDate(2026, 3, 12));
    QString caption;
    onNextEditor(
        [](gui::ItemEditorDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Subject"))
                ->setText(QStringLiteral("Conference"));
        },
        &caption);
    // Insert creates an item from midnight of the first selected day to midnight of the last, then
    // opens the editor; its caption shows dates as day/month/year.
    QTest::keyClick(m_view, Qt::Key_Insert);
    QCOMPARE(caption, QStringLiteral("Edit item : 10/03/2026 12:00 AM - 12/03/2026 12:00 AM"));
    const Appointment a = storedOnly();
    QCOMPARE(a.subject, QStringLiteral("Conference"));
    QCOMPARE(a.start, on(3, 10));
    QCOMPARE(a.end, on(3, 12));
    // A non-null rect shows the new item is drawn as a bar.
    QVERIFY(!m_view->itemRect(a.key).isNull());
}

void MonthViewTest::mouseMovesAndResizes_data() {
    QTest::addColumn<bool>("resize");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    // The item runs from the 10th at 9:00 to the 11th at 17:00. Moving it a week keeps its length
    // and times, so it ends on the 18th at 17:00. Resizing to the 18th moves only the end.
    QTest::addRow("move a week later") << false << on(3, 17, 9) << on(3, 18, 17);
    QTest::addRow("resize to the next Wednesday") << true << on(3, 10, 9) << on(3, 18, 17);
}

void MonthViewTest::mouseMovesAndResizes() {
    QFETCH(bool, resize);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    const QString key = addItem(on(3, 10, 9), on(3, 11, 17));
    const QRect bar = m_view->itemRect(key);
    QVERIFY(!bar.isNull());
    // The right end of the bar is where resizing begins; a point over the 10th inside the bar
    // grabs it for a move.
    const QPoint from =
        resize ? QPoint(bar.right() - 2, bar.center().y())
               : QPoint(m_view->dayRect(QDate(2026, 3, 10)).center().x(), bar.center().y());
    const QDate toDay = resize ? QDate(2026, 3, 18) : QDate(2026, 3, 17);
    const QPoint to = m_view->dayRect(toDay).center();
    QTest::mousePress(m_view, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, to);
    const Appointment a = storedOnly();
    QCOMPARE(a.start, start);
    QCOMPARE(a.end, end);
}

// Ctrl+Right moves the item a day. Ctrl+Shift+Right extends only the end by a day, from the 11th
// at 17:00 to the 12th at 17:00. Delete here removes the item without asking, so the log stays
// empty.
void MonthViewTest::keyboardMovesResizesAndDeletes() {
    const QString key = addItem(on(3, 10, 9), on(3, 10, 17));
    m_view->selectItem(key);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(storedOnly().start, on(3, 11, 9));
    QTest::keyClick(m_view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(storedOnly().end, on(3, 12, 17));
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(m_store->count(), 0);
    QVERIFY(test::MessageLog::lines().isEmpty());
}

// Every row starts from the 18th. Up and Down move a week, Shift widens the range from the 18th,
// and PageUp and PageDown move a month to the same day.
void MonthViewTest::arrowsAndPagesMoveTheChosenDay_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const QDate d17(2026, 3, 17), d18(2026, 3, 18), d19(2026, 3, 19);
    const QDate d11(2026, 3, 11), d25(2026, 3, 25);
    QTest::addRow("left") << int(Qt::Key_Left) << none << d17 << d17 << d17;
    QTest::addRow("right") << int(Qt::Key_Right) << none << d19 << d19 << d19;
    QTest::addRow("up a week") << int(Qt::Key_Up) << none << d11 << d11 << d11;
    QTest::addRow("down a week") << int(Qt::Key_Down) << none << d25 << d25 << d25;
    QTest::addRow("shift right widens") << int(Qt::Key_Right) << shift << d19 << d18 << d19;
    QTest::addRow("shift up widens") << int(Qt::Key_Up) << shift << d11 << d11 << d18;
    QTest::addRow("ctrl with no item moves") << int(Qt::Key_Left) << ctrl << d17 << d17 << d17;
    const QDate feb(2026, 2, 18), apr(2026, 4, 18);
    QTest::addRow("page up") << int(Qt::Key_PageUp) << none << feb << feb << feb;
    QTest::addRow("page down") << int(Qt::Key_PageDown) << none << apr << apr << apr;
}

void MonthViewTest::arrowsAndPagesMoveTheChosenDay() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QDate, date);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Each key must emit dateSelected exactly once.
    QSignalSpy selected(m_view, &MonthView::dateSelected);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_view->date(), date);
    QCOMPARE(m_view->selectionStart(), from);
    QCOMPARE(m_view->selectionEnd(), to);
    QCOMPARE(selected.size(), 1);
}

// Ctrl+Down moves the item a week, to the 17th. Ctrl+Shift+Down leaves the end as it was, because
// resizing goes only by days. Ctrl+Shift+Left would end the item on the 16th, before it starts, so
// it is refused. The chosen date and the item selection stay as they were.
void MonthViewTest::ctrlArrowsMoveByWeeksAndResizeOnlyByDays() {
    const QString key = addItem(on(3, 10, 9), on(3, 10, 17));
    m_view->selectItem(key);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(storedOnly().start, on(3, 17, 9));
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(storedOnly().end, on(3, 17, 17));
    QTest::keyClick(m_view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(storedOnly().end, on(3, 17, 17)); // never ending before it starts
    QCOMPARE(m_view->date(), QDate(2026, 3, 18));
    QCOMPARE(m_view->selectedKey(), key);
}

void MonthViewTest::editorColourIsStored() {
    const QString key = addItem(on(3, 10, 9), on(3, 10, 17));
    onNextEditor([](gui::ItemEditorDialog* d) { d->setColor(QColor(200, 10, 10)); });
    // Double-clicking the bar opens the editor, and the hook sets its colour before it is
    // accepted.
    QTest::mouseDClick(m_view, Qt::LeftButton, {}, m_view->itemRect(key).center());
    QCOMPARE(storedOnly().color, QColor(200, 10, 10));
}

void MonthViewTest::inplaceEditChangesTheCaption_data() {
    QTest::addColumn<int>("finishKey");
    QTest::addColumn<QString>("subject");
    // Return commits the typed text; Escape restores the old subject.
    QTest::addRow("enter keeps") << int(Qt::Key_Return) << QStringLiteral("Trip to Rome");
    QTest::addRow("escape drops") << int(Qt::Key_Escape) << QStringLiteral("Trip");
}

void MonthViewTest::inplaceEditChangesTheCaption() {
    QFETCH(int, finishKey);
    QFETCH(QString, subject);
    const QString key = addItem(on(3, 10, 9), on(3, 10, 17));
    m_view->selectItem(key);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_F2);
    QLineEdit* editor = m_view->inplaceEditor();
    QVERIFY(editor);
    // End puts the cursor after the existing subject, so the typed text is appended to it.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral(" to Rome"));
    QTest::keyClick(editor, Qt::Key(finishKey));
    // Unlike the day/week planner's editor, this one is gone as soon as the key returns.
    QVERIFY(!m_view->inplaceEditor());
    QCOMPARE(storedOnly().subject, subject);
}

void MonthViewTest::navigationButtonsAndDaySelection() {
    QSignalSpy selected(m_view, &MonthView::dateSelected);
    // NextYear keeps the month and day and changes the year; PreviousMonth goes back one month.
    // Clicking a day chooses it, and each of these three actions emits dateSelected once.
    QTest::mouseClick(m_view->findChild<QWidget*>(QStringLiteral("NextYear")), Qt::LeftButton);
    QCOMPARE(m_view->date(), QDate(2027, 3, 18));
    QTest::mouseClick(m_view->findChild<QWidget*>(QStringLiteral("PreviousMonth")), Qt::LeftButton);
    QCOMPARE(m_view->date(), QDate(2027, 2, 18));
    QTest::mouseClick(m_view, Qt::LeftButton, {}, m_view->dayRect(QDate(2027, 2, 3)).center());
    QCOMPARE(m_view->date(), QDate(2027, 2, 3));
    QCOMPARE(selected.size(), 3);
    // A plain Down moves the chosen day a week later.
    QTest::keyClick(m_view, Qt::Key_Down);
    QCOMPARE(m_view->date(), QDate(2027, 2, 10));
}

QTEST_MAIN(MonthViewTest)
#include "month_view_test.moc"
