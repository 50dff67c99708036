/*
 * Tests the day/week planner widget against a real store opened on an SQLite file in a temporary
 * directory. init builds a new directory, store and planner before each test function. It gives
 * the planner a fixed clock, seven columns starting at kMonday, and a message log that answers
 * questions by itself. cleanup deletes them again. Each test drives the widget with synthesized
 * keys, mouse and drag-and-drop events, or with direct calls, and then reads the result back from
 * the store. Rows are half-hour slots counted from midnight, so row 20 starts at 10:00 and row 21
 * ends at 11:00.
 */
#include "calendar/planner/planner_store.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/item_editor_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "planner_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using namespace norvane;
using calendar::Appointment;
using calendar::PlannerStore;
using gui::DayWeekPlanner;
using test::onNextEditor;

namespace {

// Anchor for every day offset passed to at(); init makes it the planner's first column, so a
// column index equals the offset.
const QDate kMonday(2026, 3, 2);

// For example, at(2, 10) is two days after kMonday at 10:00, which is the start of column 2, row
// 20.
QDateTime at(int dayOffset, int hour, int minute = 0) {
    return QDateTime(kMonday.addDays(dayOffset), QTime(hour, minute));
}

} // namespace

class DayWeekPlannerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void insertKeyCreatesAnItemAndEditsItInPlace();
    void inplaceEditEndsByKeyOrFocus_data();
    void inplaceEditEndsByKeyOrFocus();
    void mouseSelectionsBecomeOneItemEach();
    void dragMovesAndResizesWithTheMouse_data();
    void dragMovesAndResizesWithTheMouse();
    void keyboardMovesAndResizes();
    void arrowsMoveTheChosenCell_data();
    void arrowsMoveTheChosenCell();
    void enterOpensAndEscapeDropsTheSelection();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void doubleClickOpensTheItemEditor();
    void editorRefusesEndBeforeStart();
    void droppedTodoItemBecomesOneRowAppointment_data();
    void droppedTodoItemBecomesOneRowAppointment();
    void appointmentDragCarriesJsonAndMoveRemovesIt();
    void databaseErrorIsShownAndViewShowsTheStore();
    void daysAndSlotsChangeTheGrid();

private:
    Appointment storedOnly();
    QString addItem(int day, int hour, int endHour);
    // Raw pointers created in init and deleted in cleanup, so each test function starts from an
    // empty database and a new widget.
    QTemporaryDir* m_dir = nullptr;
    PlannerStore* m_store = nullptr;
    DayWeekPlanner* m_planner = nullptr;
};

void DayWeekPlannerTest::init() {
    // Clears lines left by the previous test function; install's argument is the answer given to
    // question boxes, and deleteAsksFirst installs again with its own answer.
    test::MessageLog::lines().clear();
    test::MessageLog::install(true);
    m_dir = new QTemporaryDir;
    m_store = new PlannerStore(PlannerStore::Kind::DayWeek);
    QVERIFY(m_store->open(m_dir->filePath(QStringLiteral("Calendar.sqlite"))).ok);
    m_planner = new DayWeekPlanner;
    // Pins "now" to 07:00 on the first day so anything the planner derives from the current time
    // does not change from run to run.
    m_planner->setClock([] { return at(0, 7); });
    m_planner->resize(900, 640);
    m_planner->setFirstDay(kMonday);
    m_planner->setDays(7);
    m_planner->setStore(m_store);
    m_planner->show();
    // The geometry queries the tests rely on (cellRect, itemRect) and the synthesized events need
    // a shown, laid-out widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_planner));
    // With half-hour rows, row 16 is 08:00.
    m_planner->scrollToRow(16);
}

void DayWeekPlannerTest::cleanup() {
    // The planner goes first because it was given the store; the directory goes last because it
    // holds the database file the store opened.
    delete m_planner;
    delete m_store;
    delete m_dir;
    test::MessageLog::uninstall();
}

