#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::contacts {

// Which columns of the contact table a card's addresses, telephone numbers and e-mail addresses
// fill, and what a card says of dates and gender, for reading and writing cards alike.
namespace vcard_fields {

// The seven ADR components, and the book's third street line beside them.
struct AddressColumns {
    int poBox, street, street2, street3, city, region, postalCode, country;
    const char* type; // "WORK", "HOME", or "" for the other address
};
// Business, home and other address, in that order.
const QVector<AddressColumns>& addresses();
// The addresses an ADR of these types (upper case) may fill, the most fitting first.
QVector<const AddressColumns*> addressOrder(const QStringList& types);

// A telephone column and the TYPE values it is written with (upper case).
struct PhoneColumn {
    int column;
    QStringList types;
    bool preferred = false; // written with PREF
};
const QVector<PhoneColumn>& phones();
// The telephone columns a TEL of these types may fill, the most fitting first.
QVector<int> phoneOrder(const QStringList& types, bool preferred);

// The address, type and display-name columns of the three e-mail addresses.
struct EmailColumns {
    int address, type, displayName;
};
const QVector<EmailColumns>& emails();

// Columns that have no property of their own travel as "X-NORVANE-<caption>" properties
// (X-NORVANE-HOBBY), so a card we write comes back whole.
QString extensionName(int column);
// The column of such a property name, or -1.
int extensionColumn(const QString& propertyName);

// A date cell as a vCard date ("1980-03-12" / "19800312", "--03-12" / "--0312"); empty when the
// text is no date this way of writing knows.
QString vCardDate(const QString& cell, bool version4);
// A BDAY / ANNIVERSARY value as the cell shows it ("1996-04-15", "--02-03"); text that is no
// date is kept as it stands.
QString cellDate(const QString& value);

// GENDER "M" / "F;..." of 4.0 as the cell shows it ("Male"), and back.
QString cellGender(const QStringList& components);
QStringList vCardGender(const QString& cell);

} // namespace vcard_fields

} // namespace norvane::contacts
