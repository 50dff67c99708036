#pragma once

#include "tools/desktop/command_runner.h"
#include "tools/desktop/installed_applications.h"

#include <QDialog>
#include <functional>
#include <memory>

class QTreeView;

namespace norvane::gui {

class InstalledAppsModel;
class ShellContext;

// The "Software Installed" tool window: the applications of this computer from their desktop
// entries, with their packages. A click hands a name to the Software Manager page, a double
// click asks for a file to describe there, and "Uninstall Selected Program" removes the owning
// package after the user's Yes, through a command runner that never uses a shell.
class InstalledSoftwareWindow : public QDialog {
    Q_OBJECT
public:
    using Source = std::function<QVector<tools::InstalledApplication>()>;

    InstalledSoftwareWindow(ShellContext& shell, QWidget* parent = nullptr);
    ~InstalledSoftwareWindow() override;

    InstalledAppsModel* model() const { return m_model; }
    QTreeView* list() const { return m_list; }
    // Tests list a fixture desktop and record the commands instead of running them.
    void setApplicationSource(Source source) { m_source = std::move(source); }
    void setCommandRunner(tools::CommandRunner* runner) { m_runner = runner; }

    // The buttons' work.
    void reload();
    void uninstallSelected();
    void showFileInformation();

Q_SIGNALS:
    void listLoaded();
    void uninstallFinished(const tools::CommandResult& result);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const tools::InstalledApplication* selected() const;
    void itemClicked(const QModelIndex& index);
    void itemDoubleClicked(const QModelIndex& index);
    void reportUninstall(const tools::CommandResult& result);

    ShellContext& m_shell;
    InstalledAppsModel* m_model = nullptr;
    QTreeView* m_list = nullptr;
    Source m_source;
    std::unique_ptr<tools::ProcessCommandRunner> m_ownRunner;
    tools::CommandRunner* m_runner = nullptr;
    bool m_loading = false;
};

// The factory the shell lists among its secondary windows ("TSoftware").
QWidget* createInstalledSoftwareWindow(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
