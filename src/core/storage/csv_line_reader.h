#pragma once

#include "storage/byte_text.h"
#include "storage/read_limits.h"
#include "storage/record_table_loader.h"

#include <QChar>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace norvane::storage {

// Reads one line of a comma-separated file into a row, on the file's bytes: the delimiter, quotes
// and VT are ASCII, and in both encodings an ASCII byte is always a character of its own, so the
// fields fall where they fall in the decoded text. Each field is decoded and unquoted in one step
// straight into the row the loader gathers: no decoded line and no text per field.
class CsvLineReader {
    static constexpr char16_t kCr = 0x0D;
    static constexpr char16_t kLf = 0x0A;
    static constexpr char16_t kVt = 0x0B;

public:
    // `utf8` says how to read bytes past ASCII: as UTF-8 (the caller checked the file is
    // well-formed UTF-8) or as Windows-1252.
    CsvLineReader(RecordTableLoader& loader, bool utf8, char delimiter)
        : m_loader(loader), m_utf8(utf8), m_delimiter(static_cast<unsigned char>(delimiter)) {
        // Plain bytes are copied as they are; the rest need a look (and the delimiter ends a
        // field).
        for (int c = 0; c < 0x80; ++c)
            m_plain[c] = c != '"' && c != kVt && c != static_cast<unsigned char>(delimiter);
#ifdef __SSE2__
        // No delimiter: a NUL never occurs inside a line.
        m_delimiterBytes = _mm_set1_epi8(delimiter);
#endif
    }

    // Why the file cannot be read (a line with more fields than a table holds, a cell past the
    // length limit); empty while all is well.
    const QString& problem() const {
        return m_problem;
    }

    // Reads one line into `row`. Returns false, with problem() saying why, when the line breaks
    // a limit; the rest of the file is then not worth reading.
    bool read(const char* line, qsizetype size, int row, char delimiter) {
        const char* p = line;
        const char* end = line + size;
        int column = 0;
        // While a delimiter lies ahead, fields end at one; the text after the last is the last.
        const char* last =
            delimiter ? static_cast<const char*>(memrchr(p, delimiter, size_t(end - p))) : nullptr;
        while (last && p <= last) {
            if (column >= kMostTableColumns - 1)
                return tooWide(row);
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
            return m_problem.isEmpty();
        if (*p == '"')
            ++p;
        if (p < end && end[-1] == '"')
            --end;
        put(column, row, p, end);
        return m_problem.isEmpty();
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

    bool tooWide(int row) {
        m_problem = QStringLiteral("Its row %1 has more than %2 columns, more than a table holds")
                        .arg(row)
                        .arg(kMostTableColumns);
        return false;
    }

    void checkLength(int column, int row, qsizetype bytes) {
        if (bytes > kMostCellBytes && m_problem.isEmpty())
            m_problem = cellTooLongReason(column, row);
    }

    void put(int column, int row, const char* from, const char* to) {
        checkLength(column, row, to - from);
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
        char16_t* out = m_loader.cellBuffer(column, row, 2 * (last - from));
        if (!out) {
            const char* next =
                static_cast<const char*>(std::memchr(from, delimiter, size_t(last + 1 - from)));
            put(column, row, from, next);
            return next;
        }
        qsizetype size = 0;
        const char* stop = decodeField<true>(from, last + 1, out, size);
        m_loader.commitCell(size);
        checkLength(column, row, stop - from);
        return stop;
    }

    qsizetype decode(const char* from, const char* to, char16_t* out) {
        qsizetype size = 0;
        decodeField<false>(from, to, out, size);
        return size;
    }

    // Decodes a field's bytes into `out`, turning doubled quotes into single ones and VT into
    // CR LF, up to `to` or, with `untilDelimiter`, the first delimiter before it. Returns where
    // it stopped; `size` gets the units written.
    template <bool untilDelimiter>
    const char* decodeField(const char* from, const char* to, char16_t* out, qsizetype& size) {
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
            if (untilDelimiter && c == m_delimiter)
                break;
            p = decodeSpecial(p, end, o);
        }
        size = o - out;
        return reinterpret_cast<const char*>(p);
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
        return decodeUtf8Char(p, end, o, m_malformed);
    }

    RecordTableLoader& m_loader;
    bool m_utf8;
    unsigned char m_delimiter;
    bool m_malformed = false; // unused: the caller checked the encoding
    QString m_problem;
    bool m_plain[0x100] = {};
#ifdef __SSE2__
    __m128i m_delimiterBytes;
#endif
    const std::array<char16_t, 0x80>& m_ansi = windows1252UpperHalf();
    std::vector<char16_t> m_scratch;
};

} // namespace norvane::storage
