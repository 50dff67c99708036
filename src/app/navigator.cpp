/*
 * Carries out a NavTarget on the shell context in a fixed order: the page first when pageFirst is
 * set, then the hook, then the page as a fallback when no hook handled it, then the bar panel,
 * then the browser reset.
 */
#include "app/navigator.h"

#include "app/navigation_bar.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"

namespace norvane::app {

Navigator::Navigator(gui::BasicShellContext& shell, QObject* parent)
    : QObject(parent), m_shell(shell) {}

void Navigator::go(const NavTarget& target) {
    if (target.pageFirst && !target.page.isEmpty())
        m_shell.showPage(target.page);
    const bool handled =
        !target.action.isEmpty() && m_shell.triggerAction(target.action, target.argument);
    if (!target.pageFirst && !handled && !target.page.isEmpty())
        m_shell.showPage(target.page);
    if (target.barPanel != gui::NavigationPanel::None && m_bar)
        m_bar->selectPanel(target.barPanel);
    if (target.reset)
        m_shell.triggerAction(QString::fromLatin1(gui::actions::ResetBrowser));
}

} // namespace norvane::app