// The window runs from 30 days before kMonday to 60 days after, which covers every item these
// tests create. On any count but one it warns and still returns value(0), a default Appointment
// when nothing is stored, so the caller's QCOMPARE fails with a readable diff.
Appointment DayWeekPlannerTest::storedOnly() {
    const QVector<Appointment> all = m_store->between(at(-30, 0), at(60, 0));
    if (all.size() != 1)
        qWarning() << "expected one stored item, found" << all.size();
    return all.value(0);
}

// Creates the item through the planner rather than the store, so it shows up as a planner item as
// well as being stored; returns the item's key.
QString DayWeekPlannerTest::addItem(int day, int hour, int endHour) {
    Appointment a;
    a.start = at(day, hour);
    a.end = at(day, endHour);
    a.subject = QStringLiteral("Dentist");
    return m_planner->createAppointment(a);
}

void DayWeekPlannerTest::insertKeyCreatesAnItemAndEditsItInPlace() {
    // The last row is inclusive: rows 20..21 cover 10:00 to 11:00.
    m_planner->setSelection(2, 20, 21); // Wednesday 10:00 to 11:00
    m_planner->setFocus();
    // Insert turns the cell selection into an item with a default subject and alarm, then opens
    // the in-place editor on it.
    QTest::keyClick(m_planner, Qt::Key_Insert);
    Appointment a = storedOnly();
    QCOMPARE(a.start, at(2, 10));
    QCOMPARE(a.end, at(2, 11));
    QCOMPARE(a.subject, QStringLiteral("Your Task"));
    QVERIFY(a.alarm.active);
    QCOMPARE(a.alarm.message, QStringLiteral("You have a message waiting"));
    QVERIFY(m_planner->inplaceEditor());
    QVERIFY(m_planner->inplaceEditor()->isVisible());
    QTest::keyClicks(m_planner->inplaceEditor(), QStringLiteral("Call Ann"));
    QTest::keyClick(m_planner->inplaceEditor(), Qt::Key_Return, Qt::ControlModifier);
    // Text typed in place goes into the notes, not the subject; committing also clears the cell
    // selection.
    QCOMPARE(storedOnly().notes, QStringLiteral("Call Ann"));
    QVERIFY(m_planner->selections().isEmpty());
}

void DayWeekPlannerTest::inplaceEditEndsByKeyOrFocus_data() {
    QTest::addColumn<int>("finish"); // 0 Ctrl+Enter, 1 Escape, 2 the box loses the focus
    QTest::addColumn<QString>("notes");
    QTest::addRow("ctrl+enter keeps") << 0 << QStringLiteral("Call Ann\nat noon");
    QTest::addRow("escape drops") << 1 << QString();
    QTest::addRow("leaving the box keeps") << 2 << QStringLiteral("Call Ann\nat noon");
}

// Plain Return inside the box adds a line break; only Ctrl+Return, Escape or losing focus ends the
// edit. Escape throws the typed text away.
void DayWeekPlannerTest::inplaceEditEndsByKeyOrFocus() {
    QFETCH(int, finish);
    QFETCH(QString, notes);
    m_planner->selectItem(addItem(0, 10, 11));
    m_planner->setFocus();
    // F2 opens the in-place editor on the selected item.
    QTest::keyClick(m_planner, Qt::Key_F2);
    QPlainTextEdit* editor = m_planner->inplaceEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Call Ann"));
    QTest::keyClick(editor, Qt::Key_Return); // a new line, not the end of the edit
    QTest::keyClicks(editor, QStringLiteral("at noon"));
    // The same editor pointer after plain Return shows the edit did not end and no new editor was
    // opened.
    QCOMPARE(m_planner->inplaceEditor(), editor);
    if (finish == 0) {
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    } else if (finish == 1) {
        QTest::keyClick(editor, Qt::Key_Escape);
    } else {
        // Sending FocusOut straight to the editor ends the edit the way leaving the box does,
        // without moving real focus to another widget.
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(editor, &out);
    }
    // QTRY_VERIFY polls, so the editor may go away after the event returns rather than during it.
    QTRY_VERIFY(!m_planner->inplaceEditor());
    QCOMPARE(storedOnly().notes, notes);
}

