#pragma once

#include "storage/record_table.h"

#include <QStringView>
#include <algorithm>
#include <cstring>
#include <vector>

namespace norvane::storage {

// Fast cell writes for the file readers, used inside beginBulkChange/endBulkChange: no signals,
// and a row whose cells arrive in column order (every reader's usual case) is gathered straight
// into the table's text arena, where it stays: one copy of each text and no allocation per row.
// A row that already holds text is gathered too and merged with its old cells once complete, so
// nothing the file does not name is touched and a wide row costs no rebuild per cell. finish()
// (or the destructor) stores the last gathered row.
class RecordTableLoader {
public:
    // Fills the table's cells; columns past the table's are ignored.
    explicit RecordTableLoader(RecordTable& table)
        : m_table(table), m_arena(table.m_arena), m_fixedColumns(true) {
        m_table.releaseUnusedText();
    }

    // One of several loaders filling different rows of the same table at once, each on its own
    // thread with its own arena (handed to the table with adoptText() once all are done). It
    // takes cells in any column a row can hold; the caller widens the table to columnsSeen().
    // Call releaseUnusedText() first, once.
    RecordTableLoader(RecordTable& table, TextArena& arena)
        : m_table(table), m_arena(arena), m_fixedColumns(false) {}

    static void releaseUnusedText(RecordTable& table) { table.releaseUnusedText(); }
    static void adoptText(RecordTable& table, TextArena& arena) { table.m_arena.adopt(arena); }

    // A row keeps its cell count in one unit.
    static constexpr int kMostColumns = 0xFFFF;

    // The number of columns the cells given so far need.
    int columnsSeen() const { return m_columnsSeen; }

    ~RecordTableLoader() { finish(); }

    // Roughly how many units of text the reader will gather: it then goes into one block.
    void expectText(qsizetype units) {
        if (m_arena.tailRoom() < units + m_table.m_columns * 2 + 257)
            m_arena.expect(units + m_table.m_columns * 2 + 257);
    }
    RecordTableLoader(const RecordTableLoader&) = delete;
    RecordTableLoader& operator=(const RecordTableLoader&) = delete;

    void setCell(int column, int row, QStringView text) {
        if (char16_t* out = cellBuffer(column, row, text.size())) {
            std::copy(text.utf16(), text.utf16() + text.size(), out);
            commitCell(text.size());
        } else if (takes(column, row)) {
            m_table.m_rows[row].setCell(column, text);
        }
    }

    // Room for the text of `column` in `row`, at most `maxSize` units, so a reader can decode a
    // cell straight into the gathered row; commitCell() then says how much it wrote. Returns
    // nullptr when the cell lies outside the table.
    char16_t* cellBuffer(int column, int row, qsizetype maxSize) {
        if (!takes(column, row))
            return nullptr;
        if (row != m_row || column <= m_lastColumn) {
            finish();
            m_old = m_table.m_rows[row].data;
            start(row);
        }
        if (!m_old.isEmpty()) {
            m_named.resize(size_t(column), 0);
            m_named.push_back(1);
        }
        m_ends.resize(size_t(column), quint32(m_size)); // columns skipped stay empty
        if (m_texts + m_size + maxSize > m_limit)
            grow(m_size + maxSize);
        m_lastColumn = column;
        return m_texts + m_size;
    }
    void commitCell(qsizetype size) {
        m_size += size;
        m_ends.push_back(quint32(m_size));
    }

    void finish() {
        if (m_row < 0)
            return;
        if (!m_old.isEmpty())
            merge();
        int count = int(m_ends.size());
        while (count > 0 && m_ends[count - 1] == (count == 1 ? 0 : m_ends[count - 2]))
            --count;
        if (count > 0)
            store(count);
        m_size = 0;
        m_ends.clear();
        m_named.clear();
        m_old.clear();
        m_row = -1;
        m_lastColumn = -1;
    }

private:
    bool takes(int column, int row) {
        if (row < 0 || row >= m_table.m_rows.size() || column < 0 ||
            column >= (m_fixedColumns ? m_table.m_columns : kMostColumns))
            return false;
        m_columnsSeen = std::max(m_columnsSeen, column + 1);
        return true;
    }

