#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace norvane::gui {

class PlannerItems;

// The keyboard both planner views share: Insert makes an item at the selection, Delete deletes
// the selected item, F2 edits its text in place and Enter opens the item editor; an arrow moves
// the chosen cell (Shift widens the selection) or, with Ctrl, moves the selected item (Ctrl+Shift
// changes its length). Each view says what one step means in its own grid.
class PlannerKeys {
public:
    // One arrow press: a step across the grid (-1 left, 1 right) or down it (-1 up, 1 down).
    struct Step {
        int across = 0;
        int down = 0;
    };

protected:
    PlannerKeys() = default;
    ~PlannerKeys() = default;

    // Runs a key of the shared set on the view's items; false for any other key.
    bool handlePlannerKey(const QKeyEvent& event, PlannerItems& items);

    virtual void insertAtSelection() = 0;
    virtual void deleteFromKeyboard(const QString& key) = 0;
    virtual void startInplaceEdit(const QString& key) = 0;
    virtual bool openItemEditor(const QString& key) = 0;
    virtual void moveSelectedItem(Step step) = 0;
    virtual void resizeSelectedItem(Step step) = 0;
    virtual void moveChosenCell(Step step, bool extend) = 0;

private:
    void arrowKey(Step step, Qt::KeyboardModifiers modifiers, PlannerItems& items);
};

} // namespace norvane::gui
