#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::contacts {

class ContactBook;

// What an import or export of a vCard file did, for the page or the command line to tell.
struct VCardTransfer {
    int contacts = 0; // contacts imported or written
    int skipped = 0;  // cards of an import that were left out
    int pictures = 0; // pictures stored (import) or embedded (export)
    // One line for each card left out, and for each one that lost something on the way.
    QStringList problems;
    QString confirmation; // empty when nothing was done
    QString error;        // the whole operation failed; nothing was changed

    bool ok() const { return error.isEmpty(); }
    // The confirmation or error followed by the problems, one per line.
    QString report() const;
};

// Moves contacts of the book into and out of vCard files: one file holds any number of cards.
class ContactVCardFile {
public:
    // Adds every contact of a vCard 2.1, 3.0 or 4.0 file to the book, sorted like every add,
    // saved once. A card that cannot be read is left out and listed; the others come in. A
    // picture inline or named by a file: address is stored as a file in `pictureFolder` and
    // becomes the contact's picture; a web address is not fetched and stays in the notes.
    static VCardTransfer importFile(ContactBook& book, const QString& path,
                                    const QString& pictureFolder);

    // Writes the contacts of `rows` (every contact when empty) as one vCard file of `version`
    // ("3.0" or "4.0"), each with its picture inline.
    static VCardTransfer exportFile(const ContactBook& book, const QString& path,
                                    const QVector<int>& rows, const QString& version);

    // Where imported pictures go: "Pictures" beside the contacts file.
    static QString pictureFolder(const ContactBook& book);
};

} // namespace norvane::contacts
