#pragma once

#include "storage/io_result.h"

namespace norvane::storage {

class RecordTable;

// Writes the table's cells into the first sheet of a new ".xlsx" workbook, starting at A1.
IoResult ExportWorkbook(const RecordTable& table, const QString& path);

} // namespace norvane::storage
