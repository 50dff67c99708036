// SortOnColumn and the comparison it sorts by.
#include "storage/date_format.h"
#include "storage/record_table.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace norvane::storage {

QChar dateSeparator() {
    return processDateSeparator();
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

} // namespace norvane::storage
