/*
 * Opens the program's INI settings file in the user scope as a new QSettings on each call, owned
 * by the caller.
 */
#include "storage/program_settings.h"

namespace norvane::storage {

std::unique_ptr<QSettings> openProgramSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("norvane-organizer"),
                                       QStringLiteral("organizer"));
}

} // namespace norvane::storage
