// The day/week planner's mouse: selecting cells, moving and resizing items, the item editor on a
// double click and the popup.
#include "gui/calendar/planner/day_week_planner.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace norvane::gui {

using calendar::Appointment;

namespace {

// How near to an item's top or bottom edge a press resizes instead of moving it.
constexpr int kEdgeGrip = 5;

// Uses the same test as pressOnItem, so the resize cursor appears exactly where a press would
// resize.
bool onEdge(const QRect& rect, const QPoint& pos) {
    return pos.y() >= rect.bottom() - kEdgeGrip || pos.y() <= rect.top() + kEdgeGrip;
}

} // namespace

// Any in-place edit is committed before the press changes the selection.
void DayWeekPlanner::mousePressEvent(QMouseEvent* event) {
    setFocus();
    commitInplaceEdit();
    const QPoint pos = event->position().toPoint();
    m_pressPos = pos;
    m_dragMoved = false;
    m_dragMode = DragMode::None;
    QRect rect;
    const int index = itemIndexAt(pos, &rect);
    int day = 0, row = 0;
    const bool onCell = cellAt(pos, &day, &row);
    // The right button only selects the item under the mouse; contextMenuEvent opens the popup.
    // Buttons other than left and right do nothing.
    if (event->button() == Qt::RightButton) {
        if (index >= 0)
            selectItem(items()[index].key);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (index >= 0)
        pressOnItem(index, rect, pos, onCell ? cellStart(day, row) : QDateTime());
    else if (onCell)
        pressOnCell(day, row, event->modifiers());
}

void DayWeekPlanner::pressOnItem(int index, const QRect& rect, const QPoint& pos,
                                 const QDateTime& cell) {
    const Appointment& a = items()[index];
    selectItem(a.key);
    m_dragKey = a.key;
    m_dragOriginal = a;
    // The bottom is tested first, so on a short item whose two grips overlap, a press resizes the
    // end.
    if (pos.y() >= rect.bottom() - kEdgeGrip)
        m_dragMode = DragMode::ResizeEnd;
    else if (pos.y() <= rect.top() + kEdgeGrip)
        m_dragMode = DragMode::ResizeStart;
    else
        m_dragMode = DragMode::Move;
    m_dragAnchor = cell;
    // Cell ranges are dropped so that only the item stays selected.
    m_selections.clear();
}

// Ctrl adds a range, and Shift extends from the current first row when the click is in the same
// day; any other click replaces the selection.
void DayWeekPlanner::pressOnCell(int day, int row, Qt::KeyboardModifiers modifiers) {
    m_items.clearSelected();
    if (modifiers & Qt::ControlModifier)
        addSelection(day, row, row);
    else if ((modifiers & Qt::ShiftModifier) && m_current.day == day)
        setSelection(day, m_current.firstRow, row);
    else
        setSelection(day, row, row);
    m_dragMode = DragMode::Select;
    // The anchor is the first row of the last range, which is what dragSelectionTo grows from.
    m_dragAnchor = cellStart(day, m_selections.last().firstRow);
}

void DayWeekPlanner::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == DragMode::None) {
        updateHoverCursor(pos);
        return;
    }
    // Nothing happens until the mouse has moved the system drag distance. From then on the flag
    // stays set until the next press.
    if (!m_dragMoved && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragMoved = true;
    if (m_dragMode == DragMode::Move && !viewport()->rect().contains(pos)) {
        startExternalDrag();
        return;
    }
    int day = 0, row = 0;
    // Outside the cells the drag pauses, and the item or selection keeps its last position.
    if (!cellAt(pos, &day, &row))
        return;
    if (m_dragMode == DragMode::Select)
        dragSelectionTo(row);
    else
        dragItemTo(cellStart(day, row));
    viewport()->update();
}

void DayWeekPlanner::updateHoverCursor(const QPoint& pos) {
    QRect rect;
    if (itemIndexAt(pos, &rect) >= 0 && onEdge(rect, pos))
        viewport()->setCursor(Qt::SizeVerCursor);
    else
        viewport()->unsetCursor();
}

void DayWeekPlanner::dragSelectionTo(int row) {
    CellRange& last = m_selections.last();
    // The anchor row is recovered from the anchor's time: 9:30 with 30-minute slots gives 570 / 30
    // = row 19. The range covers the anchor through the current row in either direction.
    const int anchorRow = int(QTime(0, 0).secsTo(m_dragAnchor.time()) / 60 / m_slotMinutes);
    last.firstRow = qMin(anchorRow, row);
    last.lastRow = qMax(anchorRow, row);
    m_current = last;
}

// Only the shown copy moves while the mouse is down; the release writes it.
void DayWeekPlanner::dragItemTo(const QDateTime& cell) {
    // Every step is computed from m_dragOriginal, the press-time values, so repeated moves do not
    // add up errors.
    Appointment* a = m_items.shownCopy(m_dragKey);
    if (!a)
        return;
    const qint64 step = qint64(m_slotMinutes) * 60;
    switch (m_dragMode) {
    case DragMode::Move:
        if (m_dragAnchor.isValid()) {
            // For example, pressed at 9:00 and now over 10:30 on the same day: 5400 s is added to
            // both start and end.
            const qint64 delta = m_dragAnchor.secsTo(cell);
            a->start = m_dragOriginal.start.addSecs(delta);
            a->end = m_dragOriginal.end.addSecs(delta);
        }
        break;
    case DragMode::ResizeEnd:
        // The end snaps to the bottom of the row under the cursor, but never less than one row
        // after the start.
        a->end = qMax(cell.addSecs(step), a->start.addSecs(step));
        break;
    case DragMode::ResizeStart:
        // The start snaps to the row under the cursor, but stays at least one row before the end.
        a->start = qMin(cell, a->end.addSecs(-step));
        break;
    default:
        break;
    }
}

void DayWeekPlanner::mouseReleaseEvent(QMouseEvent*) {
    const DragMode mode = m_dragMode;
    m_dragMode = DragMode::None;
    // Only item drags pass the press-time original to updateIfMoved; a Select drag writes nothing.
    // After an external drag the mode is already None, so the release writes nothing either.
    if (mode == DragMode::Move || mode == DragMode::ResizeEnd || mode == DragMode::ResizeStart)
        m_items.updateIfMoved(m_dragOriginal);
}

void DayWeekPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    // Clears the drag mode that the double click's first press set, so the following release
    // writes nothing.
    m_dragMode = DragMode::None;
    const int index = itemIndexAt(event->position().toPoint());
    if (index >= 0)
        openItemEditor(items()[index].key);
}

// The popup acts on the item under the mouse, or else on the cells: a free cell outside the
// selection becomes the current cell.
void DayWeekPlanner::contextMenuEvent(QContextMenuEvent* event) {
    // A click inside an existing selection keeps it, so the popup acts on every selected range.
    const QPoint pos = event->pos();
    const int index = itemIndexAt(pos);
    m_popupKey = index >= 0 ? items()[index].key : QString();
    int day = 0, row = 0;
    if (index < 0 && cellAt(pos, &day, &row)) {
        bool inSelection = false;
        for (const CellRange& s : m_selections)
            inSelection |= s.day == day && row >= s.firstRow && row <= s.lastRow;
        if (!inSelection) {
            m_selections.clear();
            m_current = {day, row, row};
            viewport()->update();
        }
    }
    Q_EMIT popupRequested(event->globalPos());
}

} // namespace norvane::gui
