/*
 * Checks the expense sheet, a grid with row labels in column 0, months in columns 1 to 12 and year
 * totals in column 13. Row 0 holds captions and row 92 the monthly grand totals. recalculate reads
 * every amount cell through the cell evaluator, writes each row's year total and each month's
 * grand total, and records a reason for each cell it cannot read. Loading recalculates too, so
 * totals stored in a file are replaced. Saving, loading a smaller file, and keeping a file that
 * failed to load from being overwritten at shutdown are covered as well.
 */
#include "records/expenses/expense_sheet.h"
#include "storage/file_text.h"
#include "storage/grid_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::records::ExpenseSheet;

namespace {

// A cell given as column, row and text, used both for what is typed and for what must appear.
struct Cell {
    int column;
    int row;
    const char* text;
};

struct TotalsCase {
    const char* name;
    std::vector<Cell> typed;
    std::vector<Cell> expected;
};

class Totals : public testing::TestWithParam<TotalsCase> {};

// Captions are written first so that the label column is in place, then every expected cell is
// compared as exact text.
TEST_P(Totals, AreRecomputedFromEveryCell) {
    ExpenseSheet sheet;
    sheet.writeCaptions();
    for (const Cell& c : GetParam().typed)
        sheet.table().setCell(c.column, c.row, QString::fromUtf8(c.text));
    sheet.recalculate();
    for (const Cell& c : GetParam().expected)
        EXPECT_EQ(sheet.table().cell(c.column, c.row).toStdString(), c.text)
            << "cell " << c.column << "," << c.row;
}

// Year totals in column 13 carry "$", while grand totals in columns 1 to 12 of row 92 do not. Rows
// 2 and 5 get year totals but stay out of row 92. Group rows 1, 6 and 17 are never read and keep
// an empty total. Numbers typed into total cells are overwritten. Worked example: row 26 holds 10,
// 5/0 and 7, so its total is 17. January is 10 + 1 = 11, and the grand total is 10 + 0 + 7 + 1 + 3
// = 21. A negative total prints as "$-12.35".
INSTANTIATE_TEST_SUITE_P(
    ExpenseSheet, Totals,
    testing::Values(
        TotalsCase{"empty_sheet",
                   {},
                   {{13, 2, "$0.00"},
                    {13, 8, "$0.00"},
                    {13, 91, "$0.00"},
                    {1, 92, "0.00"},
                    {12, 92, "0.00"},
                    {13, 92, "$0.00"},
                    {13, 17, ""},
                    {13, 1, ""}}},
        TotalsCase{"january_and_march",
                   {{1, 8, "100"}, {3, 8, "50.5"}},
                   {{13, 8, "$150.50"},
                    {1, 92, "100.00"},
                    {2, 92, "0.00"},
                    {3, 92, "50.50"},
                    {13, 92, "$150.50"}}},
        TotalsCase{"thousands_separator_counts_whole",
                   {{1, 9, "1,200"}, {2, 9, "300"}},
                   {{13, 9, "$1500.00"}, {1, 92, "1200.00"}, {13, 92, "$1500.00"}}},
        TotalsCase{"dollar_sign_does_not_end_the_line",
                   {{1, 10, "10"}, {2, 10, "$50"}, {3, 10, "5"}},
                   {{13, 10, "$65.00"}, {2, 92, "50.00"}, {13, 92, "$65.00"}}},
        TotalsCase{"formulas_and_signs",
                   {{1, 18, "-20"}, {2, 18, "2*15"}, {3, 18, "1 200"}, {4, 18, "(10+5)/3"}},
                   {{13, 18, "$1215.00"}, {1, 92, "-20.00"}, {13, 92, "$1215.00"}}},
        TotalsCase{"income_only_gets_year_totals",
                   {{1, 2, "3000"}, {2, 5, "12.5"}},
                   {{13, 2, "$3000.00"}, {13, 5, "$12.50"}, {1, 92, "0.00"}, {13, 92, "$0.00"}}},
        TotalsCase{"group_rows_never_count",
                   {{1, 17, "500"}, {1, 6, "7"}, {1, 1, "9"}},
                   {{13, 17, ""}, {1, 92, "0.00"}, {13, 92, "$0.00"}}},
        TotalsCase{"home_and_named_rows_count",
                   {{1, 7, "1"}, {1, 85, "2"}, {1, 91, "4"}},
                   {{13, 7, "$1.00"}, {13, 85, "$2.00"}, {13, 91, "$4.00"}, {1, 92, "7.00"}}},
        TotalsCase{"division_by_zero_counts_zero_only_there",
                   {{1, 26, "10"}, {2, 26, "5/0"}, {3, 26, "7"}, {1, 27, "1"}, {12, 40, "3"}},
                   {{13, 26, "$17.00"},
                    {1, 92, "11.00"},
                    {2, 92, "0.00"},
                    {12, 92, "3.00"},
                    {13, 92, "$21.00"}}},
        TotalsCase{"negative_totals",
                   {{1, 30, "-12.345"}},
                   {{13, 30, "$-12.35"}, {1, 92, "-12.35"}, {13, 92, "$-12.35"}}},
        TotalsCase{"stale_totals_are_replaced",
                   {{13, 8, "$999.00"}, {1, 92, "999"}, {13, 92, "$1.00"}},
                   {{13, 8, "$0.00"}, {1, 92, "0.00"}, {13, 92, "$0.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpenseSheet, UnreadableCellsAreListedWithTheirReason) {
    ExpenseSheet sheet;
    sheet.table().setCell(2, 26, "5/0");
    sheet.table().setCell(4, 3, "ten");
    sheet.table().setCell(5, 17, "rubbish on a group row is not read");
    // Row 17 is a group row and is never read, so its text raises no problem. The other two cells
    // give the two problems listed.
    sheet.recalculate();
    EXPECT_EQ(sheet.cellProblem(2, 26), "division by zero");
    EXPECT_EQ(sheet.cellProblem(4, 3), "unexpected \"t\"");
    EXPECT_EQ(sheet.cellProblems().size(), 2);
    sheet.table().setCell(2, 26, "5");
    // Once the cell is readable, recalculate drops its problem. monthTotals counts months from 0,
    // so index 1 is column 2, February, now holding 5.
    sheet.recalculate();
    EXPECT_TRUE(sheet.cellProblem(2, 26).isEmpty());
    EXPECT_DOUBLE_EQ(sheet.monthTotals()[1], 5);
}

TEST(ExpenseSheet, ClearAllKeepsLabelsAndGivesEmptyTotals) {
    ExpenseSheet sheet;
    sheet.writeCaptions();
    sheet.table().setCell(1, 8, "100");
    sheet.table().setCell(1, 2, "100");
    sheet.recalculate();
    // Clearing empties the amounts but keeps the labels and captions, and the totals show zero at
    // once, with "$" only in column 13.
    sheet.clearAll();
    EXPECT_EQ(sheet.table().cell(1, 8), "");
    EXPECT_EQ(sheet.table().cell(0, 8), "Mortgage/Rent");
    EXPECT_EQ(sheet.table().cell(1, 0), " January");
    EXPECT_EQ(sheet.table().cell(13, 8), "$0.00");
    EXPECT_EQ(sheet.table().cell(13, 92), "$0.00");
    EXPECT_EQ(sheet.table().cell(5, 92), "0.00");
}

TEST(ExpenseSheet, CaptionsAndLabelsAreTheProgramsOwn) {
    ExpenseSheet sheet;
    sheet.writeCaptions();
    const auto& t = sheet.table();
    EXPECT_EQ(t.cell(0, 0), "Personal Expenses");
    EXPECT_EQ(t.cell(3, 0), "  March");
    EXPECT_EQ(t.cell(13, 0), "   Year Total");
    EXPECT_EQ(t.cell(0, 5), "Other $");
    EXPECT_EQ(t.cell(0, 18), "Groceries ");
    EXPECT_EQ(t.cell(0, 77), "Personal - Other Exp.");
    EXPECT_EQ(t.cell(0, 82), "Other  $ Obligations");
    EXPECT_EQ(t.cell(0, 84), "Misc. Payments\t");
    EXPECT_EQ(t.cell(0, 90), "Other #6.");
    EXPECT_EQ(t.cell(0, 92), "Monthly Grand Total");
    EXPECT_EQ(t.columnWidth(0), 170);
    EXPECT_EQ(t.columnWidth(11), 65);
    EXPECT_EQ(t.columnWidth(13), 100);
    // Row heights and colours are fixed per row. Row 7 has no colour, so an invalid QColor comes
    // back.
    EXPECT_EQ(ExpenseSheet::rowHeight(84), 25);
    EXPECT_EQ(ExpenseSheet::rowHeight(91), 20);
    EXPECT_EQ(ExpenseSheet::rowHeight(8), 0);
    EXPECT_EQ(ExpenseSheet::rowColour(1), QColor(238, 149, 21));
    EXPECT_EQ(ExpenseSheet::rowColour(4), QColor(251, 230, 148));
    EXPECT_EQ(ExpenseSheet::rowColour(84), QColor(182, 202, 234));
    EXPECT_FALSE(ExpenseSheet::rowColour(7).isValid());
}

TEST(ExpenseSheet, NamesGivenToTheLastRowsSurviveRewritingTheLabels) {
    ExpenseSheet sheet;
    sheet.writeCaptions();
    // Names go to rows 85 onward in order. An empty name leaves that row's default label.
    sheet.addItems({"Boat", "Horse", "", "Piano"});
    sheet.table().setCell(0, 8, "Typed over");
    // Rewriting the captions restores each default label, such as row 8's, but keeps the names
    // given through addItems.
    sheet.writeCaptions();
    EXPECT_EQ(sheet.table().cell(0, 85), "Boat");
    EXPECT_EQ(sheet.table().cell(0, 86), "Horse");
    EXPECT_EQ(sheet.table().cell(0, 87), "Other #3"); // emptied: default back
    EXPECT_EQ(sheet.table().cell(0, 88), "Piano");
    EXPECT_EQ(sheet.table().cell(0, 91), "Other #7.");
    EXPECT_EQ(sheet.table().cell(0, 8), "Mortgage/Rent");
}

TEST(ExpenseSheet, SavedSheetLoadsBackWithTotalsAndNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    {
        ExpenseSheet sheet;
        sheet.writeCaptions();
        sheet.addItems({"Boat"});
        sheet.table().setCell(1, 85, "40");
        sheet.table().setCell(2, 85, "1,000");
        // Amount text is saved as typed, so "1,000" comes back with its comma while the totals are
        // computed again.
        sheet.recalculate();
        ASSERT_TRUE(sheet.save(path).ok);
    }
    ExpenseSheet loaded;
    ASSERT_TRUE(loaded.load(path).ok);
    loaded.writeCaptions();
    EXPECT_EQ(loaded.table().cell(0, 85), "Boat");
    EXPECT_EQ(loaded.table().cell(2, 85), "1,000");
    // 40 + 1,000 = 1040, in both the row total and the grand total.
    EXPECT_EQ(loaded.table().cell(13, 85), "$1040.00");
    EXPECT_EQ(loaded.table().cell(13, 92), "$1040.00");
}

TEST(ExpenseSheet, LoadingComputesTotalsAndKeepsTheSheetsSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    // An older file: smaller, with a stale total.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Cells (1,8) = 25 and (2,8) = $5 sum to 30. The grid in this file is smaller than the sheet,
    // and loading grows it to kColumns by kRows.
    f.write("3,10\r\ncw 0,64\r\n1,8,25\r\n2,8,$5\r\n");
    f.close();
    ExpenseSheet sheet;
    ASSERT_TRUE(sheet.load(path).ok);
    EXPECT_EQ(sheet.table().columnCount(), ExpenseSheet::kColumns);
    EXPECT_EQ(sheet.table().rowCount(), ExpenseSheet::kRows);
    EXPECT_EQ(sheet.table().cell(13, 8), "$30.00");
    EXPECT_EQ(sheet.table().cell(13, 92), "$30.00");
}

TEST(ExpenseSheet, UnreadableFileIsNotReplacedAtShutdown) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The loader refuses this file, and a shutdown save must then leave its bytes untouched.
    f.write("0,5\r\n1,8,keep me\r\n");
    f.close();
    ExpenseSheet sheet;
    EXPECT_FALSE(sheet.load(path).ok);
    const auto shutdown = sheet.saveAtShutdown(path);
    EXPECT_FALSE(shutdown.ok);
    // The message names the path, so the user can tell which file was kept.
    EXPECT_TRUE(shutdown.message.contains(path));
    QByteArray bytes;
    ASSERT_TRUE(norvane::storage::readFileBytes(path, bytes).ok);
    EXPECT_EQ(bytes, "0,5\r\n1,8,keep me\r\n");
    // The user's own "Save Expenses" still replaces it.
    EXPECT_TRUE(sheet.save(path).ok);
}

// A cell nested too deep (deep enough, it used to overflow the stack at every start) is one
// unreadable cell: the file loads and every other total is right.
TEST(ExpenseSheet, FileWithADeeplyNestedCellLoads) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Cell (2,8) holds 5000 open brackets between 25 and 5. That cell alone is refused and counts
    // 0, so the row still totals 30.
    f.write("14,93\r\n1,8,25\r\n2,8," + QByteArray(5000, '(') + "\r\n3,8,5\r\n");
    f.close();
    ExpenseSheet sheet;
    ASSERT_TRUE(sheet.load(path).ok);
    EXPECT_EQ(sheet.cellProblem(2, 8), "brackets and signs nested more than 100 deep");
    EXPECT_EQ(sheet.table().cell(13, 8), "$30.00");
    EXPECT_EQ(sheet.table().cell(13, 92), "$30.00");
}

TEST(ExpenseSheet, LargeAmountsKeepTheirCentsInEveryTotal) {
    ExpenseSheet sheet;
    sheet.table().setCell(1, 8, "12345678");
    sheet.table().setCell(2, 9, "99999999");
    // Row 2 gets its year total with its cents but stays out of the grand total.
    sheet.table().setCell(3, 2, "12,345,678.05");
    sheet.recalculate();
    EXPECT_EQ(sheet.table().cell(13, 8), "$12345678.00");
    EXPECT_EQ(sheet.table().cell(13, 9), "$99999999.00");
    EXPECT_EQ(sheet.table().cell(13, 2), "$12345678.05");
    EXPECT_EQ(sheet.table().cell(1, 92), "12345678.00");
    EXPECT_EQ(sheet.table().cell(2, 92), "99999999.00");
    // 12345678 + 99999999 = 112345677. The amount in row 2 is not added.
    EXPECT_EQ(sheet.table().cell(13, 92), "$112345677.00");
}

TEST(ExpenseSheet, MissingFileAtStartLeavesAnEmptySheetThatSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Expenses.dat");
    ExpenseSheet sheet;
    // A missing file fails the load but leaves an empty sheet with computed totals. Unlike an
    // unreadable file, it does not block the shutdown save.
    EXPECT_FALSE(sheet.load(path).ok);
    EXPECT_EQ(sheet.table().cell(13, 92), "$0.00");
    EXPECT_TRUE(sheet.saveAtShutdown(path).ok);
}

TEST(ExpenseSheet, ShippedStartingFileHoldsTheLayoutAndNoAmounts) {
    ExpenseSheet shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral(NORVANE_SOURCE_DIR "/data/Expenses.dat")).ok);
    ExpenseSheet fresh;
    fresh.writeCaptions();
    fresh.recalculate();
    // The serialised bytes are compared, so the shipped file must match the fresh layout, labels
    // and zero totals exactly.
    EXPECT_EQ(norvane::storage::gridFileBytes(shipped.table()),
              norvane::storage::gridFileBytes(fresh.table()));
}

} // namespace
