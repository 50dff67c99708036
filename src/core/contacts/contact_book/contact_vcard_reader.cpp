/*
 * Turns one parsed vCard into a row of contact cells, at most one picture and a list of problems
 * to report. CardReader walks the card's properties once, in file order, and sends each by name to
 * a handler that fills the first free column or columns. A property whose column is already taken,
 * or that has no column, becomes a line kept for the notes. When every property has been taken,
 * read() derives a name from FN if the card had no N, adds the unread lines, and writes the card's
 * NOTE text followed by the kept lines into the Notes column.
 */
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard.h"
#include "contacts/contact_book/contact_vcard_fields.h"

#include <QHash>

namespace norvane::contacts {

using interchange::VCard;
using interchange::VCardProperty;
namespace f = vcard_fields;

namespace {

// CRLF is replaced before lone CR and LF so that one break becomes one blank, not two; e.g. "Main
// St\r\nSuite 2 " gives "Main St Suite 2".
QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// CRLF is replaced first so it yields a single LF; any lone CR left over then becomes LF too, so
// multi-line text reaches the notes with one kind of break.
QString lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// TYPE values in upper case, without the bare 2.1 words that only say how to read the value.
QStringList upperTypes(const VCardProperty& p) {
    // Blanks and repeats are dropped and the order of first appearance is kept; e.g.
    // TYPE=work,WORK,QUOTED-PRINTABLE gives just "WORK".
    static const QStringList encodings = {QStringLiteral("QUOTED-PRINTABLE"),
                                          QStringLiteral("BASE64"), QStringLiteral("8BIT"),
                                          QStringLiteral("7BIT")};
    QStringList out;
    for (const QString& t : p.parameter(QStringLiteral("TYPE"))) {
        const QString upper = t.trimmed().toUpper();
        if (!upper.isEmpty() && !out.contains(upper) && !encodings.contains(upper))
            out << upper;
    }
    return out;
}

// 2.1's bare "PREF", 3.0's TYPE=PREF and 4.0's PREF=1 all mark the preferred one.
bool isPreferred(const VCardProperty& p) {
    return p.hasType(QStringLiteral("PREF")) || !p.parameter(QStringLiteral("PREF")).isEmpty();
}

// ENCODING=b or BASE64, in any case, or a value beginning "data:", marks bytes carried inside the
// card. take() drops an unknown property of this kind with a problem line instead of copying its
// bytes into the notes.
bool isInlineData(const VCardProperty& p) {
    const QStringList encoding = p.parameter(QStringLiteral("ENCODING"));
    return encoding.contains(QStringLiteral("b"), Qt::CaseInsensitive) ||
           encoding.contains(QStringLiteral("BASE64"), Qt::CaseInsensitive) ||
           p.value().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// A number given as an address ("tel:+1-418-656-9254;ext=102") as a person writes it.
QString phoneNumber(const VCardProperty& p) {
    // Only a value marked VALUE=uri is rewritten; e.g. "tel:+1-418-656-9254;ext=102" becomes
    // "+1-418-656-9254 ext. 102". A plain text value comes back only trimmed.
    QString number = p.value().trimmed();
    const bool uri =
        p.parameter(QStringLiteral("VALUE")).contains(QStringLiteral("uri"), Qt::CaseInsensitive);
    if (!uri)
        return number;
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        number = number.mid(4);
    return number.replace(QLatin1String(";ext="), QLatin1String(" ext. "), Qt::CaseInsensitive);
}

// The items of a CATEGORIES list without blanks around them.
QString itemList(const QString& component, const QString& separator) {
    // Splits on commas only, trims each item and drops empty ones; e.g. " Friends, ,Work " with
    // separator "," gives "Friends,Work".
    QStringList parts;
    for (const QString& part : component.split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return oneLine(parts.join(separator));
}

// How simple() stores a value: Text, Date and Gender take their column only while it is empty,
// List appends to it, and Note collects into the notes block.
enum class Kind { Text, Date, Gender, List, Note };

struct SimpleField {
    int column;
    Kind kind;
};

// Properties that fill one column each.
const QHash<QString, SimpleField>& simpleFields() {
    // Several names share one column, so whichever of them comes first on the card wins and later
    // ones go to the notes through setIfFree. X-GENDER is Text and is stored as written, while
    // GENDER is converted from its components.
    static const QHash<QString, SimpleField> fields = {
        {QStringLiteral("TITLE"), {JobTitle, Kind::Text}},
        {QStringLiteral("ROLE"), {84, Kind::Text}},
        {QStringLiteral("URL"), {WebPage, Kind::Text}},
        {QStringLiteral("FBURL"), {72, Kind::Text}},
        {QStringLiteral("LANG"), {74, Kind::Text}},
        {QStringLiteral("NOTE"), {Notes, Kind::Note}},
        {QStringLiteral("CATEGORIES"), {55, Kind::List}},
        {QStringLiteral("BDAY"), {53, Kind::Date}},
        {QStringLiteral("ANNIVERSARY"), {50, Kind::Date}},
        {QStringLiteral("X-ANNIVERSARY"), {50, Kind::Date}},
        {QStringLiteral("X-EVOLUTION-ANNIVERSARY"), {50, Kind::Date}},
        {QStringLiteral("X-KADDRESSBOOK-X-ANNIVERSARY"), {50, Kind::Date}},
        {QStringLiteral("GENDER"), {67, Kind::Gender}},
        {QStringLiteral("X-GENDER"), {67, Kind::Text}},
        {QStringLiteral("X-ASSISTANT"), {51, Kind::Text}},
        {QStringLiteral("X-EVOLUTION-ASSISTANT"), {51, Kind::Text}},
        {QStringLiteral("X-KADDRESSBOOK-X-ASSISTANTSNAME"), {51, Kind::Text}},
        {QStringLiteral("X-MANAGER"), {76, Kind::Text}},
        {QStringLiteral("X-EVOLUTION-MANAGER"), {76, Kind::Text}},
        {QStringLiteral("X-KADDRESSBOOK-X-MANAGERSNAME"), {76, Kind::Text}},
        {QStringLiteral("X-SPOUSE"), {87, Kind::Text}},
        {QStringLiteral("X-EVOLUTION-SPOUSE"), {87, Kind::Text}},
        {QStringLiteral("X-KADDRESSBOOK-X-SPOUSESNAME"), {87, Kind::Text}},
        {QStringLiteral("X-KADDRESSBOOK-X-OFFICE"), {79, Kind::Text}},
        {QStringLiteral("X-KADDRESSBOOK-X-PROFESSION"), {84, Kind::Text}},
    };
    return fields;
}

// Bookkeeping of other programs that says nothing about the person.
bool isHousekeeping(const VCardProperty& p) {
    // These are dropped without a trace. KIND is dropped only when it says "individual"; any other
    // KIND carries on through the later checks in take().
    static const QStringList names = {QStringLiteral("PRODID"), QStringLiteral("REV"),
                                      QStringLiteral("UID"),    QStringLiteral("CLIENTPIDMAP"),
                                      QStringLiteral("NAME"),   QStringLiteral("SORT-STRING"),
                                      QStringLiteral("X-ABUID")};
    if (names.contains(p.name))
        return true;
    return p.name == QLatin1String("KIND") &&
           p.value().trimmed().compare(QLatin1String("individual"), Qt::CaseInsensitive) == 0;
}

// read() accumulates into the members, so each CardReader serves a single read of the card it
// refers to; the card must outlive the reader.
class CardReader {
public:
    // The row starts with ContactColumnCount empty cells, so every column index written below must
    // be under that count.
    explicit CardReader(const VCard& card) : m_card(card), m_row(ContactColumnCount) {}

    // Names are derived from FN only after all properties have been seen, so an N anywhere in the
    // card takes precedence. Unread lines are added after the kept properties, so they come last
    // in the notes.
    VCardContact read() {
        for (const VCardProperty& p : m_card.properties)
            take(p);
        nameFromFormattedName();
        for (const QString& line : m_card.unreadLines)
            m_extra << line;
        if (!m_card.unreadLines.isEmpty())
            m_out.problems
                << (m_card.unreadLines.size() == 1
                        ? QStringLiteral("1 line could not be read; it is kept in the notes")
                        : QStringLiteral("%1 lines could not be read; they are kept in the notes")
                              .arg(m_card.unreadLines.size()));
        // The card's NOTE texts come first as one block, then each kept or unread line on a line
        // of its own; the result replaces whatever the Notes cell held.
        QStringList notes;
        if (!m_notes.isEmpty())
            notes << m_notes.join(u'\n');
        notes += m_extra;
        m_row[Notes] = notes.join(u'\n');
        // The returned values start at column 1; cell 0 of the row is dropped.
        m_out.values = m_row.mid(1);
        return m_out;
    }

private:
    // Returns false and changes nothing when the cell already holds text; callers take that as the
    // cue to keep the property in the notes instead.
    bool setIfFree(int column, const QString& value) {
        if (!m_row[column].isEmpty())
            return false;
        m_row[column] = value;
        return true;
    }

    // "TEL (WORK,VOICE): +1 555" into the notes.
    void keep(const VCardProperty& p, const QString& value) {
        const QStringList types = upperTypes(p);
        QString line = p.name;
        if (!types.isEmpty())
            line += QStringLiteral(" (") + types.join(QLatin1Char(',')) + QLatin1Char(')');
        m_extra << line + QStringLiteral(": ") + lines(value);
    }
    void keep(const VCardProperty& p) { keep(p, p.value()); }

    // The checks run in a fixed order: bookkeeping is dropped, then named handlers run, then the
    // table of simple fields, then extension columns, then inline data. Anything still left over
    // goes to the notes.
    void take(const VCardProperty& p) {
        if (isHousekeeping(p))
            return;
        const QString& name = p.name;
        if (name == QLatin1String("N"))
            return names(p);
        if (name == QLatin1String("FN")) {
            m_formattedName = oneLine(p.value());
            return;
        }
        if (name == QLatin1String("ORG"))
            return organisation(p);
        if (name == QLatin1String("ADR"))
            return address(p);
        if (name == QLatin1String("TEL"))
            return phone(p);
        if (name == QLatin1String("EMAIL"))
            return email(p);
        if (name == QLatin1String("PHOTO"))
            return photo(p);
        // A RELATED;TYPE=spouse holding plain text (no colon, so not a URI) fills column 87 while
        // it is free. Otherwise it falls through to the later checks.
        if (name == QLatin1String("RELATED") && p.hasType(QStringLiteral("spouse")) &&
            !p.value().contains(QLatin1Char(':')) && setIfFree(87, oneLine(p.value())))
            return;
        // m_card.find reports whether the card has an ADR at all, so a LABEL is dropped whenever
        // any ADR exists, whether or not it matches that address.
        if (name == QLatin1String("LABEL") && m_card.find(QStringLiteral("ADR")))
            return; // the printed form of an address the card also gives in parts
        if (const auto it = simpleFields().constFind(name); it != simpleFields().constEnd())
            return simple(p, it.value());
        // A column above zero from f::extensionColumn receives the value. The Notes column is
        // treated as a note; any other column is filled only while it is free.
        if (const int column = f::extensionColumn(name); column > 0)
            return simple(p, {column, column == Notes ? Kind::Note : Kind::Text});
        if (isInlineData(p)) {
            m_out.problems << QStringLiteral("its %1 (inline data) was left out").arg(name);
            return;
        }
        keep(p);
    }

    void simple(const VCardProperty& p, const SimpleField& field) {
        switch (field.kind) {
        case Kind::Note:
            m_notes << lines(p.value()).trimmed();
            return;
        case Kind::List: {
            const QString list = itemList(p.value(), QStringLiteral(","));
            // Lists accumulate rather than compete, so two CATEGORIES lines merge; e.g. "A,B"
            // already stored plus "C" gives "A,B,C".
            m_row[field.column] = m_row[field.column].isEmpty()
                                      ? list
                                      : m_row[field.column] + QLatin1Char(',') + list;
            return;
        }
        case Kind::Date:
            if (!setIfFree(field.column, f::cellDate(oneLine(p.value()))))
                keep(p);
            return;
        case Kind::Gender:
            if (!setIfFree(field.column, oneLine(f::cellGender(p.components))))
                keep(p);
            return;
        case Kind::Text:
            if (!setIfFree(field.column, oneLine(p.value())))
                keep(p);
            return;
        }
    }

    // A comma inside a component may be a list ("Philip,Paul") or an escaped comma of a name;
    // both are kept as they are, so our own cards come back unchanged.
    void names(const VCardProperty& p) {
        // m_sawName is set even by an N with all components empty, which stops FN from being split
        // into names. m_hasName is set only once an N has filled the name columns, so only a later
        // non-empty N ends up in the notes.
        m_sawName = true;
        // The five N components in their vCard order are family name, given name, additional
        // names, prefix and suffix.
        const int columns[] = {LastName, FirstName, MiddleName, Title, Suffix};
        QStringList values;
        for (int i = 0; i < 5; ++i)
            values << oneLine(p.components.value(i));
        if (values.join(QString()).isEmpty())
            return;
        // A second name goes to the notes as its parts joined by single blanks; e.g.
        // "Doe;John;;Dr.;" is kept as "Doe John Dr.".
        if (m_hasName) {
            keep(p, values.join(QLatin1Char(' ')).simplified());
            return;
        }
        m_hasName = true;
        for (int i = 0; i < 5; ++i)
            m_row[columns[i]] = values[i];
    }

    // Only when the card has no N at all: "Frank Dawson" is first name and last name. A card of
    // a company or of an address alone keeps its name where it already is.
    void nameFromFormattedName() {
        // If FN equals a cell already filled from the company, an e-mail address, a phone or the
        // other listed columns, FN only repeats that cell and no name is made from it.
        const QString fn = m_formattedName;
        if (m_sawName || fn.isEmpty())
            return;
        for (int c : std::initializer_list<int>{Company, EmailAddress, 61, 64, BusinessPhone,
                                                MobilePhone, 38, 43})
            if (m_row[c] == fn)
                return;
        // The split is at the last blank; e.g. "Mary Ann Smith" gives first name "Mary Ann" and
        // last name "Smith", and a name with no blank becomes the first name alone.
        const qsizetype space = fn.lastIndexOf(QLatin1Char(' '));
        if (space < 0) {
            m_row[FirstName] = fn;
            return;
        }
        m_row[FirstName] = fn.left(space).trimmed();
        m_row[LastName] = fn.mid(space + 1).trimmed();
    }

    void organisation(const VCardProperty& p) {
        // The first component is the company and the non-empty remaining components form the
        // department; e.g. "ACME;Sales;East" gives Company "ACME" and Department "Sales, East".
        // When either cell is already filled, the whole ORG goes to the notes instead.
        const QString company = oneLine(p.components.value(0));
        QStringList units;
        for (qsizetype i = 1; i < p.components.size(); ++i)
            if (!oneLine(p.components.at(i)).isEmpty())
                units << oneLine(p.components.at(i));
        if (!m_row[Company].isEmpty() || !m_row[Department].isEmpty()) {
            keep(p, (QStringList(company) + units).join(QStringLiteral(", ")));
            return;
        }
        m_row[Company] = company;
        m_row[Department] = units.join(QStringLiteral(", "));
    }

    void address(const VCardProperty& p) {
        const QStringList& c = p.components;
        // The street component is split at its line breaks and the extended address (component 1)
        // is added after it. The first two lines fill street and street2, and any others are
        // joined into street3. E.g. street "1 Main St\nFloor 2" with extended "Suite 5" gives "1
        // Main St", "Floor 2", "Suite 5".
        QStringList streets;
        for (const QString& s : lines(c.value(2)).split(u'\n') + QStringList(c.value(1)))
            if (!s.trimmed().isEmpty())
                streets << s.trimmed();
        const QString values[] = {oneLine(c.value(0)), streets.value(0),
                                  streets.value(1),    streets.mid(2).join(QStringLiteral(", ")),
                                  oneLine(c.value(3)), oneLine(c.value(4)),
                                  oneLine(c.value(5)), oneLine(c.value(6))};
        bool any = false;
        for (const QString& v : values)
            any = any || !v.isEmpty();
        if (!any)
            return;
        // Column sets are tried in the order f::addressOrder gives for the TYPE values. The first
        // set whose eight cells are all empty takes the whole address, so an address is never
        // split across sets. When no set is free, the non-empty parts go to the notes joined by ",
        // ".
        for (const f::AddressColumns* a : f::addressOrder(upperTypes(p))) {
            const int columns[] = {a->poBox, a->street, a->street2,    a->street3,
                                   a->city,  a->region, a->postalCode, a->country};
            bool free = true;
            for (int column : columns)
                free = free && m_row[column].isEmpty();
            if (!free)
                continue;
            for (int i = 0; i < 8; ++i)
                m_row[columns[i]] = values[i];
            return;
        }
        QStringList parts;
        for (const QString& v : values)
            if (!v.isEmpty())
                parts << v;
        keep(p, parts.join(QStringLiteral(", ")));
    }

    void phone(const VCardProperty& p) {
        const QString number = oneLine(phoneNumber(p));
        if (number.isEmpty())
            return;
        // The number takes the first free column in the order f::phoneOrder gives for the types
        // and preference; when all of them are taken it goes to the notes.
        for (int column : f::phoneOrder(upperTypes(p), isPreferred(p)))
            if (setIfFree(column, number))
                return;
        keep(p, number);
    }

    void email(const VCardProperty& p) {
        const QString address = oneLine(p.value());
        if (address.isEmpty())
            return;
        // The address takes the first e-mail slot whose address cell is empty, and the slot's type
        // cell gets the TYPE values without INTERNET and PREF; e.g. TYPE=INTERNET,WORK,PREF stores
        // "WORK".
        for (const f::EmailColumns& e : f::emails()) {
            if (!m_row[e.address].isEmpty())
                continue;
            QStringList types = upperTypes(p);
            types.removeAll(QStringLiteral("INTERNET"));
            types.removeAll(QStringLiteral("PREF"));
            m_row[e.address] = address;
            m_row[e.type] = types.join(QLatin1Char(','));
            return;
        }
        keep(p, address);
    }

    void photo(const VCardProperty& p) {
        interchange::VCardPicture picture;
        QString error;
        // A picture that cannot be read is reported together with the error text from
        // readVCardPicture and is not stored.
        if (!interchange::readVCardPicture(p, picture, &error)) {
            m_out.problems << QStringLiteral("its picture was left out: %1").arg(error);
            return;
        }
        // Only the first readable picture is kept. A later inline picture is dropped with a
        // problem line, and a later picture that is not inline goes to the notes.
        if (m_out.hasPicture) {
            if (picture.isInline())
                m_out.problems << QStringLiteral("a second inline picture was left out");
            else
                keep(p);
            return;
        }
        m_out.hasPicture = true;
        m_out.picture = picture;
    }

    const VCard& m_card;
    QStringList m_row;
    QStringList m_notes;
    QStringList m_extra;
    QString m_formattedName;
    bool m_hasName = false;
    bool m_sawName = false;
    VCardContact m_out;
};

} // namespace

// A picture alone is enough for a contact to count as not empty.
bool VCardContact::isEmpty() const {
    if (hasPicture)
        return false;
    for (const QString& value : values)
        if (!value.isEmpty())
            return false;
    return true;
}

VCardContact ContactVCard::fromVCard(const VCard& card) {
    return CardReader(card).read();
}

} // namespace norvane::contacts
