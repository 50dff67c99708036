#include "gui/shell/basic_shell_context.h"

#include <QWidget>

namespace norvane::gui {

BasicShellContext::BasicShellContext(storage::DataFolder folder, QObject* parent)
    : ShellContext(parent), m_folder(std::move(folder)) {}

void BasicShellContext::addStoredFile(StoredFile file) {
    m_files.append(std::move(file));
}

void BasicShellContext::showPage(const QString& pageName) {
    m_shownPages.append(pageName);
    Q_EMIT pageRequested(pageName);
}

void BasicShellContext::registerAction(const QString& name, Action action) {
    m_actions.insert(name, std::move(action));
}

bool BasicShellContext::triggerAction(const QString& name, const QVariant& argument) {
    const auto it = m_actions.constFind(name);
    if (it == m_actions.constEnd() || !*it)
        return false;
    (*it)(argument);
    return true;
}

void BasicShellContext::setModuleMenu(const QString& pageName, QMenu* menu) {
    m_menus.insert(pageName, menu);
    Q_EMIT moduleMenuSet(pageName, menu);
}

void BasicShellContext::reportError(const QString& message) {
    m_errors.append(message);
    Q_EMIT errorReported(message);
}

void BasicShellContext::setNavigationPanel(int panelIndex, QWidget* content) {
    m_navigationPanels.insert(panelIndex, content);
    Q_EMIT navigationPanelSet(panelIndex, content);
}

void BasicShellContext::setBottomSlidePanel(QWidget* panel) {
    m_bottomPanel = panel;
    Q_EMIT bottomSlidePanelSet(panel);
}

void BasicShellContext::setFormStyle(const QString& style) {
    if (style == m_formStyle)
        return;
    m_formStyle = style;
    Q_EMIT formStyleChanged(style);
}

QWidget* BasicShellContext::secondaryWindow(const QString& objectName) const {
    for (QWidget* w : m_secondary)
        if (w && w->objectName() == objectName)
            return w;
    return nullptr;
}

void BasicShellContext::addSecondaryWindow(QWidget* window) {
    m_secondary.append(window);
}

QVector<StoredFile> BasicShellContext::storedFiles(const QString& relativePath) const {
    QVector<StoredFile> out;
    for (const StoredFile& f : m_files)
        if (f.relativePath == relativePath)
            out.append(f);
    return out;
}

QStringList BasicShellContext::takeErrors() {
    QStringList out;
    out.swap(m_errors);
    return out;
}

} // namespace norvane::gui
