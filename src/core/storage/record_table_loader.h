#pragma once

#include "storage/record_table.h"

#include <QStringView>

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
        const quint32 end = quint32(m_text.size());
        m_ends.resize(column, end); // columns skipped stay empty
        m_text.append(text);
        m_ends.append(quint32(m_text.size()));
        m_lastColumn = column;
    }

    void finish() {
        if (m_row < 0)
            return;
        int count = int(m_ends.size());
        while (count > 0 && m_ends[count - 1] == (count == 1 ? 0 : m_ends[count - 2]))
            --count;
        m_table.m_rows[m_row].data = RecordTable::Row::build(m_text, m_ends.constData(), count);
        m_text.truncate(0); // keeps the buffer for the next row
        m_ends.resize(0);
        m_row = -1;
        m_lastColumn = -1;
    }

private:
    RecordTable& m_table;
    int m_row = -1;
    int m_lastColumn = -1;
    QString m_text;
    QVector<quint32> m_ends;
};

} // namespace norvane::storage
