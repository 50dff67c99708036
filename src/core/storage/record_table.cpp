#include "storage/record_table.h"

#include "storage/date_format.h"

#include <QDate>
#include <algorithm>

namespace norvane::storage {

QChar dateSeparator() {
    return processDateSeparator();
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
    m_columns = columns;
    m_rows.resize(rows);
    for (auto& row : m_rows)
        if (row.size() > columns)
            row.resize(columns);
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

QString RecordTable::cell(int column, int row) const {
    if (row < 0 || row >= m_rows.size() || column < 0)
        return {};
    const auto& cells = m_rows[row];
    return column < cells.size() ? cells[column] : QString();
}

void RecordTable::setCell(int column, int row, const QString& text) {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return;
    auto& cells = m_rows[row];
    if (column >= cells.size()) {
        if (text.isEmpty())
            return;
        cells.resize(column + 1);
    }
    if (cells[column] == text)
        return;
    cells[column] = text;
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
    const auto& cells = m_rows[row];
    for (int c = std::max(fromColumn, 0); c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            return false;
    return true;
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
    m_rows.insert(row, QVector<QString>());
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
        m_rows.append(QVector<QString>());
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
        m_rows[r].clear();
    endBulkChange();
}

namespace {

bool readsAsNumber(const QString& text, double* value) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok && !text.trimmed().isEmpty();
}

// A date holds the separator at its second or third character with digits on both sides.
bool looksLikeDate(const QString& text, QChar sep) {
    for (int i : {1, 2}) {
        if (i + 1 < text.size() && text[i] == sep && text[i - 1].isDigit() && text[i + 1].isDigit())
            return true;
    }
    return false;
}

QDate parseDate(const QString& text, QChar sep) {
    const QStringList parts = text.trimmed().split(sep);
    if (parts.size() < 3)
        return {};
    int year = parts[2].left(4).toInt();
    if (year < 100)
        year += 2000;
    return QDate(year, parts[0].toInt(), parts[1].toInt());
}

// Returns <0, 0, >0 like strcmp.
int compareCells(const QString& a, const QString& b, QChar sep) {
    double x = 0, y = 0;
    if (readsAsNumber(a, &x)) {
        readsAsNumber(b, &y);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (looksLikeDate(a, sep) && b.contains(sep)) {
        const QDate da = parseDate(a, sep), db = parseDate(b, sep);
        if (da.isValid() && db.isValid())
            return da < db ? -1 : (da > db ? 1 : 0);
    }
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

int compareSortCells(const QString& first, const QString& second) {
    return compareCells(first, second, dateSeparator());
}

void RecordTable::SortOnColumn(int column) {
    if (m_rows.size() <= 1 || column < 0 || column >= m_columns)
        return;
    const int first = std::min<int>(m_fixedRows, m_rows.size());
    const QChar sep = dateSeparator();
    beginBulkChange();
    std::stable_sort(m_rows.begin() + first, m_rows.end(),
                     [column, sep](const QVector<QString>& a, const QVector<QString>& b) {
                         const QString& ca = column < a.size() ? a[column] : QString();
                         const QString& cb = column < b.size() ? b[column] : QString();
                         return compareCells(ca, cb, sep) < 0;
                     });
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

void RecordTable::rebuildVisible(const QVector<int>& candidates) {
    QVector<int> kept;
    kept.reserve(candidates.size());
    for (int r : candidates) {
        if (r < m_fixedRows) {
            kept.append(r);
            continue;
        }
        const auto& cells = m_rows[r];
        bool match = false;
        if (m_narrowColumn < 0) {
            for (const QString& text : cells)
                if (text.contains(m_narrowText, Qt::CaseInsensitive)) {
                    match = true;
                    break;
                }
        } else if (m_narrowColumn < cells.size()) {
            match = cells[m_narrowColumn].contains(m_narrowText, Qt::CaseInsensitive);
        }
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
