#include "media/burning/volume_name.h"

namespace norvane::media {

QString isoVolumeId(const QString& typed) {
    QString id;
    id.reserve(kVolumeIdLength);
    // Count characters, not UTF-16 units: a character outside the BMP is still one "_".
    for (const uint code : typed.toUcs4()) {
        if (id.size() == kVolumeIdLength)
            break;
        id.append(code >= 0x20 && code < 0x7f ? QChar(char16_t(code)) : QLatin1Char('_'));
    }
    return id;
}

} // namespace norvane::media
