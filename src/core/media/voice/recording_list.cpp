/*
 * Keeps the recorder's path list in memory and loads it through the storage text-list readers. It
 * also remembers a list file that existed but failed to load, so that save will not overwrite it.
 */
#include "media/voice/recording_list.h"

#include "storage/text_list.h"

#include <QFileInfo>
#include <algorithm>

namespace norvane::media {

void RecordingList::add(const QString& path) {
    m_paths.append(path);
}

void RecordingList::remove(QVector<int> indices) {
    // Removing from the highest index down keeps the lower indices pointing at their entries;
    // unique then drops repeats, and out-of-range indices are skipped.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int i : indices)
        if (i >= 0 && i < m_paths.size())
            m_paths.removeAt(i);
}

storage::IoResult RecordingList::load(const QString& file) {
    QStringList lines;
    const storage::IoResult r = storage::ReadTextList(lines, file);
    return noteLoad(file, r, lines);
}

storage::IoResult RecordingList::loadBytes(const QByteArray& bytes, const QString& file) {
    QStringList lines;
    const storage::IoResult r = storage::readTextListBytes(lines, bytes, file);
    return noteLoad(file, r, lines);
}

storage::IoResult RecordingList::noteLoad(const QString& file, storage::IoResult result,
                                          QStringList lines) {
    if (result) {
        m_paths = std::move(lines);
        m_unreadable.clear();
    } else if (QFileInfo::exists(file)) {
        m_unreadable = file;
    }
    return result;
}

storage::IoResult RecordingList::save(const QString& file) const {
    if (!m_unreadable.isEmpty() && file == m_unreadable && QFileInfo::exists(file))
        return storage::IoResult::failure(file +
                                          QStringLiteral(" could not be read, so it is not "
                                                         "overwritten. Move it aside to save the "
                                                         "list of recordings."));
    return storage::WriteTextList(m_paths, file);
}

} // namespace norvane::media
