#include "storage/record_rows.h"

#include "storage/record_table.h"

#include <algorithm>

namespace norvane::storage {

int recordCount(const RecordTable& table) {
    return std::max(0, table.rowCount() - table.fixedRows());
}

void renumberRows(RecordTable& table, int fromRow) {
    const int first = std::max(table.fixedRows(), fromRow);
    table.beginBulkChange();
    for (int r = first, n = first - table.fixedRows() + 1; r < table.rowCount(); ++r, ++n)
        table.setCell(0, r, QString::number(n));
    table.endBulkChange();
}

bool isSortedOn(const RecordTable& table, int column) {
    for (int r = table.fixedRows() + 1; r < table.rowCount(); ++r)
        if (compareSortCells(table.cellView(column, r), table.cellView(column, r - 1)) < 0)
            return false;
    return true;
}

namespace {

QStringList recordCells(const RecordTable& table, const QStringList& values, int keepColumn0From,
                        int row) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (c < table.fixedColumns()) {
            cells.append(keepColumn0From >= 0 ? table.cell(c, row) : QString());
            continue;
        }
        const int i = c - table.fixedColumns();
        cells.append(i < values.size() ? values[i] : QString());
    }
    return cells;
}

// Where a stable sort puts a record with key `key` that stood at `oldRow` among the other rows
// (`oldRow` past the end for a record added at the bottom). The other rows must be sorted.
int sortedPlace(const RecordTable& table, const QString& key, int column, int oldRow) {
    const int first = table.fixedRows();
    int lo = first, hi = table.rowCount();
    // First row whose key is not less than `key`.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareSortCells(table.cellView(column, mid), key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int lower = lo;
    hi = table.rowCount();
    // First row whose key is greater than `key`.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareSortCells(key, table.cellView(column, mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return std::clamp(oldRow, lower, lo);
}

int placeRecord(RecordTable& table, const QStringList& cells, int column, int oldRow,
                bool knownSorted) {
    // The rows without the record must be in order for a binary search; the rare table that is
    // not (an import, a file from elsewhere) gets the full sort once.
    if (!knownSorted && !isSortedOn(table, column)) {
        const int at = std::min(oldRow, table.rowCount());
        table.insertRow(at);
        table.setRowCells(at, cells);
        table.SortOnColumn(column);
        for (int r = table.fixedRows(); r < table.rowCount(); ++r)
            if (table.rowCells(r) == cells)
                return r;
        return at;
    }
    const int row = sortedPlace(table, cells.value(column), column, oldRow);
    table.insertRow(row);
    table.setRowCells(row, cells);
    return row;
}

} // namespace

int appendSorted(RecordTable& table, const QStringList& values, int sortColumn, bool knownSorted) {
    table.beginBulkChange();
    const int first = table.fixedRows();
    // A fresh table's empty first data row takes the record. It is filled rather than the
    // bottom row, so a table that holds several empty rows never loses a record to the next add.
    if (first < table.rowCount() && table.isRowEmpty(first, table.fixedColumns()))
        table.removeRow(first);
    const QStringList cells = recordCells(table, values, -1, 0);
    const int row = placeRecord(table, cells, sortColumn, table.rowCount(), knownSorted);
    table.endBulkChange();
    return row;
}

int replaceSorted(RecordTable& table, int row, const QStringList& values, int sortColumn,
                  bool knownSorted) {
    if (row < table.fixedRows() || row >= table.rowCount())
        return -1;
    table.beginBulkChange();
    const QStringList cells = recordCells(table, values, 0, row);
    const bool onlyRow = table.rowCount() == table.fixedRows() + 1;
    int placed = row;
    if (onlyRow) {
        table.setRowCells(row, cells);
    } else {
        table.removeRow(row);
        placed = placeRecord(table, cells, sortColumn, row, knownSorted);
    }
    table.endBulkChange();
    return placed;
}

void applyCompactLayout(RecordTable& table, const QVector<int>& widths) {
    table.beginBulkChange();
    for (int c = 0; c < table.columnCount(); ++c)
        table.setColumnWidth(c, c < widths.size() ? widths[c] : 0);
    table.endBulkChange();
}

} // namespace norvane::storage
