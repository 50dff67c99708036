/*
 * Runs the page's vCard export and import: file dialogs starting in m_folder, then
 * ContactVCardFile on the shared book, then the transfer's report in a confirmation or error box.
 */
#include "gui/contacts/contact_book/contact_vcard_commands.h"

#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_vcard_file.h"
#include "gui/contacts/contact_book/contact_vcard_dialog.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"

#include <QFileInfo>

namespace norvane::gui {

namespace {

const QString kFilter = QStringLiteral("vCard files (*.vcf *.vcard);;All files (*)");

// ok() picks the kind of message box; the report text is shown either way.
void showTransfer(QWidget* parent, const contacts::VCardTransfer& result) {
    if (result.ok())
        showConfirmation(parent, result.report());
    else
        showError(parent, result.report());
}

} // namespace

// The book is held by reference and the page by pointer, so both must outlive these commands.
ContactVCardCommands::ContactVCardCommands(QWidget* page, contacts::ContactBook& book,
                                           QString folder)
    : m_page(page), m_book(book), m_folder(std::move(folder)) {}

void ContactVCardCommands::exportContacts(const QVector<int>& chosenRows) {
    ContactVCardDialog::Choice choice;
    // A selection of several contacts is what the user means to send; one current row is not.
    choice.chosenOnly = chosenRows.size() > 1;
    if (!ContactVCardDialog::ask(m_page, int(chosenRows.size()), m_book.contactCount(), choice))
        return;
    QString path = askSaveFileName(m_page, QStringLiteral("Export vCard"), m_folder, kFilter);
    if (path.isEmpty())
        return;
    // "contacts" becomes "contacts.vcf"; a name with any suffix, such as "contacts.txt", is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vcf");
    showTransfer(
        m_page, contacts::ContactVCardFile::exportFile(
                    m_book, path, choice.chosenOnly ? chosenRows : QVector<int>(), choice.version));
}

bool ContactVCardCommands::importContacts() {
    const QString path = askOpenFileName(m_page, QStringLiteral("Import vCard"), m_folder, kFilter);
    if (path.isEmpty())
        return false;
    const contacts::VCardTransfer result = contacts::ContactVCardFile::importFile(
        m_book, path, contacts::ContactVCardFile::pictureFolder(m_book));
    showTransfer(m_page, result);
    // False on a cancelled dialog or when no contact was read in, true when at least one was.
    return result.contacts > 0;
}

} // namespace norvane::gui
