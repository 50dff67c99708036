/*
 * Measures the storage layer on realistic tables of 1,000 and 100,000 rows: reading and writing
 * grid and CSV files, reading two malformed CSV shapes from memory, sorting and narrowing rows by
 * a search text. Sample files are written once into one process-wide temporary folder and reused
 * by every benchmark asking for the same size and format, and reads also report heap bytes held
 * per byte of file.
 */
#include "bench_data.h"
#include "storage/csv_file.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace norvane::storage;

namespace {

// The static folder is made on the first call and kept until the process exits, so every path
// handed out lives in it.
QString scratchFile(const char* name) {
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

// Writes the realistic table of `rows` data rows once per format and size.
QString sampleFile(int rows, bool csv) {
    // For 100000 rows as CSV the path ends in sample100000.csv and the grid file is
    // sample100000.dat; only a missing file is generated, so the first benchmark of a size pays
    // for writing it.
    const QString path =
        scratchFile(csv ? "sample" : "sample") + QString::number(rows) + (csv ? ".csv" : ".dat");
    if (!QFile::exists(path)) {
        RecordTable table;
        fillRealisticTable(table, rows);
        if (csv)
            WriteCsvFile(table, path);
        else
            WriteGridFile(table, path);
    }
    return path;
}

void readBenchmark(benchmark::State& state, bool csv) {
    const QString path = sampleFile(int(state.range(0)), csv);
    const qint64 fileSize = QFile(path).size();
    double memoryRatio = 0;
    for (auto _ : state) {
        // The previous pass's table is gone here, while this pass's table is still alive at the
        // second sample, so the difference is what the loaded table keeps.
        const size_t before = heapBytes();
        RecordTable table;
        const IoResult read = csv ? ReadCsvFile(table, path) : ReadGridFile(table, path);
        // Only the last pass's ratio survives the loop; 30 MB of heap over a 10 MB file gives 3.
        memoryRatio = double(heapBytes() - before) / double(fileSize);
        if (!read)
            state.SkipWithError(read.message.toUtf8().constData());
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
    state.counters["file_MB"] = double(fileSize) / 1e6;
    state.counters["memory_per_file_byte"] = memoryRatio;
}

// Files a damaged or foreign table can be: one 130 KB row of 65,000 fields that is not UTF-8
// (arg 0), and a very wide first line over 20,000 short lines (arg 1). Both must cost time and
// memory in proportion to the cells present.
QByteArray awkwardCsv(int kind) {
    QByteArray out;
    if (kind == 0) {
        // 65,000 one-byte fields joined by commas make 129,999 bytes before the line end.
        for (int k = 0; k < 65000; ++k)
            out += k ? ",\xe9" : "\xe9";
        return out + "\r\n";
    }
    // 3,000 commas give a first line of 3,001 empty fields, then 20,000 two-field lines of five
    // bytes each.
    out = QByteArray(3000, ',') + "\r\n";
    for (int k = 0; k < 20000; ++k)
        out += "a,b\r\n";
    return out;
}

// Reads from memory, so no file access is timed; the ok flag is kept only so the read is not
// optimised away.
void BM_ReadAwkwardCsv(benchmark::State& state) {
    const QByteArray file = awkwardCsv(int(state.range(0)));
    double memoryRatio = 0;
    for (auto _ : state) {
        const size_t before = heapBytes();
        RecordTable table;
        benchmark::DoNotOptimize(readCsvBytes(table, file).ok);
        memoryRatio = double(heapBytes() - before) / double(file.size());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.counters["memory_per_file_byte"] = memoryRatio;
}

// The table is filled once before timing; each pass overwrites the same file, and the byte count
// uses its final size.
void writeBenchmark(benchmark::State& state, bool csv) {
    RecordTable table;
    fillRealisticTable(table, int(state.range(0)));
    const QString path = scratchFile(csv ? "out.csv" : "out.dat");
    for (auto _ : state) {
        const IoResult written = csv ? WriteCsvFile(table, path) : WriteGridFile(table, path);
        if (!written)
            state.SkipWithError(written.message.toUtf8().constData());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_ReadGridFile(benchmark::State& state) {
    readBenchmark(state, false);
}
void BM_ReadCsvFile(benchmark::State& state) {
    readBenchmark(state, true);
}
void BM_WriteGridFile(benchmark::State& state) {
    writeBenchmark(state, false);
}
void BM_WriteCsvFile(benchmark::State& state) {
    writeBenchmark(state, true);
}

void BM_SortOnColumn(benchmark::State& state) {
    const QString path = sampleFile(int(state.range(0)), true);
    const int column = int(state.range(1));
    RecordTable table;
    for (auto _ : state) {
        // Rereading untimed puts the rows back in file order, so every timed sort starts from the
        // same unsorted table instead of an already sorted one.
        state.PauseTiming();
        ReadCsvFile(table, path); // back to file order
        state.ResumeTiming();
        table.SortOnColumn(column);
    }
}

// One keystroke that starts narrowing afresh: every row is searched.
void BM_NarrowRowsKeystroke(benchmark::State& state) {
    RecordTable table;
    fillRealisticTable(table, int(state.range(0)));
    const int column = int(state.range(1));
    // Alternating two texts means no call repeats the previous call's text.
    const QString texts[] = {QStringLiteral("s"), QStringLiteral("e")};
    int i = 0;
    for (auto _ : state) {
        table.NarrowRows(texts[i++ % 2], column);
        benchmark::DoNotOptimize(table.visibleRows().size());
    }
}

// The next keystroke narrows only the rows still shown.
void BM_NarrowRowsNextKeystroke(benchmark::State& state) {
    RecordTable table;
    fillRealisticTable(table, int(state.range(0)));
    const int column = int(state.range(1));
    for (auto _ : state) {
        // Untimed, an empty text and then "s" set up the narrowed state, so only the step from "s"
        // to "st" is measured.
        state.PauseTiming();
        table.NarrowRows(QString(), column);
        table.NarrowRows(QStringLiteral("s"), column);
        state.ResumeTiming();
        table.NarrowRows(QStringLiteral("st"), column);
        benchmark::DoNotOptimize(table.visibleRows().size());
    }
}

} // namespace

// The argument is the number of data rows generated.
BENCHMARK(BM_ReadGridFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGridFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCsvFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAwkwardCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsvFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Column 1 is text, 2 numbers, 10 dates.
BENCHMARK(BM_SortOnColumn)
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NarrowRowsKeystroke)
    ->Args({100000, 1})
    ->Args({100000, -1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NarrowRowsNextKeystroke)
    ->Args({100000, 1})
    ->Args({100000, -1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
