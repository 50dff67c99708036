/*
 * Declares the concrete `ShellContext`. Each override stores what a module hands in, and extra
 * getters and signals let the owner read that state back and react to it. Each setter with a
 * signal emits it on the call. The form style is the exception: it signals only when the style
 * actually changes. Reported errors and requested page names are also kept in lists, so an owner
 * or a test can check what happened.
 */
#pragma once

#include "gui/shell/shell_context.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <array>

namespace norvane::gui {

// A ShellContext that keeps what modules hand it and lets its owner run it: the main window builds
// on it, and page tests use it alone (showPage only records the name there).
class BasicShellContext : public ShellContext {
    Q_OBJECT
public:
    // The data folder is taken by value and moved into the context.
    explicit BasicShellContext(storage::DataFolder folder, QObject* parent = nullptr);

    const storage::DataFolder& dataFolder() const override { return m_folder; }
    void addStoredFile(StoredFile file) override;
    void showPage(const QString& pageName) override;
    void registerAction(const QString& name, Action action) override;
    // Returns false when no action, or only an empty one, is registered under `name`.
    bool triggerAction(const QString& name, const QVariant& argument = {}) override;
    void setModuleMenu(const QString& pageName, QMenu* menu) override;
    void reportError(const QString& message) override;
    void setNavigationPanel(NavigationPanel panel, QWidget* content) override;
    void setPagerCaption(const QString& caption) override;
    void setShellButtonEnabled(ShellButton button, bool enabled) override;
    void addFloatingPanel(FloatingPanel which, QWidget* panel) override;
    void hideFloatingPanel(FloatingPanel which) override;
    void setBottomSlidePanel(QWidget* panel) override;
    QString formStyle() const override { return m_formStyle; }
    // Null until `setMainWindow` is called.
    QWidget* mainWindow() const override { return m_mainWindow; }
    QWidget* secondaryWindow(const QString& objectName) const override;

    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    void setFormStyle(const QString& style);
    // Null for an out-of-range panel, for one never set, or for one whose widget has been deleted.
    QWidget* navigationPanel(NavigationPanel panel) const;
    QString pagerCaption() const { return m_pagerCaption; }
    // False until a module switches the button on.
    bool isShellButtonEnabled(ShellButton button) const;
    QWidget* floatingPanel(FloatingPanel which) const;
    QWidget* bottomSlidePanel() const { return m_bottomPanel; }
    void addSecondaryWindow(QWidget* window);

    // Every stored file with this relative path, in the order modules added them.
    QVector<StoredFile> storedFiles(const QString& relativePath) const;
    // All registered files, in the order they were added, with duplicate paths included.
    const QVector<StoredFile>& allStoredFiles() const { return m_files; }
    // True even for an action registered with an empty function, which `triggerAction` still
    // refuses to run.
    bool hasAction(const QString& name) const { return m_actions.contains(name); }
    // Null for a page that has set no menu.
    QMenu* moduleMenu(const QString& pageName) const { return m_menus.value(pageName); }

    // What happened, for the owner and for tests.
    const QStringList& shownPages() const { return m_shownPages; }
    // Returns the errors reported since the last call and empties the list.
    QStringList takeErrors();

Q_SIGNALS:
    void pageRequested(const QString& pageName);
    void navigationPanelSet(NavigationPanel panel, QWidget* content);
    void pagerCaptionChanged(const QString& caption);
    void shellButtonEnabledChanged(ShellButton button, bool enabled);
    void bottomSlidePanelSet(QWidget* panel);
    void errorReported(const QString& message);
    void moduleMenuSet(const QString& pageName, QMenu* menu);

private:
    storage::DataFolder m_folder;
    QVector<StoredFile> m_files;
    QHash<QString, Action> m_actions;
    QHash<QString, QMenu*> m_menus;
    // Plain pointers, unlike the floating panels, and searched by object name in
    // `secondaryWindow`.
    QVector<QWidget*> m_secondary;
    QWidget* m_mainWindow = nullptr;
    // One slot per `NavigationPanel` value, indexed by the enum's integer value.
    std::array<QPointer<QWidget>, NavigationPanelCount> m_navigationPanels;
    QString m_pagerCaption;
    // Keyed by `int(ShellButton)`. A button never set reads as disabled.
    QHash<int, bool> m_shellButtons;
    // Keyed by `int(FloatingPanel)`. Adding the same key again replaces the panel.
    QHash<int, QPointer<QWidget>> m_floatingPanels;
    QWidget* m_bottomPanel = nullptr;
    // The starting style. `setFormStyle` signals only when the new style differs from it.
    QString m_formStyle = QStringLiteral("tsOffice2010Black");
    QStringList m_shownPages;
    QStringList m_errors;
};

} // namespace norvane::gui
