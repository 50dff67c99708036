// The calendar page's month toolbar pickers and the calendars that follow each other: the
// navigation calendar, the month view, the year views and the day/week planner.
#include "gui/calendar/planner/calendar_page.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/month_view.h"
#include "gui/calendar/planner/planner_side_panel.h"
#include "gui/calendar/planner/year_calendar_group.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>

namespace norvane::gui {

using calendar::Appointment;

QString CalendarPage::pickerLabelDate(const QDate& date) {
    return QLocale(QLocale::English).toString(date, QStringLiteral("MMMM/dd/yyyy"));
}

// --- month toolbar pickers -------------------------------------------------------------------

void CalendarPage::setStartPickerDate(const QDate& date) {
    m_startPicker->setDate(date);
}

void CalendarPage::setEndPickerDate(const QDate& date) {
    m_endPicker->setDate(date);
}

QString CalendarPage::startLabelText() const {
    return m_startLabel->text();
}

QString CalendarPage::endLabelText() const {
    return m_endLabel->text();
}

// --- calendars following each other ----------------------------------------------------------

void CalendarPage::connectCalendars() {
    connect(m_planner, &DayWeekPlanner::itemSelected, this,
            [this](const Appointment& a) { showAppointmentNotes(a, false); });
    connect(m_month, &MonthView::itemSelected, this,
            [this](const Appointment& a) { showAppointmentNotes(a, true); });
    connect(m_month, &MonthView::dateSelected, this, [this](const QDate& date) {
        setDayNotes(QString());
        moveNavigationCalendar(date);
    });
    connect(m_year, &YearCalendarGroup::dateSelected, this, [this](const QDate& date) {
        moveNavigationCalendar(date);
        m_month->setDate(date);
    });
    YearCalendarGroup* sideYear = m_side->yearCalendar();
    connect(sideYear, &YearCalendarGroup::dateSelected, this, [this](const QDate& date) {
        moveNavigationCalendar(date);
        m_month->setDate(date);
    });
    connect(sideYear, &YearCalendarGroup::monthChanged, this, &CalendarPage::sideYearMonthChanged);
    NavigationCalendar* nav = m_navigation->calendar();
    connect(nav, &QCalendarWidget::selectionChanged, this, [this, nav] {
        if (!m_syncing)
            navigationDateSelected(nav->selectedDate());
    });
    connect(nav, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (!m_syncing)
            navigationPageChanged(year, month);
    });
}

void CalendarPage::moveNavigationCalendar(const QDate& date) {
    m_syncing = true;
    m_navigation->calendar()->setSelectedDate(date);
    m_navigation->calendar()->setCurrentPage(date.year(), date.month());
    m_syncing = false;
}

void CalendarPage::navigationDateSelected(const QDate& date) {
    // Both pickers take the date; the labels name the first and last selected dates (one here).
    {
        const QSignalBlocker a(m_startPicker), b(m_endPicker);
        m_startPicker->setDate(date);
        m_endPicker->setDate(date);
    }
    m_startLabel->setText(QStringLiteral("Start: ") + pickerLabelDate(date));
    m_endLabel->setText(QStringLiteral("End: ") + pickerLabelDate(date));
    m_month->setDate(date);
    m_year->setDate(date);
    m_planner->setFirstDay(date);
}

void CalendarPage::navigationPageChanged(int year, int month) {
    // The month view shows the calendar's month (and year); the planner follows the month view's
    // date rather than a bare month or year number.
    m_month->setMonth(year, month);
    m_planner->setFirstDay(m_month->date());
}

void CalendarPage::sideYearMonthChanged(const QDate& date) {
    moveNavigationCalendar(date);
    m_month->setDate(date);
    m_year->setDate(date);
    m_planner->setFirstDay(date);
}

} // namespace norvane::gui
