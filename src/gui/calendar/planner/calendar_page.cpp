/*
 * Builds the Calendar page and wires its views, stores, alarms and search into the shell. The
 * constructor builds the views, toolbars, menus and iCalendar commands, then lays them out and
 * registers its actions. It opens the day store and then the month store, and aligns every
 * calendar with the clock's today. Only when both stores opened does it connect them to the views,
 * start the alarms and join the search. Most operations first switch the stacked view with
 * showView, which also shows the matching toolbar, and then set that view up. The page, the
 * planner, the month view and the alarms all read m_clock, so an injected clock moves them
 * together.
 */
#include "gui/calendar/planner/calendar_page.h"

#include "calendar/planner/planner_store.h"
#include "calendar/planner/week_html_export.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/fast_calendar_popup.h"
#include "gui/calendar/planner/month_view.h"
#include "gui/calendar/planner/navigation_calendar_panel.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "gui/calendar/planner/planner_printing.h"
#include "gui/calendar/planner/planner_search_source.h"
#include "gui/calendar/planner/planner_side_panel.h"
#include "gui/calendar/planner/year_calendar_group.h"
#include "gui/calendar/todo/week_appointment_lists.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/message_boxes.h"
#include "search/search_engine.h"
#include "storage/date_format.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace norvane::gui {

using calendar::Appointment;
using calendar::PlannerStore;

