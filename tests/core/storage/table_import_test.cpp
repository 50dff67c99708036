/*
 * Tests importing a text file into a RecordTable that already holds a caption row and three data
 * rows. Each parameterized case writes its bytes to a temporary file, imports them with its
 * options and compares every resulting row, with cells joined by '|', against the expected list.
 * Other tests check that a failed import leaves the table untouched and that previewLines returns
 * only the requested number of leading lines.
 */
#include "storage/file_text.h"
#include "storage/record_table.h"
#include "storage/table_import.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::storage;

namespace {

// Always writes to "in.csv" inside the given directory, so each test needs its own QTemporaryDir.
// EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions work only in
// functions returning void.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("in.csv");
    EXPECT_TRUE(norvane::storage::saveFileAtomically(path, bytes).ok);
    return path;
}

// Builds 3 columns by 4 rows: fixed row 0 holds the captions "#|Title|Note", and rows 1 to 3 hold
// data. The cases without headers expect those captions to survive the import.
void makeTable(RecordTable& table) {
    table.setSize(3, 4);
    table.setFixedRows(1);
    table.setFixedColumns(1);
    table.setRowCells(0, {"#", "Title", "Note"});
    table.setRowCells(1, {"1", "Old", "old note"});
    table.setRowCells(2, {"2", "Older", "older note"});
    table.setRowCells(3, {"3", "Oldest", "oldest note"});
}

} // namespace

struct ImportCase {
    const char* name;
    QByteArray file;
    TableImportOptions options;
    QStringList rows; // each row's cells joined with "|"
};

class ImportTable : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportTable, ReplacesEveryRow) {
    QTemporaryDir dir;
    RecordTable table;
    makeTable(table);
    const ImportCase& c = GetParam();
    const auto result = importTableFile(table, writeFile(dir, c.file), c.options);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    QStringList rows;
    // Reads back every row the table holds after the import, so any old row left behind shows up
    // as an extra entry and fails the comparison.
    for (int r = 0; r < table.rowCount(); ++r)
        rows.append(table.rowCells(r).join('|'));
    EXPECT_EQ(rows, c.rows);
}

// With default options the file's first line replaces the captions, and the table shrinks from 4
// rows to 2. In the fixed-width case, split points 3 and 13 cut "1  Alien     x" into "1  ",
// "Alien     " and "x", and the expected rows show those cells trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, ImportTable,
                         ::testing::Values(ImportCase{"headers_from_file",
                                                      "#,Movie,Memo\r\n1,Alien,\r\n",
                                                      {},
                                                      {"#|Movie|Memo", "1|Alien|"}},
                                           ImportCase{"captions_kept_without_headers",
                                                      "1;Alien;x\r\n2;Heat;y\r\n",
                                                      {false, {}, false},
                                                      {"#|Title|Note", "1|Alien|x", "2|Heat|y"}},
                                           ImportCase{"fixed_width",
                                                      "1  Alien     x\r\n2  Heat      y\r\n",
                                                      {true, {3, 13}, false},
                                                      {"#|Title|Note", "1|Alien|x", "2|Heat|y"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportTable, FailureLeavesTheTableAsItWas) {
    RecordTable table;
    makeTable(table);
    // No temporary directory is needed because the import must fail before anything is written.
    const auto result = importTableFile(table, "/nonexistent/file.csv", {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(table.rowCount(), 4);
    // cell takes the column first: makeTable put "Oldest" in column 1 of row 3.
    EXPECT_EQ(table.cell(1, 3), "Oldest");
}

TEST(ImportTable, PreviewShowsTheFirstLines) {
    QTemporaryDir dir;
    // Of the three CRLF lines, only the first two come back, with their line breaks removed.
    const QString path = writeFile(dir, "a,b\r\nc,d\r\ne,f\r\n");
    EXPECT_EQ(previewLines(path, 2), (QStringList{"a,b", "c,d"}));
}
