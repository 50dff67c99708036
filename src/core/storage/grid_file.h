#pragma once

#include "storage/io_result.h"

#include <QByteArray>

namespace norvane::storage {

class RecordTable;

// The ".dat" grid file: "cols,rows", one "cw i,w" line per column, one "col,row,text" line per
// non-empty cell, CR LF line ends.
IoResult WriteGridFile(const RecordTable& table, const QString& path);
IoResult ReadGridFile(RecordTable& table, const QString& path);

// The same formats in memory, for callers that store the bytes elsewhere (encrypted files).
QByteArray gridFileBytes(const RecordTable& table);
IoResult readGridBytes(RecordTable& table, const QByteArray& bytes, const QString& pathForMessages);

// One cell as it stands on its file line, and back (exposed for the tests of the escaping).
QString escapeGridCell(QStringView text);
QString unescapeGridCell(QStringView text, bool multiLine);

} // namespace norvane::storage
