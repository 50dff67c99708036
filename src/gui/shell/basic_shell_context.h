#pragma once

#include "gui/shell/shell_context.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace norvane::gui {

// A ShellContext that keeps what modules hand it and lets its owner run it: the main window builds
// on it, and page tests use it alone (showPage only records the name there).
class BasicShellContext : public ShellContext {
    Q_OBJECT
public:
    explicit BasicShellContext(storage::DataFolder folder, QObject* parent = nullptr);

    const storage::DataFolder& dataFolder() const override { return m_folder; }
    void addStoredFile(StoredFile file) override;
    void showPage(const QString& pageName) override;
    void registerAction(const QString& name, Action action) override;
    bool triggerAction(const QString& name, const QVariant& argument = {}) override;
    void setModuleMenu(const QString& pageName, QMenu* menu) override;
    void reportError(const QString& message) override;
    void setNavigationPanel(int panelIndex, QWidget* content) override;
    void setBottomSlidePanel(QWidget* panel) override;
    QString formStyle() const override { return m_formStyle; }
    QWidget* mainWindow() const override { return m_mainWindow; }
    QWidget* secondaryWindow(const QString& objectName) const override;

    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    void setFormStyle(const QString& style);
    QWidget* navigationPanel(int panelIndex) const { return m_navigationPanels.value(panelIndex); }
    QWidget* bottomSlidePanel() const { return m_bottomPanel; }
    void addSecondaryWindow(QWidget* window);

    // Every stored file with this relative path, in the order modules added them.
    QVector<StoredFile> storedFiles(const QString& relativePath) const;
    const QVector<StoredFile>& allStoredFiles() const { return m_files; }
    bool hasAction(const QString& name) const { return m_actions.contains(name); }
    QMenu* moduleMenu(const QString& pageName) const { return m_menus.value(pageName); }

    // What happened, for the owner and for tests.
    const QStringList& shownPages() const { return m_shownPages; }
    QStringList takeErrors();

Q_SIGNALS:
    void pageRequested(const QString& pageName);
    void navigationPanelSet(int panelIndex, QWidget* content);
    void bottomSlidePanelSet(QWidget* panel);
    void errorReported(const QString& message);
    void moduleMenuSet(const QString& pageName, QMenu* menu);

private:
    storage::DataFolder m_folder;
    QVector<StoredFile> m_files;
    QHash<QString, Action> m_actions;
    QHash<QString, QMenu*> m_menus;
    QVector<QWidget*> m_secondary;
    QWidget* m_mainWindow = nullptr;
    QHash<int, QWidget*> m_navigationPanels;
    QWidget* m_bottomPanel = nullptr;
    QString m_formStyle = QStringLiteral("tsOffice2010Black");
    QStringList m_shownPages;
    QStringList m_errors;
};

} // namespace norvane::gui
