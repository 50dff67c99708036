#pragma once

#include "collections/kit/record_collection.h"

#include <QDate>
#include <QStringList>

namespace norvane::records {

// One diary entry as the page shows it: the day in words and the lines of the note.
struct DiaryEntry {
    QString date;
    QStringList lines;
};

// The diary: dated notes in a two-column table (the day written out in words, the note as comma
// text in a hidden column), in the order they were added, kept in one comma-separated file that
// every add, edit and delete saves.
class DiaryBook {
public:
    enum Column { DateColumn = 0, NoteColumn = 1 };

    explicit DiaryBook(QString file);

    storage::RecordTable& table() { return m_entries.table(); }
    const storage::RecordTable& table() const { return m_entries.table(); }
    const QString& file() const { return m_entries.file(); }

    // "Sunday, December, 13, 2026": English names whatever the desktop's language, so a
    // diary file reads the same everywhere.
    static QString dateText(const QDate& day);

    storage::IoResult load(const QString& path);
    storage::IoResult save(const QString& path) const;

    storage::RecordOutcome addEntry(const DiaryEntry& entry);
    storage::RecordOutcome editEntry(int row, const DiaryEntry& entry);
    // The row goes at once; nothing asks first.
    storage::RecordOutcome deleteEntry(int row);
    // Empties every entry row in memory; the file keeps the entries until the next save.
    void clearAll();

    // The entry of a data row; an empty entry for the caption row or a row past the end.
    DiaryEntry entry(int row) const;
    bool isEntryRow(int row) const;

    // The whole table as an HTML page, every cell escaped.
    storage::RecordOutcome exportHtml(const QString& path) const;

private:
    collections::RecordCollection m_entries;
};

} // namespace norvane::records
