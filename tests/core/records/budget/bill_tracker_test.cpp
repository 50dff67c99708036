/*
 * Tests BillTracker: a table of bills whose row 0 holds the column captions. Each add, edit and
 * delete is saved at once to the table path, and another BillTracker reads the result back to
 * check it. The payee and category pick lists each have their own file and are rewritten on every
 * change. Further cases check overdue detection against a given day, sums of the Amount column,
 * and month/day/year dates. Cases that need CSV writing skip themselves when a probe write fails.
 */
#include "records/budget/bill_tracker.h"
#include "storage/csv_file.h"
#include "storage/file_text.h"
#include "storage/text_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::records::BillTracker;
using PickList = BillTracker::PickList;

namespace {

QStringList bill(const char* due, const char* payee, const char* amount, const char* paid = "",
                 const char* notes = "") {
    return {due, payee, amount, "Home", paid, notes};
}

// The read's outcome is ignored; the caller gets whatever bytes were read.
QByteArray fileBytes(const QString& path) {
    QByteArray bytes;
    norvane::storage::readFileBytes(path, bytes);
    return bytes;
}

// The CSV dialect lives in the storage library; these cases need it.
bool csvAvailable() {
    // Writes a 1×1 table into a throwaway folder; the outcome shows whether the build can write
    // CSV.
    QTemporaryDir dir;
    norvane::storage::RecordTable t(1, 1);
    return norvane::storage::WriteCsvFile(t, dir.filePath("probe.csv")).ok;
}

class BillTrackerTest : public testing::Test {
protected:
    // Every test saves into its own temporary folder, so no test sees another's files.
    void SetUp() override {
        tablePath = dir.filePath("Budget.csv");
        payeePath = dir.filePath("Payee.csv");
        categoryPath = dir.filePath("Category.csv");
        tracker.setTablePath(tablePath);
        tracker.setListPath(PickList::Payees, payeePath);
        tracker.setListPath(PickList::Categories, categoryPath);
    }
    QTemporaryDir dir;
    QString tablePath, payeePath, categoryPath;
    BillTracker tracker;
};

// A new table has only the caption row. Column 0 is 103 wide, and the Notes column has width 0,
// which hides it.
TEST_F(BillTrackerTest, NewTableHasCaptionsAndHiddenNotes) {
    const auto& t = tracker.table();
    EXPECT_EQ(t.rowCells(0), BillTracker::columnCaptions());
    EXPECT_EQ(t.columnWidth(0), 103);
    EXPECT_EQ(t.columnWidth(BillTracker::Notes), 0);
}

TEST_F(BillTrackerTest, AddEditDeleteSaveAtOnceAndReloadWhole) {
    if (!csvAvailable())
        GTEST_SKIP() << "CSV files are not available in this build yet";
    // The first bill fills empty row 1, and the second adds row 2, giving 3 rows with the
    // captions.
    ASSERT_TRUE(tracker.addBill(bill("1/5/2026", "Power Co", "80.00")).ok);
    ASSERT_TRUE(
        tracker.addBill(bill("2/5/2026", "Water, Inc", "20.50", "", "line one\r\nline two")).ok);
    EXPECT_EQ(tracker.table().rowCount(), 3);
    // Selects row 1 (column 0) as the bill that editBill replaces.
    tracker.table().setCurrentCell(0, 1);
    ASSERT_TRUE(tracker.editBill(bill("1/5/2026", "Power Co", "81.00", "1/4/2026")).ok);

    // A separate tracker reads the file, which shows the edit was saved without any explicit save
    // call.
    BillTracker reloaded;
    ASSERT_TRUE(reloaded.loadTable(tablePath).ok);
    EXPECT_EQ(reloaded.table().rowCount(), 3);
    EXPECT_EQ(reloaded.table().cell(BillTracker::Amount, 1), "81.00");
    EXPECT_EQ(reloaded.table().cell(BillTracker::DatePaid, 1), "1/4/2026");
    EXPECT_EQ(reloaded.table().cell(BillTracker::Payee, 2), "Water, Inc");
    // A CR LF inside a field survives the CSV round trip.
    EXPECT_EQ(reloaded.table().cell(BillTracker::Notes, 2), "line one\r\nline two");
    EXPECT_EQ(reloaded.table().columnWidth(BillTracker::Notes), 0);

    tracker.table().setCurrentCell(0, 1);
    // Row 1 goes, and the Water bill moves up into row 1.
    ASSERT_TRUE(tracker.deleteBill().ok);
    ASSERT_TRUE(reloaded.loadTable(tablePath).ok);
    EXPECT_EQ(reloaded.table().rowCount(), 2);
    EXPECT_EQ(reloaded.table().cell(BillTracker::Payee, 1), "Water, Inc");
}

TEST_F(BillTrackerTest, ShippedStartingTableReadsAsCaptionsOnly) {
    if (!csvAvailable())
        GTEST_SKIP() << "CSV files are not available in this build yet";
    BillTracker shipped;
    // NORVANE_SOURCE_DIR is a compile-time path to the source tree, which holds the shipped
    // starting table.
    ASSERT_TRUE(shipped.loadTable(QStringLiteral(NORVANE_SOURCE_DIR "/data/Budget/Budget.csv")).ok);
    EXPECT_EQ(shipped.table().rowCount(), 1);
    EXPECT_EQ(shipped.table().rowCells(0), BillTracker::columnCaptions());
}

TEST_F(BillTrackerTest, FirstBillFillsTheEmptyRowThenRowsAreAdded) {
    // Leaves one blank row under the captions. The first add fills it rather than appending row 2.
    tracker.table().setRowCount(2);
    tracker.addBill(bill("1/1/2026", "A", "1.00"));
    EXPECT_EQ(tracker.table().rowCount(), 2);
    EXPECT_EQ(tracker.table().currentRow(), 1);
    tracker.addBill(bill("1/2/2026", "B", "2.00"));
    EXPECT_EQ(tracker.table().rowCount(), 3);
    EXPECT_EQ(tracker.table().currentRow(), 2);
}

TEST_F(BillTrackerTest, EditAndDeleteNeverTouchTheCaptionRow) {
    // Row 0 is the caption row, so edit and delete refuse it.
    tracker.table().setCurrentCell(0, 0);
    EXPECT_FALSE(tracker.editBill(bill("1/1/2026", "X", "1")).ok);
    EXPECT_FALSE(tracker.deleteBill().ok);
    EXPECT_EQ(tracker.table().rowCells(0), BillTracker::columnCaptions());
    EXPECT_EQ(tracker.table().rowCount(), 1);
}

TEST_F(BillTrackerTest, ClickOnEmptyCellPicksNothing) {
    tracker.addBill(bill("1/1/2026", "Gas", "9.99", "", "a\r\nb"));
    // The clicked DatePaid cell is empty, and cell (0,0) is a caption, so neither picks a bill.
    EXPECT_FALSE(tracker.pickBill(BillTracker::DatePaid, 1).has_value());
    EXPECT_FALSE(tracker.pickBill(0, 0).has_value());
    // A non-empty cell picks the whole row, including the hidden Notes.
    const auto picked = tracker.pickBill(BillTracker::Payee, 1);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->at(BillTracker::Notes), "a\r\nb");
    EXPECT_EQ(picked->size(), 6);
}

