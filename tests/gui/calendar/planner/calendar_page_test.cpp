/*
 * Drives CalendarPage offscreen over a shell context in a temporary data folder. It covers the
 * page's two stores, its menus, toolbars and popups, the navigation, fast and year calendars,
 * alarms, and HTML, iCalendar and PDF output, plus layout checks of the views against the module
 * area. init builds a fresh folder, shell and page for each test, with the page's clock pinned to
 * kNow and its alarm timer stopped. Boxes are captured by MessageLog, desktop opens are collected
 * in m_opened, and cleanup deletes the page, the shell and the folder in that order before
 * removing both hooks.
 */
#include "calendar/planner/planner_store.h"
#include "gui/calendar/planner/calendar_page.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/fast_calendar_popup.h"
#include "gui/calendar/planner/month_view.h"
#include "gui/calendar/planner/navigation_calendar_panel.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "gui/calendar/planner/planner_icalendar_commands.h"
#include "gui/calendar/planner/planner_side_panel.h"
#include "gui/calendar/planner/year_calendar_group.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/message_boxes.h"
#include "planner_test_support.h"
#include "search/search_engine.h"
#include "storage/date_format.h"
#include "support/modal_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
using calendar::Appointment;
using gui::CalendarPage;

namespace {

// The time on the page's pinned clock; "today" in the views and the green day cell are this date,
// not the real one.
const QDateTime kNow(QDate(2026, 3, 18), QTime(8, 30));

// Returns the text of a PDF as printed by the pdftotext tool on stdout ("-") with -layout, or an
// empty string if the tool gives nothing within 30 s.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Searches every QAction child rather than only menu->actions(); returns nullptr when no action
// has that object name.
QAction* menuAction(QMenu* menu, const QString& name) {
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

} // namespace

class CalendarPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithTheStoresAndShellHooks();
    void viewControls_data();
    void viewControls();
    void daysBoxAndWeekStartBox();
    void newMonthAppointment_data();
    void newMonthAppointment();
    void pickersSetTheirLabels();
    void selectingAnAppointmentFillsDayNotes();
    void searchFindsAppointmentsOfBothStoresAndOpensThem();
    void navigationCalendarMovesTheOthers();
    void fastCalendarBorrowsAndReturnsTheNavigationCalendar();
    void lendsTheNavigationMonthToOtherCalendars();
    void alarmsRingAtStartAndEndOnce();
    void htmlExportWritesWeeksHtmlAndOpensIt();
    void icalendarGoesOutAndComesInThroughTheMenus();
    void printsWeekMonthAndNotesToPdf();
    void appointmentsSurviveARestartInTheirOwnStore();
    void unopenableDatabaseDisablesOnlyThePage();
    void editWithoutAppointmentDoesNothing();
    void popupEditStartsInPlaceEditing();
    void weekAppointmentsHosts();
    void navigationPanelFitsTheNavigationBar_data();
    void navigationPanelFitsTheNavigationBar();
    void todayIsFilledGreen_data();
    void todayIsFilledGreen();
    void headersTakeTheLongestFormThatFits_data();
    void headersTakeTheLongestFormThatFits();
    void viewsFitTheModuleArea_data();
    void weekendsReadableInEveryStyle_data();
    void weekendsReadableInEveryStyle();
    void viewsFitTheModuleArea();

private:
    // Builds a page over m_shell that reads m_now; init uses it, and so does the restart test, so
    // the new page reads the same folder.
    CalendarPage* makePage();
    // Raw pointers owned by the test; cleanup deletes the page before the shell it was built over,
    // and then the folder.
    QTemporaryDir* m_dir = nullptr;
    gui::BasicShellContext* m_shell = nullptr;
    CalendarPage* m_page = nullptr;
    // Returned by the page's clock; a test moves it forward to make alarms fall due.
    QDateTime m_now;
    // URLs the page asked the desktop to open, captured by the handler set in init.
    QList<QUrl> m_opened;
};

void CalendarPageTest::init() {
    test::MessageLog::lines().clear();
    m_opened.clear();
    // Boxes are logged instead of shown, and questions are given true as the reply.
    test::MessageLog::install(true);
    gui::setDesktopOpenHandlerForTests([this](const QUrl& url) { m_opened << url; });
    m_dir = new QTemporaryDir;
    m_shell = new gui::BasicShellContext(storage::DataFolder(m_dir->path()));
    m_now = kNow;
    m_page = makePage();
}

CalendarPage* CalendarPageTest::makePage() {
    auto* page = new CalendarPage(*m_shell);
    page->setClock([this] { return m_now; });
    page->alarms()->stop(); // tests drive the checks
    page->resize(1100, 700);
    page->show();
    // After show, goToday moves the views to the clock's date, kNow.
    page->goToday();
    return page;
}

// The page was built over the shell and the shell over the folder, so they are deleted in that
// order.
void CalendarPageTest::cleanup() {
    delete m_page;
    delete m_shell;
    delete m_dir;
    test::MessageLog::uninstall();
    gui::setDesktopOpenHandlerForTests({});
}

