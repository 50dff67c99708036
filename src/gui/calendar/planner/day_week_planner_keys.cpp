// The day/week planner's keyboard: the keys both planner views share, with a step across being a
// day and a step down a row, and Escape, which drops every selection.
#include "gui/calendar/planner/day_week_planner.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace norvane::gui {

using calendar::Appointment;

void DayWeekPlanner::keyPressEvent(QKeyEvent* event) {
    if (handlePlannerKey(*event, m_items))
        return;
    if (event->key() == Qt::Key_Escape) {
        m_items.clearSelected();
        clearSelections();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The new appointment opens for editing at once.
void DayWeekPlanner::insertAtSelection() {
    const QStringList keys = createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
    if (!keys.isEmpty()) {
        selectItem(keys.last());
        startInplaceEdit(keys.last());
    }
}

void DayWeekPlanner::deleteFromKeyboard(const QString& key) {
    deleteAppointment(key, true);
}

void DayWeekPlanner::moveSelectedItem(Step step) {
    const Appointment* a = item(selectedKey());
    if (!a)
        return;
    Appointment moved = *a;
    const qint64 delta = qint64(step.down) * m_slotMinutes * 60 + qint64(step.across) * 86400;
    moved.start = moved.start.addSecs(delta);
    moved.end = moved.end.addSecs(delta);
    updateAppointment(moved);
}

// Never shorter than one row.
void DayWeekPlanner::resizeSelectedItem(Step step) {
    const Appointment* a = item(selectedKey());
    if (!a)
        return;
    Appointment resized = *a;
    const qint64 rowSeconds = qint64(m_slotMinutes) * 60;
    resized.end =
        qMax(resized.end.addSecs(step.down * rowSeconds), resized.start.addSecs(rowSeconds));
    updateAppointment(resized);
}

// Shift with Up or Down widens the last selected range by a row; otherwise the cell one step away
// becomes the only selection.
void DayWeekPlanner::moveChosenCell(Step step, bool extend) {
    const int rows = step.down;
    const int row =
        qBound(0, (rows < 0 ? m_current.firstRow : m_current.lastRow) + rows, rowCount() - 1);
    const int day = qBound(0, m_current.day + step.across, m_days - 1);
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
