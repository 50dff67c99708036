#include "storage/workbook_export.h"

#include "storage/record_table.h"

namespace norvane::storage {

// TODO(storage): placeholder until the workbook writer lands.
IoResult ExportWorkbook(const RecordTable&, const QString& path) {
    return IoResult::failure(QStringLiteral("Cannot Create file ") + path);
}

} // namespace norvane::storage
