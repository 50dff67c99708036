#pragma once

#include "gui/shell/shell_context.h"

#include <QWidget>

class QMenu;
class QToolBox;
class QToolButton;

namespace norvane::app {

// The navigation bar on the left: six panels standing for the first six pages, whose contents
// the modules provide, and an arrow that opens the tool menu.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    NavigationBar(QMenu* toolMenu, QWidget* parent = nullptr);

    gui::NavigationPanel currentPanel() const;
    // Selects a panel without showing its page (the caller has already shown one).
    void selectPanel(gui::NavigationPanel panel);
    // Puts a module's content into a panel, replacing what was there.
    void setPanelContent(gui::NavigationPanel panel, QWidget* content);
    QWidget* panel(gui::NavigationPanel panel) const;
    QToolButton* arrow() const { return m_arrow; }
    void openToolMenuAtArrow();

Q_SIGNALS:
    // The user picked a panel.
    void panelChosen(gui::NavigationPanel panel);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Widens the bar so a panel's content fits without scrolling sideways.
    void fitWidthTo(QWidget* holder);
    QToolBox* m_box;
    QToolButton* m_arrow;
    QMenu* m_toolMenu;
    bool m_quiet = false;
};

} // namespace norvane::app
