#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::tools {

// Where an application came from, and so how it is removed.
enum class AppSource { Unknown, Debian, FlatpakSystem, FlatpakUser };

// One application of this computer as its desktop entry lists it.
struct InstalledApplication {
    QString name;      // in the user's language
    QString exec;      // the Exec line, shown only; never run
    QString entryPath; // the .desktop file
    QString id;        // the desktop file id ("org.gnome.Calculator.desktop")
    AppSource source = AppSource::Unknown;
    QString package; // the Debian package or the flatpak application id; empty when unknown
};

// The application folders of the desktop, most important first: the user's
// ($XDG_DATA_HOME/applications), the flatpak exports of the user and of the system, then every
// $XDG_DATA_DIRS folder's (default /usr/local/share and /usr/share).
QStringList applicationFolders();

// The listed applications of `folders`, sorted by name. An entry in an earlier folder hides one
// with the same id in a later folder; entries with NoDisplay or Hidden, broken entries and
// entries of other types are left out. Flatpak exports get their application id as package;
// Debian packages are found by `debianOwners` (see PackageOwners).
QVector<InstalledApplication> listInstalledApplications(const QStringList& folders,
                                                        const QString& locale);

// Fills in the Debian package of each application that has none yet, from the dpkg database in
// `dpkgInfoFolder`.
void findDebianPackages(QVector<InstalledApplication>& apps,
                        const QString& dpkgInfoFolder = QStringLiteral("/var/lib/dpkg/info"));

} // namespace norvane::tools
