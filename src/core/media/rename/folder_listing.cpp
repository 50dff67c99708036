/*
 * Lists a folder's entries for the rename table by a wildcard mask, with each entry's modification
 * time and short date text, and words the row count.
 */
#include "media/rename/folder_listing.h"

#include "storage/date_format.h"

#include <QDir>

namespace norvane::media {

QString ListedEntry::dateText() const {
    return storage::shortDateText(modified.date());
}

QVector<ListedEntry> listFolder(const QString& folder, const QString& mask) {
    QVector<ListedEntry> entries;
    if (mask.isEmpty())
        return entries;
    // "*.*" becomes "*" so that names without a dot are listed too.
    const QString filter = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    // Without QDir::System, special files are left out; NoSymLinks drops links.
    const QDir dir(folder, filter, QDir::Name | QDir::IgnoreCase,
                   QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot |
                       QDir::NoSymLinks);
    const QFileInfoList infos = dir.entryInfoList();
    entries.reserve(infos.size());
    for (const QFileInfo& info : infos)
        entries.append({info.fileName(), info.lastModified()});
    return entries;
}

QString rowsText(qsizetype count) {
    return QString::number(count) + QStringLiteral("  Files");
}

} // namespace norvane::media
