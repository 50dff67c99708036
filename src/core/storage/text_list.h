#pragma once

#include "storage/io_result.h"

#include <QStringList>

namespace norvane::storage {

// A text list file: each line followed by CR LF. Reading splits at CR LF, lone CR or lone LF,
// stops at the first NUL, and a final line break does not make an empty last line. A file with
// anything but NUL bytes after its first NUL is refused as damaged.
IoResult ReadTextList(QStringList& lines, const QString& path);
// The same on a file's bytes; `path` only names the file in messages.
IoResult readTextListBytes(QStringList& lines, const QByteArray& bytes, const QString& path);
IoResult WriteTextList(const QStringList& lines, const QString& path, int permissions = 0);

// Splits decoded file text into lines by the rule above (shared by every line-based reader).
QStringList splitFileLines(const QString& text);

} // namespace norvane::storage
