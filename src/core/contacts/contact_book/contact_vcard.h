#pragma once

#include "interchange/vcard/vcard.h"
#include "interchange/vcard/vcard_picture.h"

#include <QStringList>

namespace norvane::contacts {

// A contact of the book as read from one card.
struct VCardContact {
    QStringList values; // columns 1..93; the picture column stays empty until a picture is stored
    bool hasPicture = false;
    interchange::VCardPicture picture;
    // What the reading noticed and could not keep as it was ("the picture's data is not base64").
    QStringList problems;

    // False when the card named nothing the book can hold.
    bool isEmpty() const;
};

// The contact book's side of vCard: which property fills which column of the contact table, both
// ways. Every column travels: those with no property of their own as X-NORVANE- extensions.
class ContactVCard {
public:
    // One contact row (cells 0..93) as a card of `version` ("3.0" or "4.0"); `picture` holds the
    // bytes of its picture file, empty for none.
    static interchange::VCard toVCard(const QStringList& row, const QString& version,
                                      const QByteArray& picture = {});
    // The contact a card describes. Whatever fits no free field goes into the notes as
    // "NAME (TYPES): value" lines, so nothing the card says is lost.
    static VCardContact fromVCard(const interchange::VCard& card);
};

} // namespace norvane::contacts
