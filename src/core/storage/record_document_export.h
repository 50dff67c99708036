#pragma once

#include "storage/io_result.h"

#include <QString>

namespace norvane::storage {

class RecordTable;

// Writes the table as a word-processor document (OpenDocument Text, ".odt"): the title, then for
// every record a heading (its first cell) and a two-column table of each column's caption and
// the record's value, hidden columns included. Empty records are left out.
IoResult ExportRecordDocument(const RecordTable& table, const QString& path, const QString& title);

} // namespace norvane::storage
