#pragma once

#include "storage/io_result.h"

#include <QStringList>

namespace norvane::media {

// The list of burned titles kept in "Burned_Movies.txt", one title a line.
class BurnLog {
public:
    static constexpr const char* fileName = "Burned_Movies.txt";

    storage::IoResult load(const QString& path);
    storage::IoResult save(const QString& path) const;

    // Adds a title as the new last line (the first line of an empty log) and saves the log.
    storage::IoResult addTitle(const QString& title, const QString& path);

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }

private:
    QStringList m_lines;
};

} // namespace norvane::media