namespace {

// Wraps a view in a named, margin-free page for the stacked widget, with the caption as its window
// title.
QWidget* sheet(const char* name, const char* caption, QWidget* content, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setWindowTitle(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}

} // namespace

QWidget* CalendarPage::create(ShellContext& shell, QWidget* parent) {
    auto* page = new CalendarPage(shell, parent);
    // The seven weekday lists belong to the to-do lists but live on this page.
    auto* weekLists = WeekAppointmentLists::create(shell);
    page->setWeekAppointmentsWidget(weekLists);
    page->setWeekAppointmentsEntryWidget(WeekAppointmentEntryPanel::create(shell));
    connect(weekLists, &WeekAppointmentLists::dayNotesRequested, page, &CalendarPage::setDayNotes);
    connect(weekLists, &WeekAppointmentLists::shown, page, &CalendarPage::showWeekAppointments);
    return page;
}

CalendarPage::CalendarPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_clock([] { return QDateTime::currentDateTime(); }),
      m_dayStore(std::make_unique<PlannerStore>(PlannerStore::Kind::DayWeek)),
      m_monthStore(std::make_unique<PlannerStore>(PlannerStore::Kind::Month)) {
    setObjectName(QStringLiteral("Calendar"));
    // The layout below needs the views, the side panel and both toolbars, so these builders run
    // first.
    buildViews();
    buildToolbars();
    buildMenus();
    buildICalendarCommands();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The views show one tool bar or none; should both be up, each keeps a row of its own.
    layout->addWidget(m_dayToolbar);
    layout->addWidget(m_monthToolbar);
    auto* body = new QHBoxLayout;
    body->addWidget(m_views, 1);
    body->addWidget(m_side);
    layout->addLayout(body, 1);

    // Created without a parent and handed to the shell; the destructor deletes it only if it is
    // still unparented.
    m_navigation = new NavigationCalendarPanel;
    m_fastPopup = new FastCalendarPopup(m_navigation, this);
    connectCalendars();
    m_shell.setNavigationPanel(NavigationPanel::Calendar, m_navigation);
    m_shell.setModuleMenu(QStringLiteral("Calendar"), m_calendarMenu);
    m_shell.registerAction(QString::fromLatin1(actions::FastCalendar),
                           [this](const QVariant&) { openFastCalendar(); });
    m_shell.registerAction(
        QString::fromLatin1(actions::ShowPlannerMonth), [this](const QVariant& calendar) {
            // The argument carries a calendar widget as a QObject; anything else, or a missing
            // navigation calendar, changes nothing.
            auto* to = qobject_cast<QCalendarWidget*>(calendar.value<QObject*>());
            const QCalendarWidget* from = m_navigation ? m_navigation->calendar() : nullptr;
            if (to && from)
                to->setCurrentPage(from->yearShown(), from->monthShown());
        });

    // The stores are opened while the main window is built; a store that cannot be opened
    // disables this page only.
    const storage::DataFolder& folder = m_shell.dataFolder();
    // Creates the data folder, with its parents, before the store files inside it are opened.
    QDir().mkpath(folder.root());
    storage::IoResult opened =
        m_dayStore->open(folder.path(PlannerStore::fileName(PlannerStore::Kind::DayWeek)));
    // The month store is opened only after the day store succeeded, so opened holds the first
    // failure's message.
    if (opened)
        opened = m_monthStore->open(folder.path(PlannerStore::fileName(PlannerStore::Kind::Month)));
    // The watcher is made even when a store failed, so alarms() is never null after construction
    // and disablePage can stop it.
    m_alarms = new PlannerAlarmWatcher(m_dayStore.get(), this, this);
    // The lambda reads m_clock on each call, so a clock set later with setClock reaches the
    // watcher too.
    m_alarms->setClock([this] { return m_clock(); });
    m_shell.provide(m_alarms);
    m_shell.registerAction(QString::fromLatin1(actions::OpenAppointment),
                           [this](const QVariant& key) { openAppointment(false, key.toString()); });

    // Start-up: the day source shows 5 days from now, every calendar is aligned with it, the Day
    // Notes panel is closed.
    const QDate today = m_clock().date();
    m_planner->setClock([this] { return m_clock(); });
    m_month->setClock([this] { return m_clock().date(); });
    m_planner->setDays(5);
    m_planner->setFirstDay(today);
    // Scrolls to the slot an hour before now. At 14:30 with 30-minute slots that is row (14 - 1) *
    // 60 / 30 = 26; before 01:00 it is the top row.
    m_planner->scrollToRow(qMax(0, m_clock().time().hour() - 1) * 60 / m_planner->slotMinutes());
    m_month->setDate(today);
    m_year->setDate(today);
    m_side->yearCalendar()->setDate(today);
    moveNavigationCalendar(today);
    m_datePicker->setDate(today);
    m_fastPopup->setFooterText(storage::shortDateText(today));
    showView(DayWeekView);
    m_side->slideIn();

    // With a failed store the views stay built and dated but never get a store, the alarms are
    // stopped and the page is disabled.
    if (!opened) {
        disablePage(opened.message);
        return;
    }
    m_planner->setStore(m_dayStore.get());
    m_month->setStore(m_monthStore.get());
    m_alarms->start();
    joinSearch();
}

void CalendarPage::joinSearch() {
    // Without a search engine in the shell the page has no search source, and the destructor skips
    // the removal.
    m_search = m_shell.service<search::SearchEngine>();
    if (!m_search)
        return;
    m_searchSource = std::make_shared<PlannerSearchSource>(*m_dayStore, *m_monthStore);
    m_search->add(m_searchSource, [this](const search::SearchHit& hit) {
        // Record 1 marks a hit from the month store; any other value opens the day store's item.
        openAppointment(hit.record == 1, hit.key);
    });
}

void CalendarPage::openAppointment(bool month, const QString& key) {
    // A key the store no longer finds does nothing, and the page is not shown.
    const std::optional<calendar::Appointment> item =
        (month ? m_monthStore : m_dayStore)->find(key);
    if (!item)
        return;
    m_shell.showPage(QStringLiteral("Calendar"));
    const QDate day = item->start.date();
    if (month) {
        m_month->setDate(day);
        showView(MonthViewSheet);
    } else {
        // The planner starts at the item's day and scrolls to the hour before its start, as at
        // start-up.
        m_planner->setFirstDay(day);
        m_planner->scrollToRow(qMax(0, item->start.time().hour() - 1) * 60 /
                               m_planner->slotMinutes());
        showView(DayWeekView);
    }
    moveNavigationCalendar(day);
    showAppointmentNotes(*item, month);
}

CalendarPage::~CalendarPage() {
    // The source is removed first because the stores it refers to are destroyed after this body.
    if (m_search)
        m_search->remove(m_searchSource.get());
    // The navigation bar normally owns the panel; without a bar (tests) it is still ours.
    if (m_navigation && !m_navigation->parent())
        delete m_navigation;
}

void CalendarPage::disablePage(const QString& message) {
    m_shell.reportError(message);
    // Both stores are closed even if only one failed, so storesOpen reports false.
    m_dayStore->close();
    m_monthStore->close();
    m_alarms->stop();
    setEnabled(false);
    m_calendarMenu->setEnabled(false);
}

bool CalendarPage::storesOpen() const {
    return m_dayStore->isOpen() && m_monthStore->isOpen();
}

void CalendarPage::setClock(std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    // The navigation calendar is told today directly; the planner and month view read the clock
    // through their lambdas and only need a repaint.
    m_navigation->calendar()->setToday(m_clock().date());
    m_planner->update();
    m_month->update();
}

void CalendarPage::buildViews() {
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("AdvPageControl2"));
    m_planner = new DayWeekPlanner(this);
    m_month = new MonthView(this);
    m_year = new YearCalendarGroup(QStringLiteral("PlannerCalendarGroup1"), Qt::Horizontal, this);
    m_weekHost = new QWidget(this);
    m_weekHost->setObjectName(QStringLiteral("WeekAppointmentsHost"));
    // The layout is owned by m_weekHost; setWeekAppointmentsWidget later adds to it through
    // layout().
    new QVBoxLayout(m_weekHost);
    // Pages are added in the order of the View enum, so currentView and showView convert directly
    // between index and View.
    m_views->addWidget(sheet("AdvTabSheet1", "    Day/Week Schedule View    ", m_planner, m_views));
    m_views->addWidget(sheet("AdvTabSheet3", "    Month View    ", m_month, m_views));
    m_views->addWidget(sheet("AdvTabSheet4", "    Year View    ", m_year, m_views));
    m_views->addWidget(sheet("AdvTabSheet2", "Week Appointments", m_weekHost, m_views));
    m_side = new PlannerSidePanel(this);
}

