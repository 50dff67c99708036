#pragma once

#include "storage/io_result.h"

#include <QString>
#include <QStringList>

namespace norvane::storage {

// The user's data folder. Modules name their files by the relative paths of the file catalogue
// ("Contacts\\Contacts.dat"); this is the one place that turns them into real paths.
class DataFolder {
public:
    explicit DataFolder(QString root);

    // $XDG_DATA_HOME/norvane-organizer (~/.local/share/norvane-organizer when unset).
    static QString defaultRoot();
    // The shipped starting content: the installed copy beside the program, else the source tree's
    // data/ folder. NORVANE_STARTING_CONTENT overrides both (tests).
    static QString startingContentDir();

    // The sub-folders every data folder has, whether or not starting content lives in them.
    static const QStringList& subFolders();

    const QString& root() const { return m_root; }
    // "photo\\photo1\\Movie.dat" -> <root>/photo/photo1/Movie.dat
    QString path(QStringView relative) const;
    bool exists(QStringView relative) const;
    // Where saves keep the versions of data files they replace (see FileBackups); made when the
    // first backup is kept.
    QString backupFolder() const { return path(u"Backups"); }

    // Creates the folder (mode 0700) and its sub-folders when missing and copies every starting
    // file that is not there yet; files the user already has are never touched. Lists the files
    // it created.
    IoResult prepare(const QString& startingContent, QStringList* created = nullptr) const;
    // Puts one starting file back (a file that was missing at start-up).
    IoResult restoreStartingFile(QStringView relative, const QString& startingContent) const;

private:
    QString m_root;
};

// A file that exists but could not be read stays as it is, and a copy of it is kept beside it
// ("<name>.unreadable-<yyyyMMdd-HHmmss>"), so no later save or repair can cost its bytes. Returns
// the sentence to add to the reading problem (naming the copy, or saying it could not be made);
// `copyPath` gets the copy's path when one was made.
QString keepUnreadableCopy(const QString& path, QString* copyPath = nullptr);

} // namespace norvane::storage
