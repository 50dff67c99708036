// Listing the installed applications of this machine as the "Software Installed" window does:
// reading every desktop entry of the application folders, and finding each one's Debian
// package in the dpkg database.
#include "tools/desktop/desktop_entry.h"
#include "tools/desktop/installed_applications.h"

#include <benchmark/benchmark.h>

using namespace norvane::tools;

static void BM_ReadDesktopEntries(benchmark::State& state) {
    const QStringList folders = applicationFolders();
    const QString locale = messageLocale();
    for (auto _ : state) {
        const auto apps = listInstalledApplications(folders, locale);
        benchmark::DoNotOptimize(apps.size());
        state.counters["applications"] = double(apps.size());
    }
}
BENCHMARK(BM_ReadDesktopEntries)->Unit(benchmark::kMillisecond);

static void BM_ListWithPackages(benchmark::State& state) {
    const QStringList folders = applicationFolders();
    const QString locale = messageLocale();
    for (auto _ : state) {
        auto apps = listInstalledApplications(folders, locale);
        findDebianPackages(apps);
        benchmark::DoNotOptimize(apps.size());
    }
}
BENCHMARK(BM_ListWithPackages)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