TEST_F(BillTrackerTest, ClearAllEmptiesRecordsWithoutSaving) {
    // With no table path nothing is saved. clearAll leaves the captions and one empty row, 2 rows
    // in all.
    tracker.setTablePath({});
    tracker.addBill(bill("1/1/2026", "Gas", "9.99"));
    tracker.clearAll();
    EXPECT_EQ(tracker.table().rowCount(), 2);
    EXPECT_TRUE(tracker.table().isRowEmpty(1));
    EXPECT_FALSE(QFile::exists(tablePath));
}

TEST_F(BillTrackerTest, PickListsAddAndDeleteRewriteTheirFiles) {
    bool added = true;
    // An empty item is accepted but not added, and the out-flag reports false.
    ASSERT_TRUE(tracker.addListItem(PickList::Payees, "", &added).ok);
    EXPECT_FALSE(added);
    EXPECT_FALSE(QFile::exists(payeePath)); // an empty answer writes nothing

    tracker.addListItem(PickList::Payees, "Bank");
    tracker.addListItem(PickList::Payees, "Phone");
    tracker.addListItem(PickList::Categories, "Utilities");
    // Each list file holds one item per CR LF-ended line.
    EXPECT_EQ(fileBytes(payeePath), "Bank\r\nPhone\r\n");
    EXPECT_EQ(fileBytes(categoryPath), "Utilities\r\n");

    // -2 is a value deleteListItem never writes, so any change shows it was set.
    int next = -2;
    tracker.deleteListItem(PickList::Payees, 0, &next);
    EXPECT_EQ(next, 0); // "Phone" now has index 0
    tracker.deleteListItem(PickList::Payees, 0, &next);
    EXPECT_EQ(next, -1); // the last one: nothing selected
    EXPECT_EQ(fileBytes(payeePath), "");
    // Deleting from an empty list still reports -1.
    tracker.deleteListItem(PickList::Payees, 0, &next);
    EXPECT_EQ(next, -1);

    BillTracker reloaded;
    ASSERT_TRUE(reloaded.loadList(PickList::Categories, categoryPath).ok);
    EXPECT_EQ(reloaded.list(PickList::Categories), QStringList{"Utilities"});
}

