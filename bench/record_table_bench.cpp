/*
 * Times appending N two-cell records (N = 1000) to a new 13-column, 2-row record table, building a
 * fresh table each iteration.
 */
#include "storage/record_table.h"

#include <benchmark/benchmark.h>

using norvane::storage::RecordTable;

static void BM_AppendRecord(benchmark::State& state) {
    for (auto _ : state) {
        RecordTable table(13, 2);
        for (int i = 0; i < state.range(0); ++i)
            table.AppendRecord({QString::number(i), QStringLiteral("Title")});
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_AppendRecord)->Arg(1000);

BENCHMARK_MAIN();
