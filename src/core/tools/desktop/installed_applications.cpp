/*
 * Collects the desktop applications the menus show. applicationFolders lists the user's folder,
 * the flatpak exports and the XDG data folders in priority order. listInstalledApplications reads
 * every .desktop file below them, keeps only the first entry of each id, marks flatpak exports and
 * sorts the listed entries by name. findDebianPackages runs afterwards and asks the dpkg data for
 * the owners of entries still of unknown source.
 */
#include "tools/desktop/installed_applications.h"

#include "tools/desktop/desktop_entry.h"
#include "tools/desktop/package_owners.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <algorithm>

namespace norvane::tools {

namespace {

QString dataHome() {
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : set;
}

const QString kFlatpakExports = QStringLiteral("/flatpak/exports/share/applications");

// Flatpak exports are named after the application id; X-Flatpak says it when present.
void noteFlatpak(InstalledApplication& app, const QString& flatpakId) {
    const qsizetype at = app.entryPath.indexOf(kFlatpakExports);
    // An entry counts as flatpak when its path lies in an exports folder or it names an X-Flatpak
    // id; otherwise package and source stay as they were.
    if (at < 0 && flatpakId.isEmpty())
        return;
    app.package = flatpakId;
    if (app.package.isEmpty()) {
        // Without X-Flatpak the package is the id minus ".desktop": "foo.desktop" gives "foo".
        app.package = app.id;
        app.package.chop(int(qstrlen(".desktop")));
    }
    // Anything outside the user's data home flatpak folder counts as a system install.
    const bool user = app.entryPath.startsWith(dataHome() + QStringLiteral("/flatpak/"));
    app.source = user ? AppSource::FlatpakUser : AppSource::FlatpakSystem;
}

} // namespace

QStringList applicationFolders() {
    // The user's folders come first, so their entries win over system ones with the same id.
    QStringList folders = {dataHome() + QStringLiteral("/applications"),
                           dataHome() + kFlatpakExports,
                           QStringLiteral("/var/lib/flatpak/exports/share/applications")};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    // Empty parts, as in "a::b", are skipped, and cleanPath drops trailing slashes so the
    // duplicate check compares equal paths.
    for (const QString& d : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        QString folder = QDir::cleanPath(d) + QStringLiteral("/applications");
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

QVector<InstalledApplication> listInstalledApplications(const QStringList& folders,
                                                        const QString& locale) {
    QVector<InstalledApplication> apps;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id of "kde/foo.desktop" is "kde-foo.desktop"; the first folder's entry wins
            // even when it hides the application.
            const QString id =
                root.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            // The id is marked seen before the entry is read, so an unreadable, Hidden or
            // NoDisplay entry still hides entries of the same id in later folders.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            DesktopEntry entry;
            if (!readDesktopEntry(path, locale, entry) || !entry.isListed())
                continue;
            InstalledApplication app;
            app.name = entry.name;
            app.exec = entry.exec;
            app.entryPath = path;
            app.id = id;
            noteFlatpak(app, entry.flatpakId);
            apps.append(app);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps folder order among names that compare equal.
    std::stable_sort(apps.begin(), apps.end(),
                     [&collator](const InstalledApplication& a, const InstalledApplication& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return apps;
}

void findDebianPackages(QVector<InstalledApplication>& apps, const QString& dpkgInfoFolder) {
    QStringList wanted;
    for (const InstalledApplication& app : std::as_const(apps))
        if (app.source == AppSource::Unknown)
            wanted.append(app.entryPath);
    const PackageOwners owners = PackageOwners::fromDpkg(wanted, dpkgInfoFolder);
    for (InstalledApplication& app : apps) {
        if (app.source != AppSource::Unknown)
            continue;
        app.package = owners.ownerOf(app.entryPath);
        // An entry no package owns keeps the Unknown source and an empty package.
        if (!app.package.isEmpty())
            app.source = AppSource::Debian;
    }
}

} // namespace norvane::tools
