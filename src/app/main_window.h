/*
 * Declares the main window, which keeps the shell context by reference and a pointer to each part
 * it composes: title bar, navigation bar, tool menu, stacked module pages, floating panels, status
 * bar and shell tools. Each part is exposed through a const getter. Pages are reachable both
 * through the stacked widget and through a hash from a name string to a widget. showPage and
 * currentPageName take and return such name strings. A close request is decided by a handler set
 * from outside, and the Qt event overrides carry the window's life events.
 */
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QStackedWidget;
class QVBoxLayout;

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

class SearchBox;

class NavigationBar;
class Navigator;
class QuickNotesPanel;
class ShellTools;
class StatusBar;
class ThemePanel;
class TitleBar;

// The main window `TNorvane_OrganiZer`: composes the title bar, navigation bar, module pages,
// floating panels and status bar, and passes its life events to the shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(gui::BasicShellContext& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    QStackedWidget* pages() const { return m_pages; }
    NavigationBar* navigationBar() const { return m_navBar; }
    TitleBar* titleBar() const { return m_titleBar; }
    ThemePanel* themePanel() const { return m_themePanel; }
    Navigator* navigator() const { return m_navigator; }
    QMenu* toolMenu() const { return m_toolMenu; }
    QuickNotesPanel* quickNotes() const { return m_quickNotes; }
    StatusBar* shellStatusBar() const { return m_statusBar; }
    ShellTools* shellTools() const { return m_shellTools; }

    void showPage(const QString& pageName);
    QString currentPageName() const;
    void openLauncher();
    void applyFormStyle(const QString& formStyle);
    // Decides whether a close request may go ahead (the shutdown sequence runs there).
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerShellActions();
    void openSearch(const QString& text = {});
    void buildPages();
    void watchRentalButton();

    // A reference member: the shell context passed to the constructor must outlive the window, and
    // the window can never be pointed at a different context later.
    gui::BasicShellContext& m_shell;
    Navigator* m_navigator = nullptr;
    TitleBar* m_titleBar = nullptr;
    NavigationBar* m_navBar = nullptr;
    QMenu* m_toolMenu = nullptr;
    QStackedWidget* m_pages = nullptr;
    QVBoxLayout* m_moduleArea = nullptr;
    ThemePanel* m_themePanel = nullptr;
    QuickNotesPanel* m_quickNotes = nullptr;
    StatusBar* m_statusBar = nullptr;
    ShellTools* m_shellTools = nullptr;
    SearchBox* m_search = nullptr; // made on first use
    QHash<QString, QWidget*> m_pageByName;
    std::function<bool()> m_closeHandler;
    bool m_shown = false;
};

} // namespace norvane::app
