#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

namespace norvane::tools {

// The small text file the update check fetches: its first non-blank line holds the newest
// version ("1.2" or "version=1.2.1"); later lines are free text (what changed). Nothing else in
// it is acted on: the program never downloads program files.
struct VersionFile {
    QVersionNumber version; // null when the file names none
    QString notes;          // the lines after the version, trimmed

    static VersionFile parse(const QByteArray& bytes);
};

} // namespace norvane::tools
