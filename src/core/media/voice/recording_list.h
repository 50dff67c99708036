#pragma once

#include "storage/io_result.h"

#include <QStringList>
#include <QVector>

namespace norvane::media {

// The voice recorder's list of recordings: one wave file path a line, in the order they were
// chosen. Removing an entry leaves its file on disk.
class RecordingList {
public:
    const QStringList& paths() const { return m_paths; }
    void add(const QString& path);
    // Removes the entries at these indices (any order, repeats and strays ignored).
    void remove(QVector<int> indices);

    storage::IoResult load(const QString& file);
    storage::IoResult loadBytes(const QByteArray& bytes, const QString& file);
    // Refuses to write over the file of a failed load that still exists, so a damaged list is
    // not lost to the shutdown's save.
    storage::IoResult save(const QString& file) const;

private:
    storage::IoResult noteLoad(const QString& file, storage::IoResult result, QStringList lines);

    QStringList m_paths;
    QString m_unreadable;
};

} // namespace norvane::media
