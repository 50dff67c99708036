#pragma once

#include "tools/shell_tools/update_check.h"

#include <QObject>

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

// The shell's small tools that are no page: the update check for now. It says whether a newer
// version exists; installing it is the package manager's work.
class ShellTools : public QObject {
    Q_OBJECT
public:
    ShellTools(gui::BasicShellContext& shell, QObject* parent = nullptr);

    void checkForUpdates();

Q_SIGNALS:
    void updateCheckFinished(const norvane::tools::UpdateCheckResult& result);

private:
    gui::BasicShellContext& m_shell;
    tools::UpdateCheck* m_updates = nullptr;
};

} // namespace norvane::app
