#include "media/burning/burn_log.h"

#include "storage/text_list.h"

namespace norvane::media {

storage::IoResult BurnLog::load(const QString& path) {
    QStringList lines;
    storage::IoResult result = storage::ReadTextList(lines, path);
    if (result)
        m_lines = lines;
    return result;
}

storage::IoResult BurnLog::save(const QString& path) const {
    return storage::WriteTextList(m_lines, path);
}

storage::IoResult BurnLog::addTitle(const QString& title, const QString& path) {
    // A memo that shows nothing holds one empty line; the title takes its place.
    if (m_lines.size() == 1 && m_lines.first().isEmpty())
        m_lines.clear();
    m_lines.append(title);
    return save(path);
}

} // namespace norvane::media
