/*
 * Edits a backup schedule: a period choice stored as combo data, a count of archives to keep and a
 * folder with a Browse button. The constructor fills the widgets from the schedule it is given.
 * schedule() builds a fresh schedule from the widgets, so callers read it after exec returns
 * Accepted.
 */
#include "gui/tools/backup/backup_settings_dialog.h"

#include "gui/widgets/file_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace norvane::gui {

using backup::BackupSchedule;

BackupSettingsDialog::BackupSettingsDialog(const BackupSchedule& schedule, QWidget* parent)
    : QDialog(parent), m_period(new QComboBox(this)), m_keep(new QSpinBox(this)),
      m_folder(new QLineEdit(schedule.folder, this)) {
    setObjectName(QStringLiteral("BackupSettingsDialog"));
    setWindowTitle(QStringLiteral("Automatic Backups"));
    m_period->setObjectName(QStringLiteral("BackupPeriod"));
    // Each item carries its Period value as int data, which findData and schedule() convert back
    // and forth.
    m_period->addItem(QStringLiteral("Off"), int(BackupSchedule::Period::Off));
    m_period->addItem(QStringLiteral("Every day"), int(BackupSchedule::Period::Daily));
    m_period->addItem(QStringLiteral("Every week"), int(BackupSchedule::Period::Weekly));
    // The saved period selects its item by matching the stored data.
    m_period->setCurrentIndex(m_period->findData(int(schedule.period)));
    m_keep->setObjectName(QStringLiteral("BackupKeep"));
    // A saved keep value outside 1 to 999 is shown clamped into that range.
    m_keep->setRange(1, 999);
    m_keep->setValue(schedule.keep);
    m_folder->setObjectName(QStringLiteral("BackupFolder"));
    // Wide enough for about 40 average characters of the current font.
    m_folder->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto* browse = new QPushButton(QStringLiteral("Browse…"), this);
    connect(browse, &QPushButton::clicked, this, &BackupSettingsDialog::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok and Cancel only close the dialog; nothing is saved here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Back up:"), m_period);
    form->addRow(QStringLiteral("Archives to keep:"), m_keep);
    form->addRow(QStringLiteral("Folder:"), folderRow);
    form->addRow(buttons);
}

BackupSchedule BackupSettingsDialog::schedule() const {
    BackupSchedule schedule;
    // The period comes back from the selected item's data, not from its position.
    schedule.period = BackupSchedule::Period(m_period->currentData().toInt());
    schedule.keep = m_keep->value();
    // Spaces around the typed folder are trimmed away.
    schedule.folder = m_folder->text().trimmed();
    return schedule;
}

void BackupSettingsDialog::chooseFolder() {
    const QString folder =
        askExistingDirectory(this, QStringLiteral("Backup Folder"), m_folder->text());
    // An empty answer means the chooser was cancelled, so the typed folder stays.
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

} // namespace norvane::gui
