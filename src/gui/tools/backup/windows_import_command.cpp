/*
 * Imports a folder from the Windows program into a new copy of the data folder. run asks for the
 * source, checks the folders, asks for a vault password when needed and asks whether the Windows
 * files replace the user's own. start then copies the data folder and imports into the copy on a
 * worker through BackupProgress. A successful import makes the copy the folder the next start
 * opens. A cancelled, failed or empty import removes the copy.
 */
#include "gui/tools/backup/windows_import_command.h"

#include "backup/backup_settings.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/tools/backup/backup_progress.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "migration/folder_copy.h"
#include "migration/windows_import.h"
#include "storage/program_settings.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace norvane::gui {

namespace {

constexpr char Title[] = "Import from Windows data folder";

QString title() {
    return QString::fromLatin1(Title);
}

// The Yes or No answer decides between replacing the user's own files and keeping both.
QString ownFilesQuestion(const QStringList& files) {
    return QStringLiteral("These files of your data folder hold records of their own:\n\n%1\n\n"
                          "Yes: the Windows versions replace them (yours are kept in the "
                          "folder's Backups).\nNo: yours stay, and the Windows versions are put "
                          "in Imported/kept-beside.")
        .arg(files.join(QLatin1Char('\n')));
}

// Copies the data folder, then brings the Windows records into the copy. The progress runs
// 0-50% over the copy and 50-100% over the import.
QString copyAndImport(migration::WindowsImportOptions options, const QString& from,
                      const BackupProgress::Progress& progress, const std::atomic<bool>& cancel,
                      migration::ImportReport* report) {
    // Progress is scaled so the copy fills the first half: 30 of 100 bytes is reported as 30 of
    // 200, which is 15%.
    const storage::IoResult copied = migration::copyDataFolder(
        from, options.target.root(),
        [&](qint64 done, qint64 total, const QString& file) { progress(done, 2 * total, file); },
        &cancel);
    if (!copied) {
        report->cancelled = cancel.load();
        // A cancelled copy returns an empty message, and the report's cancelled flag tells the
        // caller why.
        return report->cancelled ? QString() : copied.message;
    }
    options.progress = [&](int done, int total, const QString& file) {
        // The import fills the second half: 4 of 10 files is reported as 14 of 20, which is 70%.
        progress(total + done, 2 * qint64(total), file);
    };
    options.cancel = &cancel;
    *report = migration::importWindowsFolder(options);
    if (report->cancelled || !report->fatal.isEmpty())
        QDir(options.target.root()).removeRecursively();
    return report->fatal;
}

} // namespace

std::optional<QString> askImportPassword(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ImportPasswordDialog"));
    dialog.setWindowTitle(title());
    auto* form = new QFormLayout(&dialog);
    // The widgets are created without a parent; the form layout on the stack dialog adopts them,
    // so they are deleted with it.
    form->addRow(new QLabel(QStringLiteral("The folder holds passwords or credit cards. Choose "
                                           "the password that will open them here:")));
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    for (QLineEdit* edit : {first, second})
        edit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), first);
    form->addRow(QStringLiteral("Again"), second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    // Ok is enabled only when the first password is not empty and both fields match.
    auto check = [=] {
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(!first->text().isEmpty() && first->text() == second->text());
    };
    QObject::connect(first, &QLineEdit::textChanged, &dialog, check);
    QObject::connect(second, &QLineEdit::textChanged, &dialog, check);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Runs once before the dialog shows, so Ok starts disabled.
    check();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is read before the dialog and its fields go out of scope.
    return first->text();
}

WindowsImportCommand::WindowsImportCommand(ShellContext& shell, QObject* parent)
    : QObject(parent), m_shell(shell), m_prompt(askImportPassword) {
    shell.registerAction(QString::fromLatin1(actions::ImportWindowsFolder),
                         [this](const QVariant&) { run(); });
}

void WindowsImportCommand::run() {
    if (m_busy)
        return;
    QWidget* window = m_shell.mainWindow();
    const QString source = askExistingDirectory(window, title(), QDir::homePath());
    if (source.isEmpty())
        return;
    // The copy of the data folder is made beside it: it must not land in the Windows folder.
    if (const QString problem = migration::foldersProblem(source, m_shell.dataFolder().root() +
                                                                      QStringLiteral("-imported"));
        !problem.isEmpty()) {
        showError(window, problem);
        // An unusable pair of folders ends the command here and still emits finished, so a waiting
        // caller is told.
        Q_EMIT finished(false, problem);
        return;
    }
    QString password;
    if (migration::needsPassword(source)) {
        const std::optional<QString> chosen = m_prompt(window);
        // Cancelling the password prompt ends the command without emitting finished.
        if (!chosen)
            return;
        password = *chosen;
    }
    migration::WindowsImportOptions probe;
    probe.source = source;
    probe.target = m_shell.dataFolder();
    const QStringList own = migration::filesWithOwnRecords(probe);
    // With no files of their own there is nothing to ask and both versions are kept; answering No
    // also keeps both.
    const bool replace = !own.isEmpty() && askYesNo(window, title(), ownFilesQuestion(own));
    start(source, password, replace);
}

void WindowsImportCommand::start(const QString& source, const QString& password, bool replace) {
    m_busy = true;
    const QString from = m_shell.dataFolder().root();
    migration::WindowsImportOptions options;
    options.source = source;
    options.password = password;
    options.existing =
        replace ? migration::ExistingFiles::Replace : migration::ExistingFiles::KeepBoth;
    // The target is a timestamped sibling of the data folder, so the folder in use is never
    // written to.
    options.target = storage::DataFolder(
        from + QStringLiteral("-imported-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The worker fills the report and the done callback reads it; the shared pointer keeps it
    // alive for both lambdas.
    auto report = std::make_shared<migration::ImportReport>();
    BackupProgress::run(
        m_shell.mainWindow(), title(),
        [options, from, report](const auto& progress, const auto& cancel) {
            return copyAndImport(options, from, progress, cancel, report.get());
        },
        [this, target = options.target.root(), report](const QString& problem) {
            m_busy = false;
            QWidget* window = m_shell.mainWindow();
            // A failure, a cancel or no imported modules all end in an error message, checked in
            // that order.
            if (!problem.isEmpty() || report->cancelled || report->modules.isEmpty()) {
                const QString message =
                    !problem.isEmpty() ? problem
                    : report->cancelled
                        ? QStringLiteral("The import was cancelled; nothing was changed.")
                        : QStringLiteral("The folder holds no files of the Windows program.");
                showError(window, message);
                // An empty import leaves a plain copy behind, so it is removed here; cancelled and
                // fatal imports were already removed in copyAndImport.
                if (report->modules.isEmpty() && problem.isEmpty() && !report->cancelled)
                    QDir(target).removeRecursively();
                Q_EMIT finished(false, message);
                return;
            }
            // Only a successful import switches the next start to the new folder.
            backup::chooseDataFolder(*storage::openProgramSettings(), target);
            const QString message =
                report->text() +
                QStringLiteral("\n\nThe records are in the new folder \"%1\"; your current data "
                               "folder stays as it is. Close and start Norvane OrganiZer again "
                               "to work with them.")
                    .arg(target);
            showInformation(window, title(), message);
            Q_EMIT finished(true, message);
        });
}

} // namespace norvane::gui
