#include "storage/csv_file.h"

#include "storage/file_text.h"
#include "storage/record_table.h"

namespace norvane::storage {

// TODO(storage): the full dialect; a placeholder until it lands.
QByteArray csvFileBytes(const RecordTable&) {
    return {};
}
IoResult WriteCsvFile(const RecordTable&, const QString& path) {
    return IoResult::failure(QStringLiteral("CSV writing is not built yet: ") + path);
}
IoResult readCsvBytes(RecordTable&, const QByteArray&) {
    return IoResult::failure(QStringLiteral("CSV reading is not built yet"));
}
IoResult ReadCsvFile(RecordTable&, const QString& path) {
    return IoResult::failure(QStringLiteral("CSV reading is not built yet: ") + path);
}
QChar detectCsvDelimiter(const QString&, const QString&) {
    return QLatin1Char(',');
}

} // namespace norvane::storage
