#pragma once

#include "storage/record_table.h"

#include <cstdio>
#include <cstdlib>

// Shared by the table format targets: the table a file gives, written and read again, must come
// back cell for cell. Tables past this size are only read: writing millions of empty cells per
// input would slow the fuzzer to a crawl without reaching new code.
constexpr qint64 kMostRoundTripCells = 200000;

inline void requireSameTable(const norvane::storage::RecordTable& a,
                             const norvane::storage::RecordTable& b) {
    bool same = a.columnCount() == b.columnCount() && a.rowCount() == b.rowCount();
    for (int r = 0; same && r < a.rowCount(); ++r)
        for (int c = 0; same && c < a.columnCount(); ++c)
            same = a.cellView(c, r) == b.cellView(c, r);
    if (!same) {
        std::fprintf(stderr, "table changed on the round trip\n");
        std::abort();
    }
}
