/*
 * Carries out the backup menu items and the automatic backup. Each job builds its archive or
 * target path on the interface thread and runs the heavy work through BackupProgress on a worker
 * thread. It then reports in a done callback, which clears m_busy and emits finished. m_busy keeps
 * a second job from starting while one runs, and results travel back from the worker through a
 * shared summary string.
 */
#include "gui/tools/backup/backup_commands.h"

#include "backup/backup_reader.h"
#include "backup/backup_settings.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/tools/backup/backup_progress.h"
#include "gui/tools/backup/backup_settings_dialog.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "storage/program_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace norvane::gui {

namespace {

constexpr char Stamp[] = "yyyyMMdd-HHmmss";
constexpr char Suffix[] = ".tar.zst";

// Adds ".tar.zst" only when it is missing: "x" becomes "x.tar.zst", and "x.tar.zst" stays as it
// is.
QString withSuffix(QString path) {
    if (!path.endsWith(QLatin1String(Suffix)))
        path += QLatin1String(Suffix);
    return path;
}

QString stamp() {
    return QDateTime::currentDateTime().toString(QString::fromLatin1(Stamp));
}

// Sums the manifest sizes and gives, for example, "3 files, " followed by the locale's size text
// for the total.
QString filesAndSize(const QVector<backup::ManifestEntry>& files) {
    qint64 bytes = 0;
    for (const backup::ManifestEntry& file : files)
        bytes += file.size;
    return QStringLiteral("%1 files, %2").arg(files.size()).arg(QLocale().formattedDataSize(bytes));
}

// Writes the archive, then reads it back whole against its manifest.
QString backUpAndCheck(const QString& folder, const QString& archive,
                       const BackupProgress::Progress& progress, const std::atomic<bool>& cancel,
                       QString* summary) {
    backup::BackupOptions options{progress, &cancel};
    const backup::BackupResult made = backup::createBackup(folder, archive, options);
    // A failed write returns its message before any check is run.
    if (!made.ok)
        return made.message;
    const backup::CheckResult checked = backup::verifyBackup(archive, options);
    // An archive that fails its check is deleted, so a broken backup is not left looking usable.
    if (!checked.ok) {
        QFile::remove(archive);
        return checked.message;
    }
    *summary = filesAndSize(checked.files);
    // An empty string tells the done callback the job succeeded; the summary is filled only on
    // this path.
    return {};
}

} // namespace

BackupCommands::BackupCommands(ShellContext& shell, QObject* parent)
    : QObject(parent), m_shell(shell) {
    // Each registered action ignores its argument and runs the matching command.
    shell.registerAction(QString::fromLatin1(actions::BackUpDataFolder),
                         [this](const QVariant&) { backUp(); });
    shell.registerAction(QString::fromLatin1(actions::RestoreDataFolder),
                         [this](const QVariant&) { restore(); });
    shell.registerAction(QString::fromLatin1(actions::BackupSettings),
                         [this](const QVariant&) { editSchedule(); });
    // Each time the shell reports the main window shown, the schedule is tested and a backup is
    // taken only if one is due.
    connect(&shell, &ShellContext::mainWindowShown, this, &BackupCommands::runScheduledBackup);
}

QWidget* BackupCommands::window() const {
    return m_shell.mainWindow();
}

void BackupCommands::backUp() {
    if (m_busy)
        return;
    const QString root = m_shell.dataFolder().root();
    // Proposes the archive in the parent of the data folder, named norvane-backup- plus the
    // timestamp and suffix.
    const QString proposed = QFileInfo(root).absolutePath() +
                             QStringLiteral("/norvane-backup-%1%2").arg(stamp(), Suffix);
    QString archive = askSaveFileName(window(), QStringLiteral("Back up data folder"), proposed,
                                      QStringLiteral("Backup archives (*.tar.zst)"));
    if (archive.isEmpty())
        return;
    // A name typed without the suffix still gets ".tar.zst".
    archive = withSuffix(archive);
    m_busy = true;
    // The worker writes the summary and the done callback reads it after the thread ends; the
    // shared pointer keeps it alive for both lambdas.
    auto summary = std::make_shared<QString>();
    BackupProgress::run(
        window(), QStringLiteral("Backing up the data folder"),
        [root, archive, summary](const auto& progress, const auto& cancel) {
            return backUpAndCheck(root, archive, progress, cancel, summary.get());
        },
        [this, archive, summary](const QString& problem) {
            m_busy = false;
            const QString message =
                problem.isEmpty() ? QStringLiteral("The data folder is backed up in \"%1\" (%2), "
                                                   "and the archive was checked.")
                                        .arg(archive, *summary)
                                  : problem;
            problem.isEmpty() ? showConfirmation(window(), message) : showError(window(), message);
            Q_EMIT finished(problem.isEmpty(), message);
        });
}

