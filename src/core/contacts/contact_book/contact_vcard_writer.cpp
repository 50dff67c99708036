/*
 * Builds one vCard, 3.0 or 4.0, from a row of contact cells. CardWriter adds properties in a fixed
 * order: UID, FN, N, ORG, TITLE and ROLE, then addresses, phones, e-mails, other texts and dates.
 * Every remaining column below ContactImage is then written as an extension, and the picture is
 * added last. ownPropertyColumns lists the columns already written by properties of their own so
 * the extension pass skips them; a column newly given its own property must be added there, or it
 * is written twice.
 */
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard.h"
#include "contacts/contact_book/contact_vcard_fields.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace norvane::contacts {

using interchange::VCard;
using interchange::VCardProperty;
namespace f = vcard_fields;

namespace {

using Parameters = QList<QPair<QString, QStringList>>;

// Columns written by a property of their own; every other one travels as an extension.
const QSet<int>& ownPropertyColumns() {
    // Built once, on the first call, and shared by every later card.
    static const QSet<int> columns = [] {
        QSet<int> s;
        for (int c = Title; c <= 29; ++c)
            s.insert(c); // N, ORG, TITLE and the three addresses
        for (const f::AddressColumns& a : f::addresses())
            s.insert(a.poBox);
        for (const f::PhoneColumn& p : f::phones())
            s.insert(p.column);
        for (const f::EmailColumns& e : f::emails())
            s << e.address << e.type;
        for (int c : std::initializer_list<int>{50, 51, 53, 55, 67, 72, 76, Notes, 84, 87, WebPage,
                                                ContactImage})
            s.insert(c);
        return s;
    }();
    return columns;
}

class CardWriter {
public:
    // The row is held by reference, so it must outlive the writer. A version counts as 4.0 only
    // when it starts with '4'; anything else gives 3.0.
    CardWriter(const QStringList& row, const QString& version)
        : m_row(row), m_v4(version.startsWith(QLatin1Char('4'))) {
        m_card.version = m_v4 ? QStringLiteral("4.0") : QStringLiteral("3.0");
    }

    VCard write(const QByteArray& picture) {
        names();
        for (const f::AddressColumns& a : f::addresses())
            address(a);
        for (const f::PhoneColumn& p : f::phones())
            phone(p);
        for (const f::EmailColumns& e : f::emails())
            email(e);
        texts();
        dates();
        // Column 0 is never written, and neither is any column from ContactImage up.
        for (int c = 1; c < ContactImage; ++c)
            if (!ownPropertyColumns().contains(c))
                extension(c);
        if (!picture.isEmpty())
            m_card.properties << interchange::vCardPhoto(picture, m_card.version);
        return m_card;
    }

private:
    // value() gives empty text for an index past the end, so a short row simply writes fewer
    // properties.
    QString cell(int column) const { return m_row.value(column).trimmed(); }

    // 4.0 writes TYPE values in lower case; 3.0 keeps them in upper case.
    QStringList types(const QStringList& upper) const {
        QStringList out;
        for (const QString& t : upper)
            out << (m_v4 ? t.toLower() : t);
        return out;
    }

    void add(const char* name, const QStringList& components, const Parameters& p = {},
             bool verbatim = false) {
        VCardProperty property;
        property.name = QLatin1String(name);
        property.components = components;
        property.parameters = p;
        property.verbatim = verbatim;
        m_card.properties << property;
    }

    void addText(const char* name, int column, bool verbatim = false) {
        if (!cell(column).isEmpty())
            add(name, {cell(column)}, {}, verbatim);
    }

    void extension(int column) {
        if (!cell(column).isEmpty())
            m_card.add(f::extensionName(column), {cell(column)});
    }

    // Parts run prefix first; e.g. "Dr.", "John", "", "Smith" gives "Dr. John Smith". With no name
    // parts it falls back to the company, an e-mail address or a phone, and finally to "Contact",
    // so FN is never empty.
    QString formattedName() const {
        QStringList parts;
        for (int c : {Title, FirstName, MiddleName, LastName, Suffix})
            if (!cell(c).isEmpty())
                parts << cell(c);
        if (!parts.isEmpty())
            return parts.join(QLatin1Char(' '));
        for (int c :
             std::initializer_list<int>{Company, EmailAddress, BusinessPhone, MobilePhone, 38})
            if (!cell(c).isEmpty())
                return cell(c);
        return QStringLiteral("Contact");
    }

    void names() {
        const QString fn = formattedName();
        // The same contact gets the same UID from every export, so a program that keeps the cards
        // updates one instead of adding another.
        const QString key = QStringList({fn, cell(Company), cell(EmailAddress)}).join(u'\x1f');
        add("UID", {QUuid::createUuidV5(QUuid(), key).toString(QUuid::WithoutBraces)});
        add("FN", {fn});
        // N is always written, even when all five parts are empty.
        add("N", {cell(LastName), cell(FirstName), cell(MiddleName), cell(Title), cell(Suffix)});
        if (!cell(Company).isEmpty() || !cell(Department).isEmpty())
            add("ORG", cell(Department).isEmpty() ? QStringList{cell(Company)}
                                                  : QStringList{cell(Company), cell(Department)});
        addText("TITLE", JobTitle);
        addText("ROLE", 84);
    }

