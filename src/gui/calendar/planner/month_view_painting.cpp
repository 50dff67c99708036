// Painting of the month planner, on screen and for printing.
#include "gui/calendar/planner/fitting_text.h"
#include "gui/calendar/planner/month_view.h"

#include <QPainter>
#include <qdrawutil.h>

namespace norvane::gui {

using calendar::Appointment;

// Paints the whole month at the widget's own size, with the day selection and the selected item's
// outline shown because printing is false.
void MonthView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintMonth(p, size(), false);
}

// Draws the month into another painter's target rectangle, for printing. The translate makes the
// view's coordinates start at the target's corner, the clip keeps drawing inside it, and save and
// restore hand the caller back its own transform and clip.
void MonthView::render(QPainter& painter, const QRect& target) const {
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), target.size()));
    paintMonth(painter, target.size(), true);
    painter.restore();
}

// Bars are painted after the day cells so they lie on top of them; the brush is cleared at the end
// so no fill is left on the painter.
void MonthView::paintMonth(QPainter& p, const QSize& size, bool printing) const {
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paintTitle(p, size);
    paintDays(p, size, printing);
    paintBars(p, size, printing);
    p.setBrush(Qt::NoBrush);
}

// Offers firstFitting the full name, then its first three letters, then its first letter, in that
// order, so a narrow column gets a shorter name. An index outside dayNames() gives an empty name.
QString MonthView::dayNameText(int index, const QFontMetrics& metrics, int width) {
    const QString name = dayNames().value(index);
    return firstFitting({name, name.left(3), name.left(1)}, metrics, width);
}

// The title and the day names.
void MonthView::paintTitle(QPainter& p, const QSize& size) const {
    p.fillRect(QRect(0, 0, size.width(), kHeaderHeight), QColor(208, 222, 242));
    QFont title = p.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.25);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, size.width(), kHeaderHeight), Qt::AlignCenter, titleText());
    // Resets to the default font so the day names are not drawn bold and enlarged.
    p.setFont(QFont());
    const QRect grid = gridRect(size);
    p.fillRect(QRect(0, kHeaderHeight, size.width(), kDayNamesHeight), QColor(232, 238, 247));
    for (int c = 0; c < 7; ++c) {
        // Column edges come from width * c / 7, so rounding is spread across the columns; with a
        // grid 700 wide, column 3 starts 300 to the right of the grid's left edge.
        const QRect r(grid.left() + grid.width() * c / 7, kHeaderHeight, grid.width() / 7,
                      kDayNamesHeight);
        // Rotates the day-name index by m_firstWeekday: with m_firstWeekday 1, column 0 uses index
        // 0; with 7, column 0 uses index 6 and column 1 uses index 0.
        p.drawText(r, Qt::AlignCenter,
                   dayNameText((m_firstWeekday - 1 + c) % 7, p.fontMetrics(), r.width() - 2));
    }
    if (m_showWeeks)
        p.drawText(QRect(0, kHeaderHeight, kWeekColumnWidth, kDayNamesHeight), Qt::AlignCenter,
                   QStringLiteral("Wk"));
}

// The 42 day cells, today raised, with the week numbers beside them.
void MonthView::paintDays(QPainter& p, const QSize& size, bool printing) const {
    const QDate today = m_today();
    const QDate first = firstShownDay();
    // 42 cells are six rows of seven, counted from firstShownDay().
    for (int i = 0; i < 42; ++i) {
        const QDate day = first.addDays(i);
        const QRect r = dayRect(size, day);
        const bool inMonth = day.month() == m_date.month();
        QColor fill = inMonth ? QColor(255, 255, 255) : QColor(240, 240, 240);
        // The selection fill appears only on screen, never in print.
        if (!printing && day >= m_selFrom && day <= m_selTo)
            fill = QColor(182, 206, 240);
        p.fillRect(r, fill);
        // Today gets a raised panel, two pixels thick and inset by one pixel.
        if (day == today)
            qDrawShadePanel(&p, r.adjusted(1, 1, -1, -1), palette(), false, 2);
        p.setPen(QColor(200, 200, 200));
        // The rectangle is shrunk by one because a one-pixel pen draws one pixel past the right
        // and bottom edges.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(inMonth ? Qt::black : Qt::gray);
        QFont f = p.font();
        f.setBold(day == today);
        p.setFont(f);
        p.drawText(r.adjusted(3, 1, -3, 0), Qt::AlignRight | Qt::AlignTop,
                   QString::number(day.day()));
        p.setFont(QFont());
        // i % 7 == 0 is the first cell of each row, where the row's week number goes.
        if (m_showWeeks && i % 7 == 0) {
            const QRect wr(0, r.top(), kWeekColumnWidth, r.height());
            p.fillRect(wr, QColor(232, 238, 247));
            p.setPen(QColor(90, 90, 120));
            // The row is numbered by the ISO week of its fourth day; a row starting on a Sunday
            // takes the week of its Wednesday.
            p.drawText(wr, Qt::AlignCenter, QString::number(day.addDays(3).weekNumber()));
        }
    }
}

// The items as rounded bars with their caption (or their notes when the caption is empty).
void MonthView::paintBars(QPainter& p, const QSize& size, bool printing) const {
    for (const Bar& b : bars(size)) {
        const Appointment& a = items()[b.itemIndex];
        const bool selected = !printing && a.key == selectedKey();
        // Items with no valid colour fall back to the default bar colour.
        const QColor base = a.color.isValid() ? a.color : QColor(190, 210, 240);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(selected ? QColor(200, 120, 0) : base.darker(150), selected ? 2 : 1));
        p.setBrush(base);
        p.drawRoundedRect(b.rect, 4, 4);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Dark bars get white text: a base with lightness 80 is under 110, so its caption is drawn
        // in white.
        p.setPen(base.lightness() < 110 ? Qt::white : Qt::black);
        // The elide width subtracts 8 to match the 4-pixel insets on each side.
        p.drawText(b.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(a.subject.isEmpty() ? a.notes : a.subject,
                                              Qt::ElideRight, b.rect.width() - 8));
    }
}

} // namespace norvane::gui
