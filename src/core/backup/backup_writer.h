#pragma once

#include "backup/backup_manifest.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace norvane::backup {

// Progress of a backup or a check: bytes done of the total, and the file at hand.
using ProgressFunction = std::function<void(qint64 done, qint64 total, const QString& file)>;

struct BackupResult {
    bool ok = false;
    QString message; // what went wrong, naming the file; empty on success
    QVector<ManifestEntry> files;
    QStringList leftOut; // links and special files, which a backup does not follow
    qint64 bytes() const;
};

struct BackupOptions {
    ProgressFunction progress;
    const std::atomic<bool>* cancel = nullptr;
};

// Writes the whole data folder into one zstd-compressed tar archive: every regular file below
// `data/`, then the manifest. The archive appears only when complete (written under a temporary
// name, flushed to disc and renamed); a failed or cancelled backup leaves nothing behind. When the
// archive lies inside the folder it is not backed up into itself.
BackupResult createBackup(const QString& folder, const QString& archivePath,
                          const BackupOptions& options = {});

} // namespace norvane::backup
