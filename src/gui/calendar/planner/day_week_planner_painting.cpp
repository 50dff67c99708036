// Painting of the day/week planner, on screen and for printing.
#include "calendar/planner/week_html_export.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/fitting_text.h"
#include "gui/calendar/planner/wall_clock_spans.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace norvane::gui {

using calendar::Appointment;

namespace {

// Maps to 12-hour numbers: hour 0 gives 12 and hour 13 gives 1. paintSideBar draws am/pm
// separately.
QString sideBarHourText(const QTime& time) {
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(h12);
}

// Custom and Rounded differ only in corner radius, 12 against 6.
QPainterPath itemOutline(calendar::ItemShape shape, const QRect& r) {
    QPainterPath path;
    switch (shape) {
    case calendar::ItemShape::Rectangular:
        path.addRect(r);
        break;
    case calendar::ItemShape::Hexagon: {
        // The hexagon's cut is at most 8 px and at most half the height, so even short items get a
        // proper six-sided outline.
        const int cut = qMin(8, r.height() / 2);
        path.addPolygon(
            QPolygon({QPoint(r.left() + cut, r.top()), QPoint(r.right() - cut, r.top()),
                      QPoint(r.right(), r.center().y()), QPoint(r.right() - cut, r.bottom()),
                      QPoint(r.left() + cut, r.bottom()), QPoint(r.left(), r.center().y())}));
        path.closeSubpath();
        break;
    }
    case calendar::ItemShape::Custom:
        path.addRoundedRect(r, 12, 12);
        break;
    case calendar::ItemShape::Rounded:
        path.addRoundedRect(r, 6, 6);
        break;
    }
    return path;
}

} // namespace

// The screen uses the viewport geometry and draws selections and the focus highlight.
void DayWeekPlanner::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    paintPlanner(p, viewGeometry(), false);
}

// Fits the row range into the target. A lastRow out of range means the final row, and firstRow is
// held between 0 and lastRow.
void DayWeekPlanner::render(QPainter& painter, const QRect& target, int firstRow,
                            int lastRow) const {
    if (lastRow < 0 || lastRow >= rowCount())
        lastRow = rowCount() - 1;
    firstRow = qBound(0, firstRow, lastRow);
    Geometry g;
    g.size = target.size();
    // Rows share the height evenly. With 600 px between header and footer and rows 16 to 35 (20
    // rows), each row is 30 px; scrolling by firstRow × 30 puts row 16 at the top.
    g.rowHeight =
        qMax(1, (target.height() - kHeaderHeight - kFooterHeight) / (lastRow - firstRow + 1));
    g.scroll = firstRow * g.rowHeight;
    // The height shrinks to the whole rows, so the footer sits directly under the last row and any
    // leftover pixels stay blank.
    g.size.setHeight(kHeaderHeight + kFooterHeight + (lastRow - firstRow + 1) * g.rowHeight);
    // Saved and restored, so the caller's painter keeps its own transform and clip.
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), g.size));
    paintPlanner(painter, g, true);
    painter.restore();
}

void DayWeekPlanner::paintPlanner(QPainter& p, const Geometry& g, bool printing) const {
    const int gridBottom = g.size.height() - kFooterHeight;
    // The clock is read once, so the time line, the today header and the footer percentages all
    // use the same moment.
    const QDateTime current = m_clock();
    const QVector<WallSpan> spans = wallSpansOf(items());
    p.fillRect(QRect(QPoint(0, 0), g.size), Qt::white);

    p.save();
    // The clip keeps scrolled rows and items out of the header and footer bands, which are painted
    // afterwards on top.
    p.setClipRect(QRect(0, kHeaderHeight, g.size.width(), gridBottom - kHeaderHeight));
    // Only visible rows are painted. For example, a scroll of 100 with 20 px rows starts at row 5.
    const int firstRow = qMax(0, g.scroll / g.rowHeight);
    const int lastRow = qMin(rowCount() - 1, (g.scroll + gridBottom - kHeaderHeight) / g.rowHeight);
    paintCells(p, g, firstRow, lastRow, printing);
    paintSideBar(p, g, firstRow, lastRow, spans);
    paintItems(p, g, printing);
    paintTimeLine(p, g, current);
    p.restore();

    paintHeaders(p, g, current.date());
    paintFooter(p, g, current, spans);
    p.setPen(palette().color(QPalette::Mid));
}

