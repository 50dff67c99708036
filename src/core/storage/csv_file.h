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
IoResult readCsvBytes(RecordTable& table, const QByteArray& bytes);
// The same, the file cut into up to `parts` pieces read at once (readCsvBytes picks the number
// from the file's size and the machine's cores); the table is the same whatever the number.
IoResult readCsvBytesInParts(RecordTable& table, const QByteArray& bytes, int parts);
// The delimiter the reader would pick for these two lines; a null QChar when none occurs.
QChar detectCsvDelimiter(const QString& line1, const QString& line2);

} // namespace norvane::storage
