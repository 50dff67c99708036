/*
 * Picks the data folder: the folder chosen in the program settings when it is an existing
 * directory, else the default root.
 */
#include "app/start_folder.h"

#include "backup/backup_settings.h"
#include "storage/data_folder.h"
#include "storage/program_settings.h"

#include <QFileInfo>

namespace norvane::app {

QString startFolder() {
    const QString chosen = backup::chosenDataFolder(*storage::openProgramSettings());
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
        return chosen;
    return storage::DataFolder::defaultRoot();
}

} // namespace norvane::app