// Cells, with working hours lighter and selections marked.
void DayWeekPlanner::paintCells(QPainter& p, const Geometry& g, int firstRow, int lastRow,
                                bool printing) const {
    const int w = columnWidth(g);
    const int gridBottom = g.size.height() - kFooterHeight;
    for (int d = 0; d < m_days; ++d) {
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect cell = cellRect(g, d, r);
            const int minute = r * m_slotMinutes;
            // Working hours are judged by the minute the row starts: 8:00 up to, but not
            // including, 17:00.
            const bool working = minute >= 8 * 60 && minute < 17 * 60;
            QColor fill = working ? QColor(255, 255, 244) : QColor(247, 240, 216);
            // Printing skips selection and focus marks, so paper shows only cells and items.
            if (!printing) {
                for (const CellRange& s : m_selections)
                    if (s.day == d && r >= s.firstRow && r <= s.lastRow)
                        fill = QColor(182, 206, 240);
                // The current cell is shown only while the planner has focus and no ranges are
                // selected.
                if (hasFocus() && m_selections.isEmpty() && m_current.day == d &&
                    m_current.firstRow == r)
                    fill = QColor(214, 228, 248);
            }
            p.fillRect(cell, fill);
            p.setPen(QColor(220, 210, 180));
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        p.setPen(QColor(160, 160, 160));
        p.drawLine(kSideBarWidth + d * w, kHeaderHeight, kSideBarWidth + d * w, gridBottom);
    }
}

