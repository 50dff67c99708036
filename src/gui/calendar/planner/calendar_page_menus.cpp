// The calendar page's toolbars, calendar menu and popup menus.
#include "gui/calendar/planner/calendar_page.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/month_view.h"
#include "gui/calendar/planner/planner_icalendar_commands.h"
#include "gui/calendar/planner/planner_side_panel.h"
#include "gui/calendar/planner/year_calendar_group.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace norvane::gui {

namespace {

// Gives a new menu action an object name as well as its text, so it can be looked up by name.
// Actions with the same text get distinct names through their prefixes: "Today" appears as
// Menu_Today, Menu_MonthToday, Popup_Today and MonthPopup_Today.
QAction* addNamed(QMenu* menu, const QString& text, const QString& name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

} // namespace

// Calls m_clock for today's date and connects to m_planner, so both must be set before this runs.
// Builds two toolbars: the day/week one (export, print, view switches, day count, row size,
// first-day picker) and the month one (start/end pickers, first weekday, start/end labels).
void CalendarPage::buildToolbars() {
    // Day/week toolbar.
    m_dayToolbar = new QToolBar(this);
    m_dayToolbar->setObjectName(QStringLiteral("AdvToolBar1"));
    m_dayToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* html = m_dayToolbar->addAction(QStringLiteral("&HTML"));
    html->setObjectName(QStringLiteral("Toolbar_HTML"));
    html->setToolTip(QStringLiteral("Save the Weeks Tab as HTML Page"));
    connect(html, &QAction::triggered, this, [this] { saveWeeksAsHtml(); });

    auto* printButton = new QToolButton(m_dayToolbar);
    printButton->setObjectName(QStringLiteral("Toolbar_Print"));
    printButton->setText(QStringLiteral("&Print"));
    // In MenuButtonPopup mode the arrow opens the menu and the main part emits clicked. The
    // connection below turns a plain click into Print Week Planner.
    printButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* printMenu = new QMenu(printButton);
    QAction* printWeekAction = addNamed(printMenu, QStringLiteral("Print Week Planner"),
                                        QStringLiteral("PrintWeekPlanner"));
    QAction* printMonthAction = addNamed(printMenu, QStringLiteral("Print Month Planner"),
                                         QStringLiteral("PrintMonthPlanner"));
    connect(printWeekAction, &QAction::triggered, this, [this] {
        printWithDialog(QStringLiteral("Print Week Planner"), &CalendarPage::printWeek);
    });
    connect(printMonthAction, &QAction::triggered, this, [this] {
        printWithDialog(QStringLiteral("Print Month Planner"), &CalendarPage::printMonth);
    });
    connect(printButton, &QToolButton::clicked, printWeekAction, &QAction::trigger);
    printButton->setMenu(printMenu);
    m_dayToolbar->addWidget(printButton);
    m_dayToolbar->addSeparator();

    // Each row gives an action's object name, text, tooltip and the CalendarPage slot it triggers.
    // The Month entry goes through showMonthViewAtToday, while the popups' Month View items keep
    // the month view's date.
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        void (CalendarPage::*slot)();
    } views[] = {
        {"Toolbar_WeekView", "Week", "Week View", &CalendarPage::showWeekView},
        {"Toolbar_DayView", "Day", "Day View", &CalendarPage::showDayView},
        {"Toolbar_MonthView", "Month", "Month View", &CalendarPage::showMonthViewAtToday},
        {"Toolbar_YearView", "Year", "Year View", &CalendarPage::showYearView},
    };
    for (const auto& v : views) {
        QAction* a = m_dayToolbar->addAction(QString::fromLatin1(v.text));
        a->setObjectName(QString::fromLatin1(v.name));
        a->setToolTip(QString::fromLatin1(v.hint));
        connect(a, &QAction::triggered, this, v.slot);
    }
    m_dayToolbar->addSeparator();

    // Index 0 is a blank item and indexes 1 to 7 show the numbers 1 to 7, so the index that
    // activated passes to chooseDays matches the number shown. activated fires only on a user's
    // choice, not on programmatic index changes.
    m_days = new QComboBox(m_dayToolbar);
    m_days->setObjectName(QStringLiteral("Days"));
    m_days->setToolTip(QStringLiteral("Choose your Active Day"));
    m_days->addItem(QString());
    for (int i = 1; i <= 7; ++i)
        m_days->addItem(QString::number(i));
    connect(m_days, &QComboBox::activated, this, &CalendarPage::chooseDays);
    m_dayToolbar->addWidget(m_days);

