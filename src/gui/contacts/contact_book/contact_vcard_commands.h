#pragma once

#include <QString>
#include <QVector>

class QWidget;

namespace norvane::contacts {
class ContactBook;
}

namespace norvane::gui {

// "Export vCard…" and "Import vCard…" of the Contacts page: the questions and file dialogs
// around the book's vCard files, and the message that tells what came of them.
class ContactVCardCommands {
public:
    // Dialogs open over `page` and start in `folder` (the data folder's "Contacts").
    ContactVCardCommands(QWidget* page, contacts::ContactBook& book, QString folder);

    // `chosenRows` are the table rows the user chose; the dialog offers them or every contact.
    void exportContacts(const QVector<int>& chosenRows);
    // True when contacts were added to the book.
    bool importContacts();

private:
    QWidget* m_page;
    contacts::ContactBook& m_book;
    QString m_folder;
};

} // namespace norvane::gui
