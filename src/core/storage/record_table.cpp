#include "storage/record_table.h"

#include "storage/date_format.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace norvane::storage {

QChar dateSeparator() {
    return processDateSeparator();
}

QString RecordTable::Row::build(QStringView texts, const quint32* ends, int count) {
    if (count <= 0)
        return {};
    QString data(1 + 2 * count + texts.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(data.data());
    writeHeader(p, ends, count);
    std::copy(texts.utf16(), texts.utf16() + texts.size(), p + 1 + 2 * count);
    return data;
}

void RecordTable::Row::writeHeader(char16_t* out, const quint32* ends, int count) {
    *out++ = char16_t(count);
    for (int c = 0; c < count; ++c) {
        *out++ = char16_t(ends[c] & 0xFFFF);
        *out++ = char16_t(ends[c] >> 16);
    }
}

QStringView RecordTable::Row::cellView(int column) const {
    const int stored = storedCells();
    if (column < 0 || column >= stored)
        return {};
    const quint32 from = column == 0 ? 0 : endOf(column - 1);
    return QStringView(data).mid(1 + 2 * stored + from, endOf(column) - from);
}

void RecordTable::Row::setCell(int column, QStringView value) {
    const int stored = storedCells();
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
    return endOf(stored - 1) == from;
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
    const bool fewerRows = rows < m_rows.size();
    m_rows.resize(rows);
    if (fewerRows)
        releaseUnusedText();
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
    for (int r = 1; r < m_rows.size(); ++r)
        m_rows[r] = Row();
    releaseUnusedText();
    endBulkChange();
}

void RecordTable::releaseUnusedText() {
    m_arena.releaseUnused([this](auto mark) {
        for (const Row& row : std::as_const(m_rows))
            if (!row.data.isEmpty())
                mark(row.data.constData());
    });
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
    // Most cells are plain words: skip the number parser unless the text could be one.
    const QChar lead = trimmed.isEmpty() ? QChar() : trimmed[0];
    if (lead.isDigit() || lead == u'-' || lead == u'+' || lead == u'.') {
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

// The typed text with its first character in both cases, worked out once per keystroke.
struct Needle {
    QStringView text;
    char16_t lower, upper;
    explicit Needle(QStringView t)
        : text(t), lower(t[0].toLower().unicode()), upper(t[0].toUpper().unicode()) {}
};

namespace {

// The first place at or after `from` holding `a` or `b`, or -1.
qsizetype findEither(const char16_t* text, qsizetype size, qsizetype from, char16_t a, char16_t b) {
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)));
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (text[i] == a || text[i] == b)
            return i;
    return -1;
}

char16_t asciiLower(char16_t c);

// The first place at or after `from` holding `a` or `b` followed by a character that may match
// the plain ASCII character `next` case-insensitively (it in either case, or any non-ASCII
// character, which might fold to it), or -1.
qsizetype findPair(const char16_t* text, qsizetype size, qsizetype from, char16_t a, char16_t b,
                   char16_t next) {
    const char16_t nextLower = asciiLower(next);
    const char16_t nextUpper =
        nextLower >= u'a' && nextLower <= u'z' ? char16_t(nextLower - 32) : nextLower;
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    const __m128i vl = _mm_set1_epi16(short(nextLower)), vu = _mm_set1_epi16(short(nextUpper));
    const __m128i high = _mm_set1_epi16(short(0xFF80)), zero = _mm_setzero_si128();
    for (; i + 9 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        const __m128i first = _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(w, high), zero);
        const __m128i second =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(w, vl), _mm_cmpeq_epi16(w, vu)),
                         _mm_andnot_si128(ascii, _mm_set1_epi16(-1)));
        const int hits = _mm_movemask_epi8(_mm_and_si128(first, second));
        if (hits)
            return i + __builtin_ctz(unsigned(hits)) / 2;
    }
#endif
    for (; i + 1 < size; ++i) {
        const char16_t c = text[i + 1];
        if ((text[i] == a || text[i] == b) && (c == nextLower || c == nextUpper || c >= 0x80))
            return i;
    }
    return -1;
}

bool isAsciiChar(char16_t c) {
    return c < 0x80;
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// Looks for the first character in either case, then compares the rest; a plain
// case-insensitive indexOf is several times slower. `accept` decides whether a match counts.
template <typename Accept>
bool containsFolded(QStringView text, const Needle& needle, Accept accept) {
    const qsizetype n = needle.text.size();
    const qsizetype size = text.size();
    if (size < n)
        return false;
    const char16_t* p = text.utf16();
    const QStringView rest = needle.text.mid(1);
    // Only plain ASCII on both sides can be told apart without folding: other characters may
    // fold to ASCII ones.
    const char16_t second = n > 1 ? needle.text[1].unicode() : 0;
    const bool quickSecond = n > 1 && isAsciiChar(second);
    const char16_t secondLower = asciiLower(second);
    const qsizetype lastStart = size - n;
    const auto find = [&](qsizetype from) {
        return quickSecond ? findPair(p, size, from, needle.lower, needle.upper, second)
                           : findEither(p, size, from, needle.lower, needle.upper);
    };
    for (qsizetype at = find(0); at >= 0 && at <= lastStart; at = find(at + 1)) {
        if (n > 1) {
            const char16_t next = p[at + 1];
            if (quickSecond && isAsciiChar(next) && asciiLower(next) != secondLower)
                continue;
            if (QStringView(p + at + 1, n - 1).compare(rest, Qt::CaseInsensitive) != 0)
                continue;
        }
        if (accept(at))
            return true;
    }
    return false;
}

bool cellContains(QStringView cell, const Needle& needle) {
    return containsFolded(cell, needle, [](qsizetype) { return true; });
}

} // namespace

// Whether `needle` lies wholly inside one cell of a row.
bool RecordTable::rowContains(const Row& row, const Needle& needle) {
    const int stored = row.storedCells();
    return containsFolded(row.texts(), needle, [&](qsizetype at) {
        int lo = 0, hi = stored; // first cell whose end lies beyond `at`
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (row.endOf(mid) > quint32(at))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo < stored && qsizetype(row.endOf(lo)) >= at + needle.text.size();
    });
}

void RecordTable::rebuildVisible(const QVector<int>& candidates) {
    QVector<int> kept;
    kept.reserve(candidates.size());
    const Needle needle(m_narrowText);
    const qsizetype count = candidates.size();
    for (qsizetype k = 0; k < count; ++k) {
        // Rows live in blocks of their own: ask for the next ones while this one is searched.
        if (k + 8 < count)
            __builtin_prefetch(m_rows[candidates[k + 8]].data.constData());
        const int r = candidates[k];
        if (r < m_fixedRows) {
            kept.append(r);
            continue;
        }
        const Row& row = m_rows[r];
        const bool match = m_narrowColumn < 0 ? rowContains(row, needle)
                                              : cellContains(row.cellView(m_narrowColumn), needle);
        if (match)
            kept.append(r);
    }
    m_visible = std::move(kept);
}

void RecordTable::NarrowRows(const QString& text, int column) {
    Q_EMIT narrowingAboutToChange();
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
