// Reads fuzzed bytes as a grid file the way a module loads its ".dat" table; a table that reads
// is written as a grid file and must read back the same (multi-line picked by the first byte).
#include "../fuzz_table_compare.h"
#include "storage/grid_file.h"

#include <cstdint>

using namespace norvane::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool multiLine = size > 0 && (data[0] & 1);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecordTable table(1, 1);
    table.setMultiLine(multiLine);
    if (!readGridBytes(table, bytes, QStringLiteral("fuzz.dat")))
        return 0;
    if (qint64(table.columnCount()) * table.rowCount() > kMostRoundTripCells)
        return 0;
    RecordTable back(1, 1);
    back.setMultiLine(multiLine);
    if (!readGridBytes(back, gridFileBytes(table), QStringLiteral("back.dat")))
        std::abort();
    requireSameTable(table, back);
    if (table.columnWidths() != back.columnWidths())
        std::abort();
    return 0;
}
