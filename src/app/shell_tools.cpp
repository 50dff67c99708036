/*
 * Registers the CheckForUpdates hook with the shell and runs an UpdateCheck against version 1.1 of
 * this program. When the check finishes, its message is shown in an information box over the main
 * window and the result is passed on through updateCheckFinished.
 */
#include "app/shell_tools.h"

#include "collections/browser/web_search_table.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/message_boxes.h"

#include <QCoreApplication>

namespace norvane::app {

ShellTools::ShellTools(gui::BasicShellContext& shell, QObject* parent)
    : QObject(parent), m_shell(shell),
      m_updates(new tools::UpdateCheck(QVersionNumber(1, 1), this)) {
    shell.registerAction(QString::fromLatin1(gui::actions::CheckForUpdates),
                         [this](const QVariant&) { checkForUpdates(); });
    connect(m_updates, &tools::UpdateCheck::finished, this,
            [this](const tools::UpdateCheckResult& result) {
                gui::showInformation(m_shell.mainWindow(),
                                     QStringLiteral("Check for Norvane OrganiZer Updates"),
                                     result.message);
                Q_EMIT updateCheckFinished(result);
            });
}

void ShellTools::checkForUpdates() {
    using collections::WebSearchTable;
    // The update address is read from the program settings at each check, so a changed setting
    // counts from the next check.
    m_updates->start(WebSearchTable::fromProgramSettings().pageUrl(WebSearchTable::UpdateFile));
}

} // namespace norvane::app
