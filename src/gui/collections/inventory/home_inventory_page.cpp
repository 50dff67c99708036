/*
 * Builds the "Home Inventory" page: a HomeInventory collection on its data file, and a
 * CollectionPageKit with a fixed item form, a tool bar and a right-click "Clear All". The command
 * list is made before the kit exists. Each command keeps a pointer to the page and reaches the kit
 * through p->kit() when it runs. HTML export and Clear All go through page methods, and every
 * other command goes to the kit. After the kit is built, the constructor adds the date picker and
 * the drop-down placeholders, then registers the inventory file with the shell.
 */
#include "gui/collections/inventory/home_inventory_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"

#include <QComboBox>
#include <QLineEdit>

namespace norvane::gui {

using collections::CommandForm;

namespace {

// The fixed panel style keeps the item form in place beside the photo instead of sliding it out;
// it is 380 pixels wide.
CollectionPageDescription inventoryPage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Home_Inventory");
    d.tableName = QStringLiteral("Home_Stringgrid");
    d.panelStyle = PanelStyle::Fixed;
    d.panelName = QStringLiteral("Home_Form");
    d.toolbarName = QStringLiteral("AdvToolBar_Home");
    d.focusControl = QStringLiteral("h1");
    d.pictureName = QStringLiteral("Home_Image");
    d.pictureCaption = QStringLiteral("No photo");
    d.menuTitle = QStringLiteral("Home Inventory");
    d.menuName = QStringLiteral("Home_Menu");
    // Clearing leaves the cost fields empty like every other field.
    d.clearRestoresDefaults = false;
    d.panelWidth = 380;
    return d;
}

// Takes a pointer to the page, because the returned lambdas outlive this call; the page must
// outlive the kit that holds them.
QVector<PageCommand> inventoryCommands(HomeInventoryPage& page) {
    constexpr auto Bar = CommandPlace::ToolBar;
    HomeInventoryPage* p = &page;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [p](auto command) { return [p, command] { command(*p->kit()); }; };
    // Eight tool-bar buttons followed by one table pop-up entry; the pop-up entry bypasses the kit
    // and clears only the collection.
    return {
        {Bar, "AdvToolButton_Home", "&Add", "Add the item",
         kit([](CollectionPageKit& k) { k.addRecord(); })},
        {Bar, "AdvToolButton_Home1", "&Edit", "Save the changes to this item",
         kit([](CollectionPageKit& k) { k.editRecord(); })},
        {Bar, "AdvToolButton_Home2", "&Open", "Load a photo of the item",
         kit([](CollectionPageKit& k) { k.loadPicture(QStringLiteral("Open")); })},
        {Bar, "AdvToolButton_Home3", "&Delete", "Delete the item",
         kit([](CollectionPageKit& k) { k.deleteRecord(CommandForm::Toolbar); })},
        {Bar, "AdvToolButton_home4", "&HTML", "Save the inventory as an HTML page",
         [p] { p->exportHtml(); }},
        {Bar, "AdvToolButton_home5", "&Sort", "Sort on the chosen column",
         kit([](CollectionPageKit& k) { k.sortOnCurrentColumn(); })},
        {Bar, "Home_22", "&Clear", "Clear the item fields",
         kit([](CollectionPageKit& k) { k.clearFields(); })},
        {Bar, "Home_22Print", "Print", "Print preview",
         kit([](CollectionPageKit& k) { k.printPreview(QSize(600, 400)); })},
        {CommandPlace::TablePopup, "ClearAll_Home", "Clear All", {}, [p] { p->clearAll(); }},
    };
}

} // namespace

// Members are built in declaration order: shell reference, inventory, HTML settings, then the kit.
HomeInventoryPage::HomeInventoryPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_inventory(
          shell.dataFolder().path(storage::relativePath(storage::DataFile::HomeInventory))) {
    // Set before any export, because exportHtml() passes these settings on as they stand.
    m_htmlSettings.title = QStringLiteral("Home Inventory");
    // inventoryCommands(*this) runs before m_kit is assigned; its lambdas read the kit through the
    // page only when invoked.
    m_kit =
        new CollectionPageKit(this, shell, m_inventory, inventoryPage(), inventoryCommands(*this));
    // The date picker is tied to field control "h8" and shows the full month name, a two-digit day
    // and a four-digit year.
    m_kit->addDatePicker(QStringLiteral("h8"), QStringLiteral("DateTimePicker1"),
                         QStringLiteral("MMMM, dd, yyyy"));
    // An empty drop-down shows the name of its field.
    for (const storage::RecordField& f : m_inventory.description().fields)
        if (auto* box = qobject_cast<QComboBox*>(m_kit->fields()->control(f.control)))
            box->lineEdit()->setPlaceholderText(f.label());
    // Points the user to the pop-up that holds Clear All.
    m_kit->view()->setToolTip(QStringLiteral("Right click to clear all"));
    m_kit->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_shell.addStoredFile(
        m_kit->storedFile(storage::relativePath(storage::DataFile::HomeInventory)));
}

// Writes "Inventory.html" using the page's HTML settings, which carry the "Home Inventory" title.
void HomeInventoryPage::exportHtml() {
    m_kit->exportHtml(QStringLiteral("Inventory.html"), m_htmlSettings);
}

// Only the collection is cleared; the kit is not called and no file is written.
void HomeInventoryPage::clearAll() {
    m_inventory.clearAll();
}

QWidget* createHomeInventoryPage(ShellContext& shell, QWidget* parent) {
    return new HomeInventoryPage(shell, parent);
}

} // namespace norvane::gui
