#pragma once

#include "app/navigation_entries.h"

class QMenu;
class QWidget;

namespace norvane::app {

class Navigator;

// Menus whose items lead through the navigator.
QMenu* buildNavigationMenu(const QVector<NavEntry>& entries, Navigator& navigator,
                           const QString& objectName, QWidget* parent);
// The tool menu `AdvPopupMenu8` with its three sub-menus.
QMenu* buildToolMenu(Navigator& navigator, QWidget* parent);

} // namespace norvane::app