    // A row's block is its cell count and cell ends, then its texts. Room for the ends is kept in
    // front of the texts, as many as the row before had (rows are mostly alike); the ends are
    // written there once the row is complete, the texts moved when the guess was wrong. Room for
    // every column of the widest row would cost a wide first line's worth for every short row.
    void start(int row) {
        m_row = row;
        m_header = 1 + 2 * qsizetype(m_cellsGuess);
        place(m_header + 256);
    }

    void place(qsizetype units) {
        char16_t* block = m_arena.tail(units);
        m_texts = block + m_header;
        m_limit = block + m_arena.tailRoom();
    }

    // More room for the row's texts. The arena keeps the row where it is when its newest block
    // has room; otherwise the row moves to the start of a new block.
    void grow(qsizetype textUnits) {
        char16_t* old = m_texts;
        place(m_header + 2 * textUnits + 256);
        if (m_texts != old)
            std::memmove(m_texts, old, size_t(m_size) * sizeof(char16_t));
    }

    void store(int count) {
        const qsizetype header = 1 + 2 * qsizetype(count);
        if (header != m_header) {
            if (header > m_header && m_texts + m_size + (header - m_header) > m_limit)
                grow(m_size + (header - m_header));
            char16_t* texts = m_texts - m_header + header;
            std::memmove(texts, m_texts, size_t(m_size) * sizeof(char16_t));
            m_texts = texts;
            m_header = header;
        }
        m_cellsGuess = count;
        char16_t* p = m_texts - header;
        RecordTable::Row::writeHeader(p, m_ends.data(), count);
        m_table.m_rows[m_row].data =
            QString::fromRawData(reinterpret_cast<const QChar*>(p), header + m_size);
        m_arena.commit(m_texts + m_size);
    }

    // The row's old cells where the file named none, the gathered ones elsewhere, stored as the
    // row's own block; the arena's tail is left for the next row.
    void merge() {
        RecordTable::Row old{m_old};
        const int count = std::max(int(m_ends.size()), old.storedCells());
        std::vector<quint32> ends(static_cast<size_t>(count));
        QString texts;
        texts.reserve(m_size + old.texts().size());
        for (int c = 0; c < count; ++c) {
            if (size_t(c) < m_named.size() && m_named[size_t(c)])
                texts += QStringView(m_texts + (c ? m_ends[size_t(c) - 1] : 0),
                                     m_ends[size_t(c)] - (c ? m_ends[size_t(c) - 1] : 0));
            else
                texts += old.cellView(c);
            ends[size_t(c)] = quint32(texts.size());
        }
        int last = count;
        while (last > 0 && ends[size_t(last) - 1] == (last == 1 ? 0 : ends[size_t(last) - 2]))
            --last;
        m_table.m_rows[m_row].data = RecordTable::Row::build(texts, ends.data(), last);
        m_ends.clear(); // nothing left to store from the arena
    }

    RecordTable& m_table;
    TextArena& m_arena;
    const bool m_fixedColumns;
    int m_columnsSeen = 0;
    int m_cellsGuess = 16; // cells of the last row stored
    int m_row = -1;
    int m_lastColumn = -1;
    qsizetype m_header = 0;      // units kept for the ends in front of the texts
    char16_t* m_texts = nullptr; // the gathered row's texts, m_size units of them in use
    char16_t* m_limit = nullptr; // end of the room the arena gave
    qsizetype m_size = 0;
    std::vector<quint32> m_ends;
    QString m_old;             // the gathered row's text before the read, when it had any
    std::vector<char> m_named; // which columns of such a row the file named
};

} // namespace norvane::storage
