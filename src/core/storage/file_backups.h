#pragma once

#include "storage/io_result.h"

#include <QMutex>
#include <QSet>
#include <QString>

namespace norvane::storage {

// Keeps, before this run of the program first replaces a file of the data folder, the version
// that was there in the data folder's backup folder ("Backups/<relative path>.<yyyyMMdd-HHmmss>",
// with the file's own mode), the newest `keep` versions per file. A wrong read followed by a save
// can then be undone by hand. The save helper asks the installed instance before every overwrite;
// without one (tools, most tests) no backups are kept.
class FileBackups {
public:
    static constexpr int kKeptVersions = 3;

    FileBackups(QString dataRoot, QString backupRoot, int keep = kKeptVersions);
    FileBackups(const FileBackups&) = delete;
    FileBackups& operator=(const FileBackups&) = delete;

    // Makes `backups` the process's instance (null removes it); the caller keeps ownership.
    static void install(FileBackups* backups);
    static FileBackups* installed();

    // Whether `path` is a file this instance keeps versions of (in the data folder, outside the
    // backup folder).
    bool covers(const QString& path) const;
    // Called right before `path` is replaced: the first time in this run, copies the file as it
    // is now into the backup folder and drops the oldest versions beyond `keep`.
    IoResult beforeOverwrite(const QString& path);

    // Versions kept for a data file (real paths, oldest first).
    QStringList versionsOf(const QString& path) const;

private:
    QString relativePath(const QString& path) const;
    IoResult keepVersion(const QString& path, const QString& relative);
    void dropOldVersions(const QString& relative) const;

    QString m_dataRoot;
    QString m_backupRoot;
    int m_keep;
    QMutex m_mutex; // saves also run on worker threads
    QSet<QString> m_keptThisRun;
};

} // namespace norvane::storage