void CalendarPageTest::startsWithTheStoresAndShellHooks() {
    // Opening the page creates the two database files, and the third file name never appears.
    QVERIFY(m_page->storesOpen());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("Calendar.sqlite"))));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("dbplanner.sqlite"))));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("Month_Planner.sqlite"))));
    QCOMPARE(m_shell->navigationPanel(gui::NavigationPanel::Calendar), m_page->navigationPanel());
    QVERIFY(
        m_page->navigationPanel()->findChild<QCalendarWidget*>(QStringLiteral("MonthCalendar1")));
    QVERIFY(m_page->navigationPanel()->findChild<QWidget*>(QStringLiteral("Calculator")));
    QVERIFY(m_shell->hasAction(QString::fromLatin1(gui::actions::FastCalendar)));
    QMenu* menu = m_shell->moduleMenu(QStringLiteral("Calendar"));
    QCOMPARE(menu, m_page->calendarMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Entries and separators are compared as text in order, so any added or moved entry changes
    // this list.
    QCOMPARE(texts,
             (QStringList{"Day View", "Week View", "Month View", "Year View", "Week Appointments",
                          "Create New Day Appointment", "Today", "Save as HTML Page", "Print Week",
                          "-", "Create New Month Appointment", "Today", "Print Current Month", "-",
                          "Export iCalendar…", "Import iCalendar…"}));
    QStringList popup;
    for (QAction* a : m_page->plannerPopup()->actions())
        popup << a->text();
    // The empty string is the separator, whose text is empty.
    QCOMPARE(popup, (QStringList{"New Task", "Edit", "Today", "2 weeks Advance", "",
                                 "Export iCalendar…", "Import iCalendar…"}));
    // Start-up: five days from today, Day Notes closed, day/week toolbar shown.
    delete m_page;
    // Built without setClock, so the dates checked below are the real current date, not kNow.
    m_page = new CalendarPage(*m_shell);
    QCOMPARE(m_page->planner()->days(), 5);
    QCOMPARE(m_page->planner()->firstDay(), QDate::currentDate());
    QCOMPARE(m_page->monthView()->date(), QDate::currentDate());
    QVERIFY(!m_page->sidePanel()->isSlidOut());
    QCOMPARE(m_page->currentView(), CalendarPage::DayWeekView);
    QCOMPARE(m_page->fastCalendar()->headerText(), QStringLiteral("Norvane OrganiZer Calendar"));
    QCOMPARE(m_page->fastCalendar()->footerText(), storage::shortDateText(QDate::currentDate()));
    QCOMPARE(m_page->planner()->toolTip(), QStringLiteral("Right Click To Add A Task"));
}

void CalendarPageTest::lendsTheNavigationMonthToOtherCalendars() {
    auto* nav =
        m_page->navigationPanel()->findChild<QCalendarWidget*>(QStringLiteral("MonthCalendar1"));
    // A page far from both dates, so only a copy of the navigation calendar's page can put other
    // at that month.
    nav->setCurrentPage(2031, 8);
    QCalendarWidget other;
    other.setCurrentPage(2020, 1);
    // The target calendar is passed as a QObject*; triggerAction still returns true when the
    // target is not a calendar.
    QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::ShowPlannerMonth),
                                   QVariant::fromValue<QObject*>(&other)));
    QCOMPARE(other.yearShown(), 2031);
    QCOMPARE(other.monthShown(), 8);
    // Anything but a calendar is left alone.
    QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::ShowPlannerMonth),
                                   QVariant::fromValue<QObject*>(m_page)));
}

void CalendarPageTest::viewControls_data() {
    // Per row: where the action lives, its object name, the expected int of currentView(), the
    // expected day count, and whether the month view moved to kNow's date.
    QTest::addColumn<QString>("menu"); // calendar, planner, month, year, week or toolbar
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("days"); // -1: unchanged
    QTest::addColumn<bool>("monthAtToday");
    QTest::addRow("menu day view") << "calendar"
                                   << "Menu_DayView" << 0 << 1 << false;
    QTest::addRow("menu week view") << "calendar"
                                    << "Menu_WeekView" << 0 << 7 << false;
    QTest::addRow("menu month view") << "calendar"
                                     << "Menu_MonthView" << 1 << -1 << true;
    QTest::addRow("menu year view") << "calendar"
                                    << "Menu_YearView" << 2 << -1 << false;
    QTest::addRow("menu week appointments") << "calendar"
                                            << "Menu_WeekAppointments" << 3 << -1 << false;
    QTest::addRow("menu month today") << "calendar"
                                      << "Menu_MonthToday" << 1 << -1 << true;
    QTest::addRow("popup two weeks") << "planner"
                                     << "Popup_TwoWeeks" << 0 << 14 << false;
    QTest::addRow("popup today") << "planner"
                                 << "Popup_Today" << 0 << -1 << true;
    QTest::addRow("month popup month view keeps date")
        << "month"
        << "MonthPopup_MonthView" << 1 << -1 << false;
    QTest::addRow("month popup week view") << "month"
                                           << "MonthPopup_WeekView" << 0 << 7 << false;
    QTest::addRow("year popup week appointments")
        << "year"
        << "YearPopup_WeekAppointments" << 3 << -1 << false;
    QTest::addRow("week popup year view") << "week"
                                          << "WeekPopup_YearView" << 2 << -1 << false;
    QTest::addRow("toolbar day view") << "toolbar"
                                      << "Toolbar_DayView" << 0 << 1 << false;
    QTest::addRow("toolbar month view") << "toolbar"
                                        << "Toolbar_MonthView" << 1 << -1 << true;
    QTest::addRow("slot 90") << "toolbar"
                             << "Slot_90" << 0 << -1 << false;
}

