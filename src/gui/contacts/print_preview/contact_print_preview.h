#pragma once

#include "contacts/contact_book/contact_print_layout.h"

#include <QWidget>

class QComboBox;
class QPrinter;

namespace norvane::gui {

class ShellContext;

// The "Print Preview Contacts" window: hides columns of the contact table that should not be
// printed, brings them all back, and prints the visible columns through the print settings dialog.
class ContactPrintPreview : public QWidget {
    Q_OBJECT
public:
    ContactPrintPreview(ShellContext& shell, QWidget* parent = nullptr);

    QComboBox* columnList() const { return m_columns; }
    contacts::ContactPrintLayout& layout() { return m_layout; }

    void hideColumn(int column);
    void loadOriginal();
    // Hides the window and opens the print settings dialog, then the print dialog; with a printer
    // given, prints to it with the kept settings without asking (tests, PDF).
    void printContacts(QPrinter* printer = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The contact table of the contact book page, which the page offers through the shell.
    storage::RecordTable* contactTable() const;

    ShellContext& m_shell;
    QComboBox* m_columns = nullptr;
    contacts::ContactPrintLayout m_layout;
};

// The window the shell creates at start-up and the page opens from the side panel.
QWidget* createContactPrintPreview(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
