/*
 * Implements RecordTable's storage and its change signals. Each row keeps all its cells in one
 * QString: a count, the end offset of each cell split over two 16-bit units, then the texts back
 * to back, with trailing empty cells dropped. A single-cell edit emits cellChanged, while
 * structural work is bracketed by beginBulkChange and endBulkChange, which emit aboutToReset on
 * the outermost begin and reset on the outermost end. Nested calls, such as insertRow inside
 * appendSorted's bulk change, therefore give one reset. Row text freed by shrinking or clearing is
 * passed to releaseUnusedText.
 */
#include "storage/record_table.h"

#include <QVarLengthArray>
#include <algorithm>

namespace norvane::storage {

// For the cells "ab" and "c" the ends are 2 and 3, and the string is 8 units: count 2, (2,0),
// (3,0), then "abc". A count of 0 gives an empty string.
QString RecordTable::Row::build(QStringView texts, const quint32* ends, int count) {
    if (count <= 0)
        return {};
    QString data(1 + 2 * count + texts.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(data.data());
    writeHeader(p, ends, count);
    std::copy(texts.utf16(), texts.utf16() + texts.size(), p + 1 + 2 * count);
    return data;
}

// Each 32-bit end is written low half first; the count takes a single unit.
void RecordTable::Row::writeHeader(char16_t* out, const quint32* ends, int count) {
    *out++ = char16_t(count);
    for (int c = 0; c < count; ++c) {
        *out++ = char16_t(ends[c] & 0xFFFF);
        *out++ = char16_t(ends[c] >> 16);
    }
}

QStringView RecordTable::Row::cellView(int column) const {
    const int stored = storedCells();
    // Columns past the stored ones are dropped trailing empties, so they read as empty.
    if (column < 0 || column >= stored)
        return {};
    const quint32 from = column == 0 ? 0 : endOf(column - 1);
    // Text starts after the 1 + 2 * stored header units; a cell spans from the previous cell's end
    // to its own.
    return QStringView(data).mid(1 + 2 * stored + from, endOf(column) - from);
}

void RecordTable::Row::setCell(int column, QStringView value) {
    const int stored = storedCells();
    // An empty value past the stored cells changes nothing, since trailing empties are not stored.
    if (column >= stored && value.isEmpty())
        return;
    // Rebuild the block: rows are short, and edits of single cells are rare next to reads.
    const int count = std::max(stored, column + 1);
    QVarLengthArray<quint32, 32> ends(count);
    QString texts;
    texts.reserve(data.size() + value.size());
    for (int c = 0; c < count; ++c) {
        texts += c == column ? value : cellView(c);
        ends[c] = quint32(texts.size());
    }
    int last = count;
    // A cell is empty when its end equals the one before; clearing the last of 3 stored cells
    // leaves 2.
    while (last > 0 && ends[last - 1] == (last == 1 ? 0 : ends[last - 2]))
        --last;
    data = build(texts, ends.constData(), last);
}

void RecordTable::Row::truncate(int columns) {
    const int stored = storedCells();
    if (columns >= stored)
        return;
    QVarLengthArray<quint32, 32> ends(stored);
    for (int c = 0; c < stored; ++c)
        ends[c] = endOf(c);
    int last = std::max(columns, 0);
    // The kept ends stay valid because only text after ends[last - 1] is cut.
    while (last > 0 && ends[last - 1] == (last == 1 ? 0 : ends[last - 2]))
        --last;
    const QString kept = texts().left(last == 0 ? 0 : ends[last - 1]).toString();
    data = build(kept, ends.constData(), last);
}

bool RecordTable::Row::isEmptyFrom(int column) const {
    const int stored = storedCells();
    if (column >= stored)
        return true;
    const quint32 from = column <= 0 ? 0 : endOf(column - 1);
    // The texts are contiguous, so every cell from column on is empty exactly when the last end
    // equals the end before column.
    return endOf(stored - 1) == from;
}

RecordTable::RecordTable(int columns, int rows, QObject* parent) : QObject(parent) {
    // A table always has at least one column and one row; setSize keeps the same rule.
    setSize(std::max(columns, 1), std::max(rows, 1));
}

void RecordTable::setColumnCount(int columns) {
    setSize(columns, rowCount());
}
void RecordTable::setRowCount(int rows) {
    setSize(m_columns, rows);
}

void RecordTable::setSize(int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (columns == m_columns && rows == m_rows.size() && m_widths.size() == columns)
        return;
    // Inside a bulk change the outer begin has already sent aboutToReset.
    if (m_bulkDepth == 0)
        Q_EMIT aboutToReset();
    // resize keeps the existing widths, and new columns start at 64.
    m_widths.resize(columns, 64);
    if (columns < m_columns)
        for (auto& row : m_rows)
            row.truncate(columns);
    m_columns = columns;
    const bool fewerRows = rows < m_rows.size();
    m_rows.resize(rows);
    if (fewerRows)
        releaseUnusedText();
    // The current cell is pulled back inside the new bounds.
    m_currentRow = std::min(m_currentRow, rows - 1);
    m_currentColumn = std::min(m_currentColumn, columns - 1);
    changedWholeTable();
}

void RecordTable::setFixedRows(int rows) {
    // Clamped to between 0 and 2^20 (1048576).
    m_fixedRows = std::clamp(rows, 0, 1 << 20);
}
void RecordTable::setFixedColumns(int columns) {
    m_fixedColumns = std::clamp(columns, 0, 1 << 20);
}

int RecordTable::columnWidth(int column) const {
    return column >= 0 && column < m_widths.size() ? m_widths[column] : 0;
}

void RecordTable::setColumnWidth(int column, int width) {
    if (column < 0 || column >= m_widths.size() || m_widths[column] == width)
        return;
    m_widths[column] = width;
    // A width change is signalled as a whole reset, except inside a bulk change, whose end sends
    // one.
    if (m_bulkDepth == 0) {
        Q_EMIT aboutToReset();
        Q_EMIT reset();
    }
}

QStringView RecordTable::cellView(int column, int row) const {
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].cellView(column);
}

QString RecordTable::cell(int column, int row) const {
    return cellView(column, row).toString();
}

void RecordTable::setCell(int column, int row, const QString& text) {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return;
    auto& cells = m_rows[row];
    // An unchanged value sends no signal and keeps the row's block as it is.
    if (cells.cellView(column) == QStringView(text))
        return;
    cells.setCell(column, text);
    // Inside a bulk change single-cell signals are dropped; the final reset covers them.
    if (m_bulkDepth == 0)
        Q_EMIT cellChanged(column, row);
}

QStringList RecordTable::rowCells(int row) const {
    QStringList out;
    out.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        out.append(cell(c, row));
    return out;
}

void RecordTable::setRowCells(int row, const QStringList& cells) {
    // Cells with no value are cleared, and values past the column count are ignored.
    for (int c = 0; c < m_columns; ++c)
        setCell(c, row, c < cells.size() ? cells[c] : QString());
}

bool RecordTable::isRowEmpty(int row, int fromColumn) const {
    if (row < 0 || row >= m_rows.size())
        return true;
    return m_rows[row].isEmptyFrom(std::max(fromColumn, 0));
}

void RecordTable::setCurrentCell(int column, int row) {
    // A request outside the table selects the nearest cell: row 99 of a 10-row table becomes row
    // 9.
    column = std::clamp(column, 0, m_columns - 1);
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (column == m_currentColumn && row == m_currentRow)
        return;
    m_currentColumn = column;
    m_currentRow = row;
    Q_EMIT currentCellChanged(column, row);
}

void RecordTable::insertRow(int row) {
    // A row equal to the row count appends.
    row = std::clamp(row, 0, int(m_rows.size()));
    beginBulkChange();
    m_rows.insert(row, Row());
    endBulkChange();
}

void RecordTable::removeRow(int row) {
    if (row < 0 || row >= m_rows.size() || m_rows.size() <= 1)
        return;
    beginBulkChange();
    m_rows.remove(row);
    m_currentRow = std::min(m_currentRow, int(m_rows.size()) - 1);
    endBulkChange();
}

void RecordTable::AppendRecord(const QStringList& values) {
    beginBulkChange();
    const int firstDataRow = m_fixedRows;
    // An empty first data row, fixed columns aside, takes the record instead of staying blank
    // above it.
    if (firstDataRow >= m_rows.size() || !isRowEmpty(firstDataRow, m_fixedColumns))
        m_rows.append(Row());
    const int last = m_rows.size() - 1;
    for (int c = m_fixedColumns; c < m_columns; ++c) {
        const int i = c - m_fixedColumns;
        setCell(c, last, i < values.size() ? values[i] : QString());
    }
    endBulkChange();
}

void RecordTable::DeleteCurrentRecord() {
    // Rows below the current one move up; the table never loses its last row, and a current
    // cell on the caption row deletes nothing (it would take the captions with it).
    if (m_rows.size() <= 1 || m_currentRow < m_fixedRows)
        return;
    beginBulkChange();
    m_rows.remove(std::clamp(m_currentRow, 0, int(m_rows.size()) - 1));
    m_currentRow = std::min(m_currentRow, int(m_rows.size()) - 1);
    endBulkChange();
}

void RecordTable::ClearDataRows() {
    if (m_rows.size() < 2)
        return;
    beginBulkChange();
    // Row 0 is kept as the caption row whatever m_fixedRows is; rows are emptied, not removed, so
    // the count stays.
    for (int r = 1; r < m_rows.size(); ++r)
        m_rows[r] = Row();
    releaseUnusedText();
    endBulkChange();
}

void RecordTable::releaseUnusedText() {
    // The callback marks the text of each non-empty row; empty rows have no text to mark.
    m_arena.releaseUnused([this](auto mark) {
        for (const Row& row : std::as_const(m_rows))
            if (!row.data.isEmpty())
                mark(row.data.constData());
    });
}

void RecordTable::beginBulkChange() {
    // Only the outermost begin emits, so nested bulk changes give a single aboutToReset.
    if (m_bulkDepth++ == 0)
        Q_EMIT aboutToReset();
}

void RecordTable::endBulkChange() {
    // Each begin needs its end, or reset is never emitted and narrowing is never cleared.
    if (--m_bulkDepth == 0)
        changedWholeTable();
}

void RecordTable::changedWholeTable() {
    if (m_bulkDepth != 0)
        return;
    // A structural change ends any narrowing: row numbers it kept are no longer valid.
    clearNarrowing();
    Q_EMIT reset();
    Q_EMIT narrowingChanged();
}

} // namespace norvane::storage
