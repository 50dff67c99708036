/*
 * Tests RecordTable's own editing. Records are appended into the first empty data row or a new
 * row, and deleting or clearing keeps row 0. Columns are resized, SortOnColumn gives a stable
 * typed sort, and NarrowRows filters visibleRows step by step as a search string grows or shrinks.
 * Cells are addressed column first, then row, and tableCells lists them row by row.
 */
#include "storage/record_table.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

using norvane::storage::RecordTable;

TEST(RecordTable, AppendFillsTheEmptyFirstRowThenAddsRows) {
    RecordTable table(3, 2);
    table.setRowCells(0, {"#", "Title", "Year"});
    // Row 1 is the only data row and it is empty, so the first record fills it. The second record
    // adds row 2, and columns past the values given stay empty.
    table.AppendRecord({"a", "b"});
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 1), "a");
    table.AppendRecord({"c"});
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(0, 2), "c");
    EXPECT_EQ(table.cell(1, 2), "");
}

TEST(RecordTable, AppendSkipsFixedColumnAndDropsExtraValues) {
    RecordTable table(3, 4);
    table.setFixedColumns(1);
    table.setCell(0, 1, "1"); // a number in the fixed column does not make the row used
    // Column 0 is fixed, so x and y go to columns 1 and 2, and the third value has no column left.
    table.AppendRecord({"x", "y", "dropped"});
    EXPECT_EQ(table.rowCount(), 4); // first data row empty: the last row is overwritten
    EXPECT_EQ(table.rowCells(3), QStringList({"", "x", "y"}));
}

TEST(RecordTable, DeleteCurrentRecordMovesRowsUp) {
    RecordTable table(2, 4);
    for (int r = 0; r < 4; ++r)
        table.setRowCells(r, {QString::number(r), "v" + QString::number(r)});
    // The current cell is column 1, row 1. That whole row goes, rows 2 and 3 move up, and the
    // count drops from 4 to 3.
    table.setCurrentCell(1, 1);
    table.DeleteCurrentRecord();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(tableCells(table), QStringList({"0", "v0", "2", "v2", "3", "v3"}));
}

TEST(RecordTable, DeleteCurrentRecordNeverTakesTheCaptionRow) {
    RecordTable table(2, 3);
    table.setRowCells(0, {"#", "Title"});
    table.setRowCells(1, {"1", "kept"});
    // With the current cell in row 0 the delete does nothing, although no fixed row was set.
    table.setCurrentCell(0, 0);
    table.DeleteCurrentRecord();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.rowCells(0), QStringList({"#", "Title"}));
    EXPECT_EQ(table.rowCells(1), QStringList({"1", "kept"}));
}

TEST(RecordTable, ClearDataRowsKeepsCaptionsAndRowCount) {
    RecordTable table(2, 3);
    table.setRowCells(0, {"A", "B"});
    table.setRowCells(2, {"x", "y"});
    // Row 0 keeps A and B, and row 2 is emptied but not removed.
    table.ClearDataRows();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(tableCells(table), QStringList({"A", "B", "", "", "", ""}));
}

TEST(RecordTable, ShrinkingAndEditingCellsKeepsTheRest) {
    RecordTable table(4, 2);
    table.setRowCells(1, {"a", "b", "c", "d"});
    table.setCell(1, 1, "longer text");
    table.setCell(3, 1, "");
    EXPECT_EQ(table.rowCells(1), QStringList({"a", "longer text", "c", ""}));
    // Shrinking to two columns drops c, so widening back gives empty cells rather than the old
    // text.
    table.setColumnCount(2);
    table.setColumnCount(4);
    EXPECT_EQ(table.rowCells(1), QStringList({"a", "longer text", "", ""}));
    // From column 2 on the row is empty; from column 1 on it still holds longer text.
    EXPECT_TRUE(table.isRowEmpty(1, 2));
    EXPECT_FALSE(table.isRowEmpty(1, 1));
}

struct SortCase {
    const char* name;
    QStringList values; // data rows of column 0, captions above
    QStringList sorted;
};

