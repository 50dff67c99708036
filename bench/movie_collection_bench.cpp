// The movie list at 50,000 movies: adding a movie (sorted insert, renumber, save), the same add
// done the plain way (append, full sort) for comparison, start-up reading, a row load and a
// search keystroke.
#include "collections/movies/movie_collection.h"
#include "storage/grid_file.h"
#include "storage/record_rows.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using norvane::collections::MovieCollection;

namespace {

QString randomTitle(QRandomGenerator& rng) {
    static const char* words[] = {"The",   "Last",   "Night",  "of",   "Red",
                                  "River", "Empire", "Star",   "Lost", "City",
                                  "Dark",  "Moon",   "Return", "King", "Secret"};
    QString t;
    const int n = 2 + int(rng.bounded(4));
    for (int i = 0; i < n; ++i) {
        if (i)
            t += QLatin1Char(' ');
        t += QLatin1String(words[rng.bounded(int(std::size(words)))]);
    }
    return t + QLatin1Char(' ') + QString::number(rng.bounded(100000));
}

QStringList randomMovie(QRandomGenerator& rng) {
    return {randomTitle(rng),
            "USA",
            "March   2004",
            "Action:",
            "Some Director",
            "Actor One\r\nActor Two\r\nActor Three",
            "PG - PARENTAL GUIDANCE SUGGESTED:",
            "120 min",
            "A synopsis of a few sentences that tells what the movie is about, long enough to be "
            "realistic for a collection entry.",
            "/home/user/covers/cover.jpg",
            "Studio",
            "http://www.imdb.com/title/tt0000000/"};
}

// A sorted, numbered 50,000-movie file built once.
struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath("Movie.dat");
    Fixture(int movies) {
        MovieCollection seed(dir.filePath("seed.dat"));
        QRandomGenerator rng(42);
        auto& table = seed.table();
        table.beginBulkChange();
        for (int i = 0; i < movies; ++i)
            table.AppendRecord(randomMovie(rng));
        table.SortOnColumn(MovieCollection::Title);
        norvane::storage::renumberRows(table);
        table.endBulkChange();
        (void)seed.saveFile(file);
    }
};

Fixture& fixture() {
    static Fixture f(50000);
    return f;
}

} // namespace

static void BM_AddMovie(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    QRandomGenerator rng(7);
    for (auto _ : state) {
        const auto out = movies.addMovie(randomMovie(rng));
        benchmark::DoNotOptimize(out.row);
    }
    state.counters["movies"] = movies.movieCount();
}
BENCHMARK(BM_AddMovie)->Unit(benchmark::kMillisecond)->Iterations(20);

// The add without the save, to show where the time goes: the list's order is known, so the
// record goes straight to its place and only the rows below it are renumbered.
static void BM_AddMovieInMemory(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    QRandomGenerator rng(7);
    for (auto _ : state) {
        auto& table = movies.table();
        table.beginBulkChange();
        const int row =
            norvane::storage::appendSorted(table, randomMovie(rng), MovieCollection::Title, true);
        norvane::storage::renumberRows(table, row);
        table.endBulkChange();
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_AddMovieInMemory)->Unit(benchmark::kMillisecond)->Iterations(20);

// The plain way: append at the bottom and sort the whole list again.
static void BM_AddMovieFullSort(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    QRandomGenerator rng(7);
    for (auto _ : state) {
        auto& table = movies.table();
        table.beginBulkChange();
        table.AppendRecord(randomMovie(rng));
        table.SortOnColumn(MovieCollection::Title);
        norvane::storage::renumberRows(table);
        table.endBulkChange();
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_AddMovieFullSort)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_StartUpRead(benchmark::State& state) {
    for (auto _ : state) {
        MovieCollection movies(fixture().file);
        (void)movies.loadFile(fixture().file);
        benchmark::DoNotOptimize(movies.movieCount());
    }
}
BENCHMARK(BM_StartUpRead)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_RowLoad(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    int row = 1;
    for (auto _ : state) {
        const QStringList cells = movies.table().rowCells(row);
        benchmark::DoNotOptimize(MovieCollection::descriptionText(cells.mid(1), "DVD"));
        row = row % 50000 + 1;
    }
}
BENCHMARK(BM_RowLoad)->Unit(benchmark::kMicrosecond);

// Typing "river" one key at a time into the search box, from an un-narrowed list.
static void BM_SearchKeystrokes(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    const QString word = QStringLiteral("river");
    for (auto _ : state) {
        for (int i = 1; i <= word.size(); ++i)
            movies.search(word.left(i));
        benchmark::DoNotOptimize(movies.table().visibleRows().size());
        movies.search({});
    }
    state.counters["keys"] = word.size();
}
BENCHMARK(BM_SearchKeystrokes)->Unit(benchmark::kMillisecond)->Iterations(10);

// Building the grid file text of the whole list, which every save does.
static void BM_SaveMovieFileBytes(benchmark::State& state) {
    MovieCollection movies(fixture().file);
    (void)movies.loadFile(fixture().file);
    for (auto _ : state)
        benchmark::DoNotOptimize(norvane::storage::gridFileBytes(movies.table()).size());
}
BENCHMARK(BM_SaveMovieFileBytes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
