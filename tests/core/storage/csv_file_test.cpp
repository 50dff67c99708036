/*
 * Tests the CSV reader and writer against RecordTable: the exact bytes written, delimiter
 * detection, reading into a table that already holds text, the choice of encoding, reading a big
 * file in parts, and the limits that make a file refused. Reads go through ReadCsvFile on a path,
 * or through readCsvBytes and readCsvBytesInParts on bytes in memory. tableCells flattens a table
 * row by row so that whole tables can be compared. ScratchFolder gives each test its own folder,
 * and its write returns the path it wrote.
 */
#include "storage/csv_file.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>
#include <memory>

using namespace norvane::storage;

// Only fields holding a comma or a quote, or nothing at all, are quoted, with inner quotes
// doubled, so the header row stays bare. Every row ends in CR LF, the last one included.
TEST(CsvFile, WritesTheQuoteRules) {
    ScratchFolder dir;
    RecordTable table(3, 2);
    table.setRowCells(0, {"Name", "Note", "Size"});
    table.setRowCells(1, {"Smith, John", "", "5\" disk"});
    ASSERT_TRUE(WriteCsvFile(table, dir.path("t.csv")));
    EXPECT_EQ(dir.read("t.csv"),
              QByteArray("Name,Note,Size\r\n\"Smith, John\",\"\",\"5\"\" disk\"\r\n"));

    // Read into an empty table, the file alone sets the size: 3 columns and 2 rows.
    RecordTable back;
    ASSERT_TRUE(ReadCsvFile(back, dir.path("t.csv")));
    EXPECT_EQ(back.columnCount(), 3);
    EXPECT_EQ(back.rowCount(), 2);
    EXPECT_EQ(back.rowCells(1), QStringList({"Smith, John", "", "5\" disk"}));
}

// A CR LF inside a cell is written as one vertical tab (0x0B) inside quotes, so each row stays on
// one line of the file. The reader turns the tab back into CR LF.
TEST(CsvFile, LineBreakInCellBecomesVtInsideQuotes) {
    ScratchFolder dir;
    RecordTable table(2, 2);
    table.setRowCells(0, {"A", "B"});
    table.setRowCells(1, {"first\r\nsecond", "x"});
    ASSERT_TRUE(WriteCsvFile(table, dir.path("t.csv")));
    EXPECT_EQ(dir.read("t.csv"), QByteArray("A,B\r\n\"first\x0bsecond\",x\r\n"));
    RecordTable back;
    ASSERT_TRUE(ReadCsvFile(back, dir.path("t.csv")));
    EXPECT_EQ(back.cell(0, 1), "first\r\nsecond");
}

// An empty file has its own message. A path that does not exist gives a message that contains the
// path.
TEST(CsvFile, Errors) {
    ScratchFolder dir;
    RecordTable table;
    const IoResult empty = ReadCsvFile(table, dir.write("e.csv", ""));
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.message, "File is empty");
    const IoResult missing = ReadCsvFile(table, dir.path("Car/Car5.csv"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(dir.path("Car/Car5.csv")));
}

struct DetectCase {
    const char* name;
    QString line1, line2;
    QChar expected;
};

class CsvDelimiter : public testing::TestWithParam<DetectCase> {};

// Expects a null QChar when no character qualifies, as in the NoCandidate case.
TEST_P(CsvDelimiter, Detects) {
    EXPECT_EQ(detectCsvDelimiter(GetParam().line1, GetParam().line2), GetParam().expected);
}

