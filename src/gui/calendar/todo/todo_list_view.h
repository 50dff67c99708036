#pragma once

#include "calendar/todo/todo_mime.h"

#include <QTableView>

class QMimeData;

namespace norvane::gui {

class TodoListModel;

// The one to-do list widget: a category list of the To Do List page or a weekday list of the
// calendar page. It reports clicks and right-clicks to its owner; it may hand items to the
// planner by drag and take planner appointments dropped on it.
class TodoListView : public QTableView {
    Q_OBJECT
public:
    TodoListView(TodoListModel* model, const QString& objectName, QWidget* parent = nullptr);

    TodoListModel* todoModel() const { return m_model; }
    // The selected item's row, or -1.
    int selectedRow() const;
    void selectRow(int row);

    // "Appointments" items leave the list when the planner takes them.
    void setDragsToPlanner(bool on);
    // "Vacation Plans" … "Projects" take appointments dropped from the planner.
    void setAcceptsAppointments(bool on);

    // The drag payload of one row (null for a bad row); the owner of a finished drag removes the
    // item when the target took it as a move.
    QMimeData* mimeDataForRow(int row) const;
    void finishDrag(int row, const calendar::TodoItem& dragged, Qt::DropAction result);
    // Adds a dropped appointment; returns the action to report (Move with Alt held, else Copy),
    // or IgnoreAction when the data is not an appointment.
    Qt::DropAction dropAppointment(const QMimeData* data, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    void itemClicked(int row);
    void itemDoubleClicked(int row);
    // A right-click anywhere on the list, at this screen position.
    void rightClicked(const QPoint& globalPos);
    void appointmentDropped(int row, bool moved);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TodoListModel* m_model;
    bool m_dragsToPlanner = false;
    bool m_acceptsAppointments = false;
};

} // namespace norvane::gui