// Press, drag and release on column 1 make one range of rows 18..20, that is 9:00 to 10:30. A
// Ctrl-click adds row 24 on column 4 as a second range, 12:00 to 12:30. createAtSelection then
// creates one item per range and clears the selections.
void DayWeekPlannerTest::mouseSelectionsBecomeOneItemEach() {
    QWidget* vp = m_planner->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, m_planner->cellRect(1, 18).center());
    QTest::mouseMove(vp, m_planner->cellRect(1, 19).center());
    QTest::mouseMove(vp, m_planner->cellRect(1, 20).center());
    QTest::mouseRelease(vp, Qt::LeftButton, {}, m_planner->cellRect(1, 20).center());
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, m_planner->cellRect(4, 24).center());
    QCOMPARE(m_planner->selections().size(), 2);
    // CellRange is {day, first row, last row}.
    QCOMPARE(m_planner->selections().first(), (DayWeekPlanner::CellRange{1, 18, 20}));
    const QStringList keys =
        m_planner->createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
    QCOMPARE(keys.size(), 2);
    // The index checks assume that between returns items ordered by start time.
    const QVector<Appointment> all = m_store->between(at(0, 0), at(7, 0));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].start, at(1, 9));
    QCOMPARE(all[0].end, at(1, 10, 30));
    QCOMPARE(all[1].start, at(4, 12));
    QCOMPARE(all[1].end, at(4, 12, 30));
    QVERIFY(m_planner->selections().isEmpty());
}

void DayWeekPlannerTest::dragMovesAndResizesWithTheMouse_data() {
    QTest::addColumn<int>("grip"); // 0 body, 1 bottom edge, 2 top edge
    QTest::addColumn<int>("toDay");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    // The item is Monday 10:00-11:00 (rows 20 and 21); grabbed in row 20.
    QTest::addRow("move two days later and an hour down") << 0 << 2 << 22 << at(2, 11) << at(2, 12);
    // The bottom edge dropped on row 24 sets the end to the end of that row, 12:30; the start is
    // unchanged.
    QTest::addRow("resize end down to 12:30") << 1 << 0 << 24 << at(0, 10) << at(0, 12, 30);
    // The top edge dropped on row 18 sets the start to 9:00; the end stays at 11:00.
    QTest::addRow("resize start up to 9:00") << 2 << 0 << 18 << at(0, 9) << at(0, 11);
}

void DayWeekPlannerTest::dragMovesAndResizesWithTheMouse() {
    QFETCH(int, grip);
    QFETCH(int, toDay);
    QFETCH(int, toRow);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    const QString key = addItem(0, 10, 11);
    const QRect r = m_planner->itemRect(key);
    QVERIFY(!r.isNull());
    // The body grip uses row 20's centre so the move offset is measured from a known row. The edge
    // grips sit one pixel inside the item's bottom or top, where resizing begins.
    QPoint from = grip == 0   ? QPoint(r.center().x(), m_planner->cellRect(0, 20).center().y())
                  : grip == 1 ? QPoint(r.center().x(), r.bottom() - 1)
                              : QPoint(r.center().x(), r.top() + 1);
    QWidget* vp = m_planner->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    const QPoint to = m_planner->cellRect(toDay, toRow).center();
    // A move halfway first gives the widget a drag in progress before it sees the final position.
    QTest::mouseMove(vp, (from + to) / 2);
    QTest::mouseMove(vp, to);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    const Appointment a = storedOnly();
    QCOMPARE(a.start, start);
    QCOMPARE(a.end, end);
    // The unchanged key shows the item was edited where it is, not deleted and created again.
    QCOMPARE(a.key, key);
}

