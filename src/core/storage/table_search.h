#pragma once

#include <QString>

namespace norvane::storage {

class RecordTable;

// How the find and replace dialogs match a cell.
struct FindOptions {
    bool matchCase = false;
    bool wholeCell = false; // the cell must equal the text, not just contain it
    bool backwards = false;
    bool visibleOnly = true; // skip hidden (width 0) columns
};

struct CellPosition {
    int column = -1;
    int row = -1;
    bool isValid() const { return row >= 0; }
};

// The next data cell after (column, row) in reading order (rows outer) that matches, wrapping
// once round the table; the start cell itself is tried last. Invalid when none matches.
CellPosition findNextCell(const RecordTable& table, const QString& text, int column, int row,
                          const FindOptions& options);

bool cellMatches(const QString& cell, const QString& text, const FindOptions& options);

// Replaces the text in one cell (every occurrence, or the whole cell with wholeCell); false when
// the cell does not match.
bool replaceInCell(RecordTable& table, int column, int row, const QString& text,
                   const QString& replacement, const FindOptions& options);

// Replaces in every matching data cell as one change; returns the number of cells changed.
int replaceAllCells(RecordTable& table, const QString& text, const QString& replacement,
                    const FindOptions& options);

} // namespace norvane::storage