    // minutes is captured by value, so each of the six actions calls chooseSlot with its own
    // value, e.g. the "90" action calls chooseSlot(90).
    for (int minutes : {15, 30, 45, 60, 90, 120}) {
        QAction* a = m_dayToolbar->addAction(QString::number(minutes));
        a->setObjectName(QStringLiteral("Slot_%1").arg(minutes));
        a->setToolTip(QStringLiteral("%1 minutes per row").arg(minutes));
        connect(a, &QAction::triggered, this, [this, minutes] { chooseSlot(minutes); });
    }

    m_datePicker = new QDateEdit(m_dayToolbar);
    m_datePicker->setObjectName(QStringLiteral("DateTimePicker2"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(m_datePicker, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        // dateChanged also fires on programmatic setDate. The change is ignored only when the page
        // is hidden and the picker has no focus. While the page is visible, even a programmatic
        // date switches to the day/week view and moves the planner's first day.
        if (!isVisible() && !m_datePicker->hasFocus())
            return; // set by the start-up, not picked
        showView(DayWeekView);
        m_planner->setFirstDay(date);
    });
    m_dayToolbar->addWidget(m_datePicker);

    // Month toolbar.
    m_monthToolbar = new QToolBar(QStringLiteral("Month"), this);
    m_monthToolbar->setObjectName(QStringLiteral("AdvToolBar3"));
    m_startPicker = new QDateEdit(m_monthToolbar);
    m_startPicker->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
    m_startPicker->setToolTip(QStringLiteral("Start Date"));
    m_endPicker = new QDateEdit(m_monthToolbar);
    m_endPicker->setObjectName(QStringLiteral("AdvSmoothDatePicker2"));
    m_endPicker->setToolTip(QStringLiteral("End Date"));
    // Both pickers start at the clock's date. Their dateChanged connections are made further down,
    // so this start-up date neither switches to the month sheet nor fills the labels, which stay
    // empty until the first change.
    const QDate today = m_clock().date();
    for (QDateEdit* picker : {m_startPicker, m_endPicker}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        picker->setDate(today);
    }
    m_weekStart = new QComboBox(m_monthToolbar);
    m_weekStart->setObjectName(QStringLiteral("ComboBox1"));
    m_weekStart->setToolTip(QStringLiteral("Day of The Week"));
    // The combo's items are MonthView::dayNames() in order, and chooseFirstWeekday receives the
    // chosen index among them.
    m_weekStart->addItems(MonthView::dayNames());
    connect(m_weekStart, &QComboBox::activated, this, &CalendarPage::chooseFirstWeekday);
    m_startLabel = new QLabel(m_monthToolbar);
    m_startLabel->setObjectName(QStringLiteral("Label_StartDate"));
    m_endLabel = new QLabel(m_monthToolbar);
    m_endLabel->setObjectName(QStringLiteral("Label_EndDate"));
    // A user's change to either picker shows the month sheet and rewrites only its own label.
    // navigationDateSelected blocks these signals while it sets both pickers and writes both
    // labels itself, so the view is not switched from there.
    connect(m_startPicker, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        showView(MonthViewSheet);
        m_startLabel->setText(QStringLiteral("Start: ") + pickerLabelDate(date));
    });
    connect(m_endPicker, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        showView(MonthViewSheet);
        m_endLabel->setText(QStringLiteral("End: ") + pickerLabelDate(date));
    });
    m_monthToolbar->addWidget(m_startPicker);
    m_monthToolbar->addWidget(m_endPicker);
    m_monthToolbar->addWidget(m_weekStart);
    m_monthToolbar->addSeparator();
    m_monthToolbar->addWidget(m_startLabel);
    // A two-space label that only separates the start and end labels.
    m_monthToolbar->addWidget(new QLabel(QStringLiteral("  "), m_monthToolbar));
    m_monthToolbar->addWidget(m_endLabel);
}

