/*
 * Drives a MovieCollection bound to a file in a temporary folder through add, edit, delete, sort,
 * clear, load, save, search, import and export. After each step it checks the table, the caption
 * cell, the number column and the bytes on disc. Each fixture test starts from a fresh table: a
 * caption row plus one empty row. Helpers build a twelve-field record and read the title and
 * number columns from row 1 down. Every handler returns a RecordOutcome whose confirmation, ok
 * flag, row and pager caption are compared. Wherever the save fails, the tests expect an empty
 * confirmation, and a failed load stops later writes to that path.
 */
#include "collections/movies/movie_collection.h"
#include "storage/file_text.h"
#include "storage/grid_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::collections;
using norvane::storage::RecordOutcome;
using norvane::storage::RecordTable;
using norvane::storage::TableImportOptions;

namespace {

// Gives the twelve values in the order of columns 1 to 12, so the list lines up with
// rowCells(r).mid(1). Only the title and genre vary. The cast holds a CR LF pair so the tests can
// check that a line break inside a field survives a save and a reload.
QStringList movie(const QString& title, const QString& genre = "Action:") {
    return {title,
            "USA",
            "March   2004",
            genre,
            "Dir",
            "Cast A\r\nCast B",
            "PG - PARENTAL GUIDANCE SUGGESTED:",
            "120",
            "Plot",
            "/covers/x.jpg",
            "Studio",
            "http://trailer"};
}

// Row 0 holds captions, so the walk starts at row 1. On a fresh table this yields one empty string
// for the empty row.
QStringList titles(const RecordTable& table) {
    QStringList out;
    for (int r = 1; r < table.rowCount(); ++r)
        out.append(table.cell(MovieCollection::Title, r));
    return out;
}

// Walks the Number column the same way. Tests compare the result with "1" to "n" to prove the
// column is rewritten after every reorder.
QStringList numbers(const RecordTable& table) {
    QStringList out;
    for (int r = 1; r < table.rowCount(); ++r)
        out.append(table.cell(MovieCollection::Number, r));
    return out;
}

// Yields an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are built in declaration order. The temporary folder must exist before movieFile takes a
// path in it, and before the collection is built on that path. Moving dir below either field would
// make them read an unconstructed object.
class MovieCollectionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString movieFile = dir.filePath("Movie.dat");
    // The constructor alone builds the captions and the empty row. Nothing is loaded, and the file
    // does not exist yet.
    MovieCollection movies{movieFile};
};

} // namespace

// A new table has 13 columns, with "#" at column 0 and the title caption at column 1 of row 0.
// Only those two columns have a width. The other eleven are hidden at width 0. The cell arguments
// are column first, then row.
TEST_F(MovieCollectionTest, FreshTableHasCaptionsAndOneEmptyRow) {
    EXPECT_EQ(movies.table().rowCount(), 2);
    EXPECT_EQ(movies.table().columnCount(), 13);
    EXPECT_EQ(movies.table().cell(0, 0), "#");
    EXPECT_EQ(movies.table().cell(1, 0), "Movie Title:");
    EXPECT_EQ(movies.table().columnWidth(0), 37);
    EXPECT_EQ(movies.table().columnWidth(1), 280);
    for (int c = 2; c < 13; ++c)
        EXPECT_EQ(movies.table().columnWidth(c), 0);
}

// An add on a fresh table fills the empty row 1 instead of appending, so the row count stays 2.
// The title caption turns into a running total, and the file is written at once.
TEST_F(MovieCollectionTest, AddToAFreshTableFillsTheEmptyRow) {
    const RecordOutcome out = movies.addMovie(movie("Heat"));
    EXPECT_EQ(out.confirmation, "Confirmation, You have changed your movie info");
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(movies.table().rowCount(), 2);
    // mid(1) drops the number column, which leaves exactly the twelve values passed in.
    EXPECT_EQ(movies.table().rowCells(1).mid(1), movie("Heat"));
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies - 1");
    EXPECT_TRUE(QFile::exists(movieFile));
}

