#pragma once

#include "storage/io_result.h"

#include <QString>

namespace norvane::storage {

class RecordTable;

// A record table kept in one file (grid or comma-separated). A file that exists but could not
// be read is never overwritten by a save, so a damaged or foreign file is not lost to the next
// automatic save; other paths (an edit copy, an export) are still written.
class StoredTable {
public:
    enum class Format { Grid, Csv };

    // `what` names the content in the refusal: "... Move it aside to save <what>."
    StoredTable(RecordTable& table, QString file, Format format, QString what);

    const QString& file() const { return m_file; }
    // The file exists and its last read failed.
    bool fileUnreadable() const;

    // Reads `path` into the table; a failed read of the stored file marks it unreadable and a
    // good one clears the mark.
    IoResult load(const QString& path);
    IoResult load() { return load(m_file); }
    // For owners that read the file their own way (into a scratch table first): marks or clears
    // the stored file as unreadable from the outcome of that read, and hands the outcome back.
    IoResult noteRead(const QString& path, IoResult result);
    // Writes the table to `path`, unless `path` is the stored file and it is unreadable.
    IoResult save(const QString& path) const;
    IoResult save() const { return save(m_file); }

private:
    RecordTable& m_table;
    QString m_file;
    Format m_format;
    QString m_what;
    bool m_unreadable = false;
};

} // namespace norvane::storage
