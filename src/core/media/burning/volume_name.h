#pragma once

#include <QList>
#include <QString>

namespace norvane::media {

// The ISO 9660 volume identifier holds 32 characters of printable ASCII.
inline constexpr int kVolumeIdLength = 32;

// The volume name as it will stand on the disc: cut to 32 characters, and every character the
// format cannot hold replaced by "_". The burn page shows this text when it differs from the typed
// one, so a long name is never cut silently.
QString isoVolumeId(const QString& typed);

} // namespace norvane::media
