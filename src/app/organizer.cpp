#include "app/organizer.h"

#include "app/file_sequence.h"
#include "app/main_window.h"
#include "app/module_registry.h"
#include "app/navigation_entries.h"
#include "app/shutdown_prompt.h"
#include "app/theme_panel.h"
#include "gui/alerts/alerts_module.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/tools/backup/backup_commands.h"
#include "gui/tools/backup/windows_import_command.h"
#include "gui/widgets/message_boxes.h"
#include "storage/file_backups.h"
#include "storage/text_list.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace norvane::app {

Organizer::Organizer(storage::DataFolder folder, QString startingContentDir)
    : m_backups(std::make_unique<storage::FileBackups>(folder.root(), folder.backupFolder())),
      m_shell(std::make_unique<gui::BasicShellContext>(std::move(folder))),
      m_startingContent(std::move(startingContentDir)) {
    // Every file this run replaces first leaves the version it read in the backup folder.
    storage::FileBackups::install(m_backups.get());
    m_files = std::make_unique<FileSequence>(*m_shell, m_startingContent);
    // The one-line file with the program's web address, written as the window closes.
    m_shell->addStoredFile({QStringLiteral("Norvane_Text.txt"), {}, [](const QString& path) {
                                return storage::WriteTextList({homePageAddress()}, path);
                            }});
}

Organizer::~Organizer() {
    // Pages and windows go before the context they hold a reference to.
    m_window.reset();
    if (storage::FileBackups::installed() == m_backups.get())
        storage::FileBackups::install(nullptr);
}

QStringList Organizer::start() {
    // Errors of the modules while the window is built and the files are read are collected by the
    // shell and shown together once the window is up.
    m_window = std::make_unique<MainWindow>(*m_shell);
    m_window->setCloseHandler([this] { return shutDown(); });
    new gui::BackupCommands(*m_shell, m_window.get());
    new gui::WindowsImportCommand(*m_shell, m_window.get());
    connect(m_shell.get(), &gui::ShellContext::formStyleChanged, this, &Organizer::applyFormStyle);
    connect(m_window->themePanel(), &ThemePanel::styleChosen, m_shell.get(),
            &gui::BasicShellContext::setFormStyle);

    // The main window takes the style of the last checked box; nothing is clicked.
    const QString restored = m_window->themePanel()->restore(*ThemePanel::openSettings());
    m_shell->setFormStyle(restored.isEmpty() ? m_shell->formStyle() : restored);
    gui::applyFormStyleToApplication(m_shell->formStyle());
    m_window->applyFormStyle(m_shell->formStyle());

    createSecondaryWindows();
    m_alerts = new gui::AlertsModule(*m_shell, m_window.get(), m_window.get());
    QStringList problems = m_shell->takeErrors();
    if (m_unattended) {
        endBeforeStarted();
        return problems;
    }
    problems << m_files->runStartup([this] { return m_unattended; });
    problems << m_shell->takeErrors();
    m_window->showPage(QStringLiteral("Calendar"));
    if (m_unattended) {
        endBeforeStarted();
        return problems;
    }
    m_started = true;

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    if (!problems.isEmpty())
        QTimer::singleShot(0, m_window.get(), [this, problems] {
            if (!m_unattended)
                gui::showError(m_window.get(), problems.join(QStringLiteral("\n\n")));
        });
    // From now on a module's error is shown when it happens.
    connect(m_shell.get(), &gui::BasicShellContext::errorReported, this, [this] {
        const QStringList errors = m_shell->takeErrors();
        if (!errors.isEmpty() && !m_unattended)
            gui::showError(m_window.get(), errors.join(QStringLiteral("\n\n")));
    });
    return problems;
}

void Organizer::endBeforeStarted() {
    // Asked to end before the files were all read: the tables in memory are not the user's yet,
    // so writing them would replace files with empty or partial tables. Nothing was changed.
    m_closed = true;
    QTimer::singleShot(0, this, &Organizer::closed);
}

void Organizer::createSecondaryWindows() {
    for (const SecondaryWindowEntry& entry : secondaryWindows()) {
        QWidget* window = entry.factory ? entry.factory(*m_shell, m_window.get()) : nullptr;
        if (!window) {
            window = new QWidget(m_window.get(), Qt::Window);
            auto* layout = new QVBoxLayout(window);
            layout->addWidget(new QLabel(QString::fromUtf8(entry.caption), window), 0,
                              Qt::AlignCenter);
            window->resize(640, 480);
        }
        window->setWindowFlag(Qt::Window, true);
        window->setObjectName(QString::fromLatin1(entry.objectName));
        window->setWindowTitle(QString::fromUtf8(entry.caption));
        window->hide();
        gui::applyFormStyle(window, m_shell->formStyle());
        m_shell->addSecondaryWindow(window);
    }
}

void Organizer::applyFormStyle(const QString& formStyle) {
    gui::applyFormStyleToApplication(formStyle);
    if (m_window)
        m_window->applyFormStyle(formStyle);
    for (const SecondaryWindowEntry& entry : secondaryWindows())
        gui::applyFormStyle(m_shell->secondaryWindow(QString::fromLatin1(entry.objectName)),
                            formStyle);
}

void Organizer::terminate() {
    m_unattended = true;
    // Nobody will answer a box, dialog or menu now. Closing one ends the event loop it runs, and
    // code that opens another right after (a second alarm, the next error) finds it closed in
    // turn, until the program has ended.
    closeOpenQuestions();
    if (!m_questionCloser) {
        m_questionCloser = new QTimer(this);
        connect(m_questionCloser, &QTimer::timeout, this, &Organizer::closeOpenQuestions);
        m_questionCloser->start(20);
    }
    // While the window is still being built or its files read, start() stops at its next step.
    if (!m_started || m_shuttingDown || m_closed)
        return;
    if (m_alerts)
        m_alerts->allowQuit(); // not into the tray: the program ends
    m_window->close();
}

void Organizer::closeOpenQuestions() {
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
        if (open->isVisible())
            open->hide();
    }
}

bool Organizer::shutDown() {
    if (m_closed)
        return true;
    if (m_shuttingDown)
        return false;
    m_shuttingDown = true;
    const bool closing = writeEverything();
    m_shuttingDown = false;
    if (!closing)
        return false;
    m_window->themePanel()->save(*ThemePanel::openSettings());
    m_closed = true;
    for (const SecondaryWindowEntry& entry : secondaryWindows())
        if (QWidget* w = m_shell->secondaryWindow(QString::fromLatin1(entry.objectName)))
            w->hide();
    QTimer::singleShot(0, this, &Organizer::closed);
    return true;
}

bool Organizer::writeEverything() {
    Q_EMIT m_shell->aboutToShutDown();
    QVector<FailedWrite> failed = m_files->runShutdown();
    while (!failed.isEmpty()) {
        QStringList messages;
        for (const FailedWrite& f : failed)
            messages << f.message;
        const ShutdownChoice choice = m_unattended ? ShutdownChoice::CloseAnyway
                                                   : askAfterFailedWrites(m_window.get(), messages);
        if (m_unattended) {
            // Nobody can answer at logout or after `kill`: say what was lost and go.
            for (const QString& m : messages)
                std::fprintf(stderr, "organizer: %s\n", qPrintable(m));
            m_exitCode = 1;
            return true;
        }
        if (choice == ShutdownChoice::StayOpen)
            return false;
        if (choice == ShutdownChoice::CloseAnyway)
            return true;
        failed = m_files->retry(failed);
    }
    return true;
}

} // namespace norvane::app