// Five titles go in, two of which differ only in case. This checks that sorting compares character
// codes rather than ignoring case.
TEST_F(MovieCollectionTest, AddAndEditKeepTitleOrderAndNumbers) {
    for (const char* t : {"heat", "Zulu", "Alien", "alien", "Brazil"})
        movies.addMovie(movie(t));
    // Character-code order: capitals before small letters.
    EXPECT_EQ(titles(movies.table()), (QStringList{"Alien", "Brazil", "Zulu", "alien", "heat"}));
    // Numbers follow the sorted position, not the insertion order: "heat" went in first but ends
    // up numbered 5.
    EXPECT_EQ(numbers(movies.table()), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies - 5");

    // Row 2 held "Brazil". Its replacement "Casablanca" sorts back into the same row. out.row
    // reports where the edited record ended after the re-sort, and that row becomes the current
    // one.
    const RecordOutcome out = movies.editMovie(2, movie("Casablanca", "Drama: "));
    EXPECT_EQ(out.confirmation, "Confirmation, You have changed your movie info");
    EXPECT_EQ(titles(movies.table()),
              (QStringList{"Alien", "Casablanca", "Zulu", "alien", "heat"}));
    // The test reads through out.row rather than a fixed 2, because an edit may move the record.
    // The trailing space in the genre is stored as given.
    EXPECT_EQ(movies.table().cell(MovieCollection::Genre, out.row), "Drama: ");
    EXPECT_EQ(movies.table().currentRow(), out.row);
    EXPECT_EQ(numbers(movies.table()), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(MovieCollectionTest, ChangesFromOutsideAreNoticedBeforeTheNextAdd) {
    for (const char* t : {"B", "D", "F"})
        movies.addMovie(movie(t));
    // A replace in the find dialog writes cells directly; the order is then checked again.
    movies.table().setCell(MovieCollection::Title, 1, "Z");
    // Before this add, rows 1 to 3 read Z, D, F, because setCell bypassed the collection. The add
    // re-sorts the whole table with "E" included, which gives D, E, F, Z, and then renumbers the
    // rows 1 to 4.
    movies.addMovie(movie("E"));
    EXPECT_EQ(titles(movies.table()), (QStringList{"D", "E", "F", "Z"}));
    EXPECT_EQ(numbers(movies.table()), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(MovieCollectionTest, EditNeverWritesIntoTheCaptionRow) {
    movies.addMovie(movie("Heat"));
    // Row 0 is the caption row, so the edit is refused. Both "#" and the only movie stay as they
    // were.
    const RecordOutcome out = movies.editMovie(0, movie("Oops"));
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(movies.table().cell(0, 0), "#");
    EXPECT_EQ(titles(movies.table()), QStringList{"Heat"});
}

// Holds one case per command form. The toolbar form writes the running total into the title
// caption and leaves the pager empty. The menu form restores the plain caption and moves the count
// into the pager text.
struct DeleteCase {
    const char* name;
    CommandForm form;
    QString caption;
    QString pager;
};

class MovieDelete : public MovieCollectionTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(MovieDelete, RemovesTheRowAndWritesTheFormsCaptions) {
    for (const char* t : {"C", "A", "B"})
        movies.addMovie(movie(t));
    // "C", "A" and "B" sort to A, B, C, so row 2 is "B". Deleting it leaves A and C, renumbered 1
    // and 2.
    const RecordOutcome out = movies.deleteMovie(2, GetParam().form);
    EXPECT_EQ(out.confirmation, "Confirmation, You have deleted a movie from your collection.");
    EXPECT_EQ(titles(movies.table()), (QStringList{"A", "C"}));
    EXPECT_EQ(numbers(movies.table()), (QStringList{"1", "2"}));
    EXPECT_EQ(movies.table().cell(1, 0), GetParam().caption);
    EXPECT_EQ(out.pagerCaption, GetParam().pager);
}

// The lambda names each instance after its name field, so a failure reads as toolbar or menu
// rather than an index.
INSTANTIATE_TEST_SUITE_P(Forms, MovieDelete,
                         ::testing::Values(DeleteCase{"toolbar", CommandForm::Toolbar,
                                                      "Total Movies - 2", ""},
                                           DeleteCase{"menu", CommandForm::Menu,
                                                      "Movie Title:", "2 - Total Movies Added"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deleting the only movie leaves just the caption row, so the row count is 1, unlike clearAll,
// which keeps an empty row. cell(1, 0) is still in the caption row and shows the zero total.
TEST_F(MovieCollectionTest, DeletingTheLastMovieLeavesTheCaptionRowAndZero) {
    movies.addMovie(movie("Heat"));
    movies.deleteMovie(1, CommandForm::Toolbar);
    EXPECT_EQ(movies.table().rowCount(), 1);
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies - 0");
    // Nothing left to delete: the caption row stays.
    EXPECT_FALSE(movies.deleteMovie(0, CommandForm::Toolbar).ok());
    EXPECT_EQ(movies.table().cell(0, 0), "#");
    // No empty row is left, so this add has to append a row. The list then holds only the new
    // title.
    movies.addMovie(movie("Alien"));
    EXPECT_EQ(titles(movies.table()), QStringList{"Alien"});
}

TEST_F(MovieCollectionTest, SortKeepsOrderAndConfirms) {
    for (const char* t : {"b", "a"})
        movies.addMovie(movie(t));
    // The two adds already left "a" before "b", so this checks the confirmation and that both
    // command forms write their captions as delete does.
    RecordOutcome out = movies.sortList(CommandForm::Toolbar);
    EXPECT_EQ(out.confirmation, "Confirmation, You have sorted your movie collection");
    EXPECT_EQ(titles(movies.table()), (QStringList{"a", "b"}));
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies - 2");
    out = movies.sortList(CommandForm::Menu);
    EXPECT_EQ(movies.table().cell(1, 0), "Movie Title:");
    EXPECT_EQ(out.pagerCaption, "2 - Total Movies Added");
}

// clearAll drops every record, keeps one empty row and saves that state. The caption text is
// compared exactly, spacing included.
TEST_F(MovieCollectionTest, ClearAllLeavesOneEmptyRowAndTheZeroCaption) {
    for (const char* t : {"b", "a", "c"})
        movies.addMovie(movie(t));
    const RecordOutcome out = movies.clearAll();
    EXPECT_EQ(out.confirmation, "Confirmation, You have cleared your movie info");
    EXPECT_EQ(movies.table().rowCount(), 2);
    EXPECT_TRUE(movies.table().isRowEmpty(1));
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies -  0 ");
    // This instance is built on the same path and then loads it. The loaded file replaces the
    // fresh table the constructor made, so the row count of 2 comes from the saved state.
    MovieCollection reread(movieFile);
    ASSERT_TRUE(reread.loadFile(movieFile).ok);
    EXPECT_EQ(reread.table().rowCount(), 2);
}

// This blanks every data row in memory but keeps their count: the caption row plus two gives 3. It
// restores the plain title caption and sets the title width to 264 rather than the fresh 280.
// Nothing is saved, so the file bytes are unchanged.
TEST_F(MovieCollectionTest, ClearAllMovieDataKeepsRowsAndSavesNothing) {
    for (const char* t : {"b", "a"})
        movies.addMovie(movie(t));
    const QByteArray before = fileBytes(movieFile);
    movies.clearAllMovieData();
    EXPECT_EQ(movies.table().rowCount(), 3);
    EXPECT_TRUE(movies.table().isRowEmpty(1));
    EXPECT_TRUE(movies.table().isRowEmpty(2));
    EXPECT_EQ(movies.table().cell(0, 0), "#");
    EXPECT_EQ(movies.table().cell(1, 0), "Movie Title:");
    EXPECT_EQ(movies.table().columnWidth(1), 264);
    EXPECT_EQ(fileBytes(movieFile), before);
    // The next add fills an emptied row instead of growing or overwriting.
    movies.addMovie(movie("Heat"));
    // The row count stays at 3 because the add took one of the blanked rows. Only the title's
    // presence is checked, not its position.
    EXPECT_EQ(movies.table().rowCount(), 3);
    EXPECT_TRUE(titles(movies.table()).contains("Heat"));
}

// At start-up the edit copy is read first and the main file second, and the second read replaces
// the first. Here the edit copy holds "A" and "B", written by another collection.
TEST_F(MovieCollectionTest, StartUpReadsEditCopyThenMovieFile) {
    const QString editFile = dir.filePath("Movie_Edit.dat");
    movies.addMovie(movie("Only in Movie.dat"));
    {
        // The inner scope destroys the other collection before the started one reads the file.
        MovieCollection other(dir.filePath("other.dat"));
        other.addMovie(movie("A"));
        other.addMovie(movie("B"));
        ASSERT_TRUE(other.saveFile(editFile).ok);
    }
    MovieCollection started(movieFile);
    ASSERT_TRUE(started.loadFile(editFile).ok);
    ASSERT_TRUE(started.loadFile(movieFile).ok);
    // Movie.dat sets the size, so the edit copy's extra row is gone.
    EXPECT_EQ(titles(started.table()), QStringList{"Only in Movie.dat"});
    EXPECT_EQ(started.table().cell(1, 0), "Total Movies - 1");
    // The cast value with its CR LF pair comes back intact from the file.
    EXPECT_EQ(started.table().cell(MovieCollection::Cast, 1), "Cast A\r\nCast B");
    // Shutdown writes both files with the same content.
    ASSERT_TRUE(started.saveFile(movieFile).ok);
    ASSERT_TRUE(started.saveFile(editFile).ok);
    // Both saves come from the same table, so the two files must match byte for byte.
    EXPECT_EQ(fileBytes(movieFile), fileBytes(editFile));
}

TEST_F(MovieCollectionTest, AnUnreadableMovieFileIsNeverOverwritten) {
    // These bytes are refused by the reader. After the failed load, writes to that path are
    // blocked: the add fails with no confirmation and the file keeps its bytes. A save to another
    // path still works.
    ASSERT_TRUE(norvane::storage::saveFileAtomically(movieFile, "0,5\r\n").ok);
    const auto read = movies.loadFile(movieFile);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.message.startsWith("File contains no data or corrupt file "));
    const RecordOutcome out = movies.addMovie(movie("Heat"));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.confirmation.isEmpty());
    EXPECT_EQ(fileBytes(movieFile), "0,5\r\n");
    // The edit copy still takes the list.
    EXPECT_TRUE(movies.saveFile(dir.filePath("Movie_Edit.dat")).ok);
}

TEST_F(MovieCollectionTest, SaveFailureSuppressesTheConfirmation) {
    // The folder does not exist, so the save inside addMovie fails. The outcome is not ok and
    // carries no confirmation.
    MovieCollection broken("/nonexistent-folder/Movie.dat");
    const RecordOutcome out = broken.addMovie(movie("Heat"));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.confirmation.isEmpty());
    // The in-memory change stays.
    EXPECT_EQ(titles(broken.table()), QStringList{"Heat"});
}

// After sorting, rows 1 and 2 hold "Alien" and "Aliens". Both match the lower-case query, so the
// match ignores case, and "Heat" in row 3 is hidden. Row 0 stays visible. An empty query lifts the
// narrowing.
TEST_F(MovieCollectionTest, SearchNarrowsOnAnyColumn) {
    for (const char* t : {"Alien", "Heat", "Aliens"})
        movies.addMovie(movie(t));
    movies.table().setCell(MovieCollection::Director, 2, "Ridley");
    movies.search("alien");
    EXPECT_EQ(movies.table().visibleRows(), (QVector<int>{0, 1, 2}));
    movies.search("");
    EXPECT_FALSE(movies.table().isNarrowed());
}

// Each label is followed by two spaces, the value and one space. Entries are joined by CR LF LF,
// and the last has no break. The cover path at index 9 never appears. The format is a separate
// argument, placed after the studio.
TEST(MovieDescription, BuildsTheMemoText) {
    const QStringList values = {"Heat", "USA", "May   1995", "Crime:", "Mann", "Pacino",
                                "R",    "170", "Plot",       "/c.jpg", "WB",   "http://t"};
    EXPECT_EQ(MovieCollection::descriptionText(values, "DVD"),
              "Title:  Heat \r\n\nCountry:  USA \r\n\nReleased:  May   1995 \r\n\nGenre:  Crime: "
              "\r\n\nDirector:  Mann \r\n\nCast:  Pacino \r\n\nRatings:  R \r\n\nDuration:  170 "
              "\r\n\nSynopsis:  Plot \r\n\nStudio:  WB \r\n\nFormat:  DVD \r\n\nTralor:  "
              "http://t");
}

// The lists are compared entry by entry, including trailing colons and spaces. Entry 9 is the
// genre the edit test uses.
TEST(MovieLists, GenresAndRatingsAsShipped) {
    EXPECT_EQ(MovieCollection::genres().size(), 20);
    EXPECT_EQ(MovieCollection::genres().first(), "Action:");
    EXPECT_EQ(MovieCollection::genres().at(9), "Drama: ");
    EXPECT_EQ(MovieCollection::genres().at(3), "Biography");
    EXPECT_EQ(MovieCollection::ratings().size(), 5);
    EXPECT_EQ(MovieCollection::ratings().at(2),
              "PG-13 - PARENTS STRONGLY CAUTIONED: Not 4 kids under 13: ");
}

// With a single break at character 2 and no header row, both lines become records, and the text
// after the break lands in the title column. The import sets "#", the total caption and a title
// width of 264, but writes no file. A menu-form import restores the plain caption.
TEST_F(MovieCollectionTest, ImportFixedWidthSetsCaptionsAndSavesNothing) {
    const QString csv = dir.filePath("list.txt");
    ASSERT_TRUE(norvane::storage::saveFileAtomically(csv, "1 Alien\r\n2 Heat\r\n").ok);
    TableImportOptions options;
    options.fixedWidth = true;
    options.columnBreaks = {2};
    options.firstRowHeaders = false;
    const RecordOutcome out = movies.importList(csv, options, CommandForm::Toolbar);
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(titles(movies.table()), (QStringList{"Alien", "Heat"}));
    EXPECT_EQ(movies.table().cell(0, 0), "#");
    EXPECT_EQ(movies.table().cell(1, 0), "Total Movies - 2");
    EXPECT_EQ(movies.table().columnWidth(1), 264);
    EXPECT_FALSE(QFile::exists(movieFile));
    movies.importList(csv, options, CommandForm::Menu);
    EXPECT_EQ(movies.table().cell(1, 0), "Movie Title:");
}

// The titles include a comma and double quotes, so the CSV quoting must survive the round trip.
// Whole rows are compared, number column included, from row 1 down, which leaves the caption row
// out.
TEST_F(MovieCollectionTest, CsvExportThenImportRoundTrips) {
    for (const char* t : {"Alien", "Heat, the movie", "Say \"hi\""})
        movies.addMovie(movie(t));
    const QString csv = dir.filePath("Movie_List.CSV");
    const RecordOutcome out = movies.exportCsv(csv);
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_EQ(out.confirmation, "You Have Saved Your Movie Information!");
    MovieCollection imported(dir.filePath("x.dat"));
    ASSERT_TRUE(imported.importList(csv, {}, CommandForm::Toolbar).ok());
    for (int r = 1; r < movies.table().rowCount(); ++r)
        EXPECT_EQ(imported.table().rowCells(r), movies.table().rowCells(r));
}

// This checks only the confirmation and that the title appears somewhere in the written page.
TEST_F(MovieCollectionTest, HtmlExportConfirms) {
    movies.addMovie(movie("Alien"));
    const QString page = dir.filePath("Contacts.html");
    const RecordOutcome out = movies.exportHtml(page, {});
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_EQ(out.confirmation, "Confirmation, You have saved your file as HTML");
    EXPECT_TRUE(fileBytes(page).contains("Alien"));
}
