/*
 * Tests the row helpers that keep a RecordTable sorted, numbered, laid out and searchable.
 * makeTable builds a three-column table with one fixed caption row and one fixed number column.
 * Appended titles therefore land in column 1 and their notes in column 2, and column() reads one
 * column below the caption row. The sorted insert and replace are checked against a full
 * SortOnColumn of the same data, so both must give the same order, ties included. Search and
 * replace run after applyCompactLayout, because a column of width zero is skipped as hidden.
 */
#include "storage/record_rows.h"
#include "storage/record_table.h"
#include "storage/table_search.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::storage;

namespace {

// A collection-shaped table: caption row, number column, title column, one more field.
void makeTable(RecordTable& table, const QStringList& titles) {
    // Three columns by two rows: the caption row plus one empty data row, which the first
    // AppendRecord fills.
    table.setSize(3, 2);
    table.setFixedRows(1);
    table.setFixedColumns(1);
    table.setRowCells(0, {"#", "Title", "Note"});
    // AppendRecord skips the fixed column 0, so each title goes to column 1 and its note to column
    // 2.
    for (const QString& t : titles)
        table.AppendRecord({t, "n-" + t});
}

QStringList column(const RecordTable& table, int c) {
    QStringList out;
    // Starts at row 1 to leave out the caption row.
    for (int r = 1; r < table.rowCount(); ++r)
        out.append(table.cell(c, r));
    return out;
}

} // namespace

// The sorted insert must leave exactly what AppendRecord followed by SortOnColumn leaves, ties
// and mixed numbers, dates and capitals included.
class AppendSortedMatchesFullSort : public ::testing::TestWithParam<QStringList> {};

TEST_P(AppendSortedMatchesFullSort, SameRowsAsAppendThenSort) {
    RecordTable fast, reference;
    makeTable(fast, {});
    makeTable(reference, {});
    for (const QString& title : GetParam()) {
        // appendSorted returns the row it put the record in. Checking column 2 as well after each
        // step makes sure the note moved with its title.
        const int row = appendSorted(fast, {title, "n-" + title}, 1);
        EXPECT_EQ(fast.cell(1, row), title);
        reference.AppendRecord({title, "n-" + title});
        reference.SortOnColumn(1);
        ASSERT_EQ(column(fast, 1), column(reference, 1)) << title.toStdString();
        ASSERT_EQ(column(fast, 2), column(reference, 2));
    }
}

// The lists cover capitals against lower case, numbers with a decimal and a negative,
// month-day-year dates, repeated titles and empty titles.
INSTANTIATE_TEST_SUITE_P(Titles, AppendSortedMatchesFullSort,
                         ::testing::Values(QStringList{"b", "A", "a", "B", "Zorro", "alien"},
                                           QStringList{"10", "9", "100", "1.5", "-3"},
                                           QStringList{"12-24-2001", "01-02-2003", "5-6-1999",
                                                       "Up"},
                                           QStringList{"Same", "Same", "Same", "same", ""},
                                           QStringList{"", "", "x", ""}));

TEST(AppendSorted, FillsTheEmptyFirstRowOfAFreshTable) {
    RecordTable table;
    makeTable(table, {});
    // The fresh table already has its one empty data row, so the first insert fills it and the
    // count stays at 2.
    ASSERT_EQ(table.rowCount(), 2);
    appendSorted(table, {"Heat"}, 1);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(1, 1), "Heat");
    appendSorted(table, {"Alien"}, 1);
    EXPECT_EQ(column(table, 1), (QStringList{"Alien", "Heat"}));
}

TEST(AppendSorted, NeverOverwritesARecordWhenEmptyRowsLead) {
    // Emptied rows sort to the top; adding must fill one of them, not the bottom record.
    RecordTable table;
    makeTable(table, {});
    // After growing to four rows, rows 1 and 2 are empty and Alien sits in row 3.
    table.setRowCount(4);
    table.setCell(1, 3, "Alien");
    appendSorted(table, {"Brazil"}, 1);
    appendSorted(table, {"Casablanca"}, 1);
    EXPECT_TRUE(column(table, 1).contains("Alien"));
    EXPECT_TRUE(column(table, 1).contains("Brazil"));
    EXPECT_TRUE(column(table, 1).contains("Casablanca"));
}

TEST(AppendSorted, SortsAnUnsortedTableOnce) {
    RecordTable table;
    makeTable(table, {"c", "a", "b"});
    // The table is unsorted, so the insert sorts it as well. B then comes before a because
    // capitals sort ahead of lower case by character code.
    ASSERT_FALSE(isSortedOn(table, 1));
    appendSorted(table, {"B"}, 1);
    EXPECT_EQ(column(table, 1), (QStringList{"B", "a", "b", "c"}));
}

