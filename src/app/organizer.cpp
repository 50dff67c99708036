#include "app/organizer.h"

#include "app/file_sequence.h"
#include "app/main_window.h"
#include "app/module_registry.h"
#include "app/navigation_entries.h"
#include "app/shutdown_prompt.h"
#include "app/theme_panel.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/widgets/message_boxes.h"
#include "storage/text_list.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace norvane::app {

Organizer::Organizer(storage::DataFolder folder, QString startingContentDir)
    : m_shell(std::make_unique<gui::BasicShellContext>(std::move(folder))),
      m_startingContent(std::move(startingContentDir)) {
    m_files = std::make_unique<FileSequence>(*m_shell, m_startingContent);
    // The one-line file with the program's web address, written as the window closes.
    m_shell->addStoredFile({QStringLiteral("Norvane_Text.txt"), {}, [](const QString& path) {
                                return storage::WriteTextList({homePageAddress()}, path);
                            }});
}

Organizer::~Organizer() {
    // Pages and windows go before the context they hold a reference to.
    m_window.reset();
}

QStringList Organizer::start() {
    m_window = std::make_unique<MainWindow>(*m_shell);
    m_window->setCloseHandler([this] { return shutDown(); });
    connect(m_shell.get(), &gui::ShellContext::formStyleChanged, this, &Organizer::applyFormStyle);
    connect(m_window->themePanel(), &ThemePanel::styleChosen, m_shell.get(),
            &gui::BasicShellContext::setFormStyle);

    // The main window takes the style of the last checked box; nothing is clicked.
    const QString restored = m_window->themePanel()->restore(*ThemePanel::openSettings());
    m_shell->setFormStyle(restored.isEmpty() ? m_shell->formStyle() : restored);
    m_window->applyFormStyle(m_shell->formStyle());

    createSecondaryWindows();
    QStringList problems = m_shell->takeErrors();
    problems << m_files->runStartup();
    problems << m_shell->takeErrors();
    m_window->showPage(QStringLiteral("Calendar"));

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    if (!problems.isEmpty())
        QTimer::singleShot(0, m_window.get(), [this, problems] {
            gui::showError(m_window.get(), problems.join(QStringLiteral("\n\n")));
        });
    // From now on a module's error is shown when it happens.
    connect(m_shell.get(), &gui::BasicShellContext::errorReported, this, [this] {
        const QStringList errors = m_shell->takeErrors();
        if (!errors.isEmpty())
            gui::showError(m_window.get(), errors.join(QStringLiteral("\n\n")));
    });
    return problems;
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
    if (m_window)
        m_window->applyFormStyle(formStyle);
    for (const SecondaryWindowEntry& entry : secondaryWindows())
        gui::applyFormStyle(m_shell->secondaryWindow(QString::fromLatin1(entry.objectName)),
                            formStyle);
}

void Organizer::terminate() {
    m_unattended = true;
    if (m_shuttingDown) {
        // A question about failed writes is open: nobody will answer it now.
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
        return;
    }
    if (m_window && !m_closed)
        m_window->close();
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
