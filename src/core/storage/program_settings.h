#pragma once

#include <QSettings>
#include <memory>

namespace norvane::storage {

// The program's settings file (~/.config/norvane-organizer/organizer.ini): form style, print
// settings, backup choices and the like. Data stays in the data folder.
std::unique_ptr<QSettings> openProgramSettings();

} // namespace norvane::storage
