/*
 * Holds the table of the thirteen contact card fields, indexed by CardField, along with the
 * lookups, the sort list and the text builders that use it. cardField indexes the array directly,
 * which relies on each entry sitting at the position of its enum value. cardFieldOfColumn goes the
 * other way, with a case-insensitive scan. The info text and the map links are built from a
 * CardRecord's values or from separate address parts.
 */
#include "contacts/cards/card_fields.h"

#include <QUrl>

namespace norvane::contacts {

const std::array<CardFieldInfo, CardFieldCount>& cardFields() {
    using F = CardField;
    // clang-format off
    static const std::array<CardFieldInfo, CardFieldCount> fields = {{
        {F::FirstName, "FirstName", "First Name:", true, "Edit1_Card", "First Name;"},
        {F::LastName, "LastName", "Last Name:", true, "Edit2_Card", "Last Name"},
        {F::BusinessStreet, "BusinessStreet", "Address:", false, "Edit3_Card", "Address:"},
        {F::BusinessCity, "BusinessCity", "City:", false, "Edit4_Card", "City:"},
        {F::BusinessState, "BusinessState", "State:", false, "Edit5_Card", "State-Province:"},
        {F::BusinessPostalCode, "BusinessPostalCode", "Postal-Zip:", false, "Edit6_Card", "Postal-Zip"},
        {F::Company, "Company", "Company:", true, "Edit7_Card", "Company:"},
        {F::BusinessPhone, "BusinessPhone", "Phone:", true, "Edit8_Card", "Phone:"},
        {F::BusinessFax, "BusinessFax", "Fax:", false, "Edit9_Card", "Fax:"},
        {F::MobilePhone, "MobilePhone", "Mobile:", true, "Edit10_Card", "Mobile Phone:"},
        {F::EmailAddress, "EmailAddress", "Email:", true, "Edit11_Card", "Email Address:"},
        {F::WebPage, "WebPage", "WebSite:", false, "Edit12_Card", "Web Page:"},
        {F::Image, "Image", "Image", false, "Edit13_Card", "Load Picture"},
    }};
    // clang-format on
    return fields;
}

const CardFieldInfo& cardField(CardField field) {
    // For example, CardField::Company has the value 6 and reads the seventh entry.
    return cardFields()[std::size_t(field)];
}

QString cardColumn(CardField field) {
    return QString::fromLatin1(cardField(field).column);
}

bool cardFieldOfColumn(const QString& column, CardField* field) {
    for (const CardFieldInfo& info : cardFields())
        if (column.compare(QLatin1String(info.column), Qt::CaseInsensitive) == 0) {
            *field = info.field;
            return true;
        }
    return false;
}

const QStringList& cardSortFields() {
    // Eight of the thirteen columns. The street, postal code, fax, web page and image are not
    // offered.
    static const QStringList fields = {"FirstName",     "LastName",      "Company",
                                       "BusinessCity",  "BusinessState", "EmailAddress",
                                       "BusinessPhone", "MobilePhone"};
    return fields;
}

QString cardInfoText(const CardRecord& c) {
    using F = CardField;
    const QString crlf = QStringLiteral("\r\n");
    // The image is left out. Empty fields still keep their line, so a card with no fax has an
    // empty line between the phone and the mobile, and every card has the same number of lines.
    return c.value(F::FirstName) + QLatin1Char(' ') + c.value(F::LastName) + crlf +
           c.value(F::BusinessStreet) + crlf + c.value(F::BusinessCity) + QLatin1Char(' ') +
           c.value(F::BusinessState) + crlf + c.value(F::BusinessPostalCode) + crlf +
           c.value(F::Company) + crlf + c.value(F::BusinessPhone) + crlf + c.value(F::BusinessFax) +
           crlf + c.value(F::MobilePhone) + crlf + c.value(F::EmailAddress) + crlf +
           c.value(F::WebPage);
}

QString cardMapQuery(const QString& street, const QString& city, const QString& state,
                     const QString& postalCode) {
    // State and postal code are joined by a comma with no blank, as in "1 Main St, Springfield,
    // IL,62704".
    return street + QLatin1String(", ") + city + QLatin1String(", ") + state + QLatin1Char(',') +
           postalCode;
}

QString cardMapUrl(const QString& street, const QString& city, const QString& state,
                   const QString& postalCode) {
    // Every character with a meaning in an address (&, +, #, =, blanks) travels encoded.
    const QByteArray q = QUrl::toPercentEncoding(cardMapQuery(street, city, state, postalCode));
    // The encoded bytes are plain ASCII, so fromLatin1 keeps them unchanged.
    return QStringLiteral("https://www.google.com/maps?q=") + QString::fromLatin1(q);
}

} // namespace norvane::contacts
