#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace norvane::backup {

// Reads one data file as a whole version of it, passing its bytes in chunks to `sink`.
// Saves replace files by renaming a finished copy over them, so an open file is always one
// complete version. SQLite databases are changed in place; they are read while holding a read
// transaction, which keeps writers out until the copy is done.
// `begin` learns the size before the first chunk (an archive header needs it); a file that then
// gives more or fewer bytes was changed in place by another program and is reported.
// Returns an empty string on success, else the reason (`begin` or `sink` returning false stops).
struct FileReader {
    std::function<bool(qint64 size)> begin;
    std::function<bool(const char* data, qint64 length)> sink;
};
QString readConsistently(const QString& path, const FileReader& reader);

// True when the file starts with the SQLite database header.
bool isSqliteDatabase(const QString& path);

} // namespace norvane::backup
