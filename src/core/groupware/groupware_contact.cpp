/*
 * Maps between GroupwareContact and interchange::VCard and derives display texts from a contact.
 * contactToVCard always writes UID, FN and N; every other property is written only when its value
 * is not blank, with TYPE parameters. contactFromVCard reads fields back by taking the first
 * property whose TYPE matches. The TYPE sets written here therefore decide which fields those
 * properties return to. A missing property or component reads back as an empty string.
 */
#include "groupware/groupware_contact.h"

#include <QRegularExpression>

namespace norvane::groupware {

using interchange::VCard;
using interchange::VCardProperty;

namespace {

using Parameters = QList<QPair<QString, QStringList>>;

// A single TYPE parameter that holds all the given values.
Parameters types(const QStringList& values) {
    return {{QStringLiteral("TYPE"), values}};
}

// Skips values that are blank after trimming, but stores non-blank values untrimmed.
void addIfSet(VCard& card, const char* name, const QString& value, const Parameters& p = {}) {
    if (!value.trimmed().isEmpty())
        card.add(QLatin1String(name), {value}, p);
}

// Gives an empty string for a null property or a component past the end, so a short N, ADR or ORG
// reads as empty parts.
QString component(const VCardProperty* property, int index) {
    return property && index < property->components.size() ? property->components.at(index)
                                                           : QString();
}

// The first property of the name whose TYPE holds every wanted type and none of the unwanted.
const VCardProperty* typed(const VCard& card, const char* name, const QStringList& wanted,
                           const QStringList& unwanted = {}) {
    // For example, wanted {HOME} with unwanted {FAX} matches TEL;TYPE=HOME,VOICE but not
    // TEL;TYPE=HOME,FAX. With both lists empty, the first property of that name is taken.
    for (const VCardProperty* p : card.findAll(QLatin1String(name))) {
        bool ok = true;
        for (const QString& type : wanted)
            ok = ok && p->hasType(type);
        for (const QString& type : unwanted)
            ok = ok && !p->hasType(type);
        if (ok)
            return p;
    }
    return nullptr;
}

QString typedValue(const VCard& card, const char* name, const QStringList& wanted,
                   const QStringList& unwanted = {}) {
    const VCardProperty* p = typed(card, name, wanted, unwanted);
    return p ? p->value() : QString();
}

} // namespace

// fullName wins when it is set. Otherwise the filter on "." drops empty trimmed parts: "Ann" and
// "" give "Ann", and both empty give "".
QString GroupwareContact::displayName() const {
    if (!fullName.isEmpty())
        return fullName;
    return QStringList({firstName.trimmed(), lastName.trimmed()})
        .filter(QRegularExpression(QStringLiteral(".")))
        .join(QLatin1Char(' '));
}

// Non-blank parts are trimmed and joined by ", ". Street "1 Main St" and city "Oslo", with the
// rest empty, give "1 Main St, Oslo".
QString GroupwareContact::businessAddress() const {
    QStringList parts;
    for (const QString& part :
         {businessStreet, businessCity, businessState, businessPostalCode, businessCountry})
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts.join(QStringLiteral(", "));
}

VCard contactToVCard(const GroupwareContact& c) {
    VCard card;
    card.add(QStringLiteral("UID"), {c.uid});
    card.add(QStringLiteral("FN"), {c.displayName()});
    // Family name first, then given name, then three empty components, matching the indices that
    // contactFromVCard reads.
    card.add(QStringLiteral("N"), {c.lastName, c.firstName, QString(), QString(), QString()});
    // Only the home address becomes an ADR, and only when the five parts together are not blank.
    // The business address parts have no ADR here.
    if (!(c.homeStreet + c.homeCity + c.homeState + c.homePostalCode + c.homeCountry)
             .trimmed()
             .isEmpty())
        card.add(QStringLiteral("ADR"),
                 {QString(), QString(), c.homeStreet, c.homeCity, c.homeState, c.homePostalCode,
                  c.homeCountry},
                 types({QStringLiteral("HOME")}));
    // HOME,VOICE reads back as homePhone (HOME without FAX), and HOME,FAX reads back as homeFax.
    // The WORK pairs follow the same pattern.
    addIfSet(card, "TEL", c.homePhone, types({QStringLiteral("HOME"), QStringLiteral("VOICE")}));
    addIfSet(card, "TEL", c.homeFax, types({QStringLiteral("HOME"), QStringLiteral("FAX")}));
    addIfSet(card, "TEL", c.businessPhone,
             types({QStringLiteral("WORK"), QStringLiteral("VOICE")}));
    addIfSet(card, "TEL", c.businessFax, types({QStringLiteral("WORK"), QStringLiteral("FAX")}));
    // mobile is read back by CELL alone, so VOICE is not needed to find it.
    addIfSet(card, "TEL", c.mobile, types({QStringLiteral("CELL"), QStringLiteral("VOICE")}));
    addIfSet(card, "EMAIL", c.email, types({QStringLiteral("INTERNET")}));
    addIfSet(card, "ORG", c.company);
    addIfSet(card, "TITLE", c.jobTitle);
    addIfSet(card, "URL", c.webPage);
    return card;
}

GroupwareContact contactFromVCard(const VCard& card) {
    GroupwareContact c;
    c.uid = card.text(QStringLiteral("UID"));
    c.fullName = card.text(QStringLiteral("FN"));
    const VCardProperty* n = card.find(QStringLiteral("N"));
    c.lastName = component(n, 0);
    c.firstName = component(n, 1);
    // A single ADR with TYPE=HOME,WORK fills both the home and the business parts.
    const VCardProperty* home = typed(card, "ADR", {QStringLiteral("HOME")});
    c.homeStreet = component(home, 2);
    c.homeCity = component(home, 3);
    c.homeState = component(home, 4);
    c.homePostalCode = component(home, 5);
    c.homeCountry = component(home, 6);
    const VCardProperty* work = typed(card, "ADR", {QStringLiteral("WORK")});
    c.businessStreet = component(work, 2);
    c.businessCity = component(work, 3);
    c.businessState = component(work, 4);
    c.businessPostalCode = component(work, 5);
    c.businessCountry = component(work, 6);
    const QString fax = QStringLiteral("FAX");
    // Excluding FAX keeps a home fax from being taken as the home phone when it comes first in the
    // card.
    c.homePhone = typedValue(card, "TEL", {QStringLiteral("HOME")}, {fax});
    c.homeFax = typedValue(card, "TEL", {QStringLiteral("HOME"), fax});
    c.businessPhone = typedValue(card, "TEL", {QStringLiteral("WORK")}, {fax});
    c.businessFax = typedValue(card, "TEL", {QStringLiteral("WORK"), fax});
    c.mobile = typedValue(card, "TEL", {QStringLiteral("CELL")});
    // The EMAIL's TYPE is not checked here.
    c.email = card.text(QStringLiteral("EMAIL"));
    const VCardProperty* org = card.find(QStringLiteral("ORG"));
    // Only the first ORG component is read, so a unit after ";" is dropped.
    c.company = component(org, 0);
    c.jobTitle = card.text(QStringLiteral("TITLE"));
    c.webPage = card.text(QStringLiteral("URL"));
    return c;
}

} // namespace norvane::groupware