class SortOnColumn : public testing::TestWithParam<SortCase> {};

TEST_P(SortOnColumn, SortsDataRowsAscending) {
    // The table starts with the caption row only, so every appended record goes below it and row 0
    // stays out of the sort.
    RecordTable table(2, 1);
    table.setRowCells(0, {"Value", "Tag"});
    for (int i = 0; i < GetParam().values.size(); ++i)
        table.AppendRecord({GetParam().values[i], QString::number(i)});
    table.SortOnColumn(0);
    QStringList sorted;
    for (int r = 1; r < table.rowCount(); ++r)
        sorted << table.cell(0, r);
    EXPECT_EQ(sorted, GetParam().sorted);
    EXPECT_EQ(table.cell(0, 0), "Value");
}

// Numbers sort by value, so 9 comes before 10. Month-day-year dates sort by date, so 12-01-2013
// comes before 3-15-2014. Other text sorts by character code, capitals first. Among numbers, the
// empty cell ends up between 0 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortOnColumn,
    testing::Values(SortCase{"Numbers", {"10", "9", "100", "-1.5"}, {"-1.5", "9", "10", "100"}},
                    SortCase{"Dates",
                             {"12-01-2013", "3-15-2014", "01-02-2013"},
                             {"01-02-2013", "12-01-2013", "3-15-2014"}},
                    SortCase{"CharacterCodes",
                             {"beta", "Zulu", "alpha", "Alpha"},
                             {"Alpha", "Zulu", "alpha", "beta"}},
                    SortCase{"EmptyAmongNumbers", {"5", "", "0", "-2"}, {"-2", "0", "", "5"}},
                    SortCase{"SingleRowUntouched", {"x"}, {"x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordTable, SortKeepsEqualRowsInOrder) {
    // No captions are set, yet row 0 stays outside the sort, so mid(2) skips its two cells. The
    // two b rows keep their order, 1 then 3.
    RecordTable table(2, 1);
    table.AppendRecord({"b", "1"});
    table.AppendRecord({"a", "2"});
    table.AppendRecord({"b", "3"});
    table.SortOnColumn(0);
    EXPECT_EQ(tableCells(table).mid(2), QStringList({"a", "2", "b", "1", "b", "3"}));
}

TEST(RecordTable, NarrowRowsStepByStep) {
    RecordTable table(2, 1);
    table.setRowCells(0, {"Title", "Genre"});
    for (const char* title : {"Alien", "Aliens", "Heat", "Amelie"})
        table.AppendRecord({title, "x"});
    const auto shown = [&table] {
        QStringList out;
        for (int r : table.visibleRows())
            out << table.cell(0, r);
        return out;
    };
    // The letter a matches anywhere in column 0, so Heat stays visible.
    table.NarrowRows("a", 0);
    EXPECT_EQ(shown(), QStringList({"Title", "Alien", "Aliens", "Heat", "Amelie"}));
    table.NarrowRows("al", 0);
    EXPECT_EQ(shown(), QStringList({"Title", "Alien", "Aliens"}));
    table.NarrowRows("ali", 0);
    table.NarrowRows("alie", 0);
    table.NarrowRows("alien", 0);
    table.NarrowRows("aliens", 0);
    EXPECT_EQ(shown(), QStringList({"Title", "Aliens"}));
    table.NarrowRows("alien", 0); // one character less restores the step before
    EXPECT_EQ(shown(), QStringList({"Title", "Alien", "Aliens"}));
    // Column -1 searches every cell of the row, not one column.
    table.NarrowRows("ea", -1);
    EXPECT_EQ(shown(), QStringList({"Title", "Heat"}));
    table.NarrowRows("nx", -1); // "n" ends one cell and "x" starts the next: no match
    EXPECT_EQ(shown(), QStringList({"Title"}));
    // An empty string ends the narrowing, and all five rows are visible again, caption included.
    table.NarrowRows("", 0);
    EXPECT_FALSE(table.isNarrowed());
    EXPECT_EQ(table.visibleRows().size(), 5);
}
