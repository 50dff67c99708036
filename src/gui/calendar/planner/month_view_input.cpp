// The month planner's mouse and keyboard: choosing days, selecting a run of days, moving and
// resizing items by whole days, the item editor, in-place editing and the popup. The keys are
// those both planner views share, with a step across being a day and a step down a week, and
// Page Up and Page Down, which turn the month.
#include "gui/calendar/planner/month_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace norvane::gui {

using calendar::Appointment;

void MonthView::mousePressEvent(QMouseEvent* event) {
    m_inplace.commit();
    setFocus();
    const QPoint pos = event->position().toPoint();
    m_dragMode = DragMode::None;
    const QString key = itemAt(pos);
    const QDate day = dayAt(pos);
    if (!key.isEmpty())
        pressOnItem(key, day, pos, event->button());
    else if (day.isValid() && event->button() == Qt::LeftButton)
        pressOnDay(day, event->modifiers());
}

void MonthView::pressOnItem(const QString& key, const QDate& day, const QPoint& pos,
                            Qt::MouseButton button) {
    selectItem(key);
    if (button != Qt::LeftButton)
        return;
    m_dragKey = key;
    m_dragOriginal = *item(key);
    m_dragAnchor = day;
    m_dragMode = onResizeGrip(key, pos) ? DragMode::Resize : DragMode::Move;
}

// Shift widens the selection from the current day; a plain press chooses the day and starts a
// drag that selects a run of days.
void MonthView::pressOnDay(const QDate& day, Qt::KeyboardModifiers modifiers) {
    m_items.clearSelected();
    if (modifiers & Qt::ShiftModifier) {
        selectRange(m_date, day);
        return;
    }
    m_dragMode = DragMode::Select;
    m_dragAnchor = day;
    m_selFrom = m_selTo = day;
    userSelectsDay(day);
    m_selFrom = m_selTo = day;
    update();
}

void MonthView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == DragMode::None) {
        const QString key = itemAt(pos);
        if (!key.isEmpty() && onResizeGrip(key, pos))
            setCursor(Qt::SizeHorCursor);
        else
            unsetCursor();
        return;
    }
    const QDate day = dayAt(pos);
    if (!day.isValid() || !m_dragAnchor.isValid())
        return;
    if (m_dragMode == DragMode::Select) {
        selectRange(m_dragAnchor, day);
        return;
    }
    dragItemTo(day);
    update();
}

// Only the shown copy moves while the mouse is down; the release writes it.
void MonthView::dragItemTo(const QDate& day) {
    Appointment* a = m_items.shownCopy(m_dragKey);
    if (!a)
        return;
    const int delta = m_dragAnchor.daysTo(day);
    if (m_dragMode == DragMode::Move) {
        a->start = m_dragOriginal.start.addDays(delta);
        a->end = m_dragOriginal.end.addDays(delta);
    } else {
        const QDateTime end = m_dragOriginal.end.addDays(delta);
        a->end = end < a->start ? a->start : end;
    }
}

void MonthView::mouseReleaseEvent(QMouseEvent*) {
    const DragMode mode = m_dragMode;
    m_dragMode = DragMode::None;
    if (mode == DragMode::Move || mode == DragMode::Resize)
        m_items.updateIfMoved(m_dragOriginal);
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_dragMode = DragMode::None;
    const QString key = itemAt(event->position().toPoint());
    if (!key.isEmpty())
        openItemEditor(key);
}

void MonthView::contextMenuEvent(QContextMenuEvent* event) {
    m_popupKey = itemAt(event->pos());
    Q_EMIT popupRequested(event->globalPos());
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    if (handlePlannerKey(*event, m_items))
        return;
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        setDate(m_date.addMonths(event->key() == Qt::Key_PageUp ? -1 : 1));
        Q_EMIT dateSelected(m_date);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The new appointment spans the selected days and opens in the item editor.
void MonthView::insertAtSelection() {
    Appointment a;
    a.start = QDateTime(m_selFrom, QTime(0, 0));
    a.end = QDateTime(m_selTo, QTime(0, 0));
    const QString key = createAppointment(a);
    if (!key.isEmpty()) {
        selectItem(key);
        openItemEditor(key);
    }
}

void MonthView::deleteFromKeyboard(const QString& key) {
    deleteAppointment(key);
}

void MonthView::moveSelectedItem(Step step) {
    shiftSelected(step.across + 7 * step.down, false);
}

// An item's length changes by whole days, so only Left and Right change it.
void MonthView::resizeSelectedItem(Step step) {
    if (step.down == 0)
        shiftSelected(step.across, true);
}

// Shift widens the selection from the other end of it to the new day.
void MonthView::moveChosenCell(Step step, bool extend) {
    const QDate target = m_date.addDays(step.across + 7 * step.down);
    if (extend) {
        const QDate anchor = m_selFrom == m_date ? m_selTo : m_selFrom;
        userSelectsDay(target);
        selectRange(anchor, target);
    } else {
        userSelectsDay(target);
        m_selFrom = m_selTo = target;
        update();
    }
}

void MonthView::shiftSelected(int days, bool resize) {
    const Appointment* a = item(selectedKey());
    if (!a)
        return;
    Appointment changed = *a;
    if (resize) {
        changed.end = changed.end.addDays(days);
        if (changed.end < changed.start)
            return;
    } else {
        changed.start = changed.start.addDays(days);
        changed.end = changed.end.addDays(days);
    }
    updateAppointment(changed);
}

void MonthView::userSelectsDay(const QDate& day) {
    if (!day.isValid())
        return;
    const bool sameMonth = day.month() == m_date.month() && day.year() == m_date.year();
    if (sameMonth) {
        m_date = day;
        update();
    } else {
        setDate(day);
    }
    Q_EMIT dateSelected(day);
}

} // namespace norvane::gui
