#include "storage/record_table.h"

#include <gtest/gtest.h>

using norvane::storage::RecordTable;

TEST(RecordTable, AppendFillsTheEmptyFirstRowThenAddsRows) {
    RecordTable table(3, 2);
    table.AppendRecord({"a", "b"});
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 1), "a");
    table.AppendRecord({"c"});
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(0, 2), "c");
    EXPECT_EQ(table.cell(1, 2), "");
}