// Ctrl+Down moves the item one row (10:30-11:30) and Ctrl+Right one day. Ctrl+Shift+Down moves
// only the end, to 12:00. Three Ctrl+Shift+Up take the end to 11:30, then 11:00, and then stop,
// because 10:30 would leave the item shorter than one row.
void DayWeekPlannerTest::keyboardMovesAndResizes() {
    const QString key = addItem(0, 10, 11);
    m_planner->selectItem(key);
    m_planner->setFocus();
    QTest::keyClick(m_planner, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(m_planner, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(storedOnly().start, at(1, 10, 30));
    QTest::keyClick(m_planner, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(storedOnly().end, at(1, 12));
    QTest::keyClick(m_planner, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_planner, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_planner, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(storedOnly().end, at(1, 11)); // never shorter than one row
}

// Every row starts from the cell at column 2, row 20. Shift on Up/Down widens from that anchor,
// while Shift on Left/Right still moves it.
void DayWeekPlannerTest::arrowsMoveTheChosenCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::addRow("down") << int(Qt::Key_Down) << none << 2 << 21 << 21;
    QTest::addRow("up") << int(Qt::Key_Up) << none << 2 << 19 << 19;
    QTest::addRow("left") << int(Qt::Key_Left) << none << 1 << 20 << 20;
    QTest::addRow("right") << int(Qt::Key_Right) << none << 3 << 20 << 20;
    QTest::addRow("shift down widens") << int(Qt::Key_Down) << shift << 2 << 20 << 21;
    QTest::addRow("shift up widens") << int(Qt::Key_Up) << shift << 2 << 19 << 20;
    QTest::addRow("shift right moves") << int(Qt::Key_Right) << shift << 3 << 20 << 20;
    // The Ctrl row is the one case where no item is selected, so Ctrl+Down moves the cell instead
    // of an item.
    QTest::addRow("ctrl with no item moves") << int(Qt::Key_Down) << ctrl << 2 << 21 << 21;
}

// With no item selected, or the item's selection dropped, the arrows move the chosen cell.
void DayWeekPlannerTest::arrowsMoveTheChosenCell() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, day);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    const QString item = addItem(0, 10, 11);
    m_planner->setSelection(2, 20, 20);
    // Ctrl with a selected item would move the item, so the Ctrl case leaves it unselected.
    if (!(modifiers & Qt::ControlModifier))
        m_planner->selectItem(item);
    m_planner->setFocus();
    QTest::keyClick(m_planner, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const DayWeekPlanner::CellRange expected{day, firstRow, lastRow};
    QCOMPARE(m_planner->currentCell(), expected);
    QCOMPARE(m_planner->selections(), QVector<DayWeekPlanner::CellRange>{expected});
    // An arrow drops the item selection, and the stored item keeps its 10:00 start.
    QVERIFY(m_planner->selectedKey().isEmpty());
    QCOMPARE(storedOnly().start, at(0, 10));
}

void DayWeekPlannerTest::enterOpensAndEscapeDropsTheSelection() {
    const QString key = addItem(0, 10, 11);
    m_planner->setFocus();
    // Nothing is selected yet, so Return opens no editor and the hook set below stays waiting for
    // the next one.
    QTest::keyClick(m_planner, Qt::Key_Return); // nothing selected: nothing opens
    m_planner->selectItem(key);
    // The hook edits the Subject field of the next ItemEditorDialog the planner opens; Return with
    // the item selected opens that dialog.
    onNextEditor([](gui::ItemEditorDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Subject"))->setText(QStringLiteral("Doctor"));
    });
    QTest::keyClick(m_planner, Qt::Key_Return);
    QCOMPARE(storedOnly().subject, QStringLiteral("Doctor"));

    m_planner->setSelection(3, 4, 6);
    // Escape clears the cell ranges and the selected item together.
    QTest::keyClick(m_planner, Qt::Key_Escape);
    QVERIFY(m_planner->selections().isEmpty());
    QVERIFY(m_planner->selectedKey().isEmpty());
}

void DayWeekPlannerTest::deleteAsksFirst_data() {
    QTest::addColumn<bool>("answerYes");
    QTest::addRow("yes deletes") << true;
    QTest::addRow("no keeps") << false;
}

void DayWeekPlannerTest::deleteAsksFirst() {
    QFETCH(bool, answerYes);
    // Installs again so the question box answers with this row's value instead of init's.
    test::MessageLog::install(answerYes);
    const QString key = addItem(0, 10, 11);
    // A single click on an item selects it, which Delete then acts on.
    QTest::mouseClick(m_planner->viewport(), Qt::LeftButton, {}, m_planner->itemRect(key).center());
    QCOMPARE(m_planner->selectedKey(), key);
    QTest::keyClick(m_planner, Qt::Key_Delete);
    // Exactly one question is logged, and the line is prefixed by the kind of message box.
    QCOMPARE(test::MessageLog::lines(),
             QStringList{QStringLiteral("question:Do you want to Delete this item?")});
    // The store and the planner's own item list must agree after either answer.
    QCOMPARE(m_store->count(), answerYes ? 0 : 1);
    QCOMPARE(m_planner->items().size(), answerYes ? 0 : 1);
}

// The dialog's fields are found by object name. The caption pointer receives the window title,
// which shows the item's times before the edits, in 12-hour form.
void DayWeekPlannerTest::doubleClickOpensTheItemEditor() {
    const QString key = addItem(0, 10, 11);
    QString caption;
    onNextEditor(
        [](gui::ItemEditorDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Subject"))
                ->setText(QStringLiteral("Dentist, Dr. Lee"));
            d->findChild<QDateEdit*>(QStringLiteral("Date"))->setDate(kMonday.addDays(3));
            d->findChild<QTimeEdit*>(QStringLiteral("From"))->setTime(QTime(14, 0));
            d->findChild<QTimeEdit*>(QStringLiteral("To"))->setTime(QTime(15, 30));
            d->findChild<QPlainTextEdit*>(QStringLiteral("Notes"))
                ->setPlainText(QStringLiteral("bring card"));
            d->findChild<QComboBox*>(QStringLiteral("Shape"))
                ->setCurrentText(QStringLiteral("Hexagon"));
            d->setColor(QColor(0, 128, 0));
        },
        &caption);
    QTest::mouseDClick(m_planner->viewport(), Qt::LeftButton, {},
                       m_planner->itemRect(key).center());
    QCOMPARE(caption, QStringLiteral("Edit item : 10:00 AM - 11:00 AM"));
    const Appointment a = storedOnly();
    QCOMPARE(a.subject, QStringLiteral("Dentist, Dr. Lee"));
    QCOMPARE(a.start, at(3, 14));
    QCOMPARE(a.end, at(3, 15, 30));
    QCOMPARE(a.notes, QStringLiteral("bring card"));
    QCOMPARE(a.shape, calendar::ItemShape::Hexagon);
    QCOMPARE(a.color, QColor(0, 128, 0));
}

// The dialog is tested alone. Setting To at 9:00 before From at 10:00 makes accept() refuse: the
// dialog stays open and one error is logged.
void DayWeekPlannerTest::editorRefusesEndBeforeStart() {
    Appointment a;
    a.start = at(0, 10);
    a.end = at(0, 11);
    gui::ItemEditorDialog dialog(a, gui::ItemEditorDialog::Mode::DayWeek);
    dialog.findChild<QTimeEdit*>(QStringLiteral("To"))->setTime(QTime(9, 0));
    dialog.show();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(test::MessageLog::lines(),
             QStringList{QStringLiteral("error:Start time must be before end time")});
}

// Both key spellings are accepted; a Notes array is joined with newlines.
void DayWeekPlannerTest::droppedTodoItemBecomesOneRowAppointment_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("notes");
    QTest::addRow("lower-case keys") << QByteArray(R"({"subject":"Buy milk","notes":"two litres"})")
                                     << QStringLiteral("two litres");
    QTest::addRow("to-do item fields")
        << QByteArray(R"({"Subject":"Buy milk","Notes":["two litres","skimmed"],"Priority":1})")
        << QStringLiteral("two litres\nskimmed");
}

// A to-do item dropped on column 2, row 20 becomes a one-row appointment from 10:00 to 10:30. The
// planner reports the drop as MoveAction.
void DayWeekPlannerTest::droppedTodoItemBecomesOneRowAppointment() {
    QFETCH(QByteArray, json);
    QFETCH(QString, notes);
    QMimeData mime;
    mime.setData(DayWeekPlanner::todoMimeType(), json);
    const QPoint pos = m_planner->cellRect(2, 20).center(); // 10:00, third day column
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(m_planner->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(m_planner->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::MoveAction);
    const Appointment a = storedOnly();
    QCOMPARE(a.start, at(2, 10));
    QCOMPARE(a.end, at(2, 10, 30));
    QCOMPARE(a.subject, QStringLiteral("Buy milk"));
    QCOMPARE(a.notes, notes);

    // Data without the to-do MIME type is refused at drag enter.
    QMimeData other;
    other.setText(QStringLiteral("plain"));
    QDragEnterEvent refused(pos, Qt::CopyAction, &other, Qt::LeftButton, {});
    QApplication::sendEvent(m_planner->viewport(), &refused);
    QVERIFY(!refused.isAccepted());
}

void DayWeekPlannerTest::appointmentDragCarriesJsonAndMoveRemovesIt() {
    const QString key = addItem(1, 9, 10);
    // The caller owns the returned QMimeData.
    std::unique_ptr<QMimeData> mime(m_planner->mimeDataFor(key));
    QVERIFY(mime);
    // The JSON carries ISO start and end times with no time zone.
    const QJsonObject json =
        QJsonDocument::fromJson(mime->data(DayWeekPlanner::appointmentMimeType())).object();
    QCOMPARE(json.value(QStringLiteral("subject")).toString(), QStringLiteral("Dentist"));
    QCOMPARE(json.value(QStringLiteral("start")).toString(), QStringLiteral("2026-03-03T09:00:00"));
    QCOMPARE(json.value(QStringLiteral("end")).toString(), QStringLiteral("2026-03-03T10:00:00"));
    // A copy leaves the item in place; only a move deletes it, and it does so without asking.
    m_planner->finishExternalDrag(key, Qt::CopyAction);
    QCOMPARE(m_store->count(), 1);
    m_planner->finishExternalDrag(key, Qt::MoveAction);
    QCOMPARE(m_store->count(), 0);
    QVERIFY(test::MessageLog::lines().isEmpty()); // a move never asks
}

void DayWeekPlannerTest::databaseErrorIsShownAndViewShowsTheStore() {
    addItem(0, 10, 11);
    {
        // A second connection on the same file drops the table out from under the store. The inner
        // scope ends db's lifetime before removeDatabase, as QtSql requires.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vandal"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("Calendar.sqlite")));
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("DROP TABLE Calendar"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vandal"));
    m_planner->setSelection(3, 20, 20);
    // With the table gone, creating fails: no keys are returned and the SQLite error text is
    // logged.
    const QStringList keys =
        m_planner->createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
    QVERIFY(keys.isEmpty());
    QVERIFY(!test::MessageLog::lines().isEmpty());
    QVERIFY2(test::MessageLog::lines().first().contains(QStringLiteral("no such table")),
             qPrintable(test::MessageLog::lines().join('|')));
    // Even the item added before the failure is gone from the view, so what the planner shows
    // follows what the store can read.
    QVERIFY(m_planner->items().isEmpty());
}

void DayWeekPlannerTest::daysAndSlotsChangeTheGrid() {
    // Day 13 lies outside the seven-day grid and appears only once setDays(14) takes it in.
    addItem(13, 10, 11);
    QCOMPARE(m_planner->items().size(), 0);
    m_planner->setDays(14);
    QCOMPARE(m_planner->items().size(), 1);
    // A count of zero is raised to one day.
    m_planner->setDays(0);
    QCOMPARE(m_planner->days(), 1);
    // 1440 minutes / 90 = 16 rows, and row 1 starts at 1:30.
    m_planner->setSlotMinutes(90);
    QCOMPARE(m_planner->rowCount(), 16);
    QCOMPARE(m_planner->cellStart(0, 1), at(0, 1, 30));
    // Painting the 90-minute, one-day grid into an image must finish; nothing is compared.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    m_planner->render(p, image.rect());
}

// QTEST_MAIN creates the QApplication and runs every private slot; the .moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(DayWeekPlannerTest)
#include "day_week_planner_test.moc"
