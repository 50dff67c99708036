/*
 * Implements the shell interface with plain containers. Registrations go into vectors and hashes.
 * Setters store the value and emit a matching signal, and lookups read it back. Actions are called
 * by name. Navigation panels live in array slots checked against bounds. Navigation and floating
 * panels are held through `QPointer`, so a deleted widget reads as null. Errors pile up until
 * `takeErrors` empties the list.
 */
#include "gui/shell/basic_shell_context.h"

#include "search/search_engine.h"

#include <QWidget>

namespace norvane::gui {

BasicShellContext::BasicShellContext(storage::DataFolder folder, QObject* parent)
    : ShellContext(parent), m_folder(std::move(folder)) {
    // Pages register their records with the search as they are built.
    provide(new search::SearchEngine(this));
}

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
    // An unknown name, or a name registered with an empty function, returns false without calling
    // anything.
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

void BasicShellContext::setNavigationPanel(NavigationPanel panel, QWidget* content) {
    const int index = int(panel);
    // An out-of-range panel is ignored, and no signal is sent.
    if (index < 0 || index >= NavigationPanelCount)
        return;
    m_navigationPanels[size_t(index)] = content;
    Q_EMIT navigationPanelSet(panel, content);
}

QWidget* BasicShellContext::navigationPanel(NavigationPanel panel) const {
    const int index = int(panel);
    return index < 0 || index >= NavigationPanelCount ? nullptr
                                                      : m_navigationPanels[size_t(index)].data();
}

void BasicShellContext::setPagerCaption(const QString& caption) {
    m_pagerCaption = caption;
    Q_EMIT pagerCaptionChanged(caption);
}

void BasicShellContext::setShellButtonEnabled(ShellButton button, bool enabled) {
    // Setting the same button again overwrites its entry, and the signal is sent on every call,
    // even when nothing changes.
    m_shellButtons.insert(int(button), enabled);
    Q_EMIT shellButtonEnabledChanged(button, enabled);
}

bool BasicShellContext::isShellButtonEnabled(ShellButton button) const {
    return m_shellButtons.value(int(button), false);
}

void BasicShellContext::addFloatingPanel(FloatingPanel which, QWidget* panel) {
    m_floatingPanels.insert(int(which), panel);
}

void BasicShellContext::hideFloatingPanel(FloatingPanel which) {
    if (QWidget* panel = floatingPanel(which))
        panel->hide();
}

QWidget* BasicShellContext::floatingPanel(FloatingPanel which) const {
    // An unknown key gives a default null `QPointer`, and a deleted panel also reads as null, so
    // callers get `nullptr` in both cases.
    return m_floatingPanels.value(int(which)).data();
}

void BasicShellContext::setBottomSlidePanel(QWidget* panel) {
    m_bottomPanel = panel;
    Q_EMIT bottomSlidePanelSet(panel);
}

void BasicShellContext::setFormStyle(const QString& style) {
    // Setting the current style again sends no signal.
    if (style == m_formStyle)
        return;
    m_formStyle = style;
    Q_EMIT formStyleChanged(style);
}

QWidget* BasicShellContext::secondaryWindow(const QString& objectName) const {
    // Search is linear and the first window with that object name wins. Null entries are skipped.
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
    // The swap hands back every error since the last call and leaves the list empty. Each error
    // was already signalled when it was reported.
    out.swap(m_errors);
    return out;
}

} // namespace norvane::gui
