// Times one CSV read in this process, for bench/compare-csv:
//   csv_timer write FILE ROWS   writes the realistic 13-column table
//   csv_timer read FILE         reads it and prints
//   {"ms":..,"rows":..,"columns":..,"memory_ratio":..}
#include "bench_data.h"
#include "storage/csv_file.h"
#include "storage/record_table.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <malloc.h>

using namespace norvane::storage;

int main(int argc, char* argv[]) {
    // No application object: reading a table needs none, and the timing is of the reader.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 4 && args[1] == "write") {
        RecordTable table;
        fillRealisticTable(table, args[3].toInt());
        const IoResult written = WriteCsvFile(table, args[2]);
        if (!written)
            std::fprintf(stderr, "%s\n", qPrintable(written.message));
        return written ? 0 : 1;
    }
    if (args.size() == 3 && args[1] == "read") {
        const size_t before = heapBytes();
        QElapsedTimer timer;
        timer.start();
        RecordTable table;
        const IoResult read = ReadCsvFile(table, args[2]);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!read) {
            std::fprintf(stderr, "%s\n", qPrintable(read.message));
            return 1;
        }
        const double ratio = double(heapBytes() - before) / double(QFile(args[2]).size());
        std::printf("{\"ms\":%.2f,\"rows\":%d,\"columns\":%d,\"memory_ratio\":%.2f}\n", ms,
                    table.rowCount(), table.columnCount(), ratio);
        return 0;
    }
    std::fprintf(stderr, "usage: csv_timer write FILE ROWS | csv_timer read FILE\n");
    return 2;
}
