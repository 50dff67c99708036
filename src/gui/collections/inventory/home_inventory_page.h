#pragma once

#include "collections/inventory/home_inventory.h"
#include "storage/html_export.h"

#include <QWidget>

namespace norvane::gui {

class CollectionPageKit;
class ShellContext;

// The "Home Inventory" page: a collection page with a fixed item form beside the photo box and
// a tool bar of eight commands. The work is HomeInventory's.
class HomeInventoryPage : public QWidget {
    Q_OBJECT
public:
    HomeInventoryPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::HomeInventory& inventory() { return m_inventory; }
    CollectionPageKit* kit() const { return m_kit; }

    void exportHtml();
    // The pop-up's "Clear All": every data cell emptied, nothing saved.
    void clearAll();

private:
    ShellContext& m_shell;
    collections::HomeInventory m_inventory;
    storage::HtmlSettings m_htmlSettings;
    CollectionPageKit* m_kit = nullptr;
};

// The page factory the module registry lists.
QWidget* createHomeInventoryPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
