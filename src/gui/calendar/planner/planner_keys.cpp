/*
 * Turns a key press into one of the planner's shared actions. Arrow keys become a Step and go to
 * arrowKey. With Ctrl and a selected item, arrowKey moves the item, or resizes it when Shift is
 * also held; otherwise it clears the selection and moves the chosen cell. Insert, Delete, F2 and
 * Enter call the view's own overrides, and the last three act only when an item is selected.
 */
#include "gui/calendar/planner/planner_keys.h"

#include "gui/calendar/planner/planner_items.h"

#include <QKeyEvent>
#include <optional>

namespace norvane::gui {

namespace {

// The step of an arrow key; none for any other key.
std::optional<PlannerKeys::Step> arrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return PlannerKeys::Step{-1, 0};
    case Qt::Key_Right:
        return PlannerKeys::Step{1, 0};
    case Qt::Key_Up:
        return PlannerKeys::Step{0, -1};
    case Qt::Key_Down:
        return PlannerKeys::Step{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

bool PlannerKeys::handlePlannerKey(const QKeyEvent& event, PlannerItems& items) {
    if (const auto step = arrowStep(event.key())) {
        arrowKey(*step, event.modifiers(), items);
        return true;
    }
    // Delete, F2 and Enter still return true when nothing is selected, so the caller sees them as
    // handled even though nothing happens.
    const QString selected = items.selectedKey();
    switch (event.key()) {
    case Qt::Key_Insert:
        insertAtSelection();
        return true;
    case Qt::Key_Delete:
        if (!selected.isEmpty())
            deleteFromKeyboard(selected);
        return true;
    case Qt::Key_F2:
        if (!selected.isEmpty())
            startInplaceEdit(selected);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!selected.isEmpty())
            openItemEditor(selected);
        return true;
    default:
        return false;
    }
}

void PlannerKeys::arrowKey(Step step, Qt::KeyboardModifiers modifiers, PlannerItems& items) {
    const bool shift = modifiers & Qt::ShiftModifier;
    // Ctrl with no selected item falls through to a cell move: Ctrl+Right with nothing selected
    // moves the chosen cell one step right, and Shift would extend the selection.
    if ((modifiers & Qt::ControlModifier) && !items.selectedKey().isEmpty()) {
        if (shift)
            resizeSelectedItem(step);
        else
            moveSelectedItem(step);
        return;
    }
    items.clearSelected();
    moveChosenCell(step, shift);
}

} // namespace norvane::gui