void CalendarPageTest::viewControls() {
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(int, view);
    QFETCH(int, days);
    QFETCH(bool, monthAtToday);
    // The month view starts on a day far from kNow, so a row that moves it to today can be told
    // apart from one that keeps its date.
    m_page->monthView()->setDate(QDate(2025, 7, 4));
    const int daysBefore = m_page->planner()->days();
    QMenu* m = menu == QLatin1String("calendar")  ? m_page->calendarMenu()
               : menu == QLatin1String("planner") ? m_page->plannerPopup()
               : menu == QLatin1String("month")   ? m_page->monthPopup()
               : menu == QLatin1String("year")    ? m_page->yearPopup()
               : menu == QLatin1String("week")    ? m_page->weekPopup()
                                                  : nullptr;
    // Toolbar rows have no menu; their actions are looked up on the day/week toolbar AdvToolBar1.
    QAction* a = m ? menuAction(m, action)
                   : m_page->findChild<QToolBar*>(QStringLiteral("AdvToolBar1"))
                         ->findChild<QAction*>(action);
    QVERIFY2(a, qPrintable(action));
    a->trigger();
    QCOMPARE(int(m_page->currentView()), view);
    // A days value of -1 means the action must leave the planner's day count as it was.
    QCOMPARE(m_page->planner()->days(), days < 0 ? daysBefore : days);
    QCOMPARE(m_page->monthView()->date(), monthAtToday ? kNow.date() : QDate(2025, 7, 4));
    auto* dayBar = m_page->findChild<QToolBar*>(QStringLiteral("AdvToolBar1"));
    auto* monthBar = m_page->findChild<QToolBar*>(QStringLiteral("AdvToolBar3"));
    // Which toolbars are visible shows which view is up; view 3 is checked through the side panel
    // section instead.
    if (view == 0)
        QVERIFY(dayBar->isVisible() && !monthBar->isVisible());
    if (view == 1)
        QVERIFY(!dayBar->isVisible() && monthBar->isVisible());
    if (view == 2)
        QVERIFY(!dayBar->isVisible() && !monthBar->isVisible());
    if (view == 3)
        QCOMPARE(m_page->sidePanel()->currentSection(), gui::PlannerSidePanel::WeekAppointments);
    if (action == QLatin1String("Slot_90"))
        QCOMPARE(m_page->planner()->slotMinutes(), 90);
}

void CalendarPageTest::daysBoxAndWeekStartBox() {
    auto* days = m_page->findChild<QComboBox*>(QStringLiteral("Days"));
    // Eight entries, the first one blank: choosing index 3 gives 3 days, and choosing index 0
    // changes nothing.
    QCOMPARE(days->count(), 8);
    QCOMPARE(days->toolTip(), QStringLiteral("Choose your Active Day"));
    m_page->chooseDays(3);
    QCOMPARE(m_page->planner()->days(), 3);
    m_page->chooseDays(0); // the blank entry
    QCOMPARE(m_page->planner()->days(), 3);
    auto* weekStart = m_page->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QCOMPARE(weekStart->itemText(6), QStringLiteral("Sunday"));
    // Index 6 (Sunday) gives firstWeekday 7 and index 0 gives 1, so the weekday is the index plus
    // one; choosing also switches to the month view.
    m_page->chooseFirstWeekday(6);
    QCOMPARE(m_page->monthView()->firstWeekday(), 7);
    QCOMPARE(m_page->currentView(), CalendarPage::MonthViewSheet);
    m_page->chooseFirstWeekday(0);
    QCOMPARE(m_page->monthView()->firstWeekday(), 1);
}

void CalendarPageTest::newMonthAppointment_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("created");
    // Equal dates are accepted; only an end before the start is refused.
    QTest::addRow("equal dates") << QDate(2026, 3, 20) << QDate(2026, 3, 20) << true;
    QTest::addRow("three days") << QDate(2026, 3, 20) << QDate(2026, 3, 22) << true;
    QTest::addRow("end before start") << QDate(2026, 3, 20) << QDate(2026, 3, 19) << false;
}

void CalendarPageTest::newMonthAppointment() {
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(bool, created);
    m_page->setStartPickerDate(start);
    m_page->setEndPickerDate(end);
    menuAction(m_page->calendarMenu(), QStringLiteral("Menu_CreateNewMonthAppointment"))->trigger();
    QCOMPARE(m_page->currentView(), CalendarPage::MonthViewSheet);
    // Looks through a whole year so the item is found wherever it starts. The day store must stay
    // empty, because the month command writes only to the month store.
    const QVector<Appointment> all = m_page->monthStore()->between(
        QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2027, 1, 1), QTime()));
    QCOMPARE(all.size(), created ? 1 : 0);
    QCOMPARE(m_page->dayStore()->count(), 0);
    if (created) {
        QCOMPARE(all[0].notes, QStringLiteral("Programmatically created"));
        QCOMPARE(all[0].start.date(), start);
        QCOMPARE(all[0].end.date(), end);
        QVERIFY(test::MessageLog::lines().isEmpty());
    } else {
        // A refused range shows exactly one error box and creates nothing.
        QCOMPARE(test::MessageLog::lines(),
                 QStringList{QStringLiteral("error:Start time must be before end time")});
    }
}

void CalendarPageTest::pickersSetTheirLabels() {
    // Starting from the day view shows that setting a picker switches the page to the month view.
    m_page->showDayView();
    m_page->setStartPickerDate(QDate(2026, 3, 5));
    QCOMPARE(m_page->currentView(), CalendarPage::MonthViewSheet);
    // The label gives the full month name, a zero-padded day and the year.
    QCOMPARE(m_page->startLabelText(), QStringLiteral("Start: March/05/2026"));
    m_page->setEndPickerDate(QDate(2026, 4, 1));
    QCOMPARE(m_page->endLabelText(), QStringLiteral("End: April/01/2026"));
    QCOMPARE(m_page->findChild<QWidget*>(QStringLiteral("AdvSmoothDatePicker1"))->toolTip(),
             QStringLiteral("Start Date"));
}

