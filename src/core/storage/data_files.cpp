/*
 * Derives the start-up read order and the shutdown write order from the DataFiles catalogue, and
 * finds a catalogue entry by its relative path.
 */
#include "storage/data_files.h"

#include <QVector>
#include <algorithm>

namespace norvane::storage {

namespace {

// The member pointer picks which step to sort by. Entries with a step of 0 or less are dropped.
// stable_sort leaves entries with equal steps in catalogue order.
QStringList inOrder(int DataFileEntry::*step) {
    QVector<const DataFileEntry*> entries;
    for (const DataFileEntry& entry : DataFiles)
        if (entry.*step > 0)
            entries.append(&entry);
    std::stable_sort(
        entries.begin(), entries.end(),
        [step](const DataFileEntry* a, const DataFileEntry* b) { return a->*step < b->*step; });
    QStringList paths;
    for (const DataFileEntry* entry : entries)
        paths.append(QString::fromLatin1(entry->relativePath));
    return paths;
}

} // namespace

// A linear, exact and case-sensitive match against the catalogue text.
const DataFileEntry* findDataFile(const QString& relativePath) {
    for (const DataFileEntry& entry : DataFiles)
        if (relativePath == QLatin1String(entry.relativePath))
            return &entry;
    return nullptr;
}

QStringList startupReadOrder() {
    return inOrder(&DataFileEntry::startupStep);
}

QStringList shutdownWriteOrder() {
    return inOrder(&DataFileEntry::shutdownStep);
}

} // namespace norvane::storage