// The 12-hour side bar, with a mark beside every occupied row.
void DayWeekPlanner::paintSideBar(QPainter& p, const Geometry& g, int firstRow, int lastRow,
                                  const QVector<WallSpan>& spans) const {
    const int gridBottom = g.size.height() - kFooterHeight;
    p.fillRect(QRect(0, kHeaderHeight, kSideBarWidth, gridBottom - kHeaderHeight),
               QColor(232, 238, 247));
    QFont small = p.font();
    // Shrunk to three quarters of the size, but never below 6 points.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() * 0.75));
    QFont big = p.font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    for (int r = firstRow; r <= lastRow; ++r) {
        const QRect cell = cellRect(g, 0, r);
        const QRect bar(0, cell.top(), kSideBarWidth - 6, cell.height());
        const QTime t = QTime(0, 0).addSecs(r * m_slotMinutes * 60);
        p.setPen(QColor(120, 130, 150));
        // Each full hour and the first visible row get the hour number, so the top of the bar is
        // always labelled. At a full hour the small text is am/pm; otherwise it is the minutes.
        if (t.minute() == 0 || r == firstRow) {
            p.drawLine(bar.left() + 4, bar.top(), kSideBarWidth, bar.top());
            p.setPen(Qt::black);
            p.setFont(big);
            p.drawText(bar.adjusted(2, 0, -18, 0), Qt::AlignRight | Qt::AlignTop,
                       sideBarHourText(t));
            p.setFont(small);
            p.drawText(bar.adjusted(0, 1, 0, 0), Qt::AlignRight | Qt::AlignTop,
                       t.minute() == 0
                           ? (t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
                           : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
        } else {
            p.setFont(small);
            p.drawText(bar, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral(":%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
        }
        // A row is marked when any span overlaps that row on any shown day. The search stops at
        // the first hit.
        const qint64 rowStart = wallSeconds(m_firstDay) + t.msecsSinceStartOfDay() / 1000;
        bool occupied = false;
        for (int d = 0; d < m_days && !occupied; ++d) {
            const qint64 s = rowStart + d * 86400;
            const qint64 e = s + m_slotMinutes * 60;
            for (const WallSpan& a : spans)
                if (a.start < e && a.end > s) {
                    occupied = true;
                    break;
                }
        }
        if (occupied)
            p.fillRect(QRect(kSideBarWidth - 5, cell.top(), 4, cell.height()),
                       QColor(65, 105, 225));
    }
    p.setFont(QFont());
}

// Appointments: rounded (or chosen shape), with a shadow.
void DayWeekPlanner::paintItems(QPainter& p, const Geometry& g, bool printing) const {
    for (const Segment& s : segments(g)) {
        const Appointment& a = items()[s.itemIndex];
        const QRect r = s.rect;
        // The selection colours appear only on screen.
        const bool selected = !printing && a.key == selectedKey();
        // An appointment without a valid colour is filled white.
        QColor base = a.color.isValid() ? a.color : QColor(255, 255, 255);
        const QPainterPath path = itemOutline(a.shape, r);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The shadow is the same outline shifted 3 px right and down in translucent black, filled
        // before the item so the item covers it.
        p.fillPath(path.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillPath(path, base);
        // The caption strip is one row high (minus 2 px), or the whole item if that is shorter. It
        // is clipped to the outline so the shape's corners stay.
        QRect captionRect(r.left(), r.top(), r.width(), qMin(r.height(), g.rowHeight - 2));
        p.save();
        p.setClipPath(path);
        p.fillRect(captionRect, selected ? QColor(255, 200, 90) : QColor(190, 210, 240));
        p.restore();
        p.setPen(QPen(selected ? QColor(200, 120, 0) : QColor(80, 100, 140), selected ? 2 : 1));
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
        const QString caption = a.subject + QStringLiteral("  ") + calendar::timeSpanText(a, false);
        // The caption is elided at the right so it never runs past the item.
        p.drawText(captionRect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(caption, Qt::ElideRight, captionRect.width() - 8));
        p.setFont(QFont());
        // Notes are drawn only when there is room below the caption, and they wrap within the
        // item.
        if (r.height() > captionRect.height() + 4)
            p.drawText(r.adjusted(4, captionRect.height() + 1, -4, -2),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, a.notes);
    }
}

// The current-time line across the shown days.
void DayWeekPlanner::paintTimeLine(QPainter& p, const Geometry& g, const QDateTime& current) const {
    const int gridBottom = g.size.height() - kFooterHeight;
    // The line appears only when today is among the shown days and its position falls inside the
    // visible grid.
    const int today = m_firstDay.daysTo(current.date());
    if (today >= 0 && today < m_days) {
        // For example, with 30-minute slots and 20 px rows, 9:15 gives 33300 / 1800 × 20 = 370 px
        // below the grid top, before scrolling.
        const int y = kHeaderHeight - g.scroll +
                      int(current.time().msecsSinceStartOfDay() / 1000.0 / (m_slotMinutes * 60) *
                          g.rowHeight);
        if (y >= kHeaderHeight && y < gridBottom) {
            p.setPen(QPen(QColor(220, 30, 30), 2));
            p.drawLine(0, y, g.size.width(), y);
        }
    }
}

QString DayWeekPlanner::headerText(const QDate& day, const QFontMetrics& metrics, int width) {
    const QLocale english(QLocale::English);
    // firstFitting receives these candidates in this order with the available width; the last one
    // is the bare day number.
    return firstFitting(
        {calendar::plannerDayHeader(day), english.toString(day, QStringLiteral("ddd,MMM,dd")),
         english.toString(day, QStringLiteral("ddd dd")), QString::number(day.day())},
        metrics, width);
}

// Headers "ddd,mmm,dd,yyyy", shorter where the columns are narrow.
void DayWeekPlanner::paintHeaders(QPainter& p, const Geometry& g, const QDate& today) const {
    const int w = columnWidth(g);
    p.fillRect(QRect(0, 0, g.size.width(), kHeaderHeight), QColor(208, 222, 242));
    for (int d = 0; d < m_days; ++d) {
        const QDate day = m_firstDay.addDays(d);
        const QRect h(kSideBarWidth + d * w, 0, w, kHeaderHeight);
        // The column for the clock's current date is filled in a different colour.
        if (day == today)
            p.fillRect(h, QColor(255, 222, 140));
        p.setPen(QColor(120, 140, 170));
        p.drawRect(h.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        // Leaves 4 px of the column width as padding for the text.
        p.drawText(h, Qt::AlignCenter, headerText(day, p.fontMetrics(), w - 4));
        p.setFont(QFont());
    }
}

// The footer: completion of each day's appointments (those already ended).
void DayWeekPlanner::paintFooter(QPainter& p, const Geometry& g, const QDateTime& current,
                                 const QVector<WallSpan>& spans) const {
    const int w = columnWidth(g);
    const int gridBottom = g.size.height() - kFooterHeight;
    const QRect footer(0, gridBottom, g.size.width(), kFooterHeight);
    p.fillRect(footer, QColor(208, 222, 242));
    for (int d = 0; d < m_days; ++d) {
        const qint64 dayStart = wallSeconds(m_firstDay.addDays(d));
        const qint64 dayEnd = dayStart + 86400;
        const qint64 nowWall = wallSeconds(current);
        int total = 0, done = 0;
        for (const WallSpan& a : spans)
            if (a.start >= dayStart && a.start < dayEnd) {
                ++total;
                if (a.end <= nowWall)
                    ++done;
            }
        // A day with no appointments shows 0%, which also avoids dividing by zero.
        const int percent = total ? done * 100 / total : 0;
        const QRect f(kSideBarWidth + d * w, gridBottom, w, kFooterHeight);
        QRect bar = f.adjusted(3, 3, -3, -3);
        p.fillRect(bar, Qt::white);
        // The green part's width is the same share of the bar as the percentage: 50% fills half
        // the bar.
        p.fillRect(QRect(bar.topLeft(), QSize(bar.width() * percent / 100, bar.height())),
                   QColor(120, 190, 120));
        p.setPen(QColor(100, 100, 100));
        p.drawRect(bar);
        p.setPen(Qt::black);
        p.drawText(f, Qt::AlignCenter, QString::asprintf("%d%%", percent));
    }
}

} // namespace norvane::gui