void BackupCommands::restore() {
    if (m_busy)
        return;
    const QString root = m_shell.dataFolder().root();
    const QString archive = askOpenFileName(
        window(), QStringLiteral("Restore a backup"), QFileInfo(root).absolutePath(),
        QStringLiteral("Backup archives (*.tar.zst);;All files (*)"));
    if (archive.isEmpty())
        return;
    // The restore goes into a new sibling folder named after the data folder plus "-restored-" and
    // a timestamp, so the current folder is never overwritten.
    const QString target = root + QStringLiteral("-restored-") + stamp();
    if (!askYesNo(window(), QStringLiteral("Restore"),
                  QStringLiteral("The backup is checked first, then restored into the new folder "
                                 "\"%1\". Your current data folder stays as it is.\n\nNorvane "
                                 "OrganiZer opens the restored folder at its next start. Restore?")
                      .arg(target)))
        return;
    startRestore(archive, target);
}

void BackupCommands::startRestore(const QString& archive, const QString& target) {
    m_busy = true;
    auto summary = std::make_shared<QString>();
    BackupProgress::run(
        window(), QStringLiteral("Restoring a backup"),
        [archive, target, summary](const auto& progress, const auto& cancel) {
            const backup::CheckResult restored =
                backup::restoreBackup(archive, target, {progress, &cancel});
            *summary = filesAndSize(restored.files);
            return restored.ok ? QString() : restored.message;
        },
        [this, target, summary](const QString& problem) {
            m_busy = false;
            // Only a successful restore makes the restored folder the one the next start opens.
            if (problem.isEmpty())
                backup::chooseDataFolder(*storage::openProgramSettings(), target);
            const QString message =
                problem.isEmpty()
                    ? QStringLiteral("Restored %1 into \"%2\". Close and start Norvane OrganiZer "
                                     "again to work in the restored folder.")
                          .arg(*summary, target)
                    : problem;
            problem.isEmpty() ? showConfirmation(window(), message) : showError(window(), message);
            Q_EMIT finished(problem.isEmpty(), message);
        });
}

void BackupCommands::editSchedule() {
    const auto settings = storage::openProgramSettings();
    backup::BackupSchedule schedule = backup::loadSchedule(*settings);
    // With no saved folder, the dialog starts at the default folder for this data folder.
    if (schedule.folder.isEmpty())
        schedule.folder = backup::defaultBackupFolder(m_shell.dataFolder().root());
    BackupSettingsDialog dialog(schedule, window());
    // The schedule is saved only when the dialog is accepted; Cancel leaves the saved settings as
    // they were.
    if (dialog.exec() == QDialog::Accepted)
        backup::saveSchedule(*settings, dialog.schedule());
}

void BackupCommands::runScheduledBackup() {
    backup::BackupSchedule schedule = backup::loadSchedule(*storage::openProgramSettings());
    const QString root = m_shell.dataFolder().root();
    if (schedule.folder.isEmpty())
        schedule.folder = backup::defaultBackupFolder(root);
    // Skips when another job runs or when the schedule's last backup and the current time say none
    // is due.
    if (m_busy || !schedule.isDue(schedule.lastBackup(), QDateTime::currentDateTime()))
        return;
    // The backup folder is created, with any missing parents, before the archive is written into
    // it.
    if (!QDir().mkpath(schedule.folder)) {
        m_shell.reportError(QStringLiteral("The automatic backup cannot make its folder \"%1\".")
                                .arg(schedule.folder));
        return;
    }
    m_busy = true;
    const QString archive = schedule.archivePath(QDateTime::currentDateTime());
    auto summary = std::make_shared<QString>();
    // A null parent runs the job with no dialog, so nothing is shown while it works.
    BackupProgress::run(
        nullptr, {},
        [root, archive, summary](const auto& progress, const auto& cancel) {
            return backUpAndCheck(root, archive, progress, cancel, summary.get());
        },
        [this, schedule, summary](const QString& problem) {
            m_busy = false;
            // Old archives are removed only after a new one was written and checked; a failed
            // backup removes nothing.
            if (!problem.isEmpty())
                m_shell.reportError(QStringLiteral("The automatic backup failed: ") + problem);
            else
                for (const QString& old : schedule.archivesToRemove())
                    QFile::remove(old);
            Q_EMIT finished(problem.isEmpty(), problem.isEmpty() ? *summary : problem);
        });
}

} // namespace norvane::gui
