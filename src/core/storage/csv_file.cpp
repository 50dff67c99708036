#include "storage/csv_file.h"

#include "storage/csv_lines.h"
#include "storage/file_text.h"
#include "storage/record_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace norvane::storage {

namespace {

constexpr char16_t kCr = 0x0D;
constexpr char16_t kLf = 0x0A;
constexpr char16_t kVt = 0x0B;
constexpr char16_t kNul = 0x00;
constexpr char16_t kQuote = u'"';

constexpr std::array<char16_t, 10> kCandidates = {u',', u';', u'#', u'\t', u'|',
                                                  u'@', u'*', u'-', u'+',  u'&'};

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<CsvLine> ranges;
    splitCsvLines(text, ranges);
    std::vector<QStringView> lines;
    lines.reserve(ranges.size());
    for (const CsvLine& r : ranges)
        lines.push_back(text.mid(r.start, r.size));
    return lines;
}

bool balancedQuotes(QStringView line) {
    return line.count(QChar(kQuote)) % 2 == 0;
}

// Occurrences of `delimiter` in `line`. In the run-aware count a run of adjacent delimiters
// counts once when its length is odd and not at all when even, but always once at the line's end.
// Delimiters inside quoted text do not count (when the line's quotes pair up): a quoted cell such
// as "Smith, John" must not make the comma look more frequent than it is.
int countDelimiter(QStringView line, char16_t delimiter, bool runAware) {
    const bool skipQuoted = balancedQuotes(line);
    bool inQuotes = false;
    int count = 0;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = line[i].unicode();
        if (ch == kQuote && skipQuoted) {
            inQuotes = !inQuotes;
            continue;
        }
        if (ch != delimiter || inQuotes)
            continue;
        if (!runAware) {
            ++count;
            continue;
        }
        qsizetype j = i;
        while (j < n && line[j].unicode() == delimiter)
            ++j;
        const qsizetype run = j - i;
        if (j == n || run % 2 == 1)
            ++count;
        i = j - 1;
    }
    return count;
}

QChar detect(QStringView line1, QStringView line2) {
    for (bool runAware : {true, false}) {
        int best = 0;
        QChar winner;
        for (char16_t d : kCandidates) {
            const int a = countDelimiter(line1, d, runAware);
            if (a > best && a == countDelimiter(line2, d, runAware)) {
                best = a;
                winner = QChar(d);
            }
        }
        if (!winner.isNull())
            return winner;
    }
    int best = 0;
    QChar winner;
    for (char16_t d : kCandidates) {
        const int a = std::max(countDelimiter(line1, d, false), countDelimiter(line2, d, false));
        if (a > best) {
            best = a;
            winner = QChar(d);
        }
    }
    return winner;
}

bool containsCandidate(QStringView text) {
    for (QChar ch : text)
        for (char16_t d : kCandidates)
            if (ch == d && d != u',')
                return true;
    return false;
}

// One cell as the file holds it. `forceQuotes` encloses any non-empty text (used on the first two
// lines when a delimiter candidate in the text would mislead the reader's detection).
void appendCell(QString& out, QStringView text, bool forceQuotes) {
    bool special = false;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == kQuote || u == u',' || u == kCr || u == kLf || u == kNul) {
            special = true;
            break;
        }
    }
    if (text.isEmpty()) {
        out += QLatin1String("\"\"");
        return;
    }
    if (!special) {
        if (forceQuotes && containsCandidate(text)) {
            out += QChar(kQuote);
            out += text;
            out += QChar(kQuote);
        } else {
            out += text;
        }
        return;
    }
    QString s;
    s.reserve(text.size() + 8);
    for (QChar ch : text) {
        if (ch == kNul) // the file cannot hold a NUL: readers stop there
            continue;
        if (ch == kQuote)
            s += ch;
        s += ch;
    }
    bool enclosed = false;
    if (!s.contains(QLatin1Char(',')) && s.contains(QChar(kQuote))) {
        s = QChar(kQuote) + s + QChar(kQuote);
        enclosed = true;
    }
    if (s.isEmpty()) {
        out += QLatin1String("\"\"");
        return;
    }
    // A lone LF counts like a CR: kept inside quotes, it stays part of the cell on reading.
    if (s.contains(QLatin1Char(',')) || s.contains(QChar(kCr)) || s.contains(QChar(kLf))) {
        s.replace(QLatin1String("\r\n"), QString(QChar(kVt)));
        if (!enclosed) {
            s = QChar(kQuote) + s + QChar(kQuote);
            enclosed = true;
        }
    }
    if (forceQuotes && !enclosed && containsCandidate(s))
        s = QChar(kQuote) + s + QChar(kQuote);
    out += s;
}

void appendRow(QString& out, const RecordTable& table, int row, bool forceQuotes) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (c)
            out += QLatin1Char(',');
        appendCell(out, table.cellView(c, row), forceQuotes);
    }
    out += QLatin1String("\r\n");
}

} // namespace

QChar detectCsvDelimiter(const QString& line1, const QString& line2) {
    return detect(line1, line2);
}

QByteArray csvFileBytes(const RecordTable& table) {
    QString out;
    qsizetype estimate = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            estimate += table.cellView(c, r).size() + 3;
    out.reserve(estimate + 2 * table.rowCount());

    // The reader finds the delimiter from the first two lines. Make sure it finds the comma (or,
    // for one column, no delimiter at all) in what we write.
    QString head;
    for (int r = 0; r < std::min(2, table.rowCount()); ++r)
        appendRow(head, table, r, false);
    const auto headLines = splitLines(head);
    const QChar expected = table.columnCount() > 1 ? QChar(u',') : QChar();
    const QChar found = detect(headLines.empty() ? QStringView() : headLines[0],
                               headLines.size() > 1 ? headLines[1] : QStringView());
    if (found != expected) {
        head.clear();
        for (int r = 0; r < std::min(2, table.rowCount()); ++r)
            appendRow(head, table, r, true);
    }
    // The reader drops a byte order mark that opens the file: a first cell that begins with one
    // keeps it behind a mark of our own.
    if (head.startsWith(QChar(0xFEFF)))
        out += QChar(0xFEFF);
    out += head;
    for (int r = 2; r < table.rowCount(); ++r)
        appendRow(out, table, r, false);
    return encodeFileText(out);
}

IoResult WriteCsvFile(const RecordTable& table, const QString& path) {
    return saveFileAtomically(path, csvFileBytes(table));
}

} // namespace norvane::storage