// Counts are taken outside quotes. A character with the same nonzero count on both lines wins, the
// highest such count first: in "a|b|c,d" the | counts 2 on both lines and the comma only 1. Ties
// go to the earlier candidate, with the comma before the semicolon. In QuotedCommasDoNotCount the
// comma and the dash both count 1 on each line, so the comma wins; if the quoted comma counted,
// the comma would be unequal and the dash would win. An odd run of one character counts once and
// an even run not at all, so "a;;b" is settled only by a later plain count.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDelimiter,
    testing::Values(DetectCase{"OneLineSemicolons", "a;b;c", "", QChar(';')},
                    DetectCase{"EqualCountsWin", "a;b,c;d", "e;f;g", QChar(';')},
                    DetectCase{"EarlierCandidateWinsTie", "a,b;c", "d,e;f", QChar(',')},
                    DetectCase{"HigherEqualCountWins", "a|b|c,d", "e|f|g,h", QChar('|')},
                    DetectCase{"EvenRunCountsNothing", "a--b,c", "d,e", QChar(',')},
                    DetectCase{"OddRunCountsOnce", "a---b", "c-d", QChar('-')},
                    DetectCase{"RunEndingLineCountsOnce", "a;b;;", "c;d;", QChar(';')},
                    DetectCase{"SecondPassPlainCounts", "a;;b", "c;;d", QChar(';')},
                    DetectCase{"ThirdPassHighestInEither", "a#b#c", "d#e", QChar('#')},
                    DetectCase{"TabDelimited", "a\tb", "c\td", QChar('\t')},
                    DetectCase{"NoCandidate", "hello", "world", QChar()},
                    DetectCase{"QuotedCommasDoNotCount", "\"Smith, John\",1-2", "Bob,3-4",
                               QChar(',')},
                    DetectCase{"UnbalancedQuotesCountPlainly", "5\" disk;x", "a;b", QChar(';')}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading into a table that already has text: cells the file does not name keep theirs.
struct CsvReadCase {
    const char* name;
    QByteArray file;
    // The size the table must have after the read. cells lists every cell row by row.
    int columns, rows;
    QStringList cells;
};

class CsvRead : public testing::TestWithParam<CsvReadCase> {};

// The file sets the row count exactly, so 3 rows can shrink to 1 or 2. The column count only
// grows: a file with no delimiter still leaves 3 columns.
TEST_P(CsvRead, GivesTheTable) {
    const CsvReadCase& c = GetParam();
    ScratchFolder dir;
    // Each cell starts as o followed by its column and row, e.g. o21 for column 2 of row 1, so a
    // cell that was kept shows where it came from.
    RecordTable table(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            table.setCell(col, r, QStringLiteral("o%1%2").arg(col).arg(r));
    // The encoding is chosen for the whole file. In MalformedLateReadsWholeFileAs1252, the valid
    // UTF-8 pair C3 A9 on line one reads as two Windows-1252 characters because a lone E9 comes
    // later. Overlong forms and encoded surrogates count as not UTF-8, and a byte order mark is
    // dropped only when it opens the file.
    ASSERT_TRUE(ReadCsvFile(table, dir.write("t.csv", c.file)));
    EXPECT_EQ(table.columnCount(), c.columns);
    EXPECT_EQ(table.rowCount(), c.rows);
    EXPECT_EQ(tableCells(table), c.cells);
}

// Fields a line does not name keep their old text: "d,e" leaves o21, and so does an empty field
// after a trailing comma, while a quoted empty field clears the cell. An unclosed quote reads its
// field as empty and the rest of the line still splits. Rows past the old table start empty, as
// "d" then "", "". After "a,b,c", the blank line is row 1, naming nothing, and the final CR LF
// adds no third row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    testing::Values(
        CsvReadCase{"SemicolonLine", "a;b;c", 3, 1, {"a", "b", "c"}},
        CsvReadCase{"ColumnCountGrows",
                    "a,b,c,d\r\ne,f,g,h\r\n",
                    4,
                    2,
                    {"a", "b", "c", "d", "e", "f", "g", "h"}},
        CsvReadCase{"ShortLineKeepsCellsToTheRight",
                    "a,b,c\r\nd,e\r\n",
                    3,
                    2,
                    {"a", "b", "c", "d", "e", "o21"}},
        CsvReadCase{
            "EmptyLastFieldKeepsCell", "a,b,c\r\nd,e,\r\n", 3, 2, {"a", "b", "c", "d", "e", "o21"}},
        CsvReadCase{
            "QuotedEmptyClearsCell", "a,b,c\r\nd,e,\"\"\r\n", 3, 2, {"a", "b", "c", "d", "e", ""}},
        CsvReadCase{
            "UnclosedQuoteReadsEmpty", "a,b,c\r\n\"d,e,f\r\n", 3, 2, {"a", "b", "c", "", "e", "f"}},
        CsvReadCase{"TextAfterClosingQuoteDropped",
                    "a,b,c\r\n\"d\"xx,e,f\r\n",
                    3,
                    2,
                    {"a", "b", "c", "d", "e", "f"}},
        CsvReadCase{"DoubledQuotesInPlainField",
                    "a,b,c\r\nsay \"\"hi\"\",e,f\r\n",
                    3,
                    2,
                    {"a", "b", "c", "say \"hi\"", "e", "f"}},
        CsvReadCase{"NoDelimiterOneCellPerLine",
                    "alpha\r\nbeta\r\n",
                    3,
                    2,
                    {"alpha", "o10", "o20", "beta", "o11", "o21"}},
        CsvReadCase{"MoreRowsThanBefore",
                    "a\r\nb\r\nc\r\nd\r\n",
                    3,
                    4,
                    {"a", "o10", "o20", "b", "o11", "o21", "c", "o12", "o22", "d", "", ""}},
        CsvReadCase{"FinalLineBreakMakesNoRow",
                    "a,b,c\r\n\r\n",
                    3,
                    2,
                    {"a", "b", "c", "o01", "o11", "o21"}},
        CsvReadCase{"LfLineEnds", "a,b,c\nd,e,f\n", 3, 2, {"a", "b", "c", "d", "e", "f"}},
        // The text after the last delimiter is the last field, without the quotes at its ends.
        CsvReadCase{"LastFieldOpeningQuoteDropped", "a,b,\"c", 3, 1, {"a", "b", "c"}},
        CsvReadCase{"LastFieldClosingQuoteDropped", "a,b,c\"", 3, 1, {"a", "b", "c"}},
        CsvReadCase{"LastFieldDoubledQuotes", "a,b,\"c\"\"d\"", 3, 1, {"a", "b", "c\"d"}},
        CsvReadCase{"QuotedFieldThenMore", "\"a,1\"x,b,c", 3, 1, {"a,1", "b", "c"}},
        // Encodings: UTF-8 when the whole file is well-formed UTF-8, else Windows-1252.
        CsvReadCase{
            "Utf8Text", "Caf\xc3\xa9,\xf0\x9f\x98\x80,c", 3, 1, {"Caf\u00e9", "\U0001F600", "c"}},
        CsvReadCase{"Windows1252Text", "Caf\xe9,\x80,c", 3, 1, {"Caf\u00e9", "\u20ac", "c"}},
        CsvReadCase{"MalformedLateReadsWholeFileAs1252",
                    "\xc3\xa9,b,c\r\nd,e,\xe9\r\n",
                    3,
                    2,
                    {"\u00c3\u00a9", "b", "c", "d", "e", "\u00e9"}},
        CsvReadCase{"OverlongFormIsNotUtf8", "\xc0\xaf,b,c", 3, 1, {"\u00c0\u00af", "b", "c"}},
        CsvReadCase{
            "SurrogateIsNotUtf8", "\xed\xa0\x80,b,c", 3, 1, {"\u00ed\u00a0\u20ac", "b", "c"}},
        CsvReadCase{"ByteOrderMarkOpeningFileDropped",
                    "\xef\xbb\xbf"
                    "a,b,c\r\nd,e,f",
                    3,
                    2,
                    {"a", "b", "c", "d", "e", "f"}},
        CsvReadCase{"ByteOrderMarkLaterIsText",
                    "a,b,c\r\n\xef\xbb\xbf"
                    "d,e,f",
                    3,
                    2,
                    {"a", "b", "c", QStringLiteral("\ufeffd"), "e", "f"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every cell text comes back from a file we wrote, whatever the first two lines hold.
class CsvRoundTrip : public testing::TestWithParam<std::pair<const char*, QStringList>> {};

TEST_P(CsvRoundTrip, TableComesBack) {
    const QStringList& cells = GetParam().second;
    // Each list has an even length and fills two rows, so six cells make 3 columns.
    const int columns = cells.size() / 2;
    ScratchFolder dir;
    RecordTable table(columns, 2);
    // i % columns is the column and i / columns is the row, so row 0 fills first, in the same
    // order that tableCells returns.
    for (int i = 0; i < cells.size(); ++i)
        table.setCell(i % columns, i / columns, cells[i]);
    ASSERT_TRUE(WriteCsvFile(table, dir.path("t.csv")));
    RecordTable back;
    ASSERT_TRUE(ReadCsvFile(back, dir.path("t.csv")));
    EXPECT_EQ(back.columnCount(), columns);
    EXPECT_EQ(back.rowCount(), 2);
    EXPECT_EQ(tableCells(back), cells);
}

// The one-column cases hold a dash or semicolon that delimiter detection could choose, yet they
// must still come back as one column. The last case needs a cell that opens with U+FEFF to
// survive, even though the reader drops a mark that opens the file.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvRoundTrip,
    testing::Values(
        std::pair{"Quotes", QStringList{"\"quoted\"", "a\"b", "x", "\"\"", "", "y"}},
        std::pair{"LoneLf", QStringList{"A", "B", "one\ntwo", "z"}},
        std::pair{"LoneCr", QStringList{"A", "B", "one\rtwo", "z"}},
        std::pair{"MixedBreaks", QStringList{"A", "B", "a\r\nb\nc\rd\n\r\ne", "z,\n"}},
        std::pair{"DashesInOneColumn", QStringList{"Quick Notes", "call Bob - 5pm"}},
        std::pair{"SameDashesBothLines", QStringList{"A-B-C", "D-E-F", "1-2-3", "4-5-6"}},
        std::pair{"QuotedCommaAndDash", QStringList{"Smith, John", "1-2", "Bob", "3-4"}},
        std::pair{"SemicolonsInOneColumn", QStringList{"a;b", "c;d"}},
        std::pair{"UnicodeAndSpaces",
                  QStringList{" lead", "trail ", QString::fromUtf8("Ærø"), "ü"}},
        std::pair{"FirstCellOpensWithByteOrderMark",
                  QStringList{QString(QChar(0xFEFF)) + "a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.first); });

// The table starts 2 by 2 with one fixed column, and the CSV grows it to 3 by 3. It is then
// written as a grid file and read into a second table set up the same way, which must hold the
// same cells.
TEST(CsvFile, ImportedTableSurvivesGridFileRoundTrip) {
    ScratchFolder dir;
    RecordTable table(2, 2);
    table.setFixedColumns(1);
    table.setCell(0, 0, "#");
    ASSERT_TRUE(ReadCsvFile(
        table, dir.write("in.csv", "#,Title,Year\r\n1,Alien,1979\r\n2,\"Heat, The\",1995\r\n")));
    ASSERT_TRUE(WriteGridFile(table, dir.path("t.dat")));
    RecordTable next(2, 2);
    next.setFixedColumns(1);
    ASSERT_TRUE(ReadGridFile(next, dir.path("t.dat")));
    EXPECT_EQ(next.columnCount(), 3);
    EXPECT_EQ(next.rowCount(), 3);
    EXPECT_EQ(tableCells(next), tableCells(table));
    // The quoted comma is still inside one cell after both formats.
    EXPECT_EQ(next.cell(1, 2), "Heat, The");
}

// Loaded rows share large blocks of text with each other. Edits, sorting, a second load into the
// same table and a clear must never show one row's text in another or lose a cell: a table of
// many rows, one of them far longer than a block, goes through all of them and is compared with
// what it should hold after each step.
TEST(CsvFile, LoadedTextSurvivesEditsSortsAndReloads) {
    ScratchFolder dir;
    const int rows = 3000;
    // Row 1500 holds this 200000-character cell.
    const QString longCell(200000, QLatin1Char('x'));
    RecordTable source(3, rows + 1);
    for (int r = 0; r <= rows; ++r) {
        // Column 0 counts down from 3000 to 0, so a sort on it moves the rows. source goes through
        // every step as well and serves as the expected table.
        source.setCell(0, r, QString::number(rows - r));
        source.setCell(1, r, r == 1500 ? longCell : QStringLiteral("name %1 \u00e9").arg(r));
        // Every seventh row, starting with row 0, has an empty note.
        source.setCell(2, r, r % 7 ? QStringLiteral("note %1").arg(r) : QString());
    }
    ASSERT_TRUE(WriteCsvFile(source, dir.path("big.csv")));

    RecordTable table;
    ASSERT_TRUE(ReadCsvFile(table, dir.path("big.csv")));
    ASSERT_EQ(tableCells(table), tableCells(source));

    table.setCell(1, 10, QStringLiteral("edited"));
    source.setCell(1, 10, QStringLiteral("edited"));
    // Dropping column 2 must not lose or mix the text in the columns kept.
    table.setColumnCount(2);
    source.setColumnCount(2);
    EXPECT_EQ(tableCells(table), tableCells(source));

    table.SortOnColumn(0);
    source.SortOnColumn(0);
    EXPECT_EQ(tableCells(table), tableCells(source));

    ASSERT_TRUE(WriteCsvFile(source, dir.path("again.csv")));
    ASSERT_TRUE(ReadCsvFile(table, dir.path("again.csv"))); // rows already hold text
    EXPECT_EQ(tableCells(table), tableCells(source));

    table.ClearDataRows();
    ASSERT_TRUE(ReadCsvFile(table, dir.path("big.csv"))); // empty rows again, then new text
    // A table read fresh from the same file is what the cleared and reloaded table must equal.
    RecordTable fresh;
    ASSERT_TRUE(ReadCsvFile(fresh, dir.path("big.csv")));
    EXPECT_EQ(tableCells(table), tableCells(fresh));
    EXPECT_EQ(table.cell(1, 1500), longCell);
}

// Big files are cut after a CR LF into parts read at once. Whatever the cuts meet (quoted line
// breaks, a NUL, text that is not UTF-8, rows wider than the table, a table that already holds
// text), the table must be the one a single reader gives.
struct CsvPartsCase {
    const char* name;
    QByteArray file;
};

class CsvParts : public testing::TestWithParam<CsvPartsCase> {};

// Repeats line count times, with each '#' replaced by the index. For example, "#,b\r\n" with 2
// gives "0,b\r\n1,b\r\n". Each line must carry its own line end.
QByteArray repeatedLines(const char* line, int count) {
    QByteArray out;
    for (int k = 0; k < count; ++k)
        out += QByteArray(line).replace("#", QByteArray::number(k));
    return out;
}

// Every read starts from the same 3 by 5 grid of old text. The one-part read is the reference that
// the 2, 3, 4 and 7 part reads must match in columns and cells.
TEST_P(CsvParts, GiveTheTableOneReaderGives) {
    const QByteArray& file = GetParam().file;
    const auto prefilled = [] {
        auto table = std::make_unique<RecordTable>(3, 5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                table->setCell(c, r, QStringLiteral("old%1%2").arg(c).arg(r));
        return table;
    };
    auto whole = prefilled();
    ASSERT_TRUE(readCsvBytesInParts(*whole, file, 1));
    for (int parts : {2, 3, 4, 7}) {
        auto cut = prefilled();
        ASSERT_TRUE(readCsvBytesInParts(*cut, file, parts)) << parts;
        EXPECT_EQ(cut->columnCount(), whole->columnCount()) << parts;
        EXPECT_EQ(tableCells(*cut), tableCells(*whole)) << parts;
    }
}

// Each case puts something in the way of the cuts. In NotUtf8Late, one E9 byte follows 300 UTF-8
// lines, so a part read alone could pick UTF-8 while the whole file is Windows-1252. In
// WiderRowsLate, only the last lines widen the table. NulPaddingLate ends in 3000 NUL bytes and is
// read because no text follows them.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParts,
    testing::Values(
        CsvPartsCase{"PlainRows", repeatedLines("#,name #,\"note, #\"\r\n", 400)},
        CsvPartsCase{"QuotedLoneBreaks", repeatedLines("#,\"first\nsecond #\",\"a\rb\"\r\n", 300)},
        CsvPartsCase{"UnclosedQuotes", repeatedLines("#,\"open\nstill #,x\r\n", 300)},
        CsvPartsCase{"BareLineFeeds", repeatedLines("#,b #,c\n", 500)},
        CsvPartsCase{"NulPaddingLate", repeatedLines("#,b,c\r\n", 300) + QByteArray(3000, '\0')},
        CsvPartsCase{"NotUtf8Late", repeatedLines("#,caf\xc3\xa9,c\r\n", 300) + "x,caf\xe9,c\r\n" +
                                        repeatedLines("#,b,c\r\n", 50)},
        CsvPartsCase{"WiderRowsLate",
                     repeatedLines("#,b,c\r\n", 300) + repeatedLines("#,b,c,d,e,f\r\n", 10)},
        CsvPartsCase{"ByteOrderMarkAndFewLines", "\xef\xbb\xbf"
                                                 "a,b\r\nc,d\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files the reader cannot account for in full, or that no table could hold, are refused with a
// message naming the file, so the caller keeps them aside instead of saving a shortened table.
struct CsvUnreadableCase {
    const char* name;
    QByteArray file;
    // Text that the refusal message must contain.
    const char* reason;
};

class CsvUnreadable : public testing::TestWithParam<CsvUnreadableCase> {};

// Joins count copies of text with commas. With the empty default, fields(3) is ",,", which is
// three empty fields. A count of 0 or 1 gives text once.
QByteArray fields(int count, const QByteArray& text = {}) {
    QByteArray out = text;
    for (int k = 1; k < count; ++k)
        out += ',' + text;
    return out;
}

// Each file must be refused whether read in one part or in three, and ReadCsvFile on the path must
// refuse it as well.
TEST_P(CsvUnreadable, IsRefusedNamingTheFile) {
    ScratchFolder dir;
    RecordTable table;
    const QString path = dir.write("Budget.csv", GetParam().file);
    for (int parts : {1, 3}) {
        // The bytes come from the file and the path goes beside them, since the message must start
        // with the quoted path.
        const IoResult read = readCsvBytesInParts(table, dir.read("Budget.csv"), parts, path);
        ASSERT_FALSE(read.ok) << parts;
        EXPECT_TRUE(read.message.startsWith("Cannot read file \"" + path + "\""))
            << read.message.toStdString();
        EXPECT_TRUE(read.message.contains(GetParam().reason)) << read.message.toStdString();
    }
    EXPECT_FALSE(ReadCsvFile(table, path).ok);
}

// fields(16385) is one column past 16384. WideFirstLineOverManyRows has 9000 columns and 8000
// one-field lines, so 8001 rows; it is refused for the two together, though each count alone is
// under the other limits here. TooManyRows is 1048577 line feeds. CellTooLong puts (16 << 20) + 1
// = 16777217 bytes in column 1 of row 1, counted from zero. The 9 in TextAfterNulPadding keeps the
// bytes after the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvUnreadable,
    testing::Values(CsvUnreadableCase{"TextAfterNul",
                                      repeatedLines("#,b,c\r\n", 200) + QByteArray(512, '\0') +
                                          repeatedLines("#,b,c\r\n", 200),
                                      "after a NUL byte"},
                    CsvUnreadableCase{"TextAfterNulPadding", QByteArray("a,b\r\n\0\0\0x", 9),
                                      "after a NUL byte"},
                    CsvUnreadableCase{"TooManyColumns", fields(16385) + "\r\na,b\r\n",
                                      "more than 16384 columns"},
                    CsvUnreadableCase{"WideFirstLineOverManyRows",
                                      fields(9000, "x") + "\r\n" + repeatedLines("#\r\n", 8000),
                                      "9000 columns of 8001 rows"},
                    CsvUnreadableCase{"TooManyRows", QByteArray(1048577, '\n'), "1048577 rows"},
                    CsvUnreadableCase{"CellTooLong",
                                      "a,b\r\nx," + QByteArray((16 << 20) + 1, 'y') + "\r\n",
                                      "column 1 of row 1 is longer than 16 MB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Exactly 16384 columns are read, and the next line still starts at column 0 of row 1.
TEST(CsvFile, WidestRowThatATableHoldsIsRead) {
    RecordTable table;
    ASSERT_TRUE(readCsvBytes(table, fields(16384, "x") + "\r\nnext\r\n"));
    EXPECT_EQ(table.columnCount(), 16384);
    EXPECT_EQ(table.cell(16383, 0), "x");
    EXPECT_EQ(table.cell(0, 1), "next");
}

// A file that is not UTF-8 is read as Windows-1252, also into rows that held text before: the
// fields named replace theirs, the cells right of a line's last field stay.
TEST(CsvFile, WideWindowsRowsReplaceOnlyTheCellsTheyName) {
    RecordTable table(3, 2);
    table.setRowCells(0, {"Caption", "B", "C"});
    table.setRowCells(1, {"old", "old", "kept"});
    // 3000 fields of "caf" plus byte E9, which is not valid UTF-8, so E9 reads as é and EF as ï.
    const QByteArray wide = fields(3000, "caf\xe9");
    ASSERT_TRUE(readCsvBytes(table, wide + "\r\nna\xefve,x\r\n"));
    // Row 1 names two fields, so its column 2 keeps "kept" while the table grows to 3000 columns.
    EXPECT_EQ(table.columnCount(), 3000);
    EXPECT_EQ(table.cell(0, 0), QString::fromUtf8("café"));
    EXPECT_EQ(table.cell(2999, 0), QString::fromUtf8("café"));
    EXPECT_EQ(table.rowCells(1).mid(0, 3), QStringList({QString::fromUtf8("naïve"), "x", "kept"}));
}
