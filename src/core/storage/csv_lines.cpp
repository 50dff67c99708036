#include "storage/csv_lines.h"

#include <QByteArrayView>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace norvane::storage {

namespace {

// The first NUL ends the text.
qsizetype textEnd(const char* data, qsizetype size) {
    const void* nul = std::memchr(data, 0, size_t(size));
    return nul ? static_cast<const char*>(nul) - data : size;
}

qsizetype textEnd(const char16_t* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] == 0)
            return i;
    return size;
}

// Reads the one line that starts at `start`, character by character, and returns where the next
// one starts.
template <typename Char>
qsizetype scanLine(const Char* data, qsizetype end, qsizetype start, std::vector<CsvLine>& lines) {
    bool inQuotes = false;
    qsizetype firstKept = -1; // first lone break kept inside quotes on this line
    for (qsizetype i = start; i < end; ++i) {
        const Char ch = data[i];
        if (ch == Char('"')) {
            inQuotes = !inQuotes;
            continue;
        }
        if (ch != Char('\r') && ch != Char('\n'))
            continue;
        const bool crLf = ch == Char('\r') && i + 1 < end && data[i + 1] == Char('\n');
        if (!crLf && inQuotes) {
            if (firstKept < 0)
                firstKept = i;
            continue;
        }
        if (inQuotes && firstKept >= 0) {
            lines.push_back({start, firstKept - start});
            return firstKept + 1;
        }
        lines.push_back({start, i - start});
        return i + (crLf ? 2 : 1);
    }
    // The quotes never closed: the line ends at its first kept break and the rest is read again.
    if (inQuotes && firstKept >= 0) {
        lines.push_back({start, firstKept - start});
        return firstKept + 1;
    }
    lines.push_back({start, end - start});
    return end;
}

template <typename Char>
qsizetype scanLines(const Char* data, qsizetype end, qsizetype start, std::vector<CsvLine>& lines) {
    while (start < end)
        start = scanLine(data, end, start, lines);
    return end;
}

#ifdef __SSE2__

// Bits of the 64 bytes at `p` equal to `c`.
inline quint64 bytesEqual(const __m128i (&v)[4], char c) {
    const __m128i needle = _mm_set1_epi8(c);
    quint64 bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], needle)))) << (16 * k);
    return bits;
}

// Bit i set when an odd number of bits 0..i are set: which bytes lie inside quotes.
inline quint64 prefixParity(quint64 x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// Sixty-four bytes at a time: the quotes' running parity tells which line breaks lie outside
// quotes, and those end lines. A block with a break inside quotes hands the line to scanLine,
// which knows what to do with it (such lines are rare: only cells holding a lone CR or LF). The
// first NUL is found on the way, so the file is read once.
qsizetype splitBytes(const char* data, qsizetype size, std::vector<CsvLine>& lines) {
    qsizetype end = size;
    qsizetype nulEnd = -1; // where the text ends, once looked for by a fallback
    qsizetype start = 0;
    qsizetype pos = 0;
    quint64 carry = 0; // all ones while the text before `pos` on this line is inside quotes
    alignas(16) char tail[64];
    while (pos < end) {
        const char* block = data + pos;
        const qsizetype valid = std::min<qsizetype>(64, end - pos);
        if (valid < 64) {
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, block, size_t(valid));
            block = tail;
        }
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
        const quint64 validBits = valid < 64 ? (quint64(1) << valid) - 1 : ~quint64(0);
        quint64 text = ~quint64(0);
        if (const quint64 nul = bytesEqual(v, 0) & validBits) {
            end = pos + __builtin_ctzll(nul); // the text ends here
            text = (nul & -nul) - 1;
        }
        const quint64 inside = prefixParity(bytesEqual(v, '"')) ^ carry;
        quint64 breaks = (bytesEqual(v, '\r') | bytesEqual(v, '\n')) & text;
        if (breaks & inside) {
            if (nulEnd < 0)
                nulEnd = start + textEnd(data + start, size - start);
            start = pos = scanLine(data, nulEnd, start, lines);
            end = nulEnd;
            carry = 0;
            continue;
        }
        while (breaks) {
            const qsizetype i = pos + __builtin_ctzll(breaks);
            breaks &= breaks - 1;
            if (i < start) // the LF of a CR LF
                continue;
            lines.push_back({start, i - start});
            start = i + (data[i] == '\r' && i + 1 < end && data[i + 1] == '\n' ? 2 : 1);
        }
        carry = inside >> 63 ? ~quint64(0) : 0;
        pos += 64;
    }
    if (start < end)
        lines.push_back({start, end - start});
    return end;
}

#endif

} // namespace

qsizetype splitCsvLines(QByteArrayView bytes, std::vector<CsvLine>& lines) {
#ifdef __SSE2__
    return splitBytes(bytes.data(), bytes.size(), lines);
#else
    return scanLines(bytes.data(), textEnd(bytes.data(), bytes.size()), 0, lines);
#endif
}

qsizetype splitCsvLines(QStringView text, std::vector<CsvLine>& lines) {
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    return scanLines(data, textEnd(data, text.size()), 0, lines);
}

} // namespace norvane::storage
