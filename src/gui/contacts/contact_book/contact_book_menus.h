#pragma once

class QMenu;
class QWidget;

namespace norvane::gui {

class ContactBookPage;
class RecordTableView;
class ShellContext;

// The Contacts commands as the user reaches them; every item and button runs one command of the
// page.

// The drop-down menu of the "Contacts" top button (`AdvPopupMenu2`).
QMenu* buildContactMenu(ContactBookPage& page, ShellContext& shell);
// The side bar's "Contacts" panel. Its buttons show the Contacts page first, except the two
// that print or lead to the card page.
QWidget* buildContactSidePanel(ContactBookPage& page, ShellContext& shell);
// The contact table's pop-up menu `PopupClearContacts`: find, replace, "Clear All", sort.
void addContactListPopup(ContactBookPage& page, RecordTableView* view);

} // namespace norvane::gui
