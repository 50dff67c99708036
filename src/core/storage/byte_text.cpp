/*
 * Builds, on first use only, the table of characters for the bytes of the upper half of
 * Windows-1252.
 */
#include "storage/byte_text.h"

#include <QByteArray>
#include <QStringDecoder>

namespace norvane::storage {

const std::array<char16_t, 0x80>& windows1252UpperHalf() {
    static const std::array<char16_t, 0x80> table = [] {
        QByteArray high;
        for (int b = 0x80; b < 0x100; ++b)
            high.append(char(b));
        QStringDecoder ansi("windows-1252", QStringDecoder::Flag::Stateless);
        const QString text = ansi.isValid() ? ansi.decode(high) : QString();
        std::array<char16_t, 0x80> out{};
        for (int k = 0; k < 0x80; ++k)
            out[size_t(k)] = text.size() == 0x80 ? text[k].unicode() : char16_t(0x80 + k);
        return out;
    }();
    return table;
}

} // namespace norvane::storage
