#pragma once

#include "calendar/planner/calculator.h"
#include "gui/widgets/today_calendar.h"

#include <QCalendarWidget>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace norvane::gui {

// The navigation calendar: today filled plain green and tipped "Today".
class NavigationCalendar : public TodayCalendar {
    Q_OBJECT
public:
    explicit NavigationCalendar(QWidget* parent = nullptr);
};

// The small calculator under the navigation calendar.
class SmallCalculator : public QWidget {
    Q_OBJECT
public:
    explicit SmallCalculator(QWidget* parent = nullptr);
    QString display() const;
    void press(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    calendar::Calculator m_calculator;
    QLineEdit* m_display;
};

// Content of navigation-bar panel 0: the navigation calendar `MonthCalendar1` and the calculator.
class NavigationCalendarPanel : public QWidget {
    Q_OBJECT
public:
    explicit NavigationCalendarPanel(QWidget* parent = nullptr);
    NavigationCalendar* calendar() const { return m_calendar; }
    SmallCalculator* calculator() const { return m_calculator; }
    // The fast calendar popup borrows the calendar; these put it back where it was.
    void takeBackCalendar(const QRect& geometry);

private:
    NavigationCalendar* m_calendar;
    SmallCalculator* m_calculator;
};

} // namespace norvane::gui