void CalendarPage::setWeekAppointmentsWidget(QWidget* widget) {
    m_weekHost->layout()->addWidget(widget);
}

void CalendarPage::setWeekAppointmentsEntryWidget(QWidget* widget) {
    m_side->weekAppointmentsHost()->layout()->addWidget(widget);
}

void CalendarPage::setDayNotes(const QString& text) {
    m_side->dayNotes()->setPlainText(text);
}

CalendarPage::View CalendarPage::currentView() const {
    return View(m_views->currentIndex());
}

// --- views -----------------------------------------------------------------------------------

void CalendarPage::showView(View view) {
    m_views->setCurrentIndex(view);
    // The year case also resets the year view to today. The week-appointments case leaves both
    // toolbars as they were and slides the side panel open on that section.
    switch (view) {
    case DayWeekView:
        m_dayToolbar->show();
        m_monthToolbar->hide();
        break;
    case MonthViewSheet:
        m_dayToolbar->hide();
        m_monthToolbar->show();
        break;
    case YearView:
        m_dayToolbar->hide();
        m_monthToolbar->hide();
        m_year->setDate(m_clock().date());
        break;
    case WeekAppointmentsView:
        m_side->slideOut(PlannerSidePanel::WeekAppointments);
        break;
    }
}

void CalendarPage::showDayView() {
    showView(DayWeekView);
    m_planner->setDays(1);
}

void CalendarPage::showWeekView() {
    showView(DayWeekView);
    m_planner->setDays(7);
}

void CalendarPage::showTwoWeeks() {
    showView(DayWeekView);
    m_planner->setDays(14);
}

void CalendarPage::showMonthViewAtToday() {
    showView(MonthViewSheet);
    m_month->setDate(m_clock().date());
}

void CalendarPage::showYearView() {
    showView(YearView);
}

void CalendarPage::showWeekAppointments() {
    showView(WeekAppointmentsView);
}

void CalendarPage::goToday() {
    const QDateTime now = m_clock();
    showView(DayWeekView);
    m_planner->setFirstDay(now.date());
    m_planner->scrollToRow(qMax(0, now.time().hour() - 1) * 60 / m_planner->slotMinutes());
    m_month->setDate(now.date());
    m_year->setDate(now.date());
}

void CalendarPage::monthToday() {
    showView(MonthViewSheet);
    m_month->setDate(m_clock().date());
}

void CalendarPage::chooseDays(int comboIndex) {
    if (comboIndex <= 0)
        return; // the blank entry changes nothing
    showView(DayWeekView);
    // The index doubles as the day count, so index 3 shows three days.
    m_planner->setDays(comboIndex);
}

void CalendarPage::chooseSlot(int minutes) {
    showView(DayWeekView);
    m_planner->setSlotMinutes(minutes);
}

void CalendarPage::chooseFirstWeekday(int comboIndex) {
    if (comboIndex < 0)
        return;
    showView(MonthViewSheet);
    // Combo index 0 passes weekday 1, so the entries run from the first weekday on.
    m_month->setFirstWeekday(comboIndex + 1);
}

// --- appointments ----------------------------------------------------------------------------

