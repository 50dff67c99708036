// The book, game, music and recipe collections as one table of cases: each is a record
// collection described by its fields and rules, so the same handlers are checked over each.
#include "collections/books/book_collection.h"
#include "collections/games/game_collection.h"
#include "collections/music/music_collection.h"
#include "collections/recipes/recipe_collection.h"
#include "storage/comma_text.h"
#include "storage/file_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::collections;
using norvane::storage::RecordOutcome;
using norvane::storage::RecordTable;

namespace {

// Yields an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds one entry per collection type: its factory and file name, the expected captions and
// widths, and which columns hold the title and the memo. It also says whether adds keep title
// order, gives the three expected confirmations (empty where none is shown), and supplies bytes
// the reader refuses.
struct ShelfCase {
    const char* name;
    std::function<std::unique_ptr<RecordCollection>(const QString&)> make;
    const char* fileName;
    QStringList freshCaptions; // row 0 of a new table
    // Columns past the end of this list are expected at width 0, because QVector::value returns a
    // default int beyond its size.
    QVector<int> widths;       // every column's width after a change
    int titleColumn;
    int memoColumn; // kept as comma text
    bool sorted;
    QString added, edited, deleted;
    QByteArray unreadable; // bytes the reader refuses
};

// Wraps a collection type as the factory a ShelfCase stores. Tests call it again on the same path
// to stand for a restart.
template <typename C> auto maker() {
    return [](const QString& file) { return std::make_unique<C>(file); };
}

class ShelfTest : public ::testing::TestWithParam<ShelfCase> {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(GetParam().fileName);
    // Built after file, since members are initialised in declaration order.
    std::unique_ptr<RecordCollection> shelf = GetParam().make(file);

    RecordTable& table() { return shelf->table(); }
    // Counts the leading columns the collection fills itself. Record values start there, so a
    // value's index is its column minus this count.
    int fixed() const { return shelf->description().fixedColumns; }
    // A record whose every field names its column, with this title.
    QStringList record(const QString& title) const {
        QStringList values;
        for (int c = fixed(); c < shelf->description().columnCount; ++c)
            values.append(c == GetParam().titleColumn ? title : QStringLiteral("v%1").arg(c));
        return values;
    }
    // Reads one column from row 1 down, skipping the captions.
    QStringList column(int c) {
        QStringList cells;
        for (int r = 1; r < table().rowCount(); ++r)
            cells.append(table().cell(c, r));
        return cells;
    }
};

} // namespace

TEST_P(ShelfTest, AFreshTableHasItsCaptionsWidthsAndOneEmptyRow) {
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(table().rowCells(0), GetParam().freshCaptions);
    for (int c = 0; c < table().columnCount(); ++c)
        EXPECT_EQ(table().columnWidth(c), GetParam().widths.value(c)) << "column " << c;
}

// "Zeta" goes in before "Alpha". Sorted cases expect Alpha first, and the others keep insertion
// order. The number column is checked only where the rules say numbered.
TEST_P(ShelfTest, AddFillsAFreshRowThenKeepsItsOrderNumbersAndFile) {
    const RecordOutcome first = shelf->addRecord(record("Zeta"));
    EXPECT_TRUE(first.ok());
    EXPECT_EQ(first.confirmation, GetParam().added);
    EXPECT_EQ(table().rowCount(), 2);
    shelf->addRecord(record("Alpha"));
    const QStringList order =
        GetParam().sorted ? QStringList{"Alpha", "Zeta"} : QStringList{"Zeta", "Alpha"};
    EXPECT_EQ(column(GetParam().titleColumn), order);
    if (shelf->rules().numbered) {
        EXPECT_EQ(column(0), (QStringList{"1", "2"}));
        EXPECT_EQ(table().cell(0, 0), "#");
    }
    for (int c = 0; c < table().columnCount(); ++c)
        EXPECT_EQ(table().columnWidth(c), GetParam().widths.value(c)) << "column " << c;
    // Saved at once: a new start reads both records back.
    auto again = GetParam().make(file);
    ASSERT_TRUE(again->loadFile(file).ok);
    EXPECT_EQ(again->table().rowCells(1), table().rowCells(1));
    EXPECT_EQ(again->table().rowCells(2), table().rowCells(2));
}

TEST_P(ShelfTest, AMemoOfSeveralLinesComesBackLineForLineAfterARestart) {
    const QStringList lines = {"Two eggs, beaten", "  a pinch of salt ", "\"quoted\" line", ""};
    QStringList values = record("Omelette");
    // Subtracting fixed() turns the table column into an index within values. The lines include
    // padding spaces, embedded quotes and an empty last line, and all must come back through
    // commaTextSplit.
    values[GetParam().memoColumn - fixed()] = norvane::storage::commaTextJoin(lines);
    ASSERT_TRUE(shelf->addRecord(values).ok());
    auto again = GetParam().make(file);
    ASSERT_TRUE(again->loadFile(file).ok);
    EXPECT_EQ(norvane::storage::commaTextSplit(again->table().cell(GetParam().memoColumn, 1)),
              lines);
}

