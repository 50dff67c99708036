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
// The delimiter the reader would pick for these two lines; a null QChar when none occurs.
QChar detectCsvDelimiter(const QString& line1, const QString& line2);

} // namespace norvane::storage
