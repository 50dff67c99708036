// The home inventory at 20,000 items: reading its file at start-up, and adding one item (an
// append and a save of the whole file).
#include "collections/inventory/home_inventory.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using norvane::collections::HomeInventory;

namespace {

// The cells depend on n alone, so the same n gives the same item. Category and room cycle through
// their choice lists by n modulo the list size; with 4 categories, n = 10 picks index 2.
QStringList item(int n) {
    const QStringList categories = HomeInventory::choices(HomeInventory::Category);
    const QStringList rooms = HomeInventory::choices(HomeInventory::Location);
    return {
        QStringLiteral("Item %1").arg(n),
        QStringLiteral("Model %1").arg(n % 977),
        QStringLiteral("SN-%1").arg(n * 7919),
        categories[n % categories.size()],
        rooms[n % rooms.size()],
        QStringLiteral("Ann\r\nBob"),
        QStringLiteral("VISA"),
        QStringLiteral("March, 05, 2024"),
        QStringLiteral("Best Buy"),
        QStringLiteral("Good"),
        QString::number(1 + n % 16),
        QStringLiteral("%1.00").arg(n % 5000),
        QStringLiteral("Yes"),
        QStringLiteral("%1.50").arg(n % 4000),
        QStringLiteral("No"),
        QStringLiteral("12 kg"),
        QStringLiteral("12 Months"),
        QStringLiteral("/home/user/.local/share/norvane-organizer/inventory/item%1.jpg").arg(n)};
}

struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath("Home_Inventory.dat");
    // The rows are filled in an inventory built on seed.dat but saved to file, which the
    // benchmarks then load. The save's result is discarded.
    explicit Fixture(int items) {
        HomeInventory seed(dir.filePath("seed.dat"));
        auto& table = seed.table();
        table.beginBulkChange();
        for (int i = 0; i < items; ++i)
            table.AppendRecord(item(i));
        table.endBulkChange();
        (void)seed.saveFile(file);
    }
};

Fixture& fixture() {
    // Built once on first use and shared by both benchmarks.
    static Fixture f(20000);
    return f;
}

} // namespace

static void BM_ReadInventoryAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        // A new inventory each iteration, so every load starts empty.
        HomeInventory inventory(fixture().file);
        const auto r = inventory.loadFile(fixture().file);
        benchmark::DoNotOptimize(r.ok);
        // The counters are overwritten each iteration; the reported value is the last one.
        state.counters["items"] = inventory.recordCount();
        state.counters["file_MB"] = double(QFileInfo(fixture().file).size()) / 1e6;
    }
}
BENCHMARK(BM_ReadInventoryAtStartUp)->Unit(benchmark::kMillisecond);

static void BM_AddItem(benchmark::State& state) {
    HomeInventory inventory(fixture().file);
    (void)inventory.loadFile(fixture().file);
    // Starting at 20000 continues the fixture's item numbering. The inventory grows by one item
    // per iteration, so later adds work on a larger table.
    int n = 20000;
    for (auto _ : state) {
        const auto out = inventory.addRecord(item(n++));
        benchmark::DoNotOptimize(out.row);
    }
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
