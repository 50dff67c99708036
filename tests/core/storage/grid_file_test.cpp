/*
 * Tests the grid file reader and writer against RecordTable. WriteGridFile emits a columns,rows
 * header, then a cw line per column width, then a column,row,text line for each non-empty cell,
 * and ReadGridFile parses that back into a table. Most tests write raw bytes through ScratchFolder
 * and read them into a table that already holds text. They then compare tableCells, which lists
 * the cells row by row. Failures come back as an IoResult whose message the tests match, and the
 * refusal cases check that the table is left exactly as it was.
 */
#include "storage/grid_file.h"
#include "storage/record_table.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

using namespace norvane::storage;

TEST(GridFile, WritesOnlyNonEmptyCellsAndReadsBackTheSize) {
    ScratchFolder dir;
    RecordTable table(2, 3);
    table.setCell(0, 0, "A");
    table.setCell(1, 0, "B");
    ASSERT_TRUE(WriteGridFile(table, dir.path("t.dat")));
    // The header 2,3 is columns then rows. Each of the two columns gets a cw line with width 64.
    // Only the two filled cells of row 0 follow, as column,row,text lines; the four empty cells
    // are not written at all.
    EXPECT_EQ(dir.read("t.dat"), QByteArray("2,3\r\ncw 0,64\r\ncw 1,64\r\n0,0,A\r\n1,0,B\r\n"));

    RecordTable back;
    ASSERT_TRUE(ReadGridFile(back, dir.path("t.dat")));
    EXPECT_EQ(back.columnCount(), 2);
    EXPECT_EQ(back.rowCount(), 3);
    // Row 0 holds A and B. Rows 1 and 2 come back empty because the file named no cells there, yet
    // the header still restores three rows.
    EXPECT_EQ(tableCells(back), QStringList({"A", "B", "", "", "", ""}));
}

TEST(GridFile, ZeroCountIsCorruptAndEmptyFirstLineKeepsTheSize) {
    ScratchFolder dir;
    RecordTable table(4, 6);
    // A header with zero columns fails the whole read, even though a well-formed cell line follows
    // it.
    const QString zero = dir.write("zero.dat", "0,5\r\n0,0,x\r\n");
    const IoResult failed = ReadGridFile(table, zero);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, "File contains no data or corrupt file " + zero);

    // An empty first line gives no size, so the table stays 4 by 6. The cw and cell lines after it
    // still apply: column 1 gets width 80 and cell (2,3) its text.
    const QString empty = dir.write("empty.dat", "\r\ncw 1,80\r\n2,3,kept size\r\n");
    ASSERT_TRUE(ReadGridFile(table, empty));
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(table.columnWidth(1), 80);
    EXPECT_EQ(table.cell(2, 3), "kept size");
}

TEST(GridFile, FileOfZerosIsCorruptNotEmpty) {
    ScratchFolder dir;
    RecordTable table(2, 2);
    // 64 NUL bytes hold no header. They are reported with the same corrupt message as a zero
    // count, rather than being read as an empty table.
    const QString zeros = dir.write("zeros.dat", QByteArray(64, '\0'));
    const IoResult failed = ReadGridFile(table, zeros);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, "File contains no data or corrupt file " + zeros);
}

// Files the reader cannot account for in full (text after a NUL: a zeroed block in the middle)
// or whose first line declares a size no table has are refused naming the file, and the table is
// left as it was, so the caller keeps the file aside instead of saving a shortened table over it.
struct GridUnreadableCase {
    const char* name;
    QByteArray file;
    // Text the refusal message must contain, either the cause or the file's own numbers.
    const char* reason;
};

class GridUnreadable : public testing::TestWithParam<GridUnreadableCase> {};

TEST_P(GridUnreadable, IsRefusedAndTheTableKept) {
    ScratchFolder dir;
    // Cell (1,1) holds old, so any partial read that cleared or resized the table would show in
    // the final comparison.
    RecordTable table(2, 2);
    table.setCell(1, 1, "old");
    const QString path = dir.write("Mail.dat", GetParam().file);
    const IoResult failed = ReadGridFile(table, path);
    EXPECT_FALSE(failed.ok);
    // The message opens with the quoted path and must also contain the case's reason; both are
    // printed on failure.
    EXPECT_TRUE(failed.message.startsWith("Cannot read file \"" + path + "\""))
        << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains(GetParam().reason)) << failed.message.toStdString();
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.rowCount(), 2);
    // Row 0 is empty and old sits last, at column 1 row 1, exactly as set before the read.
    EXPECT_EQ(tableCells(table), QStringList({"", "", "", "old"}));
}

