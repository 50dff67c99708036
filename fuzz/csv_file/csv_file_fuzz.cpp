// Reads fuzzed bytes as a comma-separated file, whole and cut into parts as big files are; a
// table that reads is written as CSV and must read back the same.
#include "../fuzz_table_compare.h"
#include "storage/csv_file.h"

#include <cstdint>

using namespace norvane::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecordTable table(1, 1);
    const IoResult read = readCsvBytesInParts(table, bytes, 1, QStringLiteral("fuzz.csv"));
    RecordTable parts(1, 1);
    if (bool(readCsvBytesInParts(parts, bytes, 3, QStringLiteral("fuzz.csv"))) != read.ok)
        std::abort();
    if (!read)
        return 0;
    requireSameTable(table, parts);
    if (qint64(table.columnCount()) * table.rowCount() > kMostRoundTripCells)
        return 0;
    RecordTable back(1, 1);
    if (!readCsvBytes(back, csvFileBytes(table), QStringLiteral("back.csv")))
        std::abort();
    requireSameTable(table, back);
    return 0;
}