void CalendarPageTest::selectingAnAppointmentFillsDayNotes() {
    Appointment a;
    a.start = QDateTime(kNow.date(), QTime(10, 0));
    a.end = QDateTime(kNow.date(), QTime(11, 30));
    a.subject = QStringLiteral("Dentist");
    a.notes = QStringLiteral("bring card\ncall first");
    const QString key = m_page->planner()->createAppointment(a);
    // Selecting an item slides the side panel out on Day Notes, showing the notes followed by the
    // planned clock times.
    m_page->planner()->selectItem(key);
    QCOMPARE(m_page->sidePanel()->dayNotes()->toPlainText(),
             QStringLiteral(
                 "bring card\ncall first\nSelected item planned time is \nFrom : 10:00:00 AM\nTo : "
                 "11:30:00 AM"));
    QVERIFY(m_page->sidePanel()->isSlidOut());
    QCOMPARE(m_page->sidePanel()->currentSection(), gui::PlannerSidePanel::DayNotes);

    Appointment m = a;
    // The key is cleared so the month view creates a new item instead of reusing the planner's
    // key.
    m.key.clear();
    const QString monthKey = m_page->monthView()->createAppointment(m);
    m_page->monthView()->selectItem(monthKey);
    // For a month item the planned time shows the month and year instead of clock times.
    QVERIFY(m_page->sidePanel()->dayNotes()->toPlainText().endsWith(
        QStringLiteral("From : March   2026\nTo : March   2026")));
    // Changing the month view's day empties the notes.
    m_page->monthView()->show();
    m_page->showView(CalendarPage::MonthViewSheet);
    // Clicking another day of the grid, found through dayRect, empties the notes.
    QTest::mouseClick(m_page->monthView(), Qt::LeftButton, {},
                      m_page->monthView()->dayRect(QDate(2026, 3, 3)).center());
    QCOMPARE(m_page->sidePanel()->dayNotes()->toPlainText(), QString());
}

// The one search: subject matches before notes matches, both stores, "%" typed as itself; a hit
// opens the item's day with its notes.
void CalendarPageTest::searchFindsAppointmentsOfBothStoresAndOpensThem() {
    // The page registers the engine as a shell service; searching goes through the engine, not the
    // page.
    auto* engine = m_shell->service<search::SearchEngine>();
    QVERIFY(engine);
    Appointment a;
    a.start = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
    a.end = a.start.addSecs(3600);
    a.subject = QStringLiteral("Dentist");
    a.notes = QStringLiteral("pay 100% in cash");
    m_page->planner()->createAppointment(a);
    Appointment m;
    m.start = QDateTime(QDate(2026, 6, 1), QTime(0, 0));
    m.end = m.start.addDays(1);
    m.subject = QStringLiteral("Holiday");
    m.notes = QStringLiteral("ask the dentist about June");
    m_page->monthView()->createAppointment(m);

    // An upper-case query finds lower-case text, so matching ignores case. The day-store hit comes
    // first because it matches on its subject, while the month-store hit matches on its notes
    // only.
    const QVector<search::SearchGroup> groups = engine->search(QStringLiteral("DENTIST"));
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].caption, QStringLiteral("Appointments"));
    QCOMPARE(groups[0].hits.size(), 2);
    QCOMPARE(groups[0].hits[0].title, QStringLiteral("Dentist"));
    QCOMPARE(groups[0].hits[1].title, QStringLiteral("Holiday"));
    QVERIFY(groups[0].hits[1].matched.contains(QStringLiteral("dentist about June")));
    // "100%" finds the note containing a literal percent sign, and "1_0" finds nothing, so "_"
    // does not act as a one-character wildcard either.
    QCOMPARE(engine->search(QStringLiteral("100%")).value(0).hits.size(), 1);
    QVERIFY(engine->search(QStringLiteral("1_0")).isEmpty());

    // Opening the notes hit goes to the month view and fills Day Notes; opening the subject hit
    // goes to the day/week view starting on its day.
    engine->open(groups[0], groups[0].hits[1]);
    QCOMPARE(m_page->currentView(), CalendarPage::MonthViewSheet);
    QVERIFY(m_page->sidePanel()->dayNotes()->toPlainText().startsWith(
        QStringLiteral("ask the dentist about June")));
    engine->open(groups[0], groups[0].hits[0]);
    QCOMPARE(m_page->currentView(), CalendarPage::DayWeekView);
    QCOMPARE(m_page->planner()->firstDay(), QDate(2026, 5, 4));
}

void CalendarPageTest::navigationCalendarMovesTheOthers() {
    QCalendarWidget* nav = m_page->navigationPanel()->calendar();
    // A selected day is copied to the month view, the year view, the planner's first day, both
    // picker labels and the end date editor.
    nav->setSelectedDate(QDate(2026, 5, 12));
    QCOMPARE(m_page->monthView()->date(), QDate(2026, 5, 12));
    QCOMPARE(m_page->yearView()->date(), QDate(2026, 5, 12));
    QCOMPARE(m_page->planner()->firstDay(), QDate(2026, 5, 12));
    QCOMPARE(m_page->startLabelText(), QStringLiteral("Start: May/12/2026"));
    QCOMPARE(m_page->endLabelText(), QStringLiteral("End: May/12/2026"));
    QCOMPARE(m_page->findChild<QDateEdit*>(QStringLiteral("AdvSmoothDatePicker2"))->date(),
             QDate(2026, 5, 12));
    // A month or year change moves the month view; the planner follows the month view's date.
    nav->setCurrentPage(2027, 8);
    QCOMPARE(m_page->monthView()->year(), 2027);
    QCOMPARE(m_page->monthView()->month(), 8);
    QCOMPARE(m_page->planner()->firstDay(), m_page->monthView()->date());
    // Year view and month view days move the navigation calendar.
    Q_EMIT m_page->yearView()->dateSelected(QDate(2026, 11, 2));
    QCOMPARE(nav->selectedDate(), QDate(2026, 11, 2));
    QCOMPARE(m_page->monthView()->date(), QDate(2026, 11, 2));
    // The side-panel year calendar's month change moves everything to its date.
    m_page->sidePanel()->yearCalendar()->leftCalendar()->setCurrentPage(2028, 2);
    QCOMPARE(m_page->monthView()->month(), 2);
    QCOMPARE(m_page->monthView()->year(), 2028);
    QCOMPARE(nav->yearShown(), 2028);
    QCOMPARE(m_page->planner()->firstDay(), m_page->sidePanel()->yearCalendar()->date());
    QCOMPARE(m_page->planner()->firstDay().year(), 2028);
    // Today is green in the navigation calendar.
    QCOMPARE(nav->dateTextFormat(kNow.date()).background().color(), QColor(0, 128, 0));
    QCOMPARE(nav->dateTextFormat(kNow.date()).toolTip(), QStringLiteral("Today"));
}

