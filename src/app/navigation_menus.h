#pragma once

#include "app/navigation_entries.h"

#include <QIcon>

class QMenu;
class QWidget;

namespace norvane::app {

class Navigator;

// The icon of what an entry opens: the hook's own icon when it opens something of its own
// (the rental window, the calendar maker), else its page's.
QIcon navigationIcon(const NavTarget& target);

// Menus whose items lead through the navigator.
QMenu* buildNavigationMenu(const QVector<NavEntry>& entries, Navigator& navigator,
                           const QString& objectName, QWidget* parent);
// The tool menu `AdvPopupMenu8` with its three sub-menus.
QMenu* buildToolMenu(Navigator& navigator, QWidget* parent);

} // namespace norvane::app
