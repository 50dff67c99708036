/*
 * Draws four month grids side by side and handles month stepping. m_date is the only state:
 * monthShown derives each month's first day from it, paintEvent draws one grid per month, and the
 * arrows and wheel step it through setDate, which repaints and emits dateChanged. Every layout
 * rectangle is worked out from the widget's current size, so the grids and font follow resizing.
 */
#include "gui/tools/calendar_maker/four_month_calendar.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace norvane::gui {

namespace {

// Days take at most rows 2 to 7: a month starting in the last column needs six week rows.
constexpr int kRows = 8; // month title, day names, six weeks
constexpr qreal kGap = 6;
// Sunday first, to match the column index that paintMonth works out.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

FourMonthCalendar::FourMonthCalendar(QWidget* parent)
    : QWidget(parent), m_date(QDate::currentDate()) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FourMonthCalendar::setDate(const QDate& date) {
    // Invalid dates and the current date are ignored, so dateChanged is emitted only on a real
    // change.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    update();
    Q_EMIT dateChanged(m_date);
}

QDate FourMonthCalendar::monthShown(int index) const {
    // The day is set to 1 before adding months, so a date on the 31st still gives the first of the
    // next month for index 1.
    return QDate(m_date.year(), m_date.month(), 1).addMonths(index);
}

QSize FourMonthCalendar::minimumSizeHint() const {
    // 4 x 7 x 16 = 448 pixels wide, but no minimum height, so the month planner can leave only a
    // strip.
    return {MonthCount * 7 * 16, 0}; // under the month planner only a strip may be left
}

QRectF FourMonthCalendar::monthRect(int index) const {
    // Five gaps share the width with four months. At 652 pixels each month is (652 - 30) / 4 =
    // 155.5 wide, and month i starts at 6 + i x 161.5.
    const qreal width = (rect().width() - kGap * (MonthCount + 1)) / MonthCount;
    return {kGap + index * (width + kGap), kGap, width, rect().height() - 2 * kGap};
}

QRectF FourMonthCalendar::previousArrowRect() const {
    const QRectF month = monthRect(0);
    // Each arrow is a square one row high, in the outer corner of the first or last month's title
    // row.
    return {month.left(), month.top(), month.height() / kRows, month.height() / kRows};
}

QRectF FourMonthCalendar::nextArrowRect() const {
    const QRectF month = monthRect(MonthCount - 1);
    const qreal side = month.height() / kRows;
    return {month.right() - side, month.top(), side, side};
}

QFont FourMonthCalendar::fittingFont(qreal columnWidth, qreal rowHeight) const {
    QFont f = font();
    // Starts at the font's point size, or 9 if it has none, and steps down by 0.5. It stops at the
    // first size where "Wed" fits with 2 pixels to spare and the line fits the row. If nothing
    // fits, the last size tried (4.5 when starting from a half-point step) is returned.
    for (qreal size = f.pointSizeF() > 0 ? f.pointSizeF() : 9; size > 4; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetricsF m(f);
        if (m.horizontalAdvance(QStringLiteral("Wed")) <= columnWidth - 2 &&
            m.height() <= rowHeight)
            break;
    }
    return f;
}

void FourMonthCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    for (int i = 0; i < MonthCount; ++i)
        paintMonth(p, i);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(previousArrowRect(), Qt::AlignCenter, QStringLiteral("\u2039"));
    p.drawText(nextArrowRect(), Qt::AlignCenter, QStringLiteral("\u203a"));
}

void FourMonthCalendar::paintMonth(QPainter& p, int index) const {
    const QRectF area = monthRect(index);
    const qreal column = area.width() / 7;
    const qreal row = area.height() / kRows;
    const QFont cellFont = fittingFont(column, row);
    const QDate first = monthShown(index);
    const QColor text = palette().color(QPalette::Text);

    QFont titleFont = cellFont;
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(text);
    const QString title = QLocale(QLocale::English).toString(first, QStringLiteral("MMMM yyyy"));
    p.drawText(QRectF(area.left(), area.top(), area.width(), row), Qt::AlignCenter, title);

    p.setFont(cellFont);
    p.setPen(palette().color(QPalette::PlaceholderText));
    for (int d = 0; d < 7; ++d)
        p.drawText(QRectF(area.left() + d * column, area.top() + row, column, row), Qt::AlignCenter,
                   QString::fromLatin1(kDayNames[d]));

    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 puts Sunday in column 0. A month
    // starting on Wednesday has lead 3, which places day 1 under "Wed".
    const int lead = first.dayOfWeek() % 7; // Sunday first
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const int cell = lead + day - 1;
        const QRectF box(area.left() + (cell % 7) * column, area.top() + (2 + cell / 7) * row,
                         column, row);
        // Only m_date is marked. Since month 0 is m_date's own month, the mark only ever appears
        // in the first grid.
        const bool marked = first.addDays(day - 1) == m_date;
        if (marked) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette().highlight());
            // The circle is 2 pixels smaller than the cell's shorter side, so neighbouring marks
            // cannot touch.
            const qreal side = qMin(box.width(), box.height()) - 2;
            QRectF mark(0, 0, side, side);
            mark.moveCenter(box.center());
            p.drawEllipse(mark);
        }
        p.setPen(marked ? palette().color(QPalette::HighlightedText) : text);
        p.drawText(box, Qt::AlignCenter, QString::number(day));
    }
}

void FourMonthCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Only a left click on an arrow steps one month; any other click is passed on.
    if (previousArrowRect().contains(event->position()))
        setDate(m_date.addMonths(-1));
    else if (nextArrowRect().contains(event->position()))
        setDate(m_date.addMonths(1));
    else
        return QWidget::mousePressEvent(event);
}

void FourMonthCalendar::wheelEvent(QWheelEvent* event) {
    // A full wheel notch is 120 units. Smaller high-resolution deltas give 0 steps and are passed
    // on unused. Scrolling up (positive) moves back in time.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return QWidget::wheelEvent(event);
    setDate(m_date.addMonths(-steps));
}

} // namespace norvane::gui
