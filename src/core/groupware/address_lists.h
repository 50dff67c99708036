#pragma once

#include "groupware/groupware_contact.h"

#include <QStringList>
#include <QVector>

namespace norvane::groupware {

// What the eight "Show ..." items of the names list put in it, one line per contact.
enum class ContactProperty {
    FullNameEmail, // the full name immediately followed by the address, nothing between
    Email,
    Address, // the work address
    City,
    State,
    Country,
    PostalCode,
    Phone, // the work telephone
};

// The detailed list's three shapes.
enum class CardShape {
    Full,    // company, name, address, e-mail, phone, fax, mobile
    Company, // company, name, e-mail
    Email,   // e-mail only
};

QStringList contactNames(const QVector<GroupwareContact>& contacts);
// Empty values stay as empty lines, so line n is always contact n.
QStringList propertyList(const QVector<GroupwareContact>& contacts, ContactProperty property);
// Keeps the first occurrence of each text (exact, case-sensitive) in the order they came.
QStringList removeDuplicates(const QStringList& items);
// One text per contact, its lines joined with line feeds, sorted.
QStringList contactCards(const QVector<GroupwareContact>& contacts, CardShape shape);
// "3 Contacts".
QString cardsFooter(int count);

} // namespace norvane::groupware
