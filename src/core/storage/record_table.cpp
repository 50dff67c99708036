#include "storage/record_table.h"

#include "storage/date_format.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace norvane::storage {

QChar dateSeparator() {
    return processDateSeparator();
}

QStringView RecordTable::Row::cellView(int column) const {
    if (column < 0 || column >= ends.size())
        return {};
    const quint32 from = column == 0 ? 0 : ends[column - 1];
    return QStringView(text).mid(from, ends[column] - from);
}

void RecordTable::Row::setCell(int column, QStringView value) {
    const int stored = storedCells();
    if (column >= stored) {
        if (value.isEmpty())
            return;
        // Appending (the readers' case) grows the block in place.
        const quint32 end = stored == 0 ? 0 : ends.last();
        ends.resize(column + 1, end);
        text.append(value);
        ends[column] = end + quint32(value.size());
        return;
    }
    const quint32 from = column == 0 ? 0 : ends[column - 1];
    const quint32 oldLength = ends[column] - from;
    text.replace(qsizetype(from), qsizetype(oldLength), value.toString());
    const qint64 delta = qint64(value.size()) - qint64(oldLength);
    for (int c = column; c < stored; ++c)
        ends[c] = quint32(qint64(ends[c]) + delta);
    // Keep trailing empty cells out of the block.
    int last = stored;
    while (last > 0 && (last == 1 ? ends[0] == 0 : ends[last - 1] == ends[last - 2]))
        --last;
    if (last != stored)
        truncate(last);
}

void RecordTable::Row::truncate(int columns) {
    if (columns >= storedCells())
        return;
    if (columns <= 0) {
        text = QString();
        ends = QVector<quint32>();
        return;
    }
    text.truncate(ends[columns - 1]);
    ends.resize(columns);
    text.squeeze();
    ends.squeeze();
}

bool RecordTable::Row::isEmptyFrom(int column) const {
    if (column >= storedCells())
        return true;
    const quint32 from = column <= 0 ? 0 : ends[column - 1];
    return ends.last() == from;
}

RecordTable::RecordTable(int columns, int rows, QObject* parent) : QObject(parent) {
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
    if (m_bulkDepth == 0)
        Q_EMIT aboutToReset();
    m_widths.resize(columns, 64);
    if (columns < m_columns)
        for (auto& row : m_rows)
            row.truncate(columns);
    m_columns = columns;
    m_rows.resize(rows);
    m_currentRow = std::min(m_currentRow, rows - 1);
    m_currentColumn = std::min(m_currentColumn, columns - 1);
    changedWholeTable();
}

void RecordTable::setFixedRows(int rows) {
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
    if (cells.cellView(column) == QStringView(text))
        return;
    cells.setCell(column, text);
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
    for (int c = 0; c < m_columns; ++c)
        setCell(c, row, c < cells.size() ? cells[c] : QString());
}

bool RecordTable::isRowEmpty(int row, int fromColumn) const {
    if (row < 0 || row >= m_rows.size())
        return true;
    return m_rows[row].isEmptyFrom(std::max(fromColumn, 0));
}

void RecordTable::setCurrentCell(int column, int row) {
    column = std::clamp(column, 0, m_columns - 1);
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (column == m_currentColumn && row == m_currentRow)
        return;
    m_currentColumn = column;
    m_currentRow = row;
    Q_EMIT currentCellChanged(column, row);
}

void RecordTable::insertRow(int row) {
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
    // Rows below the current one move up; the table never loses its last row.
    if (m_rows.size() <= 1)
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
    for (int r = 1; r < m_rows.size(); ++r)
        m_rows[r] = Row();
    endBulkChange();
}

namespace {

// What the sort needs to know about one cell, worked out once per row instead of per comparison.
struct SortKey {
    QStringView text;
    bool isNumber = false;
    double number = 0;
    bool datePattern = false; // separator at the 2nd or 3rd character with digits on both sides
    bool hasSeparator = false;
    QDate date;
};

// A date holds the separator at its second or third character with digits on both sides.
bool looksLikeDate(QStringView text, QChar sep) {
    for (int i : {1, 2}) {
        if (i + 1 < text.size() && text[i] == sep && text[i - 1].isDigit() && text[i + 1].isDigit())
            return true;
    }
    return false;
}

// Dates as the program writes them with the "-" separator: month-day-year.
QDate parseDate(QStringView text, QChar sep) {
    const auto parts = text.trimmed().split(sep);
    if (parts.size() < 3)
        return {};
    int year = parts[2].left(4).toInt();
    if (year < 100)
        year += 2000;
    return QDate(year, parts[0].toInt(), parts[1].toInt());
}

SortKey makeKey(QStringView text, QChar sep) {
    SortKey key;
    key.text = text;
    const QStringView trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        bool ok = false;
        const double v = trimmed.toDouble(&ok);
        if (ok && std::isfinite(v)) {
            key.isNumber = true;
            key.number = v;
        }
    }
    key.hasSeparator = text.contains(sep);
    key.datePattern = key.hasSeparator && looksLikeDate(text, sep);
    if (key.datePattern)
        key.date = parseDate(text, sep);
    return key;
}

