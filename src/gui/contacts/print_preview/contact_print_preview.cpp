/*
 * Runs the contact print preview window. Choosing a field in the combo box hides that column of
 * the contact book's table, Load Original shows every column again, and Print Contacts passes the
 * table to printRecordTable. The window keeps no table of its own. Each action first looks up the
 * contact book page through the shell and points its ContactPrintLayout at that page's current
 * table. Printing reports an error when there is no such table. Closing writes the table to the
 * print file first and then restores every column.
 */
#include "gui/contacts/print_preview/contact_print_preview.h"

#include "contacts/contact_book/contact_fields.h"
#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/table_printing.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {
// Relative to the data folder; closeEvent writes the prepared table here.
const QString kPrintFile = QStringLiteral("Contacts\\Contacts_Print1.dat");
const QString kTitle = QStringLiteral("Contacts");
// The settings key printRecordTable stores the print settings under.
const QString kSettingsKey = QStringLiteral("StringGrid12");
} // namespace

QWidget* createContactPrintPreview(ShellContext& shell, QWidget* parent) {
    return new ContactPrintPreview(shell, parent);
}

ContactPrintPreview::ContactPrintPreview(ShellContext& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_shell(shell) {
    setObjectName(QStringLiteral("TPrint_Pr"));
    setWindowTitle(QStringLiteral("Print Preview Contacts"));
    setProperty("formStyle", shell.formStyle());

    m_columns = new QComboBox(this);
    m_columns->setObjectName(QStringLiteral("AdvSmoothComboBox1"));
    m_columns->addItems(contacts::ContactFields::previewItems());
    // With no current item the placeholder shows. activated fires on every pick, even when the
    // same field is chosen twice.
    m_columns->setCurrentIndex(-1);
    m_columns->setPlaceholderText(QStringLiteral("Choose a field to leave out"));
    // The combo index goes straight to hideColumn as the column number, so the order of
    // previewItems decides which column is hidden.
    connect(m_columns, &QComboBox::activated, this, &ContactPrintPreview::hideColumn);

    auto* note = new QLabel(
        QStringLiteral(
            "Click on the Combo Box above to remove the fields that you do not want to print."),
        this);
    note->setWordWrap(true);

    auto* original = new QToolButton(this);
    original->setObjectName(QStringLiteral("AdvGlowButton1"));
    original->setText(QStringLiteral("Load Original"));
    original->setToolTip(QStringLiteral("Load Original Contact List"));
    connect(original, &QToolButton::clicked, this, &ContactPrintPreview::loadOriginal);
    auto* print = new QToolButton(this);
    print->setObjectName(QStringLiteral("AdvGlowButton1_PrintPr"));
    print->setText(QStringLiteral("Print Contacts"));
    print->setToolTip(QStringLiteral("Print List"));
    // The lambda calls with no printer, so a click always goes through the settings and print
    // dialogs.
    connect(print, &QToolButton::clicked, this, [this] { printContacts(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(original);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_columns);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(360, 160);
    // The window is created hidden and appears only when something shows it.
    hide();
}

storage::RecordTable* ContactPrintPreview::contactTable() const {
    ContactBookPage* page = m_shell.service<ContactBookPage>();
    // Null when the shell offers no contact book page. hideColumn and loadOriginal pass that null
    // on to the layout, while printContacts and closeEvent check it.
    return page ? &page->book().table() : nullptr;
}

void ContactPrintPreview::hideColumn(int column) {
    // The table is looked up again on each action, so the layout always works on the page's
    // current table.
    m_layout.setTable(contactTable());
    m_layout.hideColumn(column);
}

void ContactPrintPreview::loadOriginal() {
    m_layout.setTable(contactTable());
    m_layout.restoreColumns();
}

void ContactPrintPreview::printContacts(QPrinter* printer) {
    storage::RecordTable* table = contactTable();
    // The window hides before the check, so it also goes away when the list is not open.
    hide();
    if (!table) {
        showError(this, QStringLiteral("The contact list is not open."));
        return;
    }
    // The columns left out here are width 0 in the table, so the print settings neither offer
    // nor print them; the settings are kept under the table's own name.
    printRecordTable(parentWidget(), *table, kSettingsKey, kTitle, printer);
}

void ContactPrintPreview::closeEvent(QCloseEvent* event) {
    // The prepared layout is kept beside the book; the book itself gets every column back, so
    // leaving the preview never leaves contact fields out of sight.
    if (storage::RecordTable* table = contactTable()) {
        // The file is written while the hidden columns are still width 0, so it keeps the prepared
        // layout. A failed write is shown, but the columns are still restored and the close goes
        // on.
        const storage::IoResult r =
            storage::WriteGridFile(*table, m_shell.dataFolder().path(kPrintFile));
        if (!r)
            showError(this, r.message);
        m_layout.setTable(table);
        m_layout.restoreColumns();
    }
    QWidget::closeEvent(event);
}

} // namespace norvane::gui
