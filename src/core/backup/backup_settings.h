#pragma once

#include "backup/backup_schedule.h"

class QSettings;

namespace norvane::backup {

// Where the program keeps its backup choices in its settings file.
BackupSchedule loadSchedule(const QSettings& settings);
void saveSchedule(QSettings& settings, const BackupSchedule& schedule);
// The folder automatic backups go to when none was chosen: beside the data folder, never in it.
QString defaultBackupFolder(const QString& dataFolder);

// A restored folder the program opens from its next start on (empty: the default folder).
QString chosenDataFolder(const QSettings& settings);
void chooseDataFolder(QSettings& settings, const QString& folder);

} // namespace norvane::backup
