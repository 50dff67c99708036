#pragma once

#include "app/navigation_entries.h"

#include <QObject>

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

class NavigationBar;

// Carries out navigation entries: runs the module's hook or shows the page, selects the bar's
// panel and resets the movie browser. Every button, menu and the launcher go through here.
class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(gui::BasicShellContext& shell, QObject* parent = nullptr);

    void setNavigationBar(NavigationBar* bar) { m_bar = bar; }
    void go(const NavTarget& target);

private:
    gui::BasicShellContext& m_shell;
    NavigationBar* m_bar = nullptr;
};

} // namespace norvane::app