// Numbers compare as numbers (a text that is no number counts as 0 against one, after the real
// 0s), dates as dates, everything else by character code so upper case sorts first.
int compareKeys(const SortKey& a, const SortKey& b) {
    if (a.isNumber || b.isNumber) {
        const double x = a.isNumber ? a.number : 0, y = b.isNumber ? b.number : 0;
        if (x != y)
            return x < y ? -1 : 1;
        if (a.isNumber != b.isNumber)
            return a.isNumber ? -1 : 1;
        if (a.isNumber)
            return 0;
    }
    if (a.datePattern && b.hasSeparator && a.date.isValid() && b.date.isValid() && a.date != b.date)
        return a.date < b.date ? -1 : 1;
    return a.text.compare(b.text, Qt::CaseSensitive);
}

} // namespace

int compareSortCells(QStringView first, QStringView second) {
    const QChar sep = dateSeparator();
    return compareKeys(makeKey(first, sep), makeKey(second, sep));
}

void RecordTable::SortOnColumn(int column) {
    if (m_rows.size() <= 1 || column < 0 || column >= m_columns)
        return;
    const int first = std::min<int>(m_fixedRows, m_rows.size());
    const QChar sep = dateSeparator();
    const int count = int(m_rows.size()) - first;
    std::vector<SortKey> keys;
    keys.reserve(count);
    for (int r = first; r < m_rows.size(); ++r)
        keys.push_back(makeKey(m_rows[r].cellView(column), sep));
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return compareKeys(keys[a], keys[b]) < 0; });
    keys.clear(); // the views point into rows that are about to move
    beginBulkChange();
    QVector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int r = 0; r < first; ++r)
        sorted.append(std::move(m_rows[r]));
    for (int i : order)
        sorted.append(std::move(m_rows[first + i]));
    m_rows = std::move(sorted);
    endBulkChange();
}

bool RecordTable::isRowVisible(int row) const {
    if (!m_narrowed)
        return row >= 0 && row < m_rows.size();
    return std::binary_search(m_visible.begin(), m_visible.end(), row);
}

void RecordTable::clearNarrowing() {
    m_narrowed = false;
    m_narrowText.clear();
    m_narrowSteps.clear();
    m_visible.clear();
    for (int r = 0; r < m_rows.size(); ++r)
        m_visible.append(r);
}

namespace {

// Whether `needle` lies wholly inside one cell of a row block (a match across two cells does not
// count).
bool rowContains(QStringView text, const QVector<quint32>& ends, QStringView needle) {
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(needle, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        const auto cellEnd = std::upper_bound(ends.begin(), ends.end(), quint32(at));
        if (cellEnd != ends.end() && qsizetype(*cellEnd) >= at + needle.size())
            return true;
        from = at + 1;
    }
}

} // namespace

void RecordTable::rebuildVisible(const QVector<int>& candidates) {
    QVector<int> kept;
    kept.reserve(candidates.size());
    const QStringView needle(m_narrowText);
    for (int r : candidates) {
        if (r < m_fixedRows) {
            kept.append(r);
            continue;
        }
        const Row& row = m_rows[r];
        const bool match = m_narrowColumn < 0
                               ? rowContains(row.text, row.ends, needle)
                               : row.cellView(m_narrowColumn).contains(needle, Qt::CaseInsensitive);
        if (match)
            kept.append(r);
    }
    m_visible = std::move(kept);
}

void RecordTable::NarrowRows(const QString& text, int column) {
    if (text.isEmpty()) {
        clearNarrowing();
        Q_EMIT narrowingChanged();
        return;
    }
    QVector<int> all;
    all.reserve(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        all.append(r);
    const bool sameColumn = m_narrowed && column == m_narrowColumn;
    if (sameColumn && text.size() == m_narrowText.size() + 1 && text.startsWith(m_narrowText)) {
        m_narrowSteps.append(m_visible);
        m_narrowText = text;
        rebuildVisible(m_visible);
    } else if (sameColumn && text.size() + 1 == m_narrowText.size() &&
               m_narrowText.startsWith(text) && !m_narrowSteps.isEmpty()) {
        m_visible = m_narrowSteps.takeLast();
        m_narrowText = text;
    } else {
        m_narrowSteps.clear();
        m_narrowSteps.append(all);
        m_narrowText = text;
        m_narrowColumn = column;
        rebuildVisible(all);
    }
    m_narrowed = true;
    Q_EMIT narrowingChanged();
}

void RecordTable::beginBulkChange() {
    if (m_bulkDepth++ == 0)
        Q_EMIT aboutToReset();
}

void RecordTable::endBulkChange() {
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
