#pragma once

#include "backup/backup_writer.h"

namespace norvane::backup {

struct CheckResult {
    bool ok = false;
    QString message; // what is wrong, naming the file; empty when the archive is sound
    QVector<ManifestEntry> files;
};

// Reads the whole archive and checks every file against the manifest: each listed file present
// once with its size and SHA-256, nothing else, nothing unsafe. Touches nothing on disc.
CheckResult verifyBackup(const QString& archivePath, const BackupOptions& options = {});

// Checks the archive first, then restores it into `targetFolder`, which must not exist yet or be
// empty. Files are written into a temporary folder beside it, checked again, flushed, and the
// folder is renamed into place only when all of them are there: a failure leaves no half folder.
CheckResult restoreBackup(const QString& archivePath, const QString& targetFolder,
                          const BackupOptions& options = {});

} // namespace norvane::backup
