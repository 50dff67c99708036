#pragma once

#include "gui/shell/shell_context.h"

#include <QFrame>
#include <QHash>

class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

class Navigator;

// The toolbar pager across the top, which is also the window's title bar: the circular
// "Norvane" button with the window menu, the caption, minimise and close, the quick-access
// toolbar and the module menu buttons. Dragging it moves the window; a double click maximises.
class TitleBar : public QFrame {
    Q_OBJECT
public:
    TitleBar(gui::BasicShellContext& shell, Navigator& navigator, QWidget* window);

    QToolButton* button(const QString& objectName) const;
    // A quick-access button that modules switch on and off through the shell.
    QToolButton* shellButton(gui::ShellButton which) const;
    // Shows a module's text in the caption until the window title changes again.
    void setCaption(const QString& caption);
    QMenu* windowMenu() const { return m_windowMenu; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QWidget* buildCaptionRow(QWidget* window);
    QLineEdit* buildSearchField(QWidget* row);
    QToolBar* buildQuickAccess(Navigator& navigator);
    QToolBar* buildModuleButtons(Navigator& navigator);
    void setModuleMenu(const QString& pageName, QMenu* menu);

    gui::BasicShellContext& m_shell;
    QMenu* m_windowMenu = nullptr;
    QHash<QString, QToolButton*> m_menuButtons; // by the page whose menu drops down
    QLabel* m_caption = nullptr;
    QPoint m_dragStart;
    bool m_dragging = false;
};

} // namespace norvane::app
