/*
 * Maps the backup schedule and the chosen data folder to and from QSettings keys. Values are read
 * with defaults and bounds, so a missing or edited settings file still yields a usable schedule.
 */
#include "backup/backup_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace norvane::backup {

namespace {
const QString PeriodKey = QStringLiteral("Backup/Period");
const QString KeepKey = QStringLiteral("Backup/Keep");
const QString FolderKey = QStringLiteral("Backup/Folder");
const QString DataFolderKey = QStringLiteral("DataFolder/Path");
} // namespace

BackupSchedule loadSchedule(const QSettings& settings) {
    BackupSchedule schedule;
    schedule.period = BackupSchedule::periodFromName(settings.value(PeriodKey).toString());
    // A missing value gives 7; a stored keep outside 1..999, or text that reads as 0, is clamped
    // into range.
    schedule.keep = std::clamp(settings.value(KeepKey, 7).toInt(), 1, 999);
    schedule.folder = settings.value(FolderKey).toString();
    return schedule;
}

void saveSchedule(QSettings& settings, const BackupSchedule& schedule) {
    settings.setValue(PeriodKey, BackupSchedule::periodName(schedule.period));
    settings.setValue(KeepKey, schedule.keep);
    settings.setValue(FolderKey, schedule.folder);
}

QString defaultBackupFolder(const QString& dataFolder) {
    const QFileInfo folder(dataFolder);
    // Example: "/home/u/data" gives "/home/u/data-backups", a sibling of the data folder rather
    // than a folder inside it.
    return folder.absolutePath() + u'/' + folder.fileName() + QStringLiteral("-backups");
}

QString chosenDataFolder(const QSettings& settings) {
    return settings.value(DataFolderKey).toString();
}

void chooseDataFolder(QSettings& settings, const QString& folder) {
    settings.setValue(DataFolderKey, folder);
}

} // namespace norvane::backup
