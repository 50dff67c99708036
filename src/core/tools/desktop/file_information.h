#pragma once

#include <QString>
#include <QStringList>

namespace norvane::tools {

// The lines the "EXE File Information" panel shows for a path: its folder, the mount point that
// holds it, extension, name and path, then (when the file exists) the attribute line for a
// read-only or a hidden file, the creation time, the last access date, the full size and the
// alternate name; "File not found" when the path names no file. `fromWindow` adds the empty line
// the installed-software window's button puts after the path.
QStringList fileInformationLines(const QString& path, bool fromWindow);

} // namespace norvane::tools
