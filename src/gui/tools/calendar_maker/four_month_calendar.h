#pragma once

#include <QDate>
#include <QWidget>

namespace norvane::gui {

// Four month calendars side by side for a printed calendar page: weeks start on Sunday, short
// English day names, no week numbers. The arrows in the outer month headers (or the mouse
// wheel) step the months; the day of `date()` is marked.
class FourMonthCalendar : public QWidget {
    Q_OBJECT
public:
    static constexpr int MonthCount = 4;

    explicit FourMonthCalendar(QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    // The first day of the month shown in position `index` (0 to 3).
    QDate monthShown(int index) const;

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void dateChanged(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRectF monthRect(int index) const;
    QRectF previousArrowRect() const;
    QRectF nextArrowRect() const;
    // The widget's font shrunk until a day name fits its column.
    QFont fittingFont(qreal columnWidth, qreal rowHeight) const;
    void paintMonth(QPainter& p, int index) const;

    QDate m_date;
};

} // namespace norvane::gui
