#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace norvane::backup {

// Automatic backups: how often, how many archives to keep, and where they go.
struct BackupSchedule {
    enum class Period { Off, Daily, Weekly };
    Period period = Period::Off;
    int keep = 7;
    QString folder;

    // Due when on and the last backup is a period old (or there is none yet).
    bool isDue(const QDateTime& lastBackup, const QDateTime& now) const;
    // "norvane-backup-20261213-101500.tar.zst" in `folder`.
    QString archivePath(const QDateTime& when) const;
    // The program's own archives in `folder`, oldest first.
    QStringList archives() const;
    // The archives beyond the newest `keep`, which a new backup lets go.
    QStringList archivesToRemove() const;
    // When the newest archive was taken (from its name); invalid when there is none.
    QDateTime lastBackup() const;

    static QString periodName(Period period);          // "off", "daily", "weekly"
    static Period periodFromName(const QString& name); // unknown names turn it off
};

} // namespace norvane::backup
