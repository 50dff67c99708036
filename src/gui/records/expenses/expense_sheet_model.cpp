/*
 * Presents an ExpenseSheet's record table as an editable item model that marks problem cells and
 * colours rows by the sheet's row colours. Each accepted edit makes the sheet recalculate. Each
 * recalculation makes the model announce a change of colours and tooltips over the whole table, so
 * views repaint the marks. Computed cells are offered read-only.
 */
#include "gui/records/expenses/expense_sheet_model.h"

#include "records/expenses/expense_sheet.h"

#include <QColor>

namespace norvane::gui {

using records::ExpenseSheet;

QColor ExpenseSheetModel::problemColour() {
    return QColor(255, 180, 180);
}

QColor ExpenseSheetModel::problemTextColour() {
    return QColor(150, 0, 0);
}

// The sheet is kept by pointer and must outlive the model. The base model is given the sheet's own
// table.
ExpenseSheetModel::ExpenseSheetModel(ExpenseSheet* sheet, QObject* parent)
    : RecordTableModel(&sheet->table(), parent), m_sheet(sheet) {
    setEditable(true);
    // Marks follow every recomputation; one signal for the whole sheet.
    connect(sheet, &ExpenseSheet::recalculated, this, [this] {
        // An empty model has no valid corner index, so the change is only announced when there is
        // at least one cell.
        if (rowCount() > 0 && columnCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                               {Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    });
}

QVariant ExpenseSheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    // The view row is mapped to a table row, because the sheet's checks and colours are keyed by
    // table row.
    const int row = tableRow(index.row());
    switch (role) {
    case Qt::BackgroundRole: {
        // A problem mark takes precedence over the row's own colour. An invalid row colour gives
        // no value, so the view uses its default.
        if (!m_sheet->cellProblem(column, row).isEmpty())
            return problemColour();
        const QColor colour = ExpenseSheet::rowColour(row);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::ForegroundRole:
        if (!m_sheet->cellProblem(column, row).isEmpty())
            return problemTextColour();
        if (const QColor text = ExpenseSheet::rowTextColour(row); text.isValid())
            return text;
        return {};
    case Qt::ToolTipRole: {
        const QString problem = m_sheet->cellProblem(column, row);
        if (!problem.isEmpty())
            return QStringLiteral("Counted as 0: %1").arg(problem);
        const auto kind = ExpenseSheet::rowKind(row);
        const bool uncounted = kind == ExpenseSheet::RowKind::Group ||
                               kind == ExpenseSheet::RowKind::IncomeSection ||
                               kind == ExpenseSheet::RowKind::ExpenseSection;
        // Heading rows show this note only when an amount column actually holds text; the label
        // column never gets it.
        if (uncounted && column >= 1 && !m_sheet->table().cell(column, row).isEmpty())
            return QStringLiteral("Not counted: amounts on a heading row are not part of any "
                                  "total");
        // A long label may be cut by the width of its column; the whole of it is here.
        if (column == 0)
            return m_sheet->table().cell(0, row).trimmed();
        return RecordTableModel::data(index, role);
    }
    default:
        return RecordTableModel::data(index, role);
    }
}

bool ExpenseSheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Recalculation runs only when the base model accepted the edit.
    if (!RecordTableModel::setData(index, value, role))
        return false;
    m_sheet->recalculate();
    return true;
}

Qt::ItemFlags ExpenseSheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags; // the shared model would call the root editable
    Qt::ItemFlags f = RecordTableModel::flags(index);
    // Cells the sheet computes lose the editable flag and keep their other flags.
    if (ExpenseSheet::isComputedCell(index.column(), tableRow(index.row())))
        f &= ~Qt::ItemIsEditable;
    return f;
}

} // namespace norvane::gui
