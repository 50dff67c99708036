#include "storage/html_export.h"

#include "storage/record_table.h"

namespace norvane::storage {

// TODO(storage): placeholder until the exporter lands.
IoResult ExportHtmlPage(const RecordTable&, const QString& path, const HtmlSettings&) {
    return IoResult::failure(QStringLiteral("Cannot Create file ") + path);
}

} // namespace norvane::storage
