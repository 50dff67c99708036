/*
 * Builds the three places where the user reaches the Contacts commands: the top button's menu, the
 * side bar panel and the contact table's pop-up. Each item or button connects its signal with the
 * page as context object, so the commands stop running once the page is destroyed. Most side panel
 * buttons switch the shell to the Contacts page before acting. The find and replace dialogs are
 * made anew each time and delete themselves when closed.
 */
#include "gui/contacts/contact_book/contact_book_menus.h"

#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using contacts::ImportForm;

namespace {

// Used to show the Contacts page through the shell; `ContactBookPage` uses the same name.
const QString kPageName = QStringLiteral("Contacts");
// The name the card page is shown under; `ContactCardPage` shows itself under the same name.
const QString kCardPage = QStringLiteral("Contact_Card");

// A menu item under its object name; it runs `command` while `page` lives.
template <typename Command>
void addItem(QMenu* menu, QObject* page, const char* name, const char* text, Command command) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QLatin1String(name));
    QObject::connect(a, &QAction::triggered, page, command);
}

// The grid's own find or replace dialog on the contact table, with its messages.
void openFindDialog(ContactBookPage& page, RecordTableView* view, TableFindDialog::Mode mode) {
    auto* dialog = new TableFindDialog(view, mode, &page);
    dialog->setObjectName(mode == TableFindDialog::Mode::Find
                              ? QStringLiteral("AdvGridFindDialog4")
                              : QStringLiteral("AdvGridReplaceDialog2"));
    dialog->setMessageTexts(QStringLiteral("Could not find text"),
                            QStringLiteral("No more occurrences of text "));
    if (mode == TableFindDialog::Mode::Replace)
        dialog->setReplaceQuestion(QStringLiteral("Replace this occurrence ?"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace

// The menu is parented to the page. "Create New Contact" and "Update/Edit Contact" both run
// `slideOutEditPanel`.
QMenu* buildContactMenu(ContactBookPage& page, ShellContext& shell) {
    auto* menu = new QMenu(QStringLiteral("Contacts"), &page);
    menu->setObjectName(QStringLiteral("AdvPopupMenu2"));
    // Binds `addItem` to this menu and page, so each item line gives only name, caption and
    // command.
    const auto item = [&page, menu](const char* name, const char* text, auto command) {
        addItem(menu, &page, name, text, command);
    };
    ContactBookPage* p = &page;
    ShellContext* s = &shell;
    item("MenuItem_CreateContact", "Create New Contact", [p] { p->slideOutEditPanel(); });
    item("MenuItem_EditContact", "Update/Edit Contact", [p] { p->slideOutEditPanel(); });
    item("MenuItem4", "Save Contacts to CSV", [p] { p->exportCsv(); });
    item("ImportContacts1", "Import Contacts", [p] { p->importContacts(ImportForm::Menu); });
    item("MenuItem_ExportVCard", "Export vCard…", [p] { p->exportVCard(); });
    item("MenuItem_ImportVCard", "Import vCard…", [p] { p->importVCard(); });
    item("MenuItem2", "Delete Contact", [p] { p->deleteContactMenu(); });
    item("ClearAllContact1", "Clear All Contact", [p] { p->wipeTables(); });
    item("MenuItem_PrintCurrent", "Print Current Contact Info.", [p] { p->printSummary(); });
    item("MenuItem_CurrentHtml", "Save Current Contact As HTML",
         [p] { p->exportCurrentContactHtml(); });
    item("MenuItem_ContactCard", "Contact Card", [s] { s->showPage(kCardPage); });
    return menu;
}

// Buttons are stacked in the order added, each stretching across with a fixed height. The final
// stretch keeps them at the top.
QWidget* buildContactSidePanel(ContactBookPage& page, ShellContext& shell) {
    auto* side = new QWidget(&page);
    side->setObjectName(QStringLiteral("Contacts_Side_Panel"));
    auto* layout = new QVBoxLayout(side);
    const auto button = [&page, side, layout](const char* name, const char* text, const char* hint,
                                              auto command) {
        auto* b = new QToolButton(side);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QObject::connect(b, &QToolButton::clicked, &page, command);
        layout->addWidget(b);
    };
    ContactBookPage* p = &page;
    ShellContext* s = &shell;
    button("AdvGlowButton_AddContact", "Add Contact", "Add Contact Information",
           [p] { p->slideOutEditPanel(); });
    button("AdvGlowButton_EditContact", "Update/Edit Contact",
           "Update or Edit  Contact Information", [p] { p->slideOutEditPanel(); });
    // Shows the Contacts page before deleting the table's selected block of rows.
    button("AdvGlowButton28", "Delete Contact", "Delete Contact Information", [p, s] {
        s->showPage(kPageName);
        p->deleteContactBlock();
    });
    button("AdvGlowButton30", "Save Outlook Contacts to CSV",
           "Save Your Contact Information as an CSV File", [p, s] {
               s->showPage(kPageName);
               p->exportCsv();
           });
    button("AdvGlowButton31", "Import Outlook Contacts", "Import a Contact CSV List", [p, s] {
        s->showPage(kPageName);
        p->importContacts(ImportForm::SidePanel);
    });
    button("AdvGlowButton_PrintPreview", "Print Preview Contacts", "Print Preview Contacts",
           [p, s] {
               s->showPage(kPageName);
               p->openPrintPreview();
           });
    button("AdvGlowButton_SaveHtml", "Save Contacts As HTML", "Save Contacts As HTML", [p, s] {
        s->showPage(kPageName);
        p->exportHtml();
    });
    // The leading spaces in this caption and the card button's caption are part of the shown text.
    button("AdvGlowButton_PrintCurrent", "    Print Current Contact Info.",
           "Print Current Contact Info.", [p] { p->printSummary(); });
    button("AdvGlowButton_ContactCards", "    Contact Cards", "Contact Cards",
           [s] { s->showPage(kCardPage); });
    layout->addStretch(1);
    return side;
}

// The pop-up is parented to the view and acts on the same page.
void addContactListPopup(ContactBookPage& page, RecordTableView* view) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(view);
    popup->setObjectName(QStringLiteral("PopupClearContacts"));
    const auto item = [&page, popup](const char* name, const char* text, auto command) {
        addItem(popup, &page, name, text, command);
    };
    ContactBookPage* p = &page;
    item("FindContact2", "Find Contact",
         [p, view] { openFindDialog(*p, view, TableFindDialog::Mode::Find); });
    item("ClearAll2", "Clear All", [p] { p->clearAllRows(); });
    item("FindandReplace1", "Find and Replace ",
         [p, view] { openFindDialog(*p, view, TableFindDialog::Mode::Replace); });
    item("SortList1", "Sort Contacts", [p] { p->showSortPanel(); });
    item("PopupExportVCard", "Export vCard…", [p] { p->exportVCard(); });
    // For a scroll area the request position is in viewport coordinates, so it is mapped from the
    // viewport.
    QObject::connect(
        view, &QWidget::customContextMenuRequested, popup,
        [view, popup](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
}

} // namespace norvane::gui
