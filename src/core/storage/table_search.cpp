/*
 * Finds and replaces text in a record table's data cells, that is, the rows from fixedRows down.
 * cellMatches is the one test that find, single replace and replace-all share, so the case and
 * whole-cell options behave the same in all three. findNextCell walks the data cells as one flat
 * index with rows outer, wrapping round the table.
 */
#include "storage/table_search.h"

#include "storage/record_table.h"

namespace norvane::storage {

// An empty search text never matches, so a find or replace with it changes and finds nothing.
bool cellMatches(const QString& cell, const QString& text, const FindOptions& options) {
    if (text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return options.wholeCell ? QString::compare(cell, text, cs) == 0 : cell.contains(text, cs);
}

namespace {

bool searchable(const RecordTable& table, int column, const FindOptions& options) {
    return !options.visibleOnly || table.columnWidth(column) > 0;
}

} // namespace

CellPosition findNextCell(const RecordTable& table, const QString& text, int column, int row,
                          const FindOptions& options) {
    const int first = table.fixedRows();
    const int columns = table.columnCount();
    const int dataCells = (table.rowCount() - first) * columns;
    if (text.isEmpty() || dataCells <= 0)
        return {};
    // The flat index is (row − first) × columns + column, with the column clamped into range.
    // Example with first 1 and 3 columns: cell (2, 4) gives 3 × 3 + 2 = 11.
    int start = (std::max(row, first) - first) * columns + std::clamp(column, 0, columns - 1);
    // Forwards, the start is the last index so that the first step wraps to index 0; backwards, it
    // is 0, so the first step lands on the last cell.
    if (row < first) // nothing chosen yet: the very first cell is a candidate
        start = options.backwards ? 0 : dataCells - 1;
    const int step = options.backwards ? -1 : 1;
    for (int i = 1; i <= dataCells; ++i) {
        // The double modulo keeps the index non-negative when a backward step goes below 0. With i
        // running up to dataCells, the start cell is the last one tried.
        const int index = ((start + step * i) % dataCells + dataCells) % dataCells;
        const int c = index % columns;
        const int r = index / columns + first;
        if (searchable(table, c, options) && cellMatches(table.cell(c, r), text, options))
            return {c, r};
    }
    return {};
}

// Fixed rows are never changed. Without wholeCell every occurrence is replaced, using the same
// case setting as the match.
bool replaceInCell(RecordTable& table, int column, int row, const QString& text,
                   const QString& replacement, const FindOptions& options) {
    const QString cell = table.cell(column, row);
    if (row < table.fixedRows() || !cellMatches(cell, text, options))
        return false;
    if (options.wholeCell) {
        table.setCell(column, row, replacement);
    } else {
        QString changed = cell;
        changed.replace(text, replacement,
                        options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        table.setCell(column, row, changed);
    }
    return true;
}

// The replacements form one bulk change. The returned count is of changed cells, not of
// occurrences.
int replaceAllCells(RecordTable& table, const QString& text, const QString& replacement,
                    const FindOptions& options) {
    int changed = 0;
    table.beginBulkChange();
    for (int r = table.fixedRows(); r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (searchable(table, c, options) &&
                replaceInCell(table, c, r, text, replacement, options))
                ++changed;
    table.endBulkChange();
    return changed;
}

} // namespace norvane::storage
