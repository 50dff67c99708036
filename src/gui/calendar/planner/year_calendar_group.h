#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;

namespace norvane::gui {

// Two month calendars side by side, the right one a month after the left: the year view of the
// calendar page and the year calendar of its side panel.
class YearCalendarGroup : public QWidget {
    Q_OBJECT
public:
    explicit YearCalendarGroup(const QString& objectName, QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    // Moves both calendars so the left one shows `date`'s month, with `date` selected.
    void setDate(const QDate& date);
    QCalendarWidget* leftCalendar() const { return m_left; }
    QCalendarWidget* rightCalendar() const { return m_right; }

Q_SIGNALS:
    void dateSelected(const QDate& date);
    void monthChanged(const QDate& date);

private:
    void showMonths(int year, int month);

    QCalendarWidget* m_left;
    QCalendarWidget* m_right;
    QDate m_date;
    bool m_syncing = false;
};

} // namespace norvane::gui
