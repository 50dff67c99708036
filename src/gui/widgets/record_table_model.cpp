/*
 * Maps the table's data rows (those at or after fixedRows) to model rows, going through
 * visibleRows while the table is narrowed, and turns the table's reset, narrowing and cell signals
 * into Qt model notifications. tableRow and modelRow are inverse mappings, and both return -1 for
 * rows that have no counterpart. A change in row 0 becomes a horizontal header update; changes in
 * other fixed rows are dropped.
 */
#include "gui/widgets/record_table_model.h"

#include "storage/record_table.h"

#include <algorithm>

namespace norvane::gui {

using storage::RecordTable;

RecordTableModel::RecordTableModel(RecordTable* table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {
    connect(table, &RecordTable::aboutToReset, this, &RecordTableModel::beginResetModel);
    connect(table, &RecordTable::reset, this, &RecordTableModel::endResetModel);
    // The flag opens one reset per narrowing change. A second aboutToChange before
    // narrowingChanged does not nest another beginResetModel.
    connect(table, &RecordTable::narrowingAboutToChange, this, [this] {
        if (!m_narrowResetOpen) {
            m_narrowResetOpen = true;
            beginResetModel();
        }
    });
    // A whole-table reset also ends the narrowing; that change is covered by its own reset.
    connect(table, &RecordTable::narrowingChanged, this, [this] {
        // Only a reset this pair opened is closed here; otherwise endResetModel would run without
        // a matching begin.
        if (m_narrowResetOpen) {
            m_narrowResetOpen = false;
            endResetModel();
        }
    });
    connect(table, &RecordTable::cellChanged, this, &RecordTableModel::onCellChanged);
}

// Uses lower_bound, so visibleRows must be ascending. It counts the entries below fixedRows: with
// visible {0,3,5} and one fixed row, the result is 1.
int RecordTableModel::firstVisibleDataRow() const {
    const auto& visible = m_table->visibleRows();
    return int(std::lower_bound(visible.begin(), visible.end(), m_table->fixedRows()) -
               visible.begin());
}

// Not narrowed, with one fixed row, model row 0 is table row 1. Narrowed, with visible {0,3,5},
// model row 1 is visible[1+1] = 5. Any row past the end gives -1.
int RecordTableModel::tableRow(int modelRow) const {
    if (!m_table || modelRow < 0)
        return -1;
    const int fixed = m_table->fixedRows();
    if (!m_table->isNarrowed())
        return modelRow + fixed < m_table->rowCount() ? modelRow + fixed : -1;
    const auto& visible = m_table->visibleRows();
    const int i = firstVisibleDataRow() + modelRow;
    return i < visible.size() ? visible[i] : -1;
}

// A binary search starts at the first data entry. With visible {0,3,5} and one fixed row, table
// row 3 maps to 0; a fixed row, an out-of-range row or a row hidden by narrowing maps to -1.
int RecordTableModel::modelRow(int tableRow) const {
    if (!m_table || tableRow < m_table->fixedRows() || tableRow >= m_table->rowCount())
        return -1;
    if (!m_table->isNarrowed())
        return tableRow - m_table->fixedRows();
    const auto& visible = m_table->visibleRows();
    const auto first = visible.begin() + firstVisibleDataRow();
    const auto it = std::lower_bound(first, visible.end(), tableRow);
    return it != visible.end() && *it == tableRow ? int(it - first) : -1;
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_table)
        return 0;
    if (!m_table->isNarrowed())
        return std::max(0, m_table->rowCount() - m_table->fixedRows());
    return int(m_table->visibleRows().size()) - firstVisibleDataRow();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table ? 0 : m_table->columnCount();
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_table)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        // CR LF pairs of memo text shown as line breaks, not as two control characters.
        QString text = m_table->cell(index.column(), tableRow(index.row()));
        if (text.contains(QLatin1Char('\r')))
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return text;
    }
    case Qt::EditRole:
        // Edit text keeps its CR LF pairs, so an editor works on the stored text rather than on
        // the display form.
        return m_table->cell(index.column(), tableRow(index.row()));
    case Qt::ToolTipRole: {
        const QString text = m_table->cell(index.column(), tableRow(index.row()));
        // The tooltip appears only for multi-line cells.
        return text.contains(QLatin1Char('\n')) ? QVariant(text) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // In multi-line tables, wrapped text starts at the top-left of the taller rows.
        return m_table->isMultiLine() ? QVariant(Qt::AlignLeft | Qt::AlignTop) : QVariant();
    // Fixed columns look like the header, as in the Windows grid: the view that shows them
    // paints them in its own palette's button colours (the model knows no form style).
    default:
        return {};
    }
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
        return m_table->fixedRows() > 0 ? QVariant(m_table->cell(section, 0))
                                        : QVariant(section + 1);
    // The vertical header shows the table's own row number, not the model row.
    return tableRow(section);
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Cells become editable only after setEditable(true).
    if (m_editable && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

void RecordTableModel::onCellChanged(int column, int row) {
    // Of the fixed rows, only row 0 is shown (as the header), so changes to the others need no
    // notification.
    if (m_table && row < m_table->fixedRows()) {
        if (row == 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    const int r = modelRow(row);
    // Rows hidden by narrowing map to -1 and emit nothing.
    if (r >= 0)
        Q_EMIT dataChanged(index(r, column), index(r, column));
}

} // namespace norvane::gui
