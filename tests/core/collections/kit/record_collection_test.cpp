/*
 * Tests RecordCollection, which keeps a table of records laid out by a RecordDescription, applies
 * add, edit and delete commands under CollectionRules, and writes the table to its file. The log
 * here has no sort column, so records stay in the order made and column 0 numbers them.
 */
#include "collections/kit/record_collection.h"
#include "storage/grid_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::collections;
using norvane::storage::RecordDescription;
using norvane::storage::RecordTable;
using F = norvane::storage::RecordField;

namespace {

// A log kept in the order entries are made, as a diary-like collection would keep it.
const RecordDescription& logFields() {
    static const RecordDescription d{
        "LogGrid", 3, 1, {F(1, "Entry:", "e1"), F(2, "Notes:", "e2").memo()}};
    return d;
}

CollectionRules logRules() {
    CollectionRules r;
    // -1 means there is no column to sort on.
    r.sortColumn = -1;
    r.unreadableWhat = "the log";
    r.messages.added = "Added";
    r.messages.edited = "Edited";
    r.messages.deleted = "Deleted";
    r.messages.noRecord = "Choose an entry first.";
    return r;
}

QStringList column(const RecordTable& table, int c) {
    QStringList out;
    // Skips the caption rows, which the table reports as fixed.
    for (int r = table.fixedRows(); r < table.rowCount(); ++r)
        out.append(table.cell(c, r));
    return out;
}

class RecordCollectionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the directory exists when the file path is taken.
    RecordCollection log{logFields(), dir.filePath("Log.dat"), logRules()};
};

} // namespace

TEST_F(RecordCollectionTest, WithoutASortColumnRecordsStayInTheOrderMade) {
    for (const char* e : {"zebra", "apple", "mango"})
        EXPECT_EQ(log.addRecord({e, "line 1\r\nline 2"}).confirmation, "Added");
    EXPECT_EQ(column(log.table(), 1), (QStringList{"zebra", "apple", "mango"}));
    // Column 0 numbers the records from 1 in table order, under the caption "#".
    EXPECT_EQ(column(log.table(), 0), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(log.table().isMultiLine());
    EXPECT_EQ(log.table().cell(0, 0), "#");
    // Without a count prefix the caption stays the field's caption in both forms.
    EXPECT_EQ(log.table().cell(1, 0), "Entry:");

    // With no sorting, the edited record stays at row 1, as the result reports.
    const auto edited = log.editRecord(1, {"aardvark", ""});
    EXPECT_EQ(edited.confirmation, "Edited");
    EXPECT_EQ(edited.row, 1);
    EXPECT_EQ(column(log.table(), 1), (QStringList{"aardvark", "apple", "mango"}));

    // Deleting the middle record renumbers the rest and leaves the caption row unchanged.
    const auto deleted = log.deleteRecord(2, CommandForm::Menu);
    EXPECT_EQ(deleted.confirmation, "Deleted");
    EXPECT_EQ(deleted.pagerCaption, "2");
    EXPECT_EQ(column(log.table(), 1), (QStringList{"aardvark", "mango"}));
    EXPECT_EQ(column(log.table(), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(log.table().cell(1, 0), "Entry:");

    // The delete was saved: reading the file back gives the two remaining entries.
    RecordTable saved;
    ASSERT_TRUE(norvane::storage::ReadGridFile(saved, log.file()).ok);
    EXPECT_EQ(column(saved, 1), (QStringList{"aardvark", "mango"}));
}

TEST_F(RecordCollectionTest, CommandsOnTheCaptionRowOrPastTheEndChangeNothing) {
    log.addRecord({"only", ""});
    // Row 0 is the caption row, and row 2 is past the single record. For each of these rows, both
    // commands return the rules' noRecord message and change nothing.
    for (int row : {0, 2, -1}) {
        EXPECT_EQ(log.editRecord(row, {"x", ""}).error, "Choose an entry first.");
        EXPECT_EQ(log.deleteRecord(row, CommandForm::Toolbar).error, "Choose an entry first.");
    }
    EXPECT_EQ(log.table().rowCells(0), (QStringList{"#", "Entry:", "Notes:"}));
    EXPECT_EQ(column(log.table(), 1), QStringList{"only"});
}
