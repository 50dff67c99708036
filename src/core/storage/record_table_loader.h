#pragma once

#include "storage/record_table.h"

#include <QStringView>

namespace norvane::storage {

// Fast cell writes for the file readers: no signals, no copies of the text into temporary
// strings. Use inside beginBulkChange/endBulkChange.
class RecordTableLoader {
public:
    explicit RecordTableLoader(RecordTable& table) : m_table(table) {}

    void setCell(int column, int row, QStringView text) {
        if (row < 0 || row >= m_table.m_rows.size() || column < 0 || column >= m_table.m_columns)
            return;
        m_table.m_rows[row].setCell(column, text);
    }
    void reserveRows(int rows) { m_table.m_rows.reserve(rows); }

private:
    RecordTable& m_table;
};

} // namespace norvane::storage