TEST_F(BillTrackerTest, UnreadableTableIsKeptBesideTheNewOne) {
    {
        // Reading stops at the first NUL, so this reads as an empty file.
        QFile f(tablePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The 11 bytes start with a NUL.
        f.write(QByteArray("\0Gas,9.99\r\n", 11));
    }
    // The failed load leaves the file in place. The first save then copies its bytes to
    // Budget.csv.unreadable before writing the new table.
    EXPECT_FALSE(tracker.loadTable(tablePath).ok);
    tracker.addBill(bill("1/1/2026", "Gas", "9.99"));
    EXPECT_EQ(fileBytes(tablePath + ".unreadable"), QByteArray("\0Gas,9.99\r\n", 11));
    tracker.addBill(bill("1/2/2026", "Gas", "9.99"));
    EXPECT_FALSE(QFile::exists(tablePath + ".unreadable-2")); // only the first save keeps a copy
}

struct OverdueCase {
    const char* name;
    const char* due;
    const char* paid;
    bool overdue;
};

class Overdue : public testing::TestWithParam<OverdueCase> {};

// Every case is judged against 10 March 2026. A bill due that day is not overdue, and "1/2/25" is
// read as 2 January 2025, so it is overdue. A due date that cannot be read, or is empty, is never
// overdue.
TEST_P(Overdue, DuePassedAndNotPaid) {
    BillTracker tracker;
    tracker.addBill(bill(GetParam().due, "X", "1", GetParam().paid));
    EXPECT_EQ(tracker.isOverdue(1, QDate(2026, 3, 10)), GetParam().overdue);
}

INSTANTIATE_TEST_SUITE_P(BillTracker, Overdue,
                         testing::Values(OverdueCase{"past_unpaid", "3/9/2026", "", true},
                                         OverdueCase{"past_paid", "3/9/2026", "3/8/2026", false},
                                         OverdueCase{"today", "3/10/2026", "", false},
                                         OverdueCase{"future", "12/1/2026", "", false},
                                         OverdueCase{"two_digit_year", "1/2/25", "", true},
                                         OverdueCase{"not_a_date", "soon", "", false},
                                         OverdueCase{"no_due_date", "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BillTrackerSums, AmountsShownAreAddedAndUnreadableOnesCounted) {
    BillTracker tracker;
    tracker.addBill(bill("1/1/2026", "A", "10.50"));
    tracker.addBill(bill("1/1/2026", "B", "$1,200.00"));
    tracker.addBill(bill("1/1/2026", "C", "lots"));
    tracker.addBill(bill("1/1/2026", "D", ""));
    int unreadable = 0;
    // 10.50 + 1200.00 = 1210.5. The dollar sign and thousands comma are read through. "lots" is
    // the one unreadable amount, while the empty amount of row 4 is not counted as unreadable.
    EXPECT_DOUBLE_EQ(tracker.sumAmounts({1, 2, 3, 4}, &unreadable), 1210.5);
    EXPECT_EQ(unreadable, 1);
    // The unreadable counter may be left out.
    EXPECT_DOUBLE_EQ(tracker.sumAmounts({2}), 1200);
}

TEST(BillTrackerDates, MonthDayYear) {
    // dateText writes no leading zeros, while parseDate accepts them. Month 13, day 40 and words
    // give an invalid date.
    EXPECT_EQ(BillTracker::dateText(QDate(2013, 8, 10)), "8/10/2013");
    EXPECT_EQ(BillTracker::parseDate("8/10/2013"), QDate(2013, 8, 10));
    EXPECT_EQ(BillTracker::parseDate("08/09/2013"), QDate(2013, 8, 9));
    EXPECT_FALSE(BillTracker::parseDate("13/40/2013").isValid());
    EXPECT_FALSE(BillTracker::parseDate("August").isValid());
}

} // namespace