TEST(ReplaceSorted, MovesTheEditedRecordLikeAStableSort) {
    // The fixed seed makes all 200 rounds the same on every run. Four letters over eight rows give
    // many equal titles, so stable ordering is what gets tested.
    QRandomGenerator rng(7);
    for (int round = 0; round < 200; ++round) {
        RecordTable fast, reference;
        QStringList titles;
        for (int i = 0; i < 8; ++i)
            titles.append(QString(QChar('a' + int(rng.bounded(4)))));
        makeTable(fast, titles);
        fast.SortOnColumn(1);
        makeTable(reference, titles);
        reference.SortOnColumn(1);
        // Any data row from 1 to 8 is edited. The reference makes the same two cell edits, then
        // re-sorts in full.
        const int row = 1 + int(rng.bounded(8));
        const QString title(QChar('a' + int(rng.bounded(4))));
        replaceSorted(fast, row, {title, "edited"}, 1);
        reference.setCell(1, row, title);
        reference.setCell(2, row, "edited");
        reference.SortOnColumn(1);
        ASSERT_EQ(column(fast, 1), column(reference, 1));
        ASSERT_EQ(column(fast, 2), column(reference, 2));
    }
}

TEST(ReplaceSorted, RefusesTheCaptionRow) {
    RecordTable table;
    makeTable(table, {"a"});
    // Row 0 is the fixed caption row, so the call returns -1 and the caption keeps its text.
    EXPECT_EQ(replaceSorted(table, 0, {"x"}, 1), -1);
    EXPECT_EQ(table.cell(1, 0), "Title");
}

TEST(Renumber, WritesOneToNFromTheTop) {
    RecordTable table;
    makeTable(table, {"c", "a", "b"});
    // The 99 in row 2 does not survive: numbering ignores old values and counts from the top data
    // row.
    table.setCell(0, 2, "99");
    renumberRows(table);
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(table.cell(0, 0), "#");
    EXPECT_EQ(recordCount(table), 3);
}

TEST(CompactLayout, ShowsTheFirstColumnsOnly) {
    RecordTable table;
    makeTable(table, {"a"});
    // Widths go to the leading columns in order. The third column, given no width, gets 0 and is
    // hidden.
    applyCompactLayout(table, {37, 280});
    EXPECT_EQ(table.columnWidths(), (QVector<int>{37, 280, 0}));
}

struct FindCase {
    const char* name;
    QString text;
    FindOptions options;
    // The search starts after this cell. A result of -1,-1 means no match.
    int fromColumn, fromRow;
    int column, row;
};

class FindNextCell : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindNextCell, FindsInReadingOrder) {
    RecordTable table;
    makeTable(table, {"Alien", "Brazil", "alien 2"});
    // All three widths are non-zero, so every column is searched.
    applyCompactLayout(table, {37, 280, 64});
    const FindCase& c = GetParam();
    const CellPosition at = findNextCell(table, c.text, c.fromColumn, c.fromRow, c.options);
    EXPECT_EQ(at.column, c.column);
    EXPECT_EQ(at.row, c.row);
}

// Cells are visited row by row, left to right. From (1,1) the next match is n-Alien at (2,1), and
// from the last cell (2,3) the search wraps to Brazil at (1,2). Going backwards from (1,3),
// n-Alien at (2,1) is met first. With case matched, the first hit is alien 2 at (1,3). A
// whole-cell search finds Alien but never the partial alie.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindNextCell,
    ::testing::Values(
        FindCase{"first_match", "alien", {}, 0, 0, 1, 1},
        FindCase{"next_after_current", "alien", {}, 1, 1, 2, 1},
        FindCase{"wraps_round", "brazil", {}, 2, 3, 1, 2},
        FindCase{"match_case", "alien", {true, false, false, true}, 0, 0, 1, 3},
        FindCase{"whole_cell_any_case", "alien", {false, true, false, true}, 0, 0, 1, 1},
        FindCase{"whole_cell_not_part", "alie", {false, true, false, true}, 0, 0, -1, -1},
        FindCase{"backwards", "alien", {false, false, true, true}, 1, 3, 2, 1},
        FindCase{"no_match", "zebra", {}, 0, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindNextCell, SkipsHiddenColumnsUnlessAsked) {
    RecordTable table;
    makeTable(table, {"Alien"});
    applyCompactLayout(table, {37, 280});
    // Column 2 has width 0 after the two-width layout, so its n-Alien is missed by default.
    EXPECT_FALSE(findNextCell(table, "n-Alien", 0, 0, {}).isValid());
    FindOptions all;
    all.visibleOnly = false;
    EXPECT_EQ(findNextCell(table, "n-Alien", 0, 0, all).column, 2);
}

TEST(Replace, AllChangesEveryDataCellButNeverCaptions) {
    RecordTable table;
    makeTable(table, {"Title one", "Two"});
    applyCompactLayout(table, {37, 280, 64});
    // Both Title one and n-Title one change, giving 2, while the caption Title in row 0 stays.
    EXPECT_EQ(replaceAllCells(table, "title", "Film", {}), 2);
    EXPECT_EQ(table.cell(1, 0), "Title");
    EXPECT_EQ(table.cell(1, 1), "Film one");
    EXPECT_EQ(table.cell(2, 1), "n-Film one");
    EXPECT_TRUE(replaceInCell(table, 1, 2, "Two", "Three", {false, true, false, true}));
    EXPECT_EQ(table.cell(1, 2), "Three");
    // Returns false when the text is not in the cell.
    EXPECT_FALSE(replaceInCell(table, 1, 2, "nothing", "x", {}));
}