    void address(const f::AddressColumns& a) {
        QStringList streets;
        for (int c : {a.street, a.street2, a.street3})
            if (!cell(c).isEmpty())
                streets << cell(c);
        // The extended-address component is always left empty and the street lines are joined by
        // line breaks. An address whose cells are all empty is not written.
        const QStringList parts = {cell(a.poBox),  QString(),      streets.join(u'\n'),
                                   cell(a.city),   cell(a.region), cell(a.postalCode),
                                   cell(a.country)};
        if (parts.join(QString()).isEmpty())
            return;
        Parameters p;
        // A type given as empty text adds no TYPE parameter.
        if (*a.type)
            p.append({QStringLiteral("TYPE"), types({QLatin1String(a.type)})});
        add("ADR", parts, p);
    }

    void phone(const f::PhoneColumn& column) {
        if (cell(column.column).isEmpty())
            return;
        Parameters p;
        QStringList upper = column.types;
        // The preferred number is marked with a TYPE value of PREF in 3.0 and with PREF=1 in 4.0.
        if (column.preferred && !m_v4)
            upper << QStringLiteral("PREF");
        p.append({QStringLiteral("TYPE"), types(upper)});
        if (column.preferred && m_v4)
            p.append({QStringLiteral("PREF"), {QStringLiteral("1")}});
        add("TEL", {cell(column.column)}, p);
    }

    void email(const f::EmailColumns& e) {
        if (cell(e.address).isEmpty())
            return;
        QStringList upper;
        if (!m_v4)
            upper << QStringLiteral("INTERNET");
        // The type cell is free text; only its words that can be a TYPE value are written.
        for (const QString& word : cell(e.type).split(
                 QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), Qt::SkipEmptyParts)) {
            const QString t = word.toUpper();
            if (t != QLatin1String("SMTP") && t != QLatin1String("INTERNET") && !upper.contains(t))
                upper << t;
        }
        Parameters p;
        if (!upper.isEmpty())
            p.append({QStringLiteral("TYPE"), types(upper)});
        add("EMAIL", {cell(e.address)}, p);
    }

    void texts() {
        // An address is written as it stands; one with a backslash (no real address has one)
        // is escaped so it comes back whole.
        addText("URL", WebPage, !cell(WebPage).contains(QLatin1Char('\\')));
        addText("FBURL", 72, !cell(72).contains(QLatin1Char('\\')));
        addText("NOTE", Notes);
        addText("X-ASSISTANT", 51);
        addText("X-MANAGER", 76);
        addText("X-SPOUSE", 87);
        // Each category is escaped on its own and the items are joined with bare commas; the
        // property is written verbatim so those separating commas are not escaped again.
        QStringList categories;
        for (const QString& c : cell(55).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty())
                categories << interchange::escapeVCardText(c.trimmed());
        if (!categories.isEmpty())
            add("CATEGORIES", {categories.join(QLatin1Char(','))}, {}, true);
        if (cell(67).isEmpty())
            return;
        // 4.0 writes GENDER with the components from f::vCardGender, while 3.0 writes the cell
        // text as X-GENDER.
        if (m_v4)
            add("GENDER", f::vCardGender(cell(67)));
        else
            addText("X-GENDER", 67);
    }

    // A date the card can carry as a date is written as one; other text goes as text in 4.0
    // and as our extension in 3.0, where a date property must hold a date.
    void date(const char* name3, const char* name4, int column) {
        if (cell(column).isEmpty())
            return;
        // An empty result from f::vCardDate means the cell has no date form the card can carry.
        const QString value = f::vCardDate(cell(column), m_v4);
        if (!value.isEmpty())
            add(m_v4 ? name4 : name3, {value});
        else if (m_v4)
            add(name4, {cell(column)}, {{QStringLiteral("VALUE"), {QStringLiteral("text")}}});
        else
            m_card.add(f::extensionName(column), {cell(column)});
    }

    void dates() {
        // A birthday is BDAY in both versions; an anniversary is X-ANNIVERSARY in 3.0 and
        // ANNIVERSARY in 4.0.
        date("BDAY", "BDAY", 53);
        date("X-ANNIVERSARY", "ANNIVERSARY", 50);
    }

    const QStringList& m_row;
    const bool m_v4;
    VCard m_card;
};

} // namespace

VCard ContactVCard::toVCard(const QStringList& row, const QString& version,
                            const QByteArray& picture) {
    return CardWriter(row, version).write(picture);
}

} // namespace norvane::contacts
