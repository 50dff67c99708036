/*
 * Turns a stored or typed card database path into a file inside or outside the data folder, then
 * opens it in the store. On the way it imports a Jet ".mdb" file into a ".sqlite" twin, or creates
 * the default database. openCardDatabase is the entry point: it resolves the path, picks the
 * SQLite target, imports or creates as needed, and then opens the store. Each failure before the
 * open closes the store first.
 */
#include "contacts/cards/card_database.h"

#include "contacts/cards/card_store.h"
#include "contacts/cards/mdb_import.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace norvane::contacts {

using storage::IoResult;

namespace {

bool isWindowsAbsolute(const QString& text) {
    // Either a drive letter followed by a slash ("C:\" or "C:/") or a leading double backslash
    // counts as a Windows absolute path, whatever platform the program runs on.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return drive.match(text).hasMatch() || text.startsWith(QLatin1String("\\\\"));
}

bool isDefaultPath(const storage::DataFolder& folder, const QString& path) {
    const QString clean = QDir::cleanPath(path);
    // Both the SQLite default name and the Windows ".mdb" name count as the default, each compared
    // after cleanPath.
    return clean == QDir::cleanPath(folder.path(QString::fromLatin1(DefaultCardDatabase))) ||
           clean == QDir::cleanPath(folder.path(QString::fromLatin1(WindowsCardDatabase)));
}

} // namespace

QString resolveCardDatabasePath(const storage::DataFolder& folder, const QString& text) {
    const QString path = text.trimmed();
    if (path.isEmpty())
        return folder.path(QString::fromLatin1(DefaultCardDatabase));
    if (isWindowsAbsolute(path))
        return folder.path(path.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1));
    if (QDir::isRelativePath(path))
        return folder.path(path);
    return path;
}

bool isJetDatabasePath(const QString& path) {
    return path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

QString importedDatabasePath(const QString& mdbPath) {
    // Drops the last four characters, the ".mdb" that isJetDatabasePath checks for, so "x.mdb"
    // gives "x.sqlite".
    return mdbPath.left(mdbPath.size() - 4) + QLatin1String(".sqlite");
}

IoResult openCardDatabase(ContactCardStore& store, const storage::DataFolder& folder,
                          const QString& text, QString* openedPath) {
    const QString path = resolveCardDatabasePath(folder, text);
    QString target = path;
    if (isJetDatabasePath(path)) {
        target = importedDatabasePath(path);
        // Imports only when the twin is missing and the Jet file exists, so an existing twin keeps
        // the changes made to it.
        if (!QFileInfo::exists(target) && QFileInfo::exists(path))
            if (IoResult result = importMdbCards(path, target); !result) {
                store.close();
                return result;
            }
    }
    // When the default (or its ".mdb" alias) has no file to open, the SQLite default is used
    // instead and created if it is missing.
    if (!QFileInfo::exists(target) && isDefaultPath(folder, path)) {
        target = folder.path(QString::fromLatin1(DefaultCardDatabase));
        if (!QFileInfo::exists(target))
            if (IoResult result = ContactCardStore::createDatabase(target); !result) {
                store.close();
                return result;
            }
    }
    if (openedPath)
        *openedPath = target;
    // openedPath is already set at this point. A Jet path that has neither a twin nor a source
    // ends here with an error naming the resolved path; other missing targets go on to store.open.
    if (!QFileInfo::exists(target) && isJetDatabasePath(path)) {
        store.close();
        return IoResult::failure(
            QStringLiteral("Cannot open the contact card database %1: the file does not exist")
                .arg(path));
    }
    return store.open(target);
}

} // namespace norvane::contacts
