/*
 * Ties a RecordTable to its own file and format, reading and writing it as a grid or CSV file.
 * Each read of that file records whether the file exists but failed to read, and save then refuses
 * to overwrite it, so a failed load cannot turn into lost records.
 */
#include "storage/stored_table.h"

#include "storage/csv_file.h"
#include "storage/grid_file.h"

#include <QFileInfo>

namespace norvane::storage {

StoredTable::StoredTable(RecordTable& table, QString file, Format format, QString what)
    : m_table(table), m_file(std::move(file)), m_format(format), m_what(std::move(what)) {}

bool StoredTable::fileUnreadable() const {
    // The flag alone is not enough: once the file is gone, saving may create it again.
    return m_unreadable && QFileInfo::exists(m_file);
}

IoResult StoredTable::load(const QString& path) {
    return noteRead(path, m_format == Format::Grid ? ReadGridFile(m_table, path)
                                                   : ReadCsvFile(m_table, path));
}

IoResult StoredTable::noteRead(const QString& path, IoResult result) {
    // Only a read of the table's own file sets or clears the flag; reading any other path leaves
    // it as it was.
    if (path == m_file)
        m_unreadable = !result && QFileInfo::exists(path);
    return result;
}

IoResult StoredTable::save(const QString& path) const {
    // Saving to another path is still allowed while the own file is unreadable.
    if (path == m_file && fileUnreadable())
        return IoResult::failure(m_file +
                                 QStringLiteral(" could not be read, so it is not overwritten. "
                                                "Move it aside to save %1.")
                                     .arg(m_what));
    return m_format == Format::Grid ? WriteGridFile(m_table, path) : WriteCsvFile(m_table, path);
}

} // namespace norvane::storage
