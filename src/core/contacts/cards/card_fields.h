#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace norvane::contacts {

// The thirteen fields of a contact card, in the order of the card's items.
enum class CardField {
    FirstName,
    LastName,
    BusinessStreet,
    BusinessCity,
    BusinessState,
    BusinessPostalCode,
    Company,
    BusinessPhone,
    BusinessFax,
    MobilePhone,
    EmailAddress,
    WebPage,
    Image,
};
inline constexpr int CardFieldCount = 13;

// How one field shows: its column in table "Contact_2013", its item caption on a card, whether
// a card shows it by default, and its editor on the card editor panel.
struct CardFieldInfo {
    CardField field;
    const char* column;      // "FirstName"
    const char* itemCaption; // "First Name:"
    bool shownByDefault;
    const char* editorName;  // "Edit1_Card"
    const char* editorLabel; // "First Name;"
};

const std::array<CardFieldInfo, CardFieldCount>& cardFields();
const CardFieldInfo& cardField(CardField field);
QString cardColumn(CardField field);
// The field of a column name (any letter case); false when none.
bool cardFieldOfColumn(const QString& column, CardField* field);

// The fields the sort drop-down offers, in its order.
const QStringList& cardSortFields();

// One card as stored: the table's key and the thirteen texts.
struct CardRecord {
    qint64 id = 0;
    std::array<QString, CardFieldCount> values;

    const QString& value(CardField f) const { return values[std::size_t(f)]; }
    QString& value(CardField f) { return values[std::size_t(f)]; }
    bool operator==(const CardRecord&) const = default;
};

// The side panel's text of a card: name, street, city and state, postal code, company, phone,
// fax, mobile, e-mail and web page, one per line (CR LF between them).
QString cardInfoText(const CardRecord& card);

// The web map search for a card's business address: street, city, state and postal code
// joined as the map service expects them, URL-encoded into the "q" key.
QString cardMapQuery(const QString& street, const QString& city, const QString& state,
                     const QString& postalCode);
QString cardMapUrl(const QString& street, const QString& city, const QString& state,
                   const QString& postalCode);

} // namespace norvane::contacts