void CalendarPage::newTask() {
    showView(DayWeekView);
    // Same as createNewDayAppointment: both create at the planner's selection with the default
    // alarm of a new appointment.
    m_planner->createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
}

void CalendarPage::createNewDayAppointment() {
    showView(DayWeekView);
    m_planner->createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
}

void CalendarPage::createNewMonthAppointment() {
    showView(MonthViewSheet);
    const QDate start = m_startPicker->date();
    const QDate end = m_endPicker->date();
    // Equal dates are accepted, giving an item that starts and ends at midnight of that day.
    if (end < start) {
        showError(this, QStringLiteral("Start time must be before end time"));
        return;
    }
    Appointment a;
    // Only the dates count, so both ends are set to midnight.
    a.start = QDateTime(start, QTime(0, 0));
    a.end = QDateTime(end, QTime(0, 0));
    a.notes = QStringLiteral("Programmatically created");
    m_month->createAppointment(a);
}

void CalendarPage::editFromPlannerPopup() {
    const QString key = m_planner->popupKey();
    if (!key.isEmpty())
        m_planner->startInplaceEdit(key);
}

void CalendarPage::editFromMonthPopup() {
    const QString key = m_month->popupKey();
    if (!key.isEmpty())
        m_month->startInplaceEdit(key);
}

void CalendarPage::showAppointmentNotes(const Appointment& a, bool month) {
    const QLocale english(QLocale::English);
    auto when = [&](const QDateTime& t) {
        // Month items show their dates; day items show times in English 12-hour form, for example
        // 2:05:00 PM.
        return month ? storage::shortDateText(t.date())
                     : english.toString(t.time(), QStringLiteral("h:mm:ss AP"));
    };
    QStringList lines = a.notes.split(QLatin1Char('\n'));
    QString text = lines.join(QLatin1Char('\n'));
    // The planned time follows the notes, on lines of its own.
    text += QStringLiteral("\nSelected item planned time is \nFrom : ") + when(a.start) +
            QStringLiteral("\nTo : ") + when(a.end);
    setDayNotes(text);
    m_side->slideOut(PlannerSidePanel::DayNotes);
}

// --- export, printing, fast calendar ---------------------------------------------------------

QString CalendarPage::saveWeeksAsHtml() {
    showView(DayWeekView);
    const QString path = m_shell.dataFolder().path(u"Weeks.html");
    calendar::WeekHtmlOptions options;
    options.widthPercent = 80;
    options.boldSideBar = true;
    options.boldHeader = true;
    options.prefixTag = QStringLiteral("<CENTER>");
    // Writes the planner's current range: its items, first day, day count and slot size.
    const storage::IoResult result =
        calendar::writeWeekHtml(path, m_planner->items(), m_planner->firstDay(), m_planner->days(),
                                m_planner->slotMinutes(), options);
    // On failure the error is shown and an empty path is returned, so callers can tell.
    if (!result) {
        showError(this, result.message);
        return {};
    }
    openFileWithDesktop(path);
    return path;
}

void CalendarPage::printWeek(QPrinter& printer) {
    showView(DayWeekView);
    printWeekPlanner(*m_planner, printer);
}

void CalendarPage::printMonth(QPrinter& printer) {
    showView(MonthViewSheet);
    printMonthPlanner(*m_month, printer);
}

void CalendarPage::printDayNotes(QPrinter& printer) {
    gui::printDayNotes(*m_side->dayNotes(), printer);
}

void CalendarPage::printWithDialog(const QString& title, void (CalendarPage::*print)(QPrinter&)) {
    QPrinter printer(QPrinter::HighResolution);
    // Prints only when the dialog was accepted; the member pointer picks which print runs, for
    // example &CalendarPage::printWeek.
    if (askPrinter(printer, this, title))
        (this->*print)(printer);
}

void CalendarPage::openFastCalendar() {
    if (!m_navigation)
        return;
    const QDate today = m_clock().date();
    m_fastPopup->setFooterText(storage::shortDateText(today));
    // The start picker takes the navigation calendar's date (not its bare month number).
    const QSignalBlocker block(m_startPicker);
    m_startPicker->setDate(m_navigation->calendar()->selectedDate());
    QWidget* anchor = m_shell.mainWindow() ? m_shell.mainWindow() : this;
    // The popup opens at a fixed offset of (3, 354) from the main window's top left, or from this
    // page when there is no main window.
    m_fastPopup->popupAt(anchor->mapToGlobal(QPoint(3, 354)));
}

} // namespace norvane::gui
