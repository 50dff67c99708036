#pragma once

#include "storage/byte_text.h"
#include "storage/record_table_loader.h"

#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace norvane::storage {

// The common cell line, "column,row,text" with plain digits and no control character in the
// text, read straight from the file's bytes into the table. Anything else (caption widths,
// escaped cells, odd numbers) is left to the general reader, line by line.
class PlainCellLines {
public:
    PlainCellLines(RecordTableLoader& loader, bool utf8, int columns, int rows)
        : m_loader(loader), m_utf8(utf8), m_columns(columns), m_rows(rows) {}

    // Reads the line at `pos` when it is a plain cell line (or one naming a cell outside the
    // table, which is skipped) and moves `pos` past it. Returns false, leaving `pos`, otherwise.
    bool read(const char* data, qsizetype& pos, qsizetype end) {
        const char* p = data + pos;
        const char* stop = data + end;
        int column = 0, row = 0;
        if (!number(p, stop, column) || !number(p, stop, row))
            return false;
        const char* text = p;
        const char* lineEnd = controlByte(text, stop);
        if (lineEnd < stop && *lineEnd != '\r' && *lineEnd != '\n')
            return false; // an escaped cell
        if (column < m_columns && row < m_rows)
            put(column, row, text, lineEnd);
        qsizetype next = lineEnd - data;
        if (next < end)
            next += data[next] == '\r' && next + 1 < end && data[next + 1] == '\n' ? 2 : 1;
        pos = next;
        return true;
    }

private:
    // Up to eight digits and the comma after them.
    static bool number(const char*& p, const char* stop, int& value) {
        const char* start = p;
        value = 0;
        while (p < stop && *p >= '0' && *p <= '9' && p - start < 8)
            value = value * 10 + (*p++ - '0');
        if (p == start || p >= stop || *p != ',')
            return false;
        ++p;
        return true;
    }

    // The first byte below a space at or after `p`, or `stop`.
    static const char* controlByte(const char* p, const char* stop) {
#ifdef __SSE2__
        const __m128i space = _mm_set1_epi8(0x20);
        while (stop - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // Bytes 0x80 and up count as negative: keep them out of the comparison.
            const __m128i low =
                _mm_andnot_si128(_mm_cmplt_epi8(v, _mm_setzero_si128()), _mm_cmplt_epi8(v, space));
            if (const int hits = _mm_movemask_epi8(low))
                return p + __builtin_ctz(unsigned(hits));
            p += 16;
        }
#endif
        while (p < stop && static_cast<unsigned char>(*p) >= 0x20)
            ++p;
        return p;
    }

    void put(int column, int row, const char* from, const char* to) {
        if (char16_t* out = m_loader.cellBuffer(column, row, to - from)) {
            m_loader.commitCell(decode(from, to, out));
            return;
        }
        if (qsizetype(m_scratch.size()) < to - from)
            m_scratch.resize(size_t(to - from));
        m_loader.setCell(column, row,
                         QStringView(m_scratch.data(), decode(from, to, m_scratch.data())));
    }

    // The file was checked to be well-formed UTF-8 (or is read as Windows-1252) beforehand; a
    // byte gives at most one UTF-16 unit.
    qsizetype decode(const char* from, const char* to, char16_t* out) const {
        const auto* p = reinterpret_cast<const unsigned char*>(from);
        const auto* end = reinterpret_cast<const unsigned char*>(to);
        char16_t* o = out;
        bool malformed = false;
        while (p < end) {
            const unsigned char c = *p;
            if (c < 0x80) {
                *o++ = c;
                ++p;
            } else if (!m_utf8) {
                *o++ = m_ansi[c - 0x80];
                ++p;
            } else {
                p = decodeUtf8Char(p, end, o, malformed);
            }
        }
        return o - out;
    }

    RecordTableLoader& m_loader;
    bool m_utf8;
    int m_columns, m_rows;
    const std::array<char16_t, 0x80>& m_ansi = windows1252UpperHalf();
    std::vector<char16_t> m_scratch;
};

} // namespace norvane::storage