// The popup takes the navigation calendar as its child while it is shown. On hide the calendar
// goes back to the panel with its old geometry. The panel is sized and shown first so that
// geometry is a real one to compare against.
void CalendarPageTest::fastCalendarBorrowsAndReturnsTheNavigationCalendar() {
    gui::NavigationCalendarPanel* panel = m_page->navigationPanel();
    panel->resize(260, 420);
    panel->show();
    QCalendarWidget* nav = panel->calendar();
    const QRect before = nav->geometry();
    QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::FastCalendar)));
    gui::FastCalendarPopup* popup = m_page->fastCalendar();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->size(), QSize(400, 450));
    QCOMPARE(nav->parentWidget(), popup);
    QCOMPARE(popup->footerText(), storage::shortDateText(kNow.date()));
    popup->hide();
    QCOMPARE(nav->parentWidget(), panel);
    QCOMPARE(nav->geometry(), before);
}

void CalendarPageTest::alarmsRingAtStartAndEndOnce() {
    // The New Task entry of the popup creates one appointment from the selection, and then the
    // clock is stepped across its start and end.
    m_page->planner()->setSelection(0, 20, 21); // today 10:00 to 11:00
    menuAction(m_page->plannerPopup(), QStringLiteral("Popup_NewTask"))->trigger();
    QCOMPARE(m_page->dayStore()->count(), 1);
    gui::PlannerAlarmWatcher* alarms = m_page->alarms();
    m_now = QDateTime(kNow.date(), QTime(9, 59, 59));
    QCOMPARE(alarms->checkNow(), 0);
    m_now = QDateTime(kNow.date(), QTime(10, 0, 1));
    QCOMPARE(alarms->checkNow(), 1);
    // A second check at the same moment returns 0, so an alarm that has rung does not ring again.
    QCOMPARE(alarms->checkNow(), 0);
    m_now = QDateTime(kNow.date(), QTime(11, 0, 0));
    // The end alarm rings when checked at exactly 11:00:00.
    QCOMPARE(alarms->checkNow(), 1);
    QCOMPARE(test::MessageLog::lines(),
             (QStringList{QStringLiteral("confirmation:You have a message waiting"),
                          QStringLiteral("confirmation:You have a message waiting")}));
}

void CalendarPageTest::icalendarGoesOutAndComesInThroughTheMenus() {
    Appointment a;
    a.start = QDateTime(QDate(2026, 3, 18), QTime(10, 0));
    a.end = QDateTime(QDate(2026, 3, 18), QTime(11, 0));
    a.subject = QStringLiteral("Dentist");
    QVERIFY(m_page->dayStore()->insert(a).ok);
    QString chosen = m_dir->filePath(QStringLiteral("out.ics"));
    // The file dialog is replaced by a function that returns chosen; the test changes chosen
    // between steps and removes the replacement at the end.
    gui::PlannerICalendarCommands::setFileChooserForTests(
        [&chosen](QWidget*, bool) { return chosen; });
    // Export everything: the dialog's first choice.
    test::answerNextDialog([](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("ICalendarRangeDialog"));
        QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("ICalendarAll"))->isChecked());
        static_cast<QDialog*>(dialog)->accept();
    });
    menuAction(m_page->calendarMenu(), QStringLiteral("Menu_ExportICalendar"))->trigger();
    QVERIFY(QFile(chosen).size() > 0);
    // The export reports the count and the bare file name in a confirmation box.
    QCOMPARE(test::MessageLog::lines().last(),
             QStringLiteral("confirmation:Confirmation, You have exported 1 appointments to "
                            "\"out.ics\""));

    // Import a file of repeats over the year the dialog is given.
    chosen = QFINDTESTDATA("../../../data/icalendar/weekly.ics");
    auto answerRange = [](QWidget* dialog) {
        // The import dialog has no "all" choice; it asks for a range, given here as a whole year.
        QVERIFY(!dialog->findChild<QRadioButton*>(QStringLiteral("ICalendarAll")));
        dialog->findChild<QDateEdit*>(QStringLiteral("ICalendarFrom"))->setDate(QDate(2027, 1, 1));
        dialog->findChild<QDateEdit*>(QStringLiteral("ICalendarTo"))->setDate(QDate(2027, 12, 31));
        static_cast<QDialog*>(dialog)->accept();
    };
    // The planner shows a week inside that year, so an imported item appears among its items().
    m_page->showWeekView();
    m_page->planner()->setFirstDay(QDate(2027, 7, 4));
    test::answerNextDialog(answerRange);
    menuAction(m_page->plannerPopup(), QStringLiteral("Popup_ImportICalendar"))->trigger();
    QVERIFY2(test::MessageLog::lines().last().endsWith(
                 QStringLiteral("7 added, 0 updated, 0 skipped, 0 unreadable")),
             qPrintable(test::MessageLog::lines().last()));
    // One exported appointment plus the seven imported ones.
    QCOMPARE(m_page->dayStore()->count(), 8);
    bool shown = false;
    for (const Appointment& item : m_page->planner()->items())
        shown = shown || item.subject == QStringLiteral("Until the end of July");
    QVERIFY(shown); // the view read its store again

    // The same file again adds nothing; a broken one is refused with its line.
    test::answerNextDialog(answerRange);
    // Importing the same file again, this time through the month popup, skips all seven items and
    // duplicates nothing.
    menuAction(m_page->monthPopup(), QStringLiteral("MonthPopup_ImportICalendar"))->trigger();
    QVERIFY(test::MessageLog::lines().last().endsWith(
        QStringLiteral("0 added, 0 updated, 7 skipped, 0 unreadable")));
    chosen = m_dir->filePath(QStringLiteral("bad.ics"));
    QFile bad(chosen);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VCALENDAR\r\n");
    bad.close();
    test::answerNextDialog(answerRange);
    menuAction(m_page->calendarMenu(), QStringLiteral("Menu_ImportICalendar"))->trigger();
    QVERIFY2(test::MessageLog::lines().last().startsWith(QStringLiteral("error:\"bad.ics\" cannot "
                                                                        "be imported. Line 3:")),
             qPrintable(test::MessageLog::lines().last()));
    // The refused file adds nothing.
    QCOMPARE(m_page->dayStore()->count(), 8);
    gui::PlannerICalendarCommands::setFileChooserForTests({});
}

