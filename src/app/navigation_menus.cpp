/*
 * Builds Qt menus from navigation entries, so that triggering an item hands its NavTarget to the
 * Navigator. navigationIcon picks each item's icon. addItems fills both plain menus and the tool
 * menu, which puts untitled groups inline after a separator and titled groups into sub-menus.
 */
#include "app/navigation_menus.h"

#include "app/navigator.h"
#include "gui/shell/module_icons.h"

#include <QMenu>

namespace norvane::app {

namespace {

void addItems(QMenu* menu, const QVector<NavEntry>& entries, Navigator& navigator) {
    for (const NavEntry& entry : entries) {
        QAction* action = menu->addAction(navigationIcon(entry.target), entry.caption);
        // The target is copied into the lambda because the entries may be a temporary vector; the
        // navigator is the connection's context, so the connection ends with it.
        const NavTarget target = entry.target;
        QObject::connect(action, &QAction::triggered, &navigator,
                         [&navigator, target] { navigator.go(target); });
    }
}

} // namespace

QIcon navigationIcon(const NavTarget& target) {
    // A hook with an icon of its own wins; otherwise, and with no action, the page name picks the
    // icon.
    if (!target.action.isEmpty() && !gui::moduleIconName(target.action).isEmpty())
        return gui::moduleIcon(target.action);
    return gui::moduleIcon(target.page);
}

QMenu* buildNavigationMenu(const QVector<NavEntry>& entries, Navigator& navigator,
                           const QString& objectName, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(objectName);
    addItems(menu, entries, navigator);
    return menu;
}

QMenu* buildToolMenu(Navigator& navigator, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("AdvPopupMenu8"));
    for (const NavMenuGroup& group : toolMenuEntries()) {
        if (group.title.isEmpty()) {
            menu->addSeparator();
            addItems(menu, group.items, navigator);
        } else {
            addItems(menu->addMenu(group.title), group.items, navigator);
        }
    }
    return menu;
}

} // namespace norvane::app
