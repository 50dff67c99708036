#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>

namespace norvane::gui {

// A month calendar whose today cell is filled plain green, tipped "Today" and, where the cells
// are roomy enough, labelled "Today" under the day number.
class TodayCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    static constexpr QColor kTodayFill{0, 128, 0};

    explicit TodayCalendar(QWidget* parent = nullptr);
    void setToday(const QDate& today);
    QDate today() const { return m_today; }
    // Off for narrow calendars, whose cells hold only the number.
    void setShowsStatusText(bool on);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    QDate m_today;
    bool m_statusText = true;
};

} // namespace norvane::gui
