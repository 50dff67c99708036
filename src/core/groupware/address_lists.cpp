/*
 * Builds the text lists the names panel shows from a vector of contacts: display names, one chosen
 * property per contact, or multi-line cards. propertyList keeps one line per contact even when the
 * value is empty, so its positions match the contacts. removeDuplicates works on any such list.
 * contactCards sorts its result, so its order no longer follows the input.
 */
#include "groupware/address_lists.h"

#include <QSet>
#include <algorithm>

namespace norvane::groupware {

QStringList contactNames(const QVector<GroupwareContact>& contacts) {
    QStringList names;
    names.reserve(contacts.size());
    for (const GroupwareContact& contact : contacts)
        names << contact.displayName();
    return names;
}

namespace {

// An enum value outside the listed cases falls through the switch and gives an empty text.
QString propertyOf(const GroupwareContact& c, ContactProperty property) {
    switch (property) {
    case ContactProperty::FullNameEmail:
        return c.displayName() + c.email;
    case ContactProperty::Email:
        return c.email;
    case ContactProperty::Address:
        return c.businessAddress();
    case ContactProperty::City:
        return c.businessCity;
    case ContactProperty::State:
        return c.businessState;
    case ContactProperty::Country:
        return c.businessCountry;
    case ContactProperty::PostalCode:
        return c.businessPostalCode;
    case ContactProperty::Phone:
        return c.businessPhone;
    }
    return {};
}

// Empty fields stay as empty lines. A Full card therefore always has seven lines: a contact with
// only the name "Ann" gives "\nAnn\n\n\n\n\n".
QStringList cardLines(const GroupwareContact& c, CardShape shape) {
    switch (shape) {
    case CardShape::Full:
        return {c.company,     c.displayName(), c.businessAddress(), c.email, c.businessPhone,
                c.businessFax, c.mobile};
    case CardShape::Company:
        return {c.company, c.displayName(), c.email};
    case CardShape::Email:
        return {c.email};
    }
    return {};
}

} // namespace

QStringList propertyList(const QVector<GroupwareContact>& contacts, ContactProperty property) {
    QStringList items;
    items.reserve(contacts.size());
    for (const GroupwareContact& contact : contacts)
        items << propertyOf(contact, property);
    return items;
}

QStringList removeDuplicates(const QStringList& items) {
    QStringList kept;
    QSet<QString> seen;
    // The set makes each lookup constant-time, and the first occurrence wins. "a" and "A" are
    // different texts, so both are kept.
    for (const QString& item : items)
        if (!seen.contains(item)) {
            seen.insert(item);
            kept << item;
        }
    return kept;
}

QStringList contactCards(const QVector<GroupwareContact>& contacts, CardShape shape) {
    QStringList cards;
    cards.reserve(contacts.size());
    for (const GroupwareContact& contact : contacts)
        cards << cardLines(contact, shape).join(QLatin1Char('\n'));
    // Cards sort by their whole joined text, so in effect by their first line: the company for
    // Full and Company, the e-mail for Email. QString's operator< compares code units, so the sort
    // is case-sensitive.
    std::sort(cards.begin(), cards.end());
    return cards;
}

// No singular form is produced: 1 gives "1 Contacts".
QString cardsFooter(int count) {
    return QString::number(count) + QStringLiteral(" Contacts");
}

} // namespace norvane::groupware
