#include "gui/widgets/record_table_model.h"

#include "storage/record_table.h"

#include <algorithm>

namespace norvane::gui {

using storage::RecordTable;

RecordTableModel::RecordTableModel(RecordTable* table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {
    connect(table, &RecordTable::aboutToReset, this, &RecordTableModel::beginResetModel);
    connect(table, &RecordTable::reset, this, &RecordTableModel::endResetModel);
    connect(table, &RecordTable::narrowingChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(table, &RecordTable::cellChanged, this, &RecordTableModel::onCellChanged);
}

int RecordTableModel::tableRow(int modelRow) const {
    if (!m_table)
        return -1;
    const int fixed = m_table->fixedRows();
    if (!m_table->isNarrowed())
        return modelRow + fixed;
    const auto& visible = m_table->visibleRows();
    const auto first = std::lower_bound(visible.begin(), visible.end(), fixed);
    const int i = int(first - visible.begin()) + modelRow;
    return i >= 0 && i < visible.size() ? visible[i] : -1;
}

int RecordTableModel::modelRow(int tableRow) const {
    if (!m_table || tableRow < m_table->fixedRows())
        return -1;
    if (!m_table->isNarrowed())
        return tableRow - m_table->fixedRows();
    const auto& visible = m_table->visibleRows();
    const auto first = std::lower_bound(visible.begin(), visible.end(), m_table->fixedRows());
    const auto it = std::lower_bound(first, visible.end(), tableRow);
    return it != visible.end() && *it == tableRow ? int(it - first) : -1;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_table)
        return 0;
    const int fixed = m_table->fixedRows();
    if (!m_table->isNarrowed())
        return std::max(0, m_table->rowCount() - fixed);
    const auto& visible = m_table->visibleRows();
    return int(visible.end() - std::lower_bound(visible.begin(), visible.end(), fixed));
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table ? 0 : m_table->columnCount();
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_table)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
        return m_table->cell(index.column(), tableRow(index.row()));
    return {};
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !m_table || role != Qt::EditRole)
        return false;
    m_table->setCell(index.column(), tableRow(index.row()), value.toString());
    return true;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_table || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_table->fixedRows() > 0 ? m_table->cell(section, 0) : QVariant(section);
    return tableRow(section);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

void RecordTableModel::onCellChanged(int column, int row) {
    if (m_table && row < m_table->fixedRows()) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    const int r = modelRow(row);
    if (r >= 0)
        Q_EMIT dataChanged(index(r, column), index(r, column));
}

} // namespace norvane::gui
