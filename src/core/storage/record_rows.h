#pragma once

#include <QStringList>
#include <QVector>

namespace norvane::storage {

class RecordTable;

// Row operations shared by the record tables that keep a running number in column 0 and stay
// sorted on one column (collections, the contact book): the number, the sorted add and edit, and
// the compact layout.

// Data rows only: the caption row is not a record.
int recordCount(const RecordTable& table);

// Writes "1".."N" into column 0 of the data rows, top to bottom, as one change for the views.
// Rows above `fromRow` are taken as numbered already (a change below them cannot move them).
void renumberRows(RecordTable& table, int fromRow = 0);

// True when the data rows are in SortOnColumn's order on `column`.
bool isSortedOn(const RecordTable& table, int column);

// Adds a record as AppendRecord does (an empty first data row is filled first) and keeps the
// table in SortOnColumn's order on `sortColumn`; returns the record's row. When the table is
// already sorted the row goes straight to its place (the same place a stable sort gives it), so
// a large collection is not sorted again on every add. `knownSorted` skips the check of the
// order for callers that keep track of it.
int appendSorted(RecordTable& table, const QStringList& values, int sortColumn,
                 bool knownSorted = false);

// Writes `values` into the record at `row` (columns after the fixed ones) and moves it to where
// SortOnColumn would put it; returns its new row.
int replaceSorted(RecordTable& table, int row, const QStringList& values, int sortColumn,
                  bool knownSorted = false);

// Sets the widths of the first columns to `widths` and every later column to 0, as one change.
void applyCompactLayout(RecordTable& table, const QVector<int>& widths);

} // namespace norvane::storage
