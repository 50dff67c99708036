#include "storage/csv_file.h"

#include "storage/file_text.h"
#include "storage/record_table.h"
#include "storage/record_table_loader.h"

#include <array>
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

struct LineRange {
    qsizetype start, size;
};

// Splits the text into the file's lines. A line ends at CR LF, a lone CR or a lone LF, and the
// text ends at the first NUL. One addition keeps cell text intact: a lone CR or LF inside an open
// quoted field (an odd number of quotes so far on the line) belongs to the field, since our writer
// keeps such line breaks inside quotes. CR LF always ends a line, and a line whose quotes never
// close is split at its first line break after all, so a stray quote cannot swallow the file.
// Works on the file's bytes (all the characters involved are ASCII) and on decoded text alike.
template <typename Char>
void splitLineRanges(const Char* data, qsizetype size, qsizetype base,
                     std::vector<LineRange>& lines) {
    qsizetype end = size;
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] == 0) {
            end = i;
            break;
        }
    qsizetype start = 0;
    qsizetype i = 0;
    bool inQuotes = false;
    qsizetype firstKept = -1; // first lone break kept inside quotes on this line
    while (i < end) {
        const Char ch = data[i];
        if (ch == Char('"')) {
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        if (ch != Char('\r') && ch != Char('\n')) {
            ++i;
            continue;
        }
        const bool crLf = ch == Char('\r') && i + 1 < end && data[i + 1] == Char('\n');
        if (!crLf && inQuotes) {
            if (firstKept < 0)
                firstKept = i;
            ++i;
            continue;
        }
        if (inQuotes && firstKept >= 0) {
            lines.push_back({base + start, firstKept - start});
            i = start = firstKept + 1;
        } else {
            lines.push_back({base + start, i - start});
            i = start = i + (crLf ? 2 : 1);
        }
        inQuotes = false;
        firstKept = -1;
    }
    if (start < end) {
        if (inQuotes && firstKept >= 0) {
            lines.push_back({base + start, firstKept - start});
            // The rest is scanned again from the split point.
            splitLineRanges(data + firstKept + 1, end - firstKept - 1, base + firstKept + 1, lines);
        } else {
            lines.push_back({base + start, end - start});
        }
    }
}

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<LineRange> ranges;
    splitLineRanges(text.utf16(), text.size(), 0, ranges);
    std::vector<QStringView> lines;
    lines.reserve(ranges.size());
    for (const LineRange& r : ranges)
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

// Doubled quotes become single ones and VT becomes CR LF.
QString unquoteText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == kQuote && i + 1 < text.size() && text[i + 1] == kQuote) {
            out += ch;
            ++i;
        } else if (ch == kVt) {
            out += QLatin1String("\r\n");
        } else {
            out += ch;
        }
    }
    return out;
}

bool needsUnquoting(QStringView text) {
    for (QChar ch : text)
        if (ch == kQuote || ch == kVt)
            return true;
    return false;
}

// Index of the closing quote of a quoted field that opens at field[0]: the last quote of the
// first run of an odd number of quotes after it; -1 when there is none.
qsizetype closingQuote(QStringView field) {
    qsizetype i = 1;
    const qsizetype n = field.size();
    while (i < n) {
        if (field[i] != kQuote) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && field[j] == kQuote)
            ++j;
        if ((j - i) % 2 == 1)
            return j - 1;
        i = j;
    }
    return -1;
}

class LineReader {
public:
    LineReader(RecordTable& table, RecordTableLoader& loader) : m_table(table), m_loader(loader) {}

    void read(QStringView line, int row, QChar delimiter) {
        int column = 0;
        QStringView rest = line;
        if (!delimiter.isNull()) {
            qsizetype next;
            while ((next = rest.indexOf(delimiter)) >= 0) {
                if (rest.startsWith(QChar(kQuote))) {
                    const qsizetype close = closingQuote(rest);
                    if (close < 0) {
                        put(column++, row, QStringView());
                        rest = rest.mid(rest.indexOf(delimiter, 1) + 1);
                        continue;
                    }
                    put(column++, row, rest.mid(1, close - 1), true);
                    const qsizetype after = rest.indexOf(delimiter, close + 1);
                    rest = after < 0 ? QStringView() : rest.mid(after + 1);
                } else {
                    put(column++, row, rest.left(next), true);
                    rest = rest.mid(next + 1);
                }
            }
        }
        if (rest.isEmpty())
            return;
        if (rest.startsWith(QChar(kQuote)))
            rest = rest.mid(1);
        if (rest.endsWith(QChar(kQuote)))
            rest.chop(1);
        put(column, row, rest, true);
    }

private:
    void put(int column, int row, QStringView text, bool unquote = false) {
        if (column >= m_table.columnCount())
            m_table.setColumnCount(column + 1);
        if (unquote && needsUnquoting(text))
            m_loader.setCell(column, row, unquoteText(text));
        else
            m_loader.setCell(column, row, text);
    }

    RecordTable& m_table;
    RecordTableLoader& m_loader;
};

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
    out += head;
    for (int r = 2; r < table.rowCount(); ++r)
        appendRow(out, table, r, false);
    return encodeFileText(out);
}

IoResult WriteCsvFile(const RecordTable& table, const QString& path) {
    return saveFileAtomically(path, csvFileBytes(table));
}

IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes) {
    std::vector<LineRange> lines;
    splitLineRanges(bytes.constData(), bytes.size(), 0, lines);
    if (lines.empty())
        return IoResult::failure(QStringLiteral("File is empty"));
    const auto piece = [&bytes](const LineRange& r) {
        return QByteArrayView(bytes.constData() + r.start, r.size);
    };
    // Lines are decoded one at a time into one buffer: no decoded copy of the whole file.
    FileTextDecoder decoder(bytes);
    const QString line1 = decoder.decode(piece(lines[0])).toString();
    const QString line2 = lines.size() > 1 ? decoder.decode(piece(lines[1])).toString() : QString();
    const QChar delimiter = detect(line1, line2);
    table.beginBulkChange();
    table.setRowCount(int(lines.size()));
    {
        RecordTableLoader loader(table);
        LineReader reader(table, loader);
        for (size_t k = 0; k < lines.size(); ++k)
            reader.read(decoder.decode(piece(lines[k])), int(k), delimiter);
    }
    table.endBulkChange();
    return IoResult::success();
}

IoResult ReadCsvFile(RecordTable& table, const QString& path) {
    QByteArray bytes;
    std::shared_ptr<void> mapping;
    if (auto read = mapFileBytes(path, bytes, mapping); !read)
        return read;
    return readCsvBytes(table, bytes);
}

} // namespace norvane::storage
