#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace norvane::tools {

// Which Debian package installed which file, for a few files: read from the file lists of the
// dpkg database ("/var/lib/dpkg/info/<package>[:<arch>].list"), keeping only the files asked
// about, so one look-up costs one pass over the lists and no process.
class PackageOwners {
public:
    static PackageOwners fromDpkg(const QStringList& files, const QString& infoFolder);

    // The owning package's name, or empty.
    QString ownerOf(const QString& file) const;

private:
    QHash<QString, QString> m_owner;    // by path as the list names it
    QHash<QString, QString> m_asListed; // our path (and its real path) -> the listed path
};

} // namespace norvane::tools
