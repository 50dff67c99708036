#pragma once

#include "storage/data_folder.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace norvane::gui {
class AlertsModule;
class BasicShellContext;
} // namespace norvane::gui
namespace norvane::storage {
class FileBackups;
}

namespace norvane::app {

class FileSequence;
class MainWindow;

// The running program: the shell context, the main window, the windows created beside it, the
// start-up reads and the shutdown writes. main() and the tests drive it the same way.
class Organizer : public QObject {
    Q_OBJECT
public:
    Organizer(storage::DataFolder folder, QString startingContentDir);
    ~Organizer() override;

    // Builds the windows, restores the themes, reads every file, shows the main window and
    // then shows the problems of the start in one box. Returns those problems.
    QStringList start();

    gui::BasicShellContext& shell() { return *m_shell; }
    MainWindow* window() const { return m_window.get(); }
    const FileSequence& files() const { return *m_files; }
    // Non-zero when a close that nobody could answer (a signal) lost some writes.
    int exitCode() const { return m_exitCode; }

    // Ends the program like the window's close button, with nobody to answer questions, at any
    // moment: open boxes, dialogs and menus are closed; while the window is still being built or
    // its files read, the start stops there and nothing is written (nothing was changed yet).
    void terminate();

Q_SIGNALS:
    void closed();

private:
    void createSecondaryWindows();
    void applyFormStyle(const QString& formStyle);
    void closeOpenQuestions();
    void endBeforeStarted();
    bool shutDown();
    // The shutdown writes and the question about failures; false to stay open.
    bool writeEverything();

    std::unique_ptr<storage::FileBackups> m_backups;
    std::unique_ptr<gui::BasicShellContext> m_shell;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FileSequence> m_files;
    QString m_startingContent;
    QTimer* m_questionCloser = nullptr;
    QPointer<gui::AlertsModule> m_alerts;
    bool m_unattended = false;
    bool m_started = false;
    bool m_closed = false;
    bool m_shuttingDown = false;
    int m_exitCode = 0;
};

} // namespace norvane::app