void CalendarPageTest::htmlExportWritesWeeksHtmlAndOpensIt() {
    Appointment a;
    a.start = QDateTime(kNow.date(), QTime(10, 0));
    a.end = QDateTime(kNow.date(), QTime(11, 0));
    a.subject = QStringLiteral("Team meeting");
    m_page->planner()->createAppointment(a);
    // Starting from the year view shows that the HTML export switches to the day/week view.
    m_page->showYearView();
    menuAction(m_page->calendarMenu(), QStringLiteral("Menu_SaveAsHtml"))->trigger();
    QCOMPARE(m_page->currentView(), CalendarPage::DayWeekView);
    const QString path = m_dir->filePath(QStringLiteral("Weeks.html"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QVERIFY(html.contains(QStringLiteral("Team meeting")));
    QVERIFY(html.contains(QStringLiteral("Wed,Mar,18,2026")));
    // The written file is opened through the desktop handler, which the test captures instead of
    // launching anything.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void CalendarPageTest::printsWeekMonthAndNotesToPdf() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    Appointment a;
    a.start = QDateTime(kNow.date(), QTime(10, 0));
    a.end = QDateTime(kNow.date(), QTime(11, 0));
    a.subject = QStringLiteral("Printed meeting");
    m_page->planner()->createAppointment(a);
    Appointment m = a;
    m.subject = QStringLiteral("Holiday trip");
    m_page->monthView()->createAppointment(m);
    CalendarPage* page = m_page;
    const QString folder = m_dir->path();
    // Prints through one of the page's print members into a PDF in the data folder, using screen
    // resolution, and returns the extracted text.
    auto print = [page, folder](void (CalendarPage::*fn)(QPrinter&), const QString& name) {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder + QLatin1Char('/') + name;
        printer.setOutputFileName(path);
        (page->*fn)(printer);
        return pdfText(path);
    };
    const QString week = print(&CalendarPage::printWeek, QStringLiteral("week.pdf"));
    QVERIFY2(week.contains(QStringLiteral("Wed,Mar,18,2026")), qPrintable(week));
    QVERIFY2(week.contains(QStringLiteral("Printed meeting")), qPrintable(week));
    const QString month = print(&CalendarPage::printMonth, QStringLiteral("month.pdf"));
    QVERIFY2(month.contains(QStringLiteral("March 2026")), qPrintable(month));
    QVERIFY(month.contains(QStringLiteral("Holiday trip")));
    // Printing the month leaves the page on the month view.
    QCOMPARE(m_page->currentView(), CalendarPage::MonthViewSheet);
    m_page->setDayNotes(QStringLiteral("Remember the milk"));
    const QString notes = print(&CalendarPage::printDayNotes, QStringLiteral("notes.pdf"));
    QVERIFY(notes.contains(QStringLiteral("Remember the milk")));
}

void CalendarPageTest::appointmentsSurviveARestartInTheirOwnStore() {
    // Day column 2 from today; row 20 is 10:00, as in alarmsRingAtStartAndEndOnce, so the stored
    // item starts at 10:00 two days after kNow.
    m_page->planner()->setSelection(2, 20, 23);
    m_page->createNewDayAppointment();
    delete m_page;
    m_page = makePage();
    // Seven days are shown so an item two days ahead is among items().
    m_page->planner()->setDays(7);
    QCOMPARE(m_page->planner()->items().size(), 1);
    QCOMPARE(m_page->planner()->items()[0].start, QDateTime(kNow.date().addDays(2), QTime(10, 0)));
    // The month view reads its own store and stays empty, so the day appointment was not written
    // there.
    QCOMPARE(m_page->monthView()->items().size(), 0);
}

void CalendarPageTest::unopenableDatabaseDisablesOnlyThePage() {
    delete m_page;
    m_page = nullptr;
    // Overwrites the database file with 4096 bytes of 'z', which SQLite rejects as not a database.
    QFile f(m_dir->filePath(QStringLiteral("dbplanner.sqlite")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'z'));
    f.close();
    // Drops errors from earlier page construction so only the new page's errors are counted.
    m_shell->takeErrors();
    m_page = new CalendarPage(*m_shell);
    const QStringList errors = m_shell->takeErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("not a database")), qPrintable(errors[0]));
    QVERIFY(!m_page->isEnabled());
    QVERIFY(!m_page->storesOpen());
    m_page->newTask(); // nothing happens, nothing crashes
    QCOMPARE(m_page->planner()->items().size(), 0);
}

void CalendarPageTest::editWithoutAppointmentDoesNothing() {
    // With no item under the pointer, Edit opens no in-place editor and shows no box.
    menuAction(m_page->plannerPopup(), QStringLiteral("Popup_Edit"))->trigger();
    QVERIFY(!m_page->planner()->inplaceEditor());
    menuAction(m_page->monthPopup(), QStringLiteral("MonthPopup_Edit"))->trigger();
    QVERIFY(test::MessageLog::lines().isEmpty());
}

