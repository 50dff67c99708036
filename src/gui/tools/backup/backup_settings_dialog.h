#pragma once

#include "backup/backup_schedule.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace norvane::gui {

// "Automatic Backups": how often the program backs the data folder up, how many archives it
// keeps, and in which folder.
class BackupSettingsDialog : public QDialog {
    Q_OBJECT
public:
    BackupSettingsDialog(const backup::BackupSchedule& schedule, QWidget* parent = nullptr);
    backup::BackupSchedule schedule() const;

private:
    void chooseFolder();

    QComboBox* m_period;
    QSpinBox* m_keep;
    QLineEdit* m_folder;
};

} // namespace norvane::gui
