// The day/week planner's keyboard: Insert, Delete, F2, Enter, and the arrows that move the current
// cell, widen the selection (Shift) or move and resize the selected item (Ctrl, Ctrl+Shift).
#include "gui/calendar/planner/day_week_planner.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace norvane::gui {

using calendar::Appointment;

void DayWeekPlanner::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const QString selected = selectedKey();
    switch (event->key()) {
    case Qt::Key_Insert: {
        const QStringList keys =
            createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
        if (!keys.isEmpty()) {
            selectItem(keys.last());
            startInplaceEdit(keys.last());
        }
        return;
    }
    case Qt::Key_Delete:
        if (!selected.isEmpty())
            deleteAppointment(selected, true);
        return;
    case Qt::Key_F2:
        if (!selected.isEmpty())
            startInplaceEdit(selected);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!selected.isEmpty())
            openItemEditor(selected);
        return;
    case Qt::Key_Escape:
        m_items.clearSelected();
        clearSelections();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int dRow = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        const int dDay = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (ctrl && !selected.isEmpty()) {
            if (shift)
                resizeSelectedBy(dRow);
            else
                moveSelectedBy(dRow, dDay);
            return;
        }
        m_items.clearSelected();
        moveCurrentCell(dRow, dDay, shift);
        return;
    }
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void DayWeekPlanner::moveSelectedBy(int slots, int days) {
    const Appointment* a = item(selectedKey());
    if (!a)
        return;
    Appointment moved = *a;
    const qint64 delta = qint64(slots) * m_slotMinutes * 60 + qint64(days) * 86400;
    moved.start = moved.start.addSecs(delta);
    moved.end = moved.end.addSecs(delta);
    updateAppointment(moved);
}

// Never shorter than one row.
void DayWeekPlanner::resizeSelectedBy(int slots) {
    const Appointment* a = item(selectedKey());
    if (!a)
        return;
    Appointment resized = *a;
    const qint64 step = qint64(m_slotMinutes) * 60;
    resized.end = qMax(resized.end.addSecs(slots * step), resized.start.addSecs(step));
    updateAppointment(resized);
}

// Shift with Up or Down widens the last selected range by a row; otherwise the cell one step away
// becomes the only selection.
void DayWeekPlanner::moveCurrentCell(int rows, int days, bool extend) {
    const int row =
        qBound(0, (rows < 0 ? m_current.firstRow : m_current.lastRow) + rows, rowCount() - 1);
    const int day = qBound(0, m_current.day + days, m_days - 1);
    if (extend && rows != 0 && !m_selections.isEmpty()) {
        CellRange& last = m_selections.last();
        if (rows > 0)
            last.lastRow = qMin(last.lastRow + 1, rowCount() - 1);
        else
            last.firstRow = qMax(last.firstRow - 1, 0);
        m_current = last;
    } else {
        setSelection(day, row, row);
    }
    scrollToCurrentCell(rows < 0);
    viewport()->update();
}

void DayWeekPlanner::scrollToCurrentCell(bool upwards) {
    const QRect cell = cellRect(m_current.day, upwards ? m_current.firstRow : m_current.lastRow);
    if (cell.top() < kHeaderHeight)
        scrollToRow(m_current.firstRow);
    else if (cell.bottom() > viewport()->height() - kFooterHeight)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() -
                                      (viewport()->height() - kFooterHeight) + 1);
}

} // namespace norvane::gui
