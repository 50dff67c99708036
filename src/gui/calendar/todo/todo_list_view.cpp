/*
 * Shows one to-do list as a single-selection table and turns clicks into row signals for the page.
 * Drag and drop is off until setDragsToPlanner or setAcceptsAppointments turns on its own side. An
 * outgoing drag carries one item in the to-do mime format and removes it only after a move. An
 * incoming drop must carry an appointment; the appointment is appended as a new item and
 * appointmentDropped reports the row and whether it was a move. Double-click and right-click only
 * emit signals, so what they do is up to the receiver.
 */
#include "gui/calendar/todo/todo_list_view.h"

#include "gui/calendar/todo/todo_list_model.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

namespace norvane::gui {

using namespace calendar;

TodoListView::TodoListView(TodoListModel* model, const QString& objectName, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setObjectName(objectName);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(16);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    // Widths come from the model, so a weekday list gets two columns and a category list eight;
    // the last one then stretches to fill the view.
    for (int c = 0; c < model->columnCount(); ++c)
        setColumnWidth(c, model->columnWidth(c));
    // Drag and drop starts off; the two setters below turn each direction on separately.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT itemClicked(index.row()); });
    // Double-click fills the side panel instead of editing; cells edit with F2 or a slow click.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT itemDoubleClicked(index.row()); });
}

int TodoListView::selectedRow() const {
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    // -1 means no selection, which the page and removeItem treat as nothing to act on.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TodoListView::selectRow(int row) {
    QTableView::selectRow(row);
    // The current index is set as well as the selection, so keyboard moves carry on from the
    // selected row.
    setCurrentIndex(m_model->index(row, 0));
}

void TodoListView::setDragsToPlanner(bool on) {
    m_dragsToPlanner = on;
    setDragEnabled(on);
}

void TodoListView::setAcceptsAppointments(bool on) {
    m_acceptsAppointments = on;
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
    setDropIndicatorShown(on);
}

void TodoListView::contextMenuEvent(QContextMenuEvent* event) {
    // The right button's press has already selected the row under the mouse.
    Q_EMIT rightClicked(event->globalPos());
    event->accept();
}

QMimeData* TodoListView::mimeDataForRow(int row) const {
    if (row < 0 || row >= m_model->items().size())
        return nullptr;
    auto* data = new QMimeData;
    const TodoItem& item = m_model->items().at(row);
    // Besides the to-do format, the subject is set as plain text for targets that only read text.
    data->setData(QLatin1String(TodoItemMimeType), encodeTodoItemMime(item));
    data->setText(item.subject);
    return data;
}

void TodoListView::finishDrag(int row, const TodoItem& dragged, Qt::DropAction result) {
    if (result != Qt::MoveAction)
        return;
    // The list may have changed while the drag ran; remove the dragged item, not just the row.
    if (row >= 0 && row < m_model->items().size() && m_model->items().at(row) == dragged) {
        m_model->removeItem(row);
        return;
    }
    const int at = int(m_model->items().indexOf(dragged));
    if (at >= 0)
        m_model->removeItem(at);
}

// The proposed actions are ignored: a drag from this list always offers Move only.
void TodoListView::startDrag(Qt::DropActions) {
    if (!m_dragsToPlanner)
        return;
    const int row = selectedRow();
    QMimeData* data = mimeDataForRow(row);
    if (!data)
        return;
    const TodoItem dragged = m_model->items().at(row);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec runs until the drop ends, and the item is removed only if the target reported a move.
    finishDrag(row, dragged, drag->exec(Qt::MoveAction, Qt::MoveAction));
}

void TodoListView::dragEnterEvent(QDragEnterEvent* event) {
    if (m_acceptsAppointments && event->mimeData()->hasFormat(QLatin1String(AppointmentMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TodoListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_acceptsAppointments ||
        !event->mimeData()->hasFormat(QLatin1String(AppointmentMimeType))) {
        event->ignore();
        return;
    }
    // Holding Alt turns the drop into a move; otherwise the appointment is copied.
    event->setDropAction((event->modifiers() & Qt::AltModifier) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

Qt::DropAction TodoListView::dropAppointment(const QMimeData* data,
                                             Qt::KeyboardModifiers modifiers) {
    if (!m_acceptsAppointments || !data || !data->hasFormat(QLatin1String(AppointmentMimeType)))
        return Qt::IgnoreAction;
    const auto appointment = decodeAppointmentMime(data->data(QLatin1String(AppointmentMimeType)));
    if (!appointment)
        return Qt::IgnoreAction;
    // A dropped appointment always goes to the end of the list, wherever it was released.
    const int row = m_model->appendItem(todoItemFromAppointment(*appointment));
    const bool move = modifiers & Qt::AltModifier;
    Q_EMIT appointmentDropped(row, move);
    return move ? Qt::MoveAction : Qt::CopyAction;
}

void TodoListView::dropEvent(QDropEvent* event) {
    const Qt::DropAction action = dropAppointment(event->mimeData(), event->modifiers());
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // The chosen action is set on the event so the drag source learns whether it was a move or a
    // copy.
    event->setDropAction(action);
    event->accept();
}

} // namespace norvane::gui
