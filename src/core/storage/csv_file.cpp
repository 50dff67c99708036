#include "storage/csv_file.h"

#include "storage/file_text.h"
#include "storage/record_table.h"
#include "storage/record_table_loader.h"

#include <QStringDecoder>
#include <array>
#include <cstring>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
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
    if constexpr (sizeof(Char) == 1) {
        if (const void* nul = std::memchr(data, 0, size_t(size)))
            end = static_cast<const Char*>(nul) - data;
    } else {
        for (qsizetype i = 0; i < size; ++i)
            if (data[i] == 0) {
                end = i;
                break;
            }
    }
    qsizetype start = 0;
    qsizetype i = 0;
    bool inQuotes = false;
    qsizetype firstKept = -1; // first lone break kept inside quotes on this line
    while (i < end) {
        const Char ch = data[i];
        // Every character that matters here sorts at or below the quote.
        if (std::make_unsigned_t<Char>(ch) > 0x22) {
            ++i;
#ifdef __SSE2__
            if constexpr (sizeof(Char) == 1) {
                // Skip sixteen bytes at a time up to the next quote, CR or LF.
                const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r'),
                              lf = _mm_set1_epi8('\n');
                while (i + 16 <= end) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
                    const int hits = _mm_movemask_epi8(
                        _mm_or_si128(_mm_cmpeq_epi8(v, quote),
                                     _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
                    if (hits) {
                        i += __builtin_ctz(unsigned(hits));
                        break;
                    }
                    i += 16;
                }
            }
#endif
            continue;
        }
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

// Reads one line into a row, on the file's bytes: the delimiter, quotes and VT are ASCII, and
// in both encodings an ASCII byte is always a character of its own, so the fields fall where they
// fall in the decoded text. Each field is decoded and unquoted in one step straight into the row
// the loader gathers: no decoded line and no text per field.
class ByteLineReader {
public:
    // `utf8` says how to read bytes past ASCII: as UTF-8 (checked on the way: malformed() then
    // says whether the file was UTF-8 after all) or as Windows-1252.
    ByteLineReader(RecordTable& table, RecordTableLoader& loader, bool utf8, char delimiter)
        : m_table(table), m_loader(loader), m_utf8(utf8) {
        if (!m_utf8)
            buildAnsiTable();
        // Plain bytes are copied as they are; the rest need a look (and the delimiter ends a
        // field).
        for (int c = 0; c < 0x80; ++c)
            m_plain[c] = c != '"' && c != kVt && c != static_cast<unsigned char>(delimiter);
#ifdef __SSE2__
        // No delimiter: a NUL never occurs inside a line.
        m_delimiterBytes = _mm_set1_epi8(delimiter);
#endif
    }

    // Whether a byte sequence was not well-formed UTF-8 (no overlong forms, surrogates or values
    // past U+10FFFF): the file is then read again as Windows-1252.
    bool malformed() const {
        return m_malformed;
    }

    void read(const char* line, qsizetype size, int row, char delimiter) {
        const char* p = line;
        const char* end = line + size;
        int column = 0;
        // While a delimiter lies ahead, fields end at one; the text after the last is the last.
        const char* last =
            delimiter ? static_cast<const char*>(memrchr(p, delimiter, size_t(end - p))) : nullptr;
        while (last && p <= last) {
            if (*p == '"') {
                const char* close = closingQuote(p, end);
                if (!close) {
                    put(column++, row, p, p);
                    p = static_cast<const char*>(std::memchr(p, delimiter, size_t(end - p))) + 1;
                    continue;
                }
                put(column++, row, p + 1, close);
                const char* after = static_cast<const char*>(
                    std::memchr(close + 1, delimiter, size_t(end - close - 1)));
                p = after ? after + 1 : end;
            } else {
                p = putUntilDelimiter(column++, row, p, last, delimiter) + 1;
            }
        }
        if (p >= end)
            return;
        if (*p == '"')
            ++p;
        if (p < end && end[-1] == '"')
            --end;
        put(column, row, p, end);
    }

private:
    static const char* closingQuote(const char* field, const char* end) {
        const char* i = field + 1;
        while (i < end) {
            i = static_cast<const char*>(std::memchr(i, '"', size_t(end - i)));
            if (!i)
                return nullptr;
            const char* j = i;
            while (j < end && *j == '"')
                ++j;
            if ((j - i) % 2 == 1)
                return j - 1;
            i = j;
        }
        return nullptr;
    }

    void buildAnsiTable() {
        QByteArray high;
        for (int b = 0x80; b < 0x100; ++b)
            high.append(char(b));
        QStringDecoder ansi("windows-1252", QStringDecoder::Flag::Stateless);
        const QString text = ansi.isValid() ? ansi.decode(high) : QString();
        for (int k = 0; k < 0x80; ++k) // no codec: Latin-1 is its nearest relative
            m_ansi[k] = text.size() == 0x80 ? text[k].unicode() : char16_t(0x80 + k);
    }

    void put(int column, int row, const char* from, const char* to) {
        if (column >= m_table.columnCount())
            m_table.setColumnCount(column + 1);
        const qsizetype most = 2 * (to - from); // a VT becomes CR LF
        if (char16_t* out = m_loader.cellBuffer(column, row, most)) {
            m_loader.commitCell(decode(from, to, out));
            return;
        }
        if (qsizetype(m_scratch.size()) < most)
            m_scratch.resize(size_t(most));
        const qsizetype n = decode(from, to, m_scratch.data());
        m_loader.setCell(column, row, QStringView(m_scratch.data(), n));
    }

    // An unquoted field that ends at the next delimiter (there is one at or before `last`), found
    // while decoding. Returns where the delimiter is.
    const char* putUntilDelimiter(int column, int row, const char* from, const char* last,
                                  char delimiter) {
        if (column >= m_table.columnCount())
            m_table.setColumnCount(column + 1);
        char16_t* out = m_loader.cellBuffer(column, row, 2 * (last - from));
        if (!out) {
            const char* next =
                static_cast<const char*>(std::memchr(from, delimiter, size_t(last + 1 - from)));
            put(column, row, from, next);
            return next;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(from);
        const auto* end = reinterpret_cast<const unsigned char*>(last) + 1;
        const auto stop = static_cast<unsigned char>(delimiter);
        char16_t* o = out;
        for (;;) {
            if (end - p >= 16) {
                const int plain = widenPlain(p, o);
                p += plain;
                o += plain;
                if (plain == 16)
                    continue;
            }
            const unsigned char c = *p;
            if (m_plain[c]) {
                *o++ = c;
                ++p;
                continue;
            }
            if (c == stop)
                break;
            p = decodeSpecial(p, end, o);
        }
        m_loader.commitCell(o - out);
        return reinterpret_cast<const char*>(p);
    }

    // Decodes one field, turning doubled quotes into single ones and VT into CR LF.
    qsizetype decode(const char* from, const char* to, char16_t* out) {
        const auto* p = reinterpret_cast<const unsigned char*>(from);
        const auto* end = reinterpret_cast<const unsigned char*>(to);
        char16_t* o = out;
        while (p < end) {
            if (end - p >= 16) {
                const int plain = widenPlain(p, o);
                p += plain;
                o += plain;
                if (plain == 16)
                    continue;
            }
            const unsigned char c = *p;
            if (m_plain[c]) {
                *o++ = c;
                ++p;
                continue;
            }
            p = decodeSpecial(p, end, o);
        }
        return o - out;
    }

    // Widens the sixteen bytes at `p` to `o` (there is room for them) and returns how many of
    // them, from the first, are plain ASCII text.
    int widenPlain(const unsigned char* p, char16_t* o) const {
#ifdef __SSE2__
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8(char(kVt)))),
                         _mm_cmpeq_epi8(v, m_delimiterBytes));
        // The sign bits mark the non-ASCII bytes.
        const int mask = _mm_movemask_epi8(_mm_or_si128(special, v));
        return mask ? __builtin_ctz(unsigned(mask)) : 16;
#else
        int n = 0;
        while (n < 16 && m_plain[p[n]])
            ++n;
        for (int i = 0; i < n; ++i)
            o[i] = p[i];
        return n;
#endif
    }

    // A byte that is not plain ASCII text: a quote, VT or the start of a non-ASCII character.
    const unsigned char* decodeSpecial(const unsigned char* p, const unsigned char* end,
                                       char16_t*& o) {
        const unsigned char c = *p;
        if (c >= 0x80)
            return decodeHigh(p, end, o);
        if (c == '"' && p + 1 < end && p[1] == '"') {
            *o++ = u'"';
            return p + 2;
        }
        if (c == kVt) {
            *o++ = kCr;
            *o++ = kLf;
            return p + 1;
        }
        *o++ = c;
        return p + 1;
    }

    const unsigned char* decodeHigh(const unsigned char* p, const unsigned char* end,
                                    char16_t*& o) {
        if (!m_utf8) {
            *o++ = m_ansi[*p - 0x80];
            return p + 1;
        }
        const unsigned char c = *p;
        const qsizetype more = c < 0xC2 ? -1 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : c < 0xF5 ? 3 : -1;
        char32_t value = c & (0x7F >> (more + 1));
        bool ok = more > 0 && end - p > more;
        for (qsizetype i = 1; ok && i <= more; ++i) {
            ok = (p[i] & 0xC0) == 0x80;
            value = (value << 6) | (p[i] & 0x3F);
        }
        if (ok && more == 2)
            ok = value >= 0x800 && (value < 0xD800 || value > 0xDFFF);
        if (ok && more == 3)
            ok = value >= 0x10000 && value <= 0x10FFFF;
        if (!ok) {
            m_malformed = true;
            *o++ = QChar::ReplacementCharacter;
            return p + 1;
        }
        if (more == 3) {
            *o++ = QChar::highSurrogate(value);
            *o++ = QChar::lowSurrogate(value);
        } else {
            *o++ = char16_t(value);
        }
        return p + more + 1;
    }

    RecordTable& m_table;
    RecordTableLoader& m_loader;
    bool m_utf8;
    bool m_malformed = false;
    bool m_plain[0x100] = {};
#ifdef __SSE2__
    __m128i m_delimiterBytes;
#endif
    char16_t m_ansi[0x80] = {};
    std::vector<char16_t> m_scratch;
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

namespace {

// Lines in the file, judged from its first 64 KB, so the list of lines is allocated once.
qsizetype estimateLineCount(const QByteArray& bytes) {
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 64 * 1024);
    qsizetype breaks = 1;
    for (const char* p = bytes.constData(); (p = static_cast<const char*>(std::memchr(
                                                 p, '\n', size_t(bytes.constData() + sample - p))));
         ++p)
        ++breaks;
    return breaks * (bytes.size() / std::max<qsizetype>(sample, 1)) * 11 / 10 + 16;
}

} // namespace

IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes) {
    std::vector<LineRange> lines;
    lines.reserve(size_t(estimateLineCount(bytes)));
    splitLineRanges(bytes.constData(), bytes.size(), 0, lines);
    if (lines.empty())
        return IoResult::failure(QStringLiteral("File is empty"));
    // The delimiter and quotes are ASCII, so the first two lines' bytes as Latin-1 are enough to
    // find the delimiter, whatever the file's encoding.
    const auto latin1 = [&bytes](const LineRange& r) {
        return QString::fromLatin1(bytes.constData() + r.start, r.size);
    };
    const QChar delimiter =
        detect(latin1(lines[0]), lines.size() > 1 ? latin1(lines[1]) : QString());
    const char d = char(delimiter.unicode());
    table.beginBulkChange();
    table.setRowCount(int(lines.size()));
    // Files are read as UTF-8, checked on the way; a file that turns out not to be UTF-8 comes
    // from the Windows program and is read again as Windows-1252. Cells the first pass wrote are
    // all named by the file, so the second pass writes every one of them again.
    for (const bool utf8 : {true, false}) {
        RecordTableLoader loader(table);
        // A byte gives at most one unit of text; each row also keeps its cells' ends.
        loader.expectText(bytes.size() + qsizetype(lines.size()) * (1 + 2 * table.columnCount()));
        ByteLineReader reader(table, loader, utf8, d);
        for (size_t k = 0; k < lines.size() && !reader.malformed(); ++k) {
            const char* line = bytes.constData() + lines[k].start;
            qsizetype size = lines[k].size;
            if (k == 0 && utf8 && size >= 3 && std::memcmp(line, "\xEF\xBB\xBF", 3) == 0) {
                line += 3; // a byte order mark opens the file; it is not part of the text
                size -= 3;
            }
            reader.read(line, size, int(k), d);
        }
        if (!reader.malformed())
            break;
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
