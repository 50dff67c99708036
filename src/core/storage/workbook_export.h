#pragma once

#include "storage/io_result.h"

namespace norvane::storage {

class RecordTable;

// What a workbook does with the columns the table hides (width 0).
enum class HiddenColumns { Hide, Show };

// Writes the table's cells into the first sheet of a new ".xlsx" workbook, starting at A1.
// Hidden columns are written either way; `Show` gives them a normal width in the sheet, for a
// list that shows one column on screen but is exported to be read whole.
IoResult ExportWorkbook(const RecordTable& table, const QString& path,
                        HiddenColumns hidden = HiddenColumns::Hide);

} // namespace norvane::storage
