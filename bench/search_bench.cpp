// One keystroke of the search over a large data folder: 10,000 contacts, 50,000 movies, 20,000
// appointments and 10,000 diary notes held as record tables, as the pages hold them, and the
// records handed over as lists: 20,000 mail headers, 5,000 contact cards, 2,000 to-do items.
#include "search/record_list_search.h"
#include "search/record_table_search.h"
#include "search/search_engine.h"
#include "storage/record_table.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace norvane;

namespace {

const QStringList kWords = {"winter",  "harbour", "orange",  "meeting", "garden", "dentist",
                            "lantern", "river",   "station", "violin",  "copper", "meadow"};

// Each word is a pool word plus a number 0..999, such as "river42", joined by spaces. The typed
// query "meadow42" can therefore match cells.
QString words(QRandomGenerator& random, int count) {
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked << kWords[random.bounded(kWords.size())] + QString::number(random.bounded(1000));
    return picked.join(QLatin1Char(' '));
}

// Row 0 is the fixed row, and the loop leaves it empty. Column 0 gets two words, like a title, and
// every other column gets six.
std::unique_ptr<storage::RecordTable> makeTable(int rows, int columns, quint32 seed) {
    QRandomGenerator random(seed);
    auto table = std::make_unique<storage::RecordTable>(columns, rows + 1);
    table->setFixedRows(1);
    for (int row = 1; row <= rows; ++row)
        for (int column = 0; column < columns; ++column)
            table->setCell(column, row, words(random, column == 0 ? 2 : 6));
    return table;
}

struct Folder {
    Folder() {
        const struct {
            const char* page;
            int rows;
            int columns;
        } modules[] = {{"Contacts", 10000, 8},
                       {"Movie_Manager", 50000, 8},
                       {"Calendar", 20000, 3},
                       {"Diary", 10000, 2}};
        // The seed goes up for every table and every list (1 to 7), so no two sources share data.
        quint32 seed = 1;
        for (const auto& module : modules) {
            // The search keeps a reference to *tables.back(). The unique_ptr keeps each table at
            // one address while the vector grows.
            tables.push_back(makeTable(module.rows, module.columns, seed++));
            QVector<int> body;
            // The body columns are 1..columns-1, and column 0 serves as the title.
            for (int c = 1; c < module.columns; ++c)
                body << c;
            engine.add(std::make_shared<search::RecordTableSearch>(
                           *tables.back(),
                           search::RecordTableSearch::Description{
                               module.page, module.page, {0}, body, {}}),
                       {});
        }
        const struct {
            const char* page;
            int records;
            int bodyTexts;
        } lists[] = {
            {"POPMail_Tab", 20000, 1}, {"Contact_Card", 5000, 8}, {"ToDoList_Main", 2000, 3}};
        for (const auto& list : lists) {
            QVector<search::RecordListSearch::Record> records;
            QRandomGenerator random(seed++);
            for (int i = 0; i < list.records; ++i) {
                QStringList body;
                for (int b = 0; b < list.bodyTexts; ++b)
                    body << words(random, 4);
                records.append({words(random, 3), body, i, {}});
            }
            auto source =
                std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
                    list.page, list.page, [records] { return records; }});
            listSources.push_back(source);
            engine.add(source, {});
        }
        engine.search(QStringLiteral("warm-up")); // the first search folds every record once
    }
    // These members are destroyed in reverse order, so engine goes before tables and listSources,
    // whose objects its sources refer to.
    std::vector<std::shared_ptr<search::RecordListSearch>> listSources;
    std::vector<std::unique_ptr<storage::RecordTable>> tables;
    search::SearchEngine engine;
};

Folder& folder() {
    static Folder made;
    return made;
}

// Typing "meadow42" one key at a time: each prefix is one keystroke's search.
void BM_SearchKeystroke(benchmark::State& state) {
    Folder& f = folder();
    const QString typed = QStringLiteral("meadow42");
    int length = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.engine.search(typed.left(length)));
        // The length cycles 1..8: at 8, 8 % 8 + 1 = 1, so the next pass starts over at "m".
        length = length % typed.size() + 1;
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

// The first search after the records changed folds them all again.
void BM_SearchAfterChange(benchmark::State& state) {
    Folder& f = folder();
    for (auto _ : state) {
        // tables[1] is the 50,000-row movie table. Writing one cell counts as a change even though
        // the value is the same each time.
        f.tables[1]->setCell(1, 1, QStringLiteral("changed"));
        benchmark::DoNotOptimize(f.engine.search(QStringLiteral("violin7")));
    }
}
BENCHMARK(BM_SearchAfterChange)->Unit(benchmark::kMillisecond);

// New mail listed: the headers are collected and folded again at the next keystroke.
void BM_SearchAfterMailListed(benchmark::State& state) {
    Folder& f = folder();
    for (auto _ : state) {
        // listSources[0] is the 20,000 mail headers.
        f.listSources[0]->invalidate();
        benchmark::DoNotOptimize(f.engine.search(QStringLiteral("violin7")));
    }
}
BENCHMARK(BM_SearchAfterMailListed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