// Text after a 512-byte NUL block is refused, unlike trailing NUL padding, which GridRead accepts.
// The huge header is refused from its numbers alone, however little follows. In TooManyCells the
// 16384 columns are the maximum named by the case before, so the message names both counts
// together. The lambda turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridUnreadable,
    testing::Values(
        GridUnreadableCase{"ZeroedBlockInTheMiddle",
                           QByteArray("2,3\r\n0,1,x\r\n") + QByteArray(512, '\0') + "0,2,y\r\n",
                           "after a NUL byte"},
        GridUnreadableCase{"HugeHeaderInATinyFile", "65535,16777216\r\n0,0,x\r\n",
                           "65535 columns; a table holds at most 16384"},
        GridUnreadableCase{"TooManyRows", "1,1048577\r\n", "1048577 rows"},
        GridUnreadableCase{"TooManyCells", "16384,4097\r\n", "16384 columns of 4097 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridFile, MissingFileNamesPathAndReason) {
    ScratchFolder dir;
    RecordTable table;
    // The Games folder does not exist in the scratch folder, so opening fails, and the message
    // carries the path and the system's reason.
    const IoResult failed = ReadGridFile(table, dir.path("Games/Game.dat"));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(dir.path("Games/Game.dat")));
    EXPECT_TRUE(failed.message.contains("No such file", Qt::CaseInsensitive))
        << failed.message.toStdString();
}

TEST(GridFile, WriteIntoMissingFolderFailsNamingThePath) {
    ScratchFolder dir;
    RecordTable table;
    // The nowhere folder is never created, so the writer cannot create the file and reports this
    // with the path.
    const IoResult failed = WriteGridFile(table, dir.path("nowhere/t.dat"));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.startsWith("Cannot create file")) << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains(dir.path("nowhere/t.dat")));
}

// Reading a file into a table that already holds text: what the file does not name stays.
struct GridReadCase {
    const char* name;
    QByteArray file;
    // Passed to setMultiLine before the read. It decides whether a tab-backspace break in a cell
    // becomes CR LF or ends the text there.
    bool multiLine;
    int columns, rows;
    QStringList cells; // row by row after the read
};

class GridRead : public testing::TestWithParam<GridReadCase> {};

TEST_P(GridRead, GivesTheTable) {
    const GridReadCase& c = GetParam();
    ScratchFolder dir;
    // Starting at 2 by 2 with text in row 0 and in cell (1,1) lets each case show what the file
    // overwrote, cleared or left alone.
    RecordTable table(2, 2);
    table.setMultiLine(c.multiLine);
    table.setCell(0, 0, "Caption");
    table.setCell(1, 1, "old");
    ASSERT_TRUE(ReadGridFile(table, dir.write("t.dat", c.file)));
    EXPECT_EQ(table.columnCount(), c.columns);
    EXPECT_EQ(table.rowCount(), c.rows);
    EXPECT_EQ(tableCells(table), c.cells);
}

