#pragma once

#include "storage/record_table.h"

#include <QStringView>
#include <algorithm>
#include <vector>

namespace norvane::storage {

// Fast cell writes for the file readers, used inside beginBulkChange/endBulkChange: no signals,
// and a row whose cells arrive in column order (every reader's usual case) is gathered in one
// scratch buffer and stored in one exact allocation instead of being rebuilt cell by cell.
// Cells for rows that already hold text are written one by one, so nothing the file does not
// name is touched. finish() (or the destructor) stores the last gathered row.
class RecordTableLoader {
public:
    explicit RecordTableLoader(RecordTable& table) : m_table(table) {}
    ~RecordTableLoader() { finish(); }
    RecordTableLoader(const RecordTableLoader&) = delete;
    RecordTableLoader& operator=(const RecordTableLoader&) = delete;

    void setCell(int column, int row, QStringView text) {
        if (row < 0 || row >= m_table.m_rows.size() || column < 0 || column >= m_table.m_columns)
            return;
        if (row != m_row || column <= m_lastColumn) {
            finish();
            if (!m_table.m_rows[row].data.isEmpty()) {
                m_table.m_rows[row].setCell(column, text);
                return;
            }
            m_row = row;
        }
        char16_t* out = room(column, text.size());
        std::copy(text.utf16(), text.utf16() + text.size(), out);
        commitCell(text.size());
    }

    // Room for the text of `column` in `row`, at most `maxSize` units, so a reader can decode a
    // cell straight into the gathered row; commitCell() then says how much it wrote. Returns
    // nullptr when the cell cannot be gathered (outside the table, or a row that already holds
    // text): the reader then passes the text to setCell().
    char16_t* cellBuffer(int column, int row, qsizetype maxSize) {
        if (row < 0 || row >= m_table.m_rows.size() || column < 0 || column >= m_table.m_columns)
            return nullptr;
        if (row != m_row || column <= m_lastColumn) {
            finish();
            if (!m_table.m_rows[row].data.isEmpty())
                return nullptr;
            m_row = row;
        }
        return room(column, maxSize);
    }
    void commitCell(qsizetype size) {
        m_size += size;
        m_ends.push_back(quint32(m_size));
    }

    void finish() {
        if (m_row < 0)
            return;
        int count = int(m_ends.size());
        while (count > 0 && m_ends[count - 1] == (count == 1 ? 0 : m_ends[count - 2]))
            --count;
        m_table.m_rows[m_row].data =
            RecordTable::Row::build(QStringView(m_text.data(), m_size), m_ends.data(), count);
        m_size = 0; // keeps the buffers for the next row
        m_ends.clear();
        m_row = -1;
        m_lastColumn = -1;
    }

private:
    char16_t* room(int column, qsizetype maxSize) {
        m_ends.resize(size_t(column), quint32(m_size)); // columns skipped stay empty
        if (qsizetype(m_text.size()) < m_size + maxSize)
            m_text.resize(std::max(2 * m_text.size(), size_t(m_size + maxSize)));
        m_lastColumn = column;
        return m_text.data() + m_size;
    }

    RecordTable& m_table;
    int m_row = -1;
    int m_lastColumn = -1;
    std::vector<char16_t> m_text; // the gathered row's texts, m_size units of it in use
    qsizetype m_size = 0;
    std::vector<quint32> m_ends;
};

} // namespace norvane::storage
