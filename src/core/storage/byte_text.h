#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>
#include <array>

namespace norvane::storage {

// Pieces the table readers share for turning a file's bytes into UTF-16 themselves (they decode
// straight into the table, a field at a time).

// The characters of the bytes 0x80-0xFF in Windows-1252 (Latin-1 where the system has no codec
// for it, its nearest relative).
const std::array<char16_t, 0x80>& windows1252UpperHalf();

// Decodes the UTF-8 character that starts with the non-ASCII byte at `p` into `out` and returns
// the byte after it. Bytes that are not well-formed UTF-8 (overlong forms, surrogates, values
// past U+10FFFF, a cut sequence) give one U+FFFD for their first byte and set `malformed`.
inline const unsigned char* decodeUtf8Char(const unsigned char* p, const unsigned char* end,
                                           char16_t*& out, bool& malformed) {
    const unsigned char c = *p;
    const int more = c < 0xC2 ? -1 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : c < 0xF5 ? 3 : -1;
    char32_t value = c & (0x7F >> (more + 1));
    bool ok = more > 0 && end - p > more;
    for (int i = 1; ok && i <= more; ++i) {
        ok = (p[i] & 0xC0) == 0x80;
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (ok && more == 2)
        ok = value >= 0x800 && (value < 0xD800 || value > 0xDFFF);
    if (ok && more == 3)
        ok = value >= 0x10000 && value <= 0x10FFFF;
    if (!ok) {
        malformed = true;
        *out++ = QChar::ReplacementCharacter;
        return p + 1;
    }
    if (more == 3) {
        *out++ = QChar::highSurrogate(value);
        *out++ = QChar::lowSurrogate(value);
    } else {
        *out++ = char16_t(value);
    }
    return p + more + 1;
}

// Appends the text as UTF-8, as QString::toUtf8() would write it; plain ASCII is narrowed in place
// without a temporary.
inline void appendUtf8(QByteArray& out, QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype ascii = 0;
    while (ascii < n && p[ascii] < 0x80)
        ++ascii;
    if (ascii < n) {
        out += text.toUtf8();
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + n);
    char* o = out.data() + at;
    for (qsizetype i = 0; i < n; ++i)
        o[i] = char(p[i]);
}

} // namespace norvane::storage
