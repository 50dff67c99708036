#pragma once

#include "storage/io_result.h"

#include <QByteArray>

namespace norvane::storage {

class RecordTable;

// The ".csv" comma-separated file. Writing always uses a comma; reading detects the delimiter
// from the first two lines.
IoResult WriteCsvFile(const RecordTable& table, const QString& path);
IoResult ReadCsvFile(RecordTable& table, const QString& path);

QByteArray csvFileBytes(const RecordTable& table);
// A file with text after a NUL byte, or past the table limits (read_limits.h), is refused;
// `pathForMessages` names it in the message.
IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes,
                      const QString& pathForMessages = {});
// The same, the file cut into up to `parts` pieces read at once (readCsvBytes picks the number
// from the file's size and the machine's cores); the table is the same whatever the number.
IoResult readCsvBytesInParts(RecordTable& table, const QByteArray& bytes, int parts,
                             const QString& pathForMessages = {});
// The delimiter the reader would pick for these two lines; a null QChar when none occurs.
QChar detectCsvDelimiter(const QString& line1, const QString& line2);

} // namespace norvane::storage