// Connects to m_planner, m_month, m_year, m_weekHost and m_side, so all of them must exist first.
// Builds the Calendar menu and four popups. buildICalendarCommands must come after this because it
// appends to three of these menus.
void CalendarPage::buildMenus() {
    // The calendar menu of the "Calendar" menu button.
    m_calendarMenu = new QMenu(this);
    m_calendarMenu->setObjectName(QStringLiteral("CalendarMenu"));
    connect(addNamed(m_calendarMenu, QStringLiteral("Day View"), QStringLiteral("Menu_DayView")),
            &QAction::triggered, this, &CalendarPage::showDayView);
    connect(addNamed(m_calendarMenu, QStringLiteral("Week View"), QStringLiteral("Menu_WeekView")),
            &QAction::triggered, this, &CalendarPage::showWeekView);
    connect(
        addNamed(m_calendarMenu, QStringLiteral("Month View"), QStringLiteral("Menu_MonthView")),
        &QAction::triggered, this, &CalendarPage::showMonthViewAtToday);
    connect(addNamed(m_calendarMenu, QStringLiteral("Year View"), QStringLiteral("Menu_YearView")),
            &QAction::triggered, this, &CalendarPage::showYearView);
    connect(addNamed(m_calendarMenu, QStringLiteral("Week Appointments"),
                     QStringLiteral("Menu_WeekAppointments")),
            &QAction::triggered, this, &CalendarPage::showWeekAppointments);
    connect(addNamed(m_calendarMenu, QStringLiteral("Create New Day Appointment"),
                     QStringLiteral("Menu_CreateNewDayAppointment")),
            &QAction::triggered, this, &CalendarPage::createNewDayAppointment);
    connect(addNamed(m_calendarMenu, QStringLiteral("Today"), QStringLiteral("Menu_Today")),
            &QAction::triggered, this, &CalendarPage::goToday);
    connect(addNamed(m_calendarMenu, QStringLiteral("Save as HTML Page"),
                     QStringLiteral("Menu_SaveAsHtml")),
            &QAction::triggered, this, [this] { saveWeeksAsHtml(); });
    connect(
        addNamed(m_calendarMenu, QStringLiteral("Print Week"), QStringLiteral("Menu_PrintWeek")),
        &QAction::triggered, this,
        [this] { printWithDialog(QStringLiteral("Print Week"), &CalendarPage::printWeek); });
    // Entries above the separator act on the day/week planner; entries below act on the month
    // planner, which is why "Today" appears twice, once calling goToday and once monthToday.
    m_calendarMenu->addSeparator();
    connect(addNamed(m_calendarMenu, QStringLiteral("Create New Month Appointment"),
                     QStringLiteral("Menu_CreateNewMonthAppointment")),
            &QAction::triggered, this, &CalendarPage::createNewMonthAppointment);
    connect(addNamed(m_calendarMenu, QStringLiteral("Today"), QStringLiteral("Menu_MonthToday")),
            &QAction::triggered, this, &CalendarPage::monthToday);
    connect(addNamed(m_calendarMenu, QStringLiteral("Print Current Month"),
                     QStringLiteral("Menu_PrintCurrentMonth")),
            &QAction::triggered, this, [this] {
                printWithDialog(QStringLiteral("Print Current Month"), &CalendarPage::printMonth);
            });

    // The day/week planner's popup.
    m_plannerPopup = new QMenu(this);
    m_plannerPopup->setObjectName(QStringLiteral("PlannerPopup"));
    connect(addNamed(m_plannerPopup, QStringLiteral("New Task"), QStringLiteral("Popup_NewTask")),
            &QAction::triggered, this, &CalendarPage::newTask);
    connect(addNamed(m_plannerPopup, QStringLiteral("Edit"), QStringLiteral("Popup_Edit")),
            &QAction::triggered, this, &CalendarPage::editFromPlannerPopup);
    connect(addNamed(m_plannerPopup, QStringLiteral("Today"), QStringLiteral("Popup_Today")),
            &QAction::triggered, this, &CalendarPage::goToday);
    connect(addNamed(m_plannerPopup, QStringLiteral("2 weeks Advance"),
                     QStringLiteral("Popup_TwoWeeks")),
            &QAction::triggered, this, &CalendarPage::showTwoWeeks);
    // The planner's signal already carries a global position, so it is passed to popup unchanged.
    connect(m_planner, &DayWeekPlanner::popupRequested, this,
            [this](const QPoint& pos) { m_plannerPopup->popup(pos); });

    // The month planner's popup.
    m_monthPopup = new QMenu(this);
    m_monthPopup->setObjectName(QStringLiteral("MonthPopup"));
    connect(addNamed(m_monthPopup, QStringLiteral("New"), QStringLiteral("MonthPopup_New")),
            &QAction::triggered, this, &CalendarPage::createNewMonthAppointment);
    connect(addNamed(m_monthPopup, QStringLiteral("Edit"), QStringLiteral("MonthPopup_Edit")),
            &QAction::triggered, this, &CalendarPage::editFromMonthPopup);
    connect(addNamed(m_monthPopup, QStringLiteral("Today"), QStringLiteral("MonthPopup_Today")),
            &QAction::triggered, this, &CalendarPage::monthToday);

    // "Month View" in the popups keeps the month view's date.
    auto addViewItems = [this](QMenu* menu, const QString& prefix, bool day, bool week, bool month,
                               bool year, bool weekAppointments) {
        if (day)
            connect(addNamed(menu, QStringLiteral("Day View"), prefix + QStringLiteral("_DayView")),
                    &QAction::triggered, this, &CalendarPage::showDayView);
        if (week)
            connect(
                addNamed(menu, QStringLiteral("Week View"), prefix + QStringLiteral("_WeekView")),
                &QAction::triggered, this, &CalendarPage::showWeekView);
        if (month)
            connect(
                addNamed(menu, QStringLiteral("Month View"), prefix + QStringLiteral("_MonthView")),
                &QAction::triggered, this, [this] { showView(MonthViewSheet); });
        if (year)
            connect(
                addNamed(menu, QStringLiteral("Year View"), prefix + QStringLiteral("_YearView")),
                &QAction::triggered, this, &CalendarPage::showYearView);
        if (weekAppointments)
            connect(addNamed(menu, QStringLiteral("Week Appointments"),
                             prefix + QStringLiteral("_WeekAppointments")),
                    &QAction::triggered, this, &CalendarPage::showWeekAppointments);
    };
    // The month popup gets all five entries, the year popup leaves out Year View, and the week
    // popup leaves out Week Appointments.
    addViewItems(m_monthPopup, QStringLiteral("MonthPopup"), true, true, true, true, true);
    // The submenu's two actions switch the month view's week numbers on or off. Nothing here
    // tracks or shows which state is active.
    QMenu* showWeeks = m_monthPopup->addMenu(QStringLiteral("Show Weeks"));
    showWeeks->setObjectName(QStringLiteral("MonthPopup_ShowWeeks"));
    connect(
        addNamed(showWeeks, QStringLiteral("Show"), QStringLiteral("MonthPopup_ShowWeeks_Show")),
        &QAction::triggered, this, [this] { m_month->setShowWeekNumbers(true); });
    connect(
        addNamed(showWeeks, QStringLiteral("Hide"), QStringLiteral("MonthPopup_ShowWeeks_Hide")),
        &QAction::triggered, this, [this] { m_month->setShowWeekNumbers(false); });
    connect(m_month, &MonthView::popupRequested, this,
            [this](const QPoint& pos) { m_monthPopup->popup(pos); });

    // The year view's and the week appointments view's popups.
    m_yearPopup = new QMenu(this);
    m_yearPopup->setObjectName(QStringLiteral("YearPopup"));
    addViewItems(m_yearPopup, QStringLiteral("YearPopup"), true, true, true, false, true);
    // With CustomContextMenu, a right-click emits customContextMenuRequested with a widget-local
    // position, which mapToGlobal converts before popup. The week host gets the same treatment
    // below.
    m_year->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_year, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_yearPopup->popup(m_year->mapToGlobal(pos)); });
    m_weekPopup = new QMenu(this);
    m_weekPopup->setObjectName(QStringLiteral("WeekPopup"));
    addViewItems(m_weekPopup, QStringLiteral("WeekPopup"), true, true, true, true, false);
    m_weekHost->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_weekHost, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_weekPopup->popup(m_weekHost->mapToGlobal(pos)); });

    // The side panel only asks for printing; the dialog and printDayNotes run here on the page.
    connect(m_side, &PlannerSidePanel::printDocumentRequested, this, [this] {
        printWithDialog(QStringLiteral("Print Document"), &CalendarPage::printDayNotes);
    });
}

// iCalendar export and import sit at the end of the calendar menu and of both planners' popups.
void CalendarPage::buildICalendarCommands() {
    // The commands receive the day and month stores as raw pointers taken from the page's owners
    // of those stores.
    m_icalendar = new PlannerICalendarCommands(m_dayStore.get(), m_monthStore.get(), this);
    // The lambda calls m_clock on every use, so the commands always see the page's current clock,
    // including one set after this call.
    m_icalendar->setToday([this] { return m_clock().date(); });
    m_icalendar->addTo(m_calendarMenu, QStringLiteral("Menu"));
    m_icalendar->addTo(m_plannerPopup, QStringLiteral("Popup"));
    m_icalendar->addTo(m_monthPopup, QStringLiteral("MonthPopup"));
    // An import changes the stores outside both views, so both planners read their dates again.
    connect(m_icalendar, &PlannerICalendarCommands::imported, this, [this] {
        m_planner->reload();
        m_month->reload();
    });
}

} // namespace norvane::gui