void CalendarPageTest::popupEditStartsInPlaceEditing() {
    Appointment a;
    a.start = QDateTime(kNow.date(), QTime(10, 0));
    a.end = QDateTime(kNow.date(), QTime(11, 0));
    a.subject = QStringLiteral("Dentist");
    const QString key = m_page->planner()->createAppointment(a);
    // Scrolls so the item lies inside the viewport before its rectangle is taken.
    m_page->planner()->scrollToRow(16);
    const QPoint pos = m_page->planner()->itemRect(key).center();
    QWidget* viewport = m_page->planner()->viewport();
    // A right-click at the item's centre records the item's key as the popup key. The popup is
    // then hidden, and Edit is triggered directly.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    QCOMPARE(m_page->planner()->popupKey(), key);
    m_page->plannerPopup()->hide();
    menuAction(m_page->plannerPopup(), QStringLiteral("Popup_Edit"))->trigger();
    QVERIFY(m_page->planner()->inplaceEditor());
    QTest::keyClicks(m_page->planner()->inplaceEditor(), QStringLiteral("new notes"));
    // Ctrl+Return ends editing and saves the typed text as the item's notes.
    QTest::keyClick(m_page->planner()->inplaceEditor(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(m_page->dayStore()->find(key)->notes, QStringLiteral("new notes"));
}

void CalendarPageTest::weekAppointmentsHosts() {
    auto* lists = new QLabel(QStringLiteral("seven lists"));
    // Widgets handed to the page are moved into named hosts and become visible when the week
    // appointments section is shown.
    m_page->setWeekAppointmentsWidget(lists);
    QCOMPARE(lists->parentWidget()->objectName(), QStringLiteral("WeekAppointmentsHost"));
    auto* entries = new QLabel(QStringLiteral("seven fields"));
    m_page->setWeekAppointmentsEntryWidget(entries);
    QCOMPARE(entries->parentWidget()->objectName(), QStringLiteral("WeekAppointmentsEntryHost"));
    m_page->showWeekAppointments();
    QVERIFY(lists->isVisible());
    QVERIFY(entries->isVisible());
}

// The navigation bar is 220 pixels wide with 2-pixel margins; its panels scroll when their
// content is wider than that.
void CalendarPageTest::navigationPanelFitsTheNavigationBar_data() {
    QTest::addColumn<QString>("control");
    QTest::addRow("previous month arrow") << "qt_calendar_prevmonth";
    QTest::addRow("next month arrow") << "qt_calendar_nextmonth";
    QTest::addRow("day grid with the Sunday column") << "qt_calendar_calendarview";
    QTest::addRow("calculator display") << "CalculatorDisplay";
    QTest::addRow("right-hand key of the first row") << "CalculatorKey_/";
    QTest::addRow("right-hand key of the last full row") << "CalculatorKey_+";
    QTest::addRow("equals key") << "CalculatorKey_=";
}

void CalendarPageTest::navigationPanelFitsTheNavigationBar() {
    QFETCH(QString, control);
    QScrollArea bar;
    bar.setWidgetResizable(true);
    bar.setFrameShape(QFrame::NoFrame);
    bar.setWidget(m_page->navigationPanel());
    // 216 pixels is the bar's 220 minus a 2-pixel margin on each side. Each named control must lie
    // wholly inside the viewport with no horizontal scroll bar.
    bar.resize(216, 560);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.horizontalScrollBar()->isVisible());
    auto* widget = m_page->navigationPanel()->findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    const QRect shown(widget->mapTo(bar.viewport(), QPoint(0, 0)), widget->size());
    QVERIFY2(bar.viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a %6 px wide bar")
                            .arg(control)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(bar.viewport()->width())));
    // A control squeezed below its minimum size hint could fit only by being clipped.
    QVERIFY(widget->width() >= widget->minimumSizeHint().width());
    // takeWidget stops the scroll area from deleting the panel when the area goes out of scope;
    // setParent(nullptr) then detaches the panel.
    bar.takeWidget()->setParent(nullptr);
}

void CalendarPageTest::todayIsFilledGreen_data() {
    QTest::addColumn<QDate>("selected");
    QTest::addRow("today selected") << kNow.date();
    QTest::addRow("another day selected") << kNow.date().addDays(3);
}

void CalendarPageTest::todayIsFilledGreen() {
    QFETCH(QDate, selected);
    gui::NavigationCalendar* calendar = m_page->navigationPanel()->calendar();
    QCOMPARE(calendar->today(), kNow.date());
    calendar->setSelectedDate(selected);
    m_page->navigationPanel()->resize(216, 400);
    m_page->navigationPanel()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page->navigationPanel()));
    // Counts the pixels exactly equal to kTodayFill in a grab of the calendar, so the today cell
    // must keep its fill whether or not it is the selected day.
    const QImage image = calendar->grab().toImage();
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == gui::NavigationCalendar::kTodayFill;
    // Most of one day cell (about 28 x 18 pixels) is green; no other cell is.
    QVERIFY2(green > 250 && green < 600, qPrintable(QString::number(green)));
    QCOMPARE(calendar->dateTextFormat(kNow.date()).toolTip(), QStringLiteral("Today"));
}

void CalendarPageTest::headersTakeTheLongestFormThatFits_data() {
    QTest::addColumn<bool>("month");
    // The column is as wide as the room text; shown is the longest form that fits. For example,
    // one character short of the full form drops the year: "Wed,Mar,18,201" gives "Wed,Mar,18".
    QTest::addColumn<QString>("room"); // the column is as wide as this text
    QTest::addColumn<QString>("shown");
    QTest::addRow("planner, room for all") << false << "Wed,Mar,18,2026"
                                           << "Wed,Mar,18,2026";
    QTest::addRow("planner, no room for the year") << false << "Wed,Mar,18,201"
                                                   << "Wed,Mar,18";
    QTest::addRow("planner, short form") << false << "Wed,Mar,1"
                                         << "Wed 18";
    QTest::addRow("planner, day number") << false << "Wed 1"
                                         << "18";
    QTest::addRow("month, whole name") << true << "Wednesday"
                                       << "Wednesday";
    QTest::addRow("month, three letters") << true << "Wednesda"
                                          << "Wed";
    QTest::addRow("month, one letter") << true << "We"
                                       << "W";
}

