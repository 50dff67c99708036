// The book and music collections at 50,000 records each: start-up reading, a row load, an add
// (books: sorted insert, renumber, save; music: append and save as CSV) and a search keystroke,
// to set beside the movie list's figures in movie_collection_bench.
#include "collections/books/book_collection.h"
#include "collections/music/music_collection.h"
#include "storage/comma_text.h"
#include "storage/record_rows.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using norvane::collections::BookCollection;
using norvane::collections::MusicCollection;
using norvane::collections::RecordCollection;

namespace {

constexpr int kRecords = 50000;

QString randomTitle(QRandomGenerator& rng) {
    static const char* words[] = {"The",   "Last",   "Night", "of",   "Red",  "River", "Empire",
                                  "Star",  "Lost",   "City",  "Dark", "Moon", "Song",  "King",
                                  "Blues", "Secret", "Road",  "Blue", "Time", "Love"};
    QString t;
    const int n = 2 + int(rng.bounded(4));
    for (int i = 0; i < n; ++i)
        t += (i ? QStringLiteral(" ") : QString()) +
             QLatin1String(words[rng.bounded(int(std::size(words)))]);
    return t + QLatin1Char(' ') + QString::number(rng.bounded(100000));
}

QString randomMemo() {
    return norvane::storage::commaTextJoin(
        {"A few lines about this one, long enough to be realistic.", "A second line",
         "And a third, with a comma"});
}

QStringList randomBook(QRandomGenerator& rng) {
    return {randomTitle(rng), "An Author",
            "Fiction",        "A Publisher",
            "March 2004",     "320",
            "$12.99",         "Paperback",
            randomMemo(),     "/home/user/covers/book.jpg",
            "Notes\r\nmore"};
}

QStringList randomAlbum(QRandomGenerator& rng) {
    return {"An Artist", randomTitle(rng), "5",        "CD",
            "1999",      "Jazz",           "Label",    "/home/user/music/cover.jpg",
            "/p/1.jpg",  "/p/2.jpg",       "/p/3.jpg", "/p/4.jpg",
            randomMemo()};
}

// One collection kind: how to make it, a record of it, and whether it is kept sorted.
struct Shelf {
    const char* fileName;
    std::function<std::unique_ptr<RecordCollection>(const QString&)> make;
    std::function<QStringList(QRandomGenerator&)> record;
};

const Shelf& shelf(int kind) {
    static const Shelf shelves[] = {
        {"Book.dat", [](const QString& f) { return std::make_unique<BookCollection>(f); },
         randomBook},
        {"Music_Collection.csv",
         [](const QString& f) { return std::make_unique<MusicCollection>(f); }, randomAlbum},
    };
    return shelves[kind];
}

// A 50,000-record file of each kind, built once.
struct Fixture {
    QTemporaryDir dir;
    QString files[2];
    Fixture() {
        for (int kind = 0; kind < 2; ++kind) {
            files[kind] = dir.filePath(QLatin1String(shelf(kind).fileName));
            auto seed = shelf(kind).make(dir.filePath(QStringLiteral("seed%1").arg(kind)));
            QRandomGenerator rng(42);
            auto& table = seed->table();
            table.beginBulkChange();
            for (int i = 0; i < kRecords; ++i)
                table.AppendRecord(shelf(kind).record(rng));
            if (seed->rules().sortColumn >= 0)
                table.SortOnColumn(seed->rules().sortColumn);
            if (seed->rules().numbered)
                norvane::storage::renumberRows(table);
            table.endBulkChange();
            (void)seed->saveFile(files[kind]);
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::unique_ptr<RecordCollection> loaded(int kind) {
    const QString& file = fixture().files[kind];
    auto c = shelf(kind).make(file);
    (void)c->loadFile(file);
    return c;
}

void kinds(benchmark::internal::Benchmark* b) {
    b->ArgName("shelf")->Arg(0)->Arg(1); // 0: books, 1: music
}

} // namespace

static void BM_StartUpRead(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded(int(state.range(0)))->recordCount());
}
BENCHMARK(BM_StartUpRead)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a row click reads: the row's cells and its memo's lines.
static void BM_RowLoad(benchmark::State& state) {
    auto c = loaded(int(state.range(0)));
    const int memo =
        state.range(0) == 0 ? int(BookCollection::Synopsis) : int(MusicCollection::Notes);
    int row = 1;
    for (auto _ : state) {
        const QStringList cells = c->table().rowCells(row);
        benchmark::DoNotOptimize(norvane::storage::commaTextSplit(cells.value(memo)));
        row = row % kRecords + 1;
    }
}
BENCHMARK(BM_RowLoad)->Apply(kinds)->Unit(benchmark::kMicrosecond);

// The whole add as the page runs it, save included.
static void BM_Add(benchmark::State& state) {
    const int kind = int(state.range(0));
    auto c = loaded(kind);
    QRandomGenerator rng(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(c->addRecord(shelf(kind).record(rng)).row);
}
BENCHMARK(BM_Add)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(20);

// Typing "river" one key at a time into the search box, from an un-narrowed list.
static void BM_SearchKeystrokes(benchmark::State& state) {
    auto c = loaded(int(state.range(0)));
    const QString word = QStringLiteral("river");
    for (auto _ : state) {
        for (int i = 1; i <= word.size(); ++i)
            c->search(word.left(i));
        benchmark::DoNotOptimize(c->table().visibleRows().size());
        c->search({});
    }
    state.counters["keys"] = double(word.size());
}
BENCHMARK(BM_SearchKeystrokes)->Apply(kinds)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
