#pragma once

#include "calendar/planner/appointment.h"
#include "gui/calendar/planner/navigation_calendar_panel.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPrinter;
class QStackedWidget;
class QToolBar;

namespace norvane::calendar {
class PlannerStore;
}
namespace norvane::search {
class SearchEngine;
class SearchSource;
} // namespace norvane::search

namespace norvane::gui {

class DayWeekPlanner;
class FastCalendarPopup;
class MonthView;
class PlannerAlarmWatcher;
class PlannerICalendarCommands;
class PlannerSidePanel;
class ShellContext;
class YearCalendarGroup;

// The "Calendar" page: the day/week planner, month, year and week-appointments views with their
// toolbars, the side panel, the navigation calendar, the fast calendar, the calendar menu, the
// alarms, the HTML export and printing. It keeps the calendars following each other.
class CalendarPage : public QWidget {
    Q_OBJECT
public:
    enum View { DayWeekView = 0, MonthViewSheet = 1, YearView = 2, WeekAppointmentsView = 3 };

    CalendarPage(ShellContext& shell, QWidget* parent = nullptr);
    ~CalendarPage() override;

    static QWidget* create(ShellContext& shell, QWidget* parent);

    // Where the to-do lists of the week go (the "Week Appointments" view and side-panel section).
    void setWeekAppointmentsWidget(QWidget* widget);
    void setWeekAppointmentsEntryWidget(QWidget* widget);

    // Tests inject a clock; it drives today, the planner's time line and the alarms.
    void setClock(std::function<QDateTime()> clock);
    QDateTime now() const { return m_clock(); }

    bool storesOpen() const;
    calendar::PlannerStore* dayStore() const { return m_dayStore.get(); }
    calendar::PlannerStore* monthStore() const { return m_monthStore.get(); }
    DayWeekPlanner* planner() const { return m_planner; }
    MonthView* monthView() const { return m_month; }
    YearCalendarGroup* yearView() const { return m_year; }
    PlannerSidePanel* sidePanel() const { return m_side; }
    NavigationCalendarPanel* navigationPanel() const { return m_navigation; }
    FastCalendarPopup* fastCalendar() const { return m_fastPopup; }
    PlannerAlarmWatcher* alarms() const { return m_alarms; }
    PlannerICalendarCommands* icalendar() const { return m_icalendar; }
    QMenu* calendarMenu() const { return m_calendarMenu; }
    QMenu* plannerPopup() const { return m_plannerPopup; }
    QMenu* monthPopup() const { return m_monthPopup; }
    QMenu* yearPopup() const { return m_yearPopup; }
    QMenu* weekPopup() const { return m_weekPopup; }
    View currentView() const;

    // Operations behind the controls.
    void showView(View view);
    void showDayView();
    void showWeekView();
    void showTwoWeeks();
    void showMonthViewAtToday();
    void showYearView();
    void showWeekAppointments();
    void goToday();
    void monthToday();
    void newTask();
    void createNewDayAppointment();
    void createNewMonthAppointment();
    void editFromPlannerPopup();
    void editFromMonthPopup();
    void chooseDays(int comboIndex);
    void chooseSlot(int minutes);
    void chooseFirstWeekday(int comboIndex);
    void setStartPickerDate(const QDate& date);
    void setEndPickerDate(const QDate& date);
    QString startLabelText() const;
    QString endLabelText() const;
    // Writes "Weeks.html" and opens it; returns its path (empty on failure).
    QString saveWeeksAsHtml();
    void printWeek(QPrinter& printer);
    void printMonth(QPrinter& printer);
    void printDayNotes(QPrinter& printer);
    void openFastCalendar();

public Q_SLOTS:
    void setDayNotes(const QString& text);

private:
    // A date as the month toolbar's labels show it ("MMMM/dd/yyyy").
    static QString pickerLabelDate(const QDate& date);
    void buildToolbars();
    void joinSearch();
    // A search hit: the item's day in its view, its notes shown.
    void openAppointment(bool month, const QString& key);
    void buildMenus();
    void buildICalendarCommands();
    void buildViews();
    void connectCalendars();
    void showAppointmentNotes(const calendar::Appointment& appointment, bool month);
    void navigationDateSelected(const QDate& date);
    void navigationPageChanged(int year, int month);
    void sideYearMonthChanged(const QDate& date);
    void moveNavigationCalendar(const QDate& date);
    void disablePage(const QString& message);
    void printWithDialog(const QString& title, void (CalendarPage::*print)(QPrinter&));

    ShellContext& m_shell;
    std::function<QDateTime()> m_clock;
    std::unique_ptr<calendar::PlannerStore> m_dayStore;
    QPointer<search::SearchEngine> m_search;
    std::shared_ptr<search::SearchSource> m_searchSource;
    std::unique_ptr<calendar::PlannerStore> m_monthStore;
    QToolBar* m_dayToolbar = nullptr;
    QToolBar* m_monthToolbar = nullptr;
    QComboBox* m_days = nullptr;
    QDateEdit* m_datePicker = nullptr;
    QDateEdit* m_startPicker = nullptr;
    QDateEdit* m_endPicker = nullptr;
    QComboBox* m_weekStart = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    QStackedWidget* m_views = nullptr;
    DayWeekPlanner* m_planner = nullptr;
    MonthView* m_month = nullptr;
    YearCalendarGroup* m_year = nullptr;
    QWidget* m_weekHost = nullptr;
    PlannerSidePanel* m_side = nullptr;
    QPointer<NavigationCalendarPanel> m_navigation;
    FastCalendarPopup* m_fastPopup = nullptr;
    PlannerAlarmWatcher* m_alarms = nullptr;
    PlannerICalendarCommands* m_icalendar = nullptr;
    QMenu* m_calendarMenu = nullptr;
    QMenu* m_plannerPopup = nullptr;
    QMenu* m_monthPopup = nullptr;
    QMenu* m_yearPopup = nullptr;
    QMenu* m_weekPopup = nullptr;
    bool m_syncing = false;
};

} // namespace norvane::gui
