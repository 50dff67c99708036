#pragma once

#include "gui/shell/shell_context.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace norvane::app {

// Where a navigation entry leads: a page, a hook of the module that owns the behaviour, the
// navigation bar's panel and the movie browser reset.
struct NavTarget {
    QString page;      // shown; or, with an action, shown only when no module runs it
    QString action;    // a hook name of shell_actions.h
    QVariant argument; // handed to the hook (a QPoint for panel positions)
    gui::NavigationPanel barPanel = gui::NavigationPanel::None; // bar panel to select afterwards
    bool reset = false;     // point the movie browser back at its start page
    bool pageFirst = false; // show the page, then run the hook (the hook acts inside the page)
};

// One button or menu item.
struct NavEntry {
    QString name; // object name (buttons) or empty (menu items)
    QString caption;
    QString hint;
    NavTarget target;
    QString menuPage = {}; // module menu buttons: the page whose module menu drops down
};

// A sub-menu of the tool menu; an empty title holds the items of the menu itself.
struct NavMenuGroup {
    QString title;
    QVector<NavEntry> items;
};

// The program's home page, opened by the launcher and kept in "Norvane_Text.txt".
QString homePageAddress();

QStringList navigationBarCaptions();
QVector<NavEntry> quickAccessEntries();
QVector<NavEntry> moduleMenuButtonEntries();
QVector<NavEntry> windowMenuEntries();
QVector<NavMenuGroup> toolMenuEntries();
// The drop-down of the "Movie Slide Show" button until the slide show module sets its own.
QVector<NavEntry> slideShowMenuEntries();
// The buttons of the navigation bar's slide show panel until the module sets its own.
QVector<NavEntry> slideShowPanelEntries();
// Keyed by the launcher icon's object name.
QVector<NavEntry> launcherEntries();

} // namespace norvane::app
