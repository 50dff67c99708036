#include "gui/calendar/todo/todo_list_model.h"

#include "storage/text_list.h"

namespace norvane::gui {

using namespace calendar;

TodoListModel::TodoListModel(TodoList& list, const CategoryListInfo& info, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_category(&info) {}

TodoListModel::TodoListModel(TodoList& list, const WeekdayListInfo& info, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_weekday(&info) {}

int TodoListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_list.items.size());
}

int TodoListModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Weekday lists show only the check box and the notes; category lists show every Column value.
    return isWeekday() ? 2 : 8;
}

int TodoListModel::column(int section) const {
    if (isWeekday())
        return section == 0 ? CheckColumn : NotesColumn;
    return section;
}

int TodoListModel::columnWidth(int section) const {
    if (isWeekday())
        return section == 0 ? WeekdayCheckWidth : WeekdayNotesWidth;
    switch (section) {
    case CheckColumn:
        return CheckColumnWidth;
    case SubjectColumn:
        return m_category->subjectWidth;
    case ResourceColumn:
        return m_category->resourceWidth;
    case NotesColumn:
        return NotesColumnWidth;
    case FirstDateColumn:
    case SecondDateColumn:
        return DateColumnWidth;
    default:
        // Only PriorityColumn and StatusColumn reach this default, so both are 80 pixels wide.
        return 80;
    }
}

QVariant TodoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (isWeekday())
        return section == 0 ? QString() : QStringLiteral("        ") + m_weekday->caption;
    switch (section) {
    case SubjectColumn:
        return QString::fromLatin1(m_category->subjectColumn);
    case ResourceColumn:
        return QString::fromLatin1(m_category->resourceColumn);
    case NotesColumn:
        return QString::fromLatin1(m_category->notesColumn);
    case FirstDateColumn:
        return QString::fromLatin1(m_category->firstDateColumn);
    case SecondDateColumn:
        return QString::fromLatin1(m_category->secondDateColumn);
    case PriorityColumn:
        return QStringLiteral("Priority");
    case StatusColumn:
        return QStringLiteral("Status");
    default:
        return QString();
    }
}

QVariant TodoListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_list.items.size())
        return {};
    const TodoItem& item = m_list.items.at(index.row());
    const int col = column(index.column());
    // The check column answers only the check-state role, so it shows no text and ignores the font
    // settings below.
    if (col == CheckColumn)
        return role == Qt::CheckStateRole ? QVariant(item.complete ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    if (role == Qt::FontRole) {
        // Fonts apply only after a set call; until then no font is returned and the view uses its
        // own.
        if (col == NotesColumn && m_previewFontSet)
            return m_previewFont;
        if (col == PriorityColumn && m_priorityFontSet)
            return m_priorityFont;
        return {};
    }
    // The tooltip shows the whole notes text, since the display line joins the notes with spaces.
    if (role == Qt::ToolTipRole && col == NotesColumn)
        return notesText(item.notes);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (col) {
    case SubjectColumn:
        return item.subject;
    case ResourceColumn:
        return item.resource;
    case NotesColumn:
        // The preview line: the notes on one line in the display, whole in the editor.
        return role == Qt::EditRole ? notesText(item.notes) : item.notes.join(QLatin1Char(' '));
    case FirstDateColumn:
        return todoListDateText(item.creationDate);
    case SecondDateColumn:
        return todoListDateText(item.dueDate);
    case PriorityColumn:
        return priorityText(item.priority);
    case StatusColumn:
        return statusText(item.status);
    default:
        return {};
    }
}

bool TodoListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= m_list.items.size())
        return false;
    TodoItem& item = m_list.items[index.row()];
    const int col = column(index.column());
    if (col == CheckColumn && role == Qt::CheckStateRole) {
        // Any value other than Qt::Checked, such as Qt::PartiallyChecked, counts as not complete.
        item.complete = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole && col == SubjectColumn) {
        item.subject = value.toString();
    } else if (role == Qt::EditRole && col == ResourceColumn) {
        item.resource = value.toString();
    } else if (role == Qt::EditRole && col == NotesColumn) {
        // Edited notes are split into lines again, so a multi-line edit becomes several entries of
        // item.notes. In a weekday list section 1 maps to NotesColumn and is stored the same way.
        item.notes = storage::splitFileLines(value.toString());
    } else {
        // Dates, priority and status are not edited in the cells; flags() does not mark them
        // editable either.
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags TodoListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const int col = column(index.column());
    if (col == CheckColumn)
        f |= Qt::ItemIsUserCheckable;
    else if (col == SubjectColumn || col == ResourceColumn || col == NotesColumn)
        f |= Qt::ItemIsEditable;
    // Every valid cell is drag-enabled; whether a drag actually starts is up to the view.
    return f | Qt::ItemIsDragEnabled;
}

int TodoListModel::appendItem(const TodoItem& item) {
    const int row = int(m_list.items.size());
    beginInsertRows({}, row, row);
    m_list.items.append(item);
    endInsertRows();
    return row;
}

void TodoListModel::replaceItem(int row, const TodoItem& item) {
    if (row < 0 || row >= m_list.items.size())
        return;
    m_list.items[row] = item;
    // The whole row is reported changed, because the new item may differ in any column.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool TodoListModel::removeItem(int row) {
    if (row < 0 || row >= m_list.items.size())
        return false;
    beginRemoveRows({}, row, row);
    m_list.items.removeAt(row);
    endRemoveRows();
    return true;
}

// There is nothing to change between begin and end: the list was already read anew, and the reset
// makes views drop their rows and ask for everything again.
void TodoListModel::listReset() {
    beginResetModel();
    endResetModel();
}

void TodoListModel::setPreviewFont(const QFont& font) {
    m_previewFont = font;
    m_previewFontSet = true;
    // With no rows there is nothing to repaint, and index(-1, …) would be invalid. Only the font
    // role is reported changed.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

void TodoListModel::setPriorityFont(const QFont& font) {
    m_priorityFont = font;
    m_priorityFontSet = true;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

} // namespace norvane::gui
