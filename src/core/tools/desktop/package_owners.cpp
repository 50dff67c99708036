/*
 * Maps a few desktop entry paths to the Debian packages whose dpkg .list files name them, in one
 * pass over those lists. fromDpkg first keys each asked path and its canonical path to the asked
 * path. It then reads only the lists that mention ".desktop" and matches their lines against those
 * keys. ownerOf only looks up the result.
 */
#include "tools/desktop/package_owners.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace norvane::tools {

PackageOwners PackageOwners::fromDpkg(const QStringList& files, const QString& infoFolder) {
    PackageOwners owners;
    for (const QString& f : files) {
        // Owners are stored under the asked path, so ownerOf takes exactly the path the caller
        // passed, whichever form the list used.
        owners.m_asListed.insert(f, f);
        // The list names the path the package shipped; a link in between (/usr merge) is undone.
        const QString real = QFileInfo(f).canonicalFilePath();
        if (!real.isEmpty())
            owners.m_asListed.insert(real, f);
    }
    // When no files are asked for, the dpkg folder is never read.
    if (files.isEmpty())
        return owners;
    const QStringList lists = QDir(infoFolder).entryList({QStringLiteral("*.list")}, QDir::Files);
    for (const QString& listName : lists) {
        QFile list(QDir(infoFolder).filePath(listName));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = list.readAll();
        if (!bytes.contains(".desktop"))
            continue;
        // "vim:amd64.list" gives "vim": the ".list" suffix and any ":arch" part are cut.
        QString package = listName.chopped(5); // ".list"
        package = package.section(QLatin1Char(':'), 0, 0);
        for (const QByteArray& line : bytes.split('\n')) {
            if (!line.endsWith(".desktop"))
                continue;
            const auto it = owners.m_asListed.constFind(QString::fromUtf8(line));
            // The first list read that names a file keeps it; a later list naming the same file
            // does not replace the owner.
            if (it != owners.m_asListed.constEnd() && !owners.m_owner.contains(it.value()))
                owners.m_owner.insert(it.value(), package);
        }
    }
    return owners;
}

QString PackageOwners::ownerOf(const QString& file) const {
    return m_owner.value(file);
}

} // namespace norvane::tools
