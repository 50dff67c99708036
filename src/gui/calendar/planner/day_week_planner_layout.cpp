// Where the day/week planner's cells and items lie on screen and on paper.
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/wall_clock_spans.h"

#include <QScrollBar>

namespace norvane::gui {

using calendar::Appointment;

// The screen geometry uses the fixed row height and the scroll bar value. render builds its own
// geometry for paper.
DayWeekPlanner::Geometry DayWeekPlanner::viewGeometry() const {
    return {viewport()->size(), kRowHeight, verticalScrollBar()->value()};
}

int DayWeekPlanner::columnWidth(const Geometry& g) const {
    // Never narrower than 10 px. With 700 px beside the side bar and 7 days, each column is 100 px
    // wide; pixels left over by the division stay unused on the right.
    return qMax(10, (g.size.width() - kSideBarWidth) / m_days);
}

QRect DayWeekPlanner::cellRect(const Geometry& g, int day, int row) const {
    const int w = columnWidth(g);
    // The scroll offset shifts every row up, so rows scrolled past get tops above the header.
    return QRect(kSideBarWidth + day * w, kHeaderHeight + row * g.rowHeight - g.scroll, w,
                 g.rowHeight);
}

QRect DayWeekPlanner::cellRect(int day, int row) const {
    return cellRect(viewGeometry(), day, row);
}

// Returns false and leaves day and row untouched over the header, footer or side bar, and also
// right of the last column or below the last row.
bool DayWeekPlanner::cellAt(const QPoint& pos, int* day, int* row) const {
    const Geometry g = viewGeometry();
    if (pos.x() < kSideBarWidth || pos.y() < kHeaderHeight ||
        pos.y() >= g.size.height() - kFooterHeight)
        return false;
    const int d = (pos.x() - kSideBarWidth) / columnWidth(g);
    // For example, with a row height of 20, a scroll of 100 and a point 30 px below the header:
    // (30 + 100) / 20 = row 6.
    const int r = (pos.y() - kHeaderHeight + g.scroll) / g.rowHeight;
    if (d < 0 || d >= m_days || r < 0 || r >= rowCount())
        return false;
    *day = d;
    *row = r;
    return true;
}

void DayWeekPlanner::updateScrollBar() {
    const int gridHeight = viewport()->height() - kHeaderHeight - kFooterHeight;
    // The maximum is the full grid height minus the visible part. It is zero when every row fits,
    // so the bar then cannot move.
    verticalScrollBar()->setRange(0, qMax(0, rowCount() * kRowHeight - gridHeight));
    verticalScrollBar()->setPageStep(qMax(1, gridHeight));
    verticalScrollBar()->setSingleStep(kRowHeight);
}

// Yields one segment for each day an item touches, so an item that spans several days gets a
// rectangle in each of those columns.
QVector<DayWeekPlanner::Segment> DayWeekPlanner::segments(const Geometry& g) const {
    QVector<Segment> out;
    const int w = columnWidth(g);
    const double pixelsPerSecond = double(g.rowHeight) / (m_slotMinutes * 60);
    const QVector<WallSpan> spans = wallSpansOf(items());
    for (int d = 0; d < m_days; ++d) {
        const qint64 dayStart = wallSeconds(m_firstDay.addDays(d));
        const qint64 dayEnd = dayStart + 86400;
        // Items that overlap share the column in lanes.
        QVector<int> indexes;
        for (int i = 0; i < spans.size(); ++i) {
            const WallSpan& a = spans[i];
            // Overlap is half-open, so an item ending at midnight does not reach the next day. A
            // zero-length item counts only on the day it starts.
            if ((a.start < dayEnd && a.end > dayStart) ||
                (a.start == a.end && a.start >= dayStart && a.start < dayEnd))
                indexes << i;
        }
        QVector<qint64> laneEnds;
        QVector<int> lanes;
        for (int i : indexes) {
            const WallSpan& a = spans[i];
            // Each item takes the first lane whose last end is not after its start. For example,
            // 9:00–10:00 takes lane 0, 9:30–11:00 takes lane 1, and 10:00–10:30 returns to lane 0.
            int lane = 0;
            while (lane < laneEnds.size() && laneEnds[lane] > a.start)
                ++lane;
            if (lane == laneEnds.size())
                laneEnds.append(a.end);
            else
                laneEnds[lane] = a.end;
            lanes << lane;
        }
        // The lane count is per day, so every item that day gets the narrower width, even one that
        // overlaps nothing.
        const int laneCount = qMax(1, int(laneEnds.size()));
        for (int k = 0; k < indexes.size(); ++k) {
            const WallSpan& a = spans[indexes[k]];
            const qint64 from = qMax(a.start, dayStart);
            const qint64 to = qMin(a.end, dayEnd);
            // Clipped to the day, then scaled. With 20 px rows and 30-minute slots, 9:00 lies
            // 32400 × 20 / 1800 = 360 px below the grid top, before scrolling.
            const int top = kHeaderHeight - g.scroll + int((from - dayStart) * pixelsPerSecond);
            const int bottom = kHeaderHeight - g.scroll + int((to - dayStart) * pixelsPerSecond);
            const int laneWidth = (w - 6) / laneCount;
            QRect r(kSideBarWidth + d * w + 2 + lanes[k] * laneWidth, top + 1, laneWidth - 2,
                    qMax(g.rowHeight / 2, bottom - top - 2));
            out.append({indexes[k], d, r});
        }
    }
    return out;
}

// For an item over several days, this returns the first day's rectangle. It returns an empty
// rectangle when the item is not shown.
QRect DayWeekPlanner::itemRect(const QString& key) const {
    const Geometry g = viewGeometry();
    for (const Segment& s : segments(g))
        if (items()[s.itemIndex].key == key)
            return s.rect;
    return {};
}

int DayWeekPlanner::itemIndexAt(const QPoint& pos, QRect* rect) const {
    if (pos.y() < kHeaderHeight || pos.y() >= viewport()->height() - kFooterHeight)
        return -1;
    const QVector<Segment> all = segments(viewGeometry());
    // Walks backwards, so the segment painted last, which lies on top, wins. Each rectangle is
    // grown by 2 px above and below, which makes the edge grips easier to hit.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->rect.adjusted(0, -2, 0, 2).contains(pos)) {
            if (rect)
                *rect = it->rect;
            return it->itemIndex;
        }
    }
    return -1;
}

// Starts from the 8:00–18:00 window and widens it to cover every item. With 30-minute slots the
// window is rows 16 to 35. An item ending on a later date than it starts pushes the end to the
// final row.
std::pair<int, int> DayWeekPlanner::printedRows() const {
    int first = 8 * 60 / m_slotMinutes;
    int last = 18 * 60 / m_slotMinutes - 1;
    const QDateTime begin(m_firstDay, QTime(0, 0));
    for (const Appointment& a : items()) {
        const qint64 from = qMax<qint64>(0, begin.secsTo(a.start)) % 86400;
        const qint64 to = begin.secsTo(a.end);
        first = qMin(first, int(from / 60 / m_slotMinutes));
        if (a.start.date() == a.end.date())
            last = qMax(last, int(((to % 86400) / 60 + m_slotMinutes - 1) / m_slotMinutes) - 1);
        else
            last = rowCount() - 1;
    }
    return {qMax(0, first), qMin(rowCount() - 1, last)};
}

} // namespace norvane::gui