// In the file, a tab followed by a backspace stands for CR LF inside a cell. In
// CellOutsideTableSkipped the header grows the table to 5 by 2. The far line names column 7 and
// the low line names row 9, so both are dropped, while edge lands at column 4 row 1, index 9, and
// old moves to index 6. Only the first two commas split a line, and signed or spaced numbers
// parse, though column -1 is skipped. Non-UTF-8 bytes read as Windows-1252, and unparsable lines
// are skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridRead,
    testing::Values(
        GridReadCase{"CrLfCellInMultiLineTable",
                     "2,2\r\n0,1,first\t\bsecond\r\n",
                     true,
                     2,
                     2,
                     {"Caption", "", "first\r\nsecond", "old"}},
        GridReadCase{"CrLfCellCutInSingleLineTable",
                     "2,2\r\n0,1,first\t\bsecond\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", "first", "old"}},
        GridReadCase{"CellOutsideTableSkipped",
                     "5,2\r\n7,1,far\r\n4,1,edge\r\n1,9,low\r\n",
                     false,
                     5,
                     2,
                     {"Caption", "", "", "", "", "", "old", "", "", "edge"}},
        GridReadCase{"CommasInTextKept",
                     "2,2\r\n0,1,a,b,,c\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", "a,b,,c", "old"}},
        GridReadCase{
            "CellsNotNamedKeepText", "2,2\r\ncw 0,10\r\n", false, 2, 2, {"Caption", "", "", "old"}},
        GridReadCase{"LoneLfAndCrLineEndsOfOldFiles",
                     "2,2\n0,1,x\r1,0,y\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "y", "x", "old"}},
        GridReadCase{"NulPaddingEndsTheText",
                     QByteArray("2,2\r\n0,1,x\r\n", 12) + QByteArray(600, '\0'),
                     false,
                     2,
                     2,
                     {"Caption", "", "x", "old"}},
        GridReadCase{"TabWithoutBsStaysText",
                     "2,2\r\n0,1,a\tb\r\n",
                     true,
                     2,
                     2,
                     {"Caption", "", "a\tb", "old"}},
        GridReadCase{"Windows1252Text",
                     "2,2\r\n0,1,Caf\xe9 cr\xe8me\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", QString::fromUtf8("Café crème"), "old"}},
        GridReadCase{"GarbageLinesSkipped",
                     "2,2\r\nhello\r\nx,1,no\r\ncw x,5\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", "", "old"}},
        GridReadCase{"Utf8TextAndLeadingZeros",
                     "2,2\r\n01,0,Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\r\n0,001,x\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "Caf\u00e9 \u20ac \U0001F600", "x", "old"}},
        GridReadCase{"SignedAndSpacedNumbersReadAsBefore",
                     "2,2\r\n+1,0,a\r\n 0,1,b\r\n-1,1,c\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "a", "b", "old"}},
        GridReadCase{"RowPastTableSkipped",
                     "2,2\r\n1,2,far\r\n1,99999999,farther\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", "", "old"}},
        GridReadCase{"NamedEmptyCellCleared",
                     "2,2\r\n1,1,\r\n0,1,\r\n",
                     false,
                     2,
                     2,
                     {"Caption", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a cell holds comes back from the file as it was saved.
class GridRoundTrip : public testing::TestWithParam<std::pair<const char*, QString>> {};

TEST_P(GridRoundTrip, CellComesBack) {
    ScratchFolder dir;
    // Filling the next cell of the same row with after checks that nothing encoded in (1,1) spills
    // into the following cell line.
    RecordTable table(3, 2);
    table.setMultiLine(true);
    table.setCell(1, 1, GetParam().second);
    table.setCell(2, 1, "after");
    ASSERT_TRUE(WriteGridFile(table, dir.path("t.dat")));
    RecordTable back;
    // The reading table must be multi-line too, or a cell with CR LF would come back cut at the
    // break.
    back.setMultiLine(true);
    ASSERT_TRUE(ReadGridFile(back, dir.path("t.dat")));
    EXPECT_EQ(back.cell(1, 1), GetParam().second);
    EXPECT_EQ(back.cell(2, 1), "after");
}

// The cases cover each line ending alone and in sequence, tab and backspace on their own, a NUL, a
// control character at the start, percent signs and non-Latin text. Each must survive the write
// and the read unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, GridRoundTrip,
                         testing::Values(std::pair{"Plain", QString("Movie, The (1999)")},
                                         std::pair{"CrLf", QString("first\r\nsecond\r\n")},
                                         std::pair{"LoneLf", QString("one\ntwo")},
                                         std::pair{"LoneCr", QString("one\rtwo")},
                                         std::pair{"TabAndCrLf", QString("a\tb\r\nc")},
                                         std::pair{"BsAlone", QString("a\bb")},
                                         std::pair{"Nul", QString("a") + QChar(0) + "b"},
                                         std::pair{"StxAtStart", QString(QChar(2)) + "x%41"},
                                         std::pair{"PercentWithBreak", QString("100%\rdone")},
                                         std::pair{"Unicode",
                                                   QString::fromUtf8("Ærøskøbing – 東京")}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(GridFile, CrLfCellIsWrittenAsTheWindowsProgramWritesIt) {
    ScratchFolder dir;
    RecordTable table(1, 2);
    table.setCell(0, 1, "first\r\nsecond");
    ASSERT_TRUE(WriteGridFile(table, dir.path("m.dat")));
    // The CR LF inside the cell is stored as a tab then a backspace, the same pair the reader
    // turns back into a line break.
    EXPECT_TRUE(dir.read("m.dat").endsWith("0,1,first\t\bsecond\r\n"));
}