TEST_P(ShelfTest, EditWritesTheCurrentRecordAndDeleteAsksNothing) {
    shelf->addRecord(record("Alpha"));
    shelf->addRecord(record("Beta"));
    // indexOf gives the position within the data rows, and adding 1 skips the caption row. This
    // holds whether or not the shelf sorts.
    const int beta = column(GetParam().titleColumn).indexOf("Beta") + 1;
    const RecordOutcome edited = shelf->editRecord(beta, record("Gamma"));
    EXPECT_EQ(edited.confirmation, GetParam().edited);
    EXPECT_TRUE(column(GetParam().titleColumn).contains("Gamma"));
    // The test uses edited.row because a sorted shelf may have moved the record.
    const RecordOutcome deleted = shelf->deleteRecord(edited.row, CommandForm::Toolbar);
    EXPECT_TRUE(deleted.ok());
    EXPECT_EQ(deleted.confirmation, GetParam().deleted);
    EXPECT_EQ(column(GetParam().titleColumn), QStringList{"Alpha"});
    // "Gamma" is gone from the file, which shows the delete was saved at once.
    EXPECT_FALSE(fileBytes(file).contains("Gamma"));
    // The caption row is never a record.
    EXPECT_FALSE(shelf->deleteRecord(0, CommandForm::Toolbar).ok());
    EXPECT_EQ(table().rowCount(), 2);
}

TEST_P(ShelfTest, ClearingTheRowsKeepsTheirCountAndTheFile) {
    shelf->addRecord(record("Alpha"));
    shelf->addRecord(record("Beta"));
    const QByteArray saved = fileBytes(file);
    // This clears through the table, not the collection, so rows are blanked in memory, their
    // count stays 3 and nothing is saved.
    table().ClearDataRows();
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_EQ(column(GetParam().titleColumn), (QStringList{"", ""}));
    EXPECT_EQ(fileBytes(file), saved);
}

TEST_P(ShelfTest, AnUnreadableFileIsNeverOverwritten) {
    // After the refused load, the add fails with no confirmation and the file keeps the bytes it
    // had.
    ASSERT_TRUE(norvane::storage::saveFileAtomically(file, GetParam().unreadable).ok);
    EXPECT_FALSE(shelf->loadFile(file).ok);
    const RecordOutcome out = shelf->addRecord(record("Alpha"));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.confirmation.isEmpty());
    EXPECT_EQ(fileBytes(file), GetParam().unreadable);
}

// Only the book shelf keeps title order. No shelf shows a confirmation for a delete. The games
// shelf has eight empty captions, and the music shelf's unreadable file is an empty one.
const ShelfCase kShelves[] = {
    {"books",
     maker<BookCollection>(),
     "Book.dat",
     // clang-format off
     {"#", "Book Title:", "Author:", "Subject:", "Publisher:", "Released Date:", "Pages:", "Cost:",
      "Binding:", "Synopsis:", "Book Cover:", ""},
     // clang-format on
     {37, 364},
     BookCollection::Title,
     BookCollection::Synopsis,
     true,
     "Confirmation, You have added a new book to your collection.",
     "Confirmation, You have changed your Book info",
     "",
     "0,5\r\n"},
    {"games",
     maker<GameCollection>(),
     "Game.dat",
     QStringList(8, QString()),
     {150, 0, 0, 0, 0, 0, 150, 150},
     GameCollection::Title,
     GameCollection::Description,
     false,
     "",
     "",
     "",
     "0,5\r\n"},
    {"music",
     maker<MusicCollection>(),
     "Music_Collection.csv",
     // clang-format off
     {"Artist", "Title", "Ratings", "Format", "Released", "Genre", "Label", "Cover", "", "", "",
      "", ""},
     // clang-format on
     {104, 104, 104, 104, 104, 104, 104},
     MusicCollection::Title,
     MusicCollection::Notes,
     false,
     "",
     "",
     "",
     ""},
    {"recipes",
     maker<RecipeCollection>(),
     "Food.dat",
     {"#", "Food Title", "Image", "Recipes"},
     {50, 300},
     RecipeCollection::Title,
     RecipeCollection::RecipeText,
     false,
     "Confirmation, You have added your Food info",
     "Confirmation, You have changed your Food info",
     "",
     "0,5\r\n"},
};

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Collections, ShelfTest, ::testing::ValuesIn(kShelves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookCollection, EditAndDeleteWriteTheTitleCaptionAStoredCaptionLoadsAsItIs) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Book.dat");
    // The stored title caption is custom text and loads unchanged. After an add and an edit, the
    // caption is reset to "Book Title:".
    ASSERT_TRUE(norvane::storage::saveFileAtomically(file, "12,2\r\n0,0,#\r\n1,0,My Books\r\n").ok);
    BookCollection books(file);
    ASSERT_TRUE(books.loadFile(file).ok);
    EXPECT_EQ(books.table().cell(1, 0), "My Books");
    books.addRecord({"Emma"});
    books.editRecord(1, {"Emma", "Austen"});
    EXPECT_EQ(books.table().cell(1, 0), "Book Title:");
}

// The "&" is encoded inside the query value, so decoding returns the whole title. The cover search
// adds " Book Cover" to the title and carries tbm=isch, and the store search sends the title
// alone.
TEST(BookCollection, WebSearchesAskForTheTitle) {
    // An "&" in a title stays part of the searched text.
    const QUrl cover = BookCollection::coverSearch("Emma & Co");
    EXPECT_EQ(cover.host(), "www.google.com");
    EXPECT_EQ(QUrlQuery(cover).queryItemValue("tbm"), "isch");
    EXPECT_EQ(QUrlQuery(cover).queryItemValue("q", QUrl::FullyDecoded), "Emma & Co Book Cover");
    const QUrl store = BookCollection::storeSearch("Emma & Co");
    EXPECT_EQ(store.host(), "www.barnesandnoble.com");
    EXPECT_EQ(QUrlQuery(store).queryItemValue("Ntt", QUrl::FullyDecoded), "Emma & Co");
}
