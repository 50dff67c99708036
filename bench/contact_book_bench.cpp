// The contact book at 10,000 contacts: start-up reading, what a row click costs in the core
// (the views' texts and the save that is skipped when nothing changed, and the full save for
// comparison), each search keystroke, and adding a contact.
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using norvane::contacts::ContactBook;

namespace {

// This is the number of data rows only. With the header in row 0 the table holds kContacts + 1
// rows, and BM_RowClick cycles through rows 1..kContacts.
constexpr int kContacts = 10000;

QString pick(QRandomGenerator& rng, std::initializer_list<const char*> words) {
    // rng.bounded(n) yields 0..n-1, so the offset from begin() always lands on one of the given
    // words.
    return QString::fromLatin1(*(words.begin() + rng.bounded(int(words.size()))));
}

QStringList randomContact(QRandomGenerator& rng) {
    // The list holds one cell per field except the first column, which the fixture fills with the
    // row number. set() takes the field's column and stores it at column - 1, so set(1, ...)
    // writes v[0]. Fields never set stay as empty strings.
    QStringList v(norvane::contacts::ContactColumnCount - 1);
    const auto set = [&v](int column, const QString& text) { v[column - 1] = text; };
    // Appending a number from 0..999 makes first names repeat less. The e-mail, display name and
    // web fields derived from it then vary too.
    const QString first = pick(rng, {"Anna", "Bob", "Carla", "David", "Eva", "Frank", "Greta",
                                     "Hugo", "Ines", "Jonas", "Karin", "Lars", "Maria"}) +
                          QString::number(rng.bounded(1000));
    const QString last = pick(rng, {"Smith", "Berg", "Lopez", "Ito", "Novak", "Quinn", "Meyer"});
    set(1, "Mr.");
    set(2, first);
    set(4, last);
    set(6, pick(rng, {"Acme Inc.", "Globex", "Initech", "Umbrella", "Hooli"}));
    set(8, pick(rng, {"Engineer", "Manager", "Designer", "Sales"}));
    set(9, QString::number(rng.bounded(999)) + " Main Street");
    set(12, pick(rng, {"Springfield", "Oslo", "Madrid", "Tokyo", "Leeds"}));
    set(13, "ST");
    set(14, QString::number(10000 + rng.bounded(89999)));
    set(15, pick(rng, {"Norway", "Spain", "Japan", "United Kingdom A-M"}));
    set(16, QString::number(rng.bounded(999)) + " Home Road");
    set(19, "Hometown");
    set(31, "555-" + QString::number(1000 + rng.bounded(8999)));
    set(32, "555-" + QString::number(1000 + rng.bounded(8999)));
    set(38, "555-" + QString::number(1000 + rng.bounded(8999)));
    set(41, "555-" + QString::number(1000 + rng.bounded(8999)));
    set(53, "1980-04-02");
    set(58, first.toLower() + "@example.com");
    set(59, "SMTP");
    set(60, first + " " + last);
    set(78, "Met at the fair.\r\nCall back in spring.");
    set(92, "https://example.com/" + first.toLower());
    set(93, "/home/user/pictures/" + first.toLower() + ".jpg");
    return v;
}

// Members initialize in declaration order: dir first, then file as a path inside it, then book
// built on that file. Reordering them would hand the book a path from a directory not yet made.
struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath("Contacts.dat");
    ContactBook book{file};
    Fixture() {
        QRandomGenerator rng(42);
        auto& t = book.table();
        t.beginBulkChange();
        t.setRowCount(kContacts + 1);
        for (int r = 1; r <= kContacts; ++r) {
            QStringList cells = randomContact(rng);
            cells.prepend(QString::number(r));
            t.setRowCells(r, cells);
        }
        t.endBulkChange();
        // Sorting on the first-name column before the save means the file and the in-memory table
        // both start in that order.
        t.SortOnColumn(norvane::contacts::FirstName);
        // This one save gives BM_StartUpRead a file to read and gives saveIfChanged a state with
        // nothing pending.
        book.saveFile(file);
    }
};

Fixture& fixture() {
    // The fixture is built on first use by whichever benchmark runs first and is shared by all of
    // them. Changes one benchmark leaves in f.book carry into the next.
    static Fixture f;
    return f;
}

void BM_StartUpRead(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // A fresh book each iteration means every load starts from an empty table. Its
        // construction is inside the timed part.
        ContactBook book(f.file);
        benchmark::DoNotOptimize(book.loadFile(f.file));
    }
}
BENCHMARK(BM_StartUpRead)->Unit(benchmark::kMillisecond);

void BM_RowClick(benchmark::State& state) {
    Fixture& f = fixture();
    int row = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.book.rowCells(row));
        benchmark::DoNotOptimize(f.book.summaryText(row));
        benchmark::DoNotOptimize(f.book.headCaption(row));
        benchmark::DoNotOptimize(f.book.saveIfChanged());
        // The row cycles through 1..kContacts; at 10000, 10000 % 10000 + 1 = 1, so it wraps to the
        // first data row and never visits header row 0.
        row = row % kContacts + 1;
    }
}
BENCHMARK(BM_RowClick)->Unit(benchmark::kMicrosecond);

void BM_FullSave(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.book.saveFile(f.file));
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

// The first keystroke filters every row; each further one filters the rows left.
void BM_SearchFirstKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.book.search(QStringLiteral("m"));
        // Clearing the search is untimed, so every timed "m" starts from the full list.
        state.PauseTiming();
        f.book.search(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchFirstKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchNextKeystroke(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.book.search(QString());
        // The untimed part rebuilds the state after typing "m". The timed "ma" then narrows only
        // the rows that "m" left.
        f.book.search(QStringLiteral("m"));
        state.ResumeTiming();
        f.book.search(QStringLiteral("ma"));
    }
    // This clears the search so benchmarks run later on the shared fixture see every row.
    f.book.search(QString());
}
BENCHMARK(BM_SearchNextKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchBackspace(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.book.search(QString());
        f.book.search(QStringLiteral("m"));
        f.book.search(QStringLiteral("ma"));
        state.ResumeTiming();
        // This is a backspace from "ma" to "m", timed from the narrowed state.
        f.book.search(QStringLiteral("m"));
    }
    f.book.search(QString());
}
BENCHMARK(BM_SearchBackspace)->Unit(benchmark::kMillisecond);

void BM_AddContact(benchmark::State& state) {
    QRandomGenerator rng(7);
    Fixture& f = fixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.book.addContact(randomContact(rng)));
        state.PauseTiming();
        // The row the add left current is deleted untimed, so the table holds kContacts rows again
        // before the next add.
        f.book.deleteRows(f.book.table().currentRow(), f.book.table().currentRow());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddContact)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