void CalendarPageTest::headersTakeTheLongestFormThatFits() {
    QFETCH(bool, month);
    QFETCH(QString, room);
    QFETCH(QString, shown);
    // A fixed font and size, so widths do not depend on the platform's default font.
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int width = metrics.horizontalAdvance(room);
    // The month case passes 2 as the weekday, which the rows expect to come out as a form of
    // Wednesday.
    QCOMPARE(month ? gui::MonthView::dayNameText(2, metrics, width)
                   : gui::DayWeekPlanner::headerText(QDate(2026, 3, 18), metrics, width),
             shown);
}

// The module area of the main window at its default size (1100 x 790) is about 860 pixels wide
// and, below the reminder notes, about 440 high; a larger window gives it more.
void CalendarPageTest::viewsFitTheModuleArea_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("slidOut");
    QTest::addRow("default size, side panel in") << QSize(860, 440) << false;
    QTest::addRow("default size, side panel out") << QSize(860, 440) << true;
    QTest::addRow("large window, side panel out") << QSize(1500, 800) << true;
}

void CalendarPageTest::viewsFitTheModuleArea() {
    QFETCH(QSize, area);
    QFETCH(bool, slidOut);
    // For each side-panel section and each of the three views, this checks the page's minimum
    // width, that every tab sits at its size hint inside the page, and that the headers need no
    // ellipsis.
    m_page->resize(area);
    QVERIFY(m_page->minimumSizeHint().width() <= area.width());
    for (auto section : {gui::PlannerSidePanel::DayNotes, gui::PlannerSidePanel::YearCalendar,
                         gui::PlannerSidePanel::WeekAppointments}) {
        if (slidOut)
            m_page->sidePanel()->slideOut(section);
        for (CalendarPage::View view :
             {CalendarPage::DayWeekView, CalendarPage::MonthViewSheet, CalendarPage::YearView}) {
            m_page->showView(view);
            // Lets the layout settle after the view switch, before any sizes are read.
            QTest::qWait(1);
            const QString where =
                QStringLiteral("section %1, view %2").arg(int(section)).arg(int(view));
            QVERIFY2(m_page->minimumSizeHint().width() <= area.width(), qPrintable(where));
            // Every tab button of the side panel shows its whole caption inside the page.
            for (int i = 0; i < 3; ++i) {
                auto* tab = m_page->findChild<QToolButton*>(
                    QStringLiteral("AdvToolPanel_Notes_Tab%1").arg(i));
                QVERIFY(tab);
                QVERIFY2(tab->size() == tab->sizeHint(), qPrintable(where));
                QVERIFY2(m_page->rect().contains(QRect(tab->mapTo(m_page, QPoint()), tab->size())),
                         qPrintable(where));
            }
            // The planner's headers and the month's day names show a whole form of the text.
            gui::DayWeekPlanner* planner = m_page->planner();
            QFont bold = planner->font();
            bold.setBold(true);
            // The column width is the viewport width minus the planner's side bar, split among the
            // days; 4 pixels are left free as padding.
            const int column = (planner->viewport()->width() - gui::DayWeekPlanner::kSideBarWidth) /
                               planner->days();
            const QString header = gui::DayWeekPlanner::headerText(planner->firstDay(),
                                                                   QFontMetrics(bold), column - 4);
            // An ellipsis (U+2026) in the header would mean even the shortest form had to be cut.
            QVERIFY2(!header.contains(QChar(0x2026)), qPrintable(where + header));
            // The month column is a seventh of the month view's width less 2 pixels. Only the full
            // or three-letter name is accepted here, never the single letter.
            const int dayColumn = m_page->monthView()->width() / 7 - 2;
            const QString name =
                gui::MonthView::dayNameText(2, m_page->monthView()->fontMetrics(), dayColumn);
            QVERIFY2(name == QStringLiteral("Wednesday") || name == QStringLiteral("Wed"),
                     qPrintable(where + name));
        }
    }
    // Only the large-window row reaches this check.
    if (area.width() >= 1100) {
        // With room to spare nothing is shortened.
        QCOMPARE(gui::MonthView::dayNameText(2, m_page->monthView()->fontMetrics(),
                                             m_page->monthView()->width() / 7 - 2),
                 QStringLiteral("Wednesday"));
    }
}

void CalendarPageTest::weekendsReadableInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    // One row per form style, named after the style.
    for (const gui::FormStyleColours& style : gui::formStyles())
        QTest::addRow("%s", style.name) << QString::fromLatin1(style.name);
}

void CalendarPageTest::weekendsReadableInEveryStyle() {
    QFETCH(QString, style);
    gui::applyFormStyle(m_page, style);
    gui::applyFormStyle(m_page->navigationPanel(), style);
    // Weekend text on each of the four calendars must reach a contrast ratio of at least 4.5 to 1
    // against the style's base, button and window colours.
    const QPalette palette = gui::formStylePalette(style);
    const QList<QCalendarWidget*> calendars = {
        m_page->navigationPanel()->calendar(), m_page->yearView()->leftCalendar(),
        m_page->yearView()->rightCalendar(), m_page->sidePanel()->yearCalendar()->leftCalendar()};
    for (QCalendarWidget* calendar : calendars)
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const QColor text = calendar->weekdayTextFormat(day).foreground().color();
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
                QVERIFY2(gui::contrastRatio(text, palette.color(role)) >= 4.5,
                         qPrintable(calendar->objectName() + QLatin1Char(' ') + text.name() +
                                    QStringLiteral(" on ") + palette.color(role).name()));
        }
}

QTEST_MAIN(CalendarPageTest)
#include "calendar_page_test.moc"
