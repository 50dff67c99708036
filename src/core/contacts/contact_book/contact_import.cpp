/*
 * Maps the header row of an imported contact file onto the book's 94 columns, then turns each data
 * row into a contact row. fromHeaders() runs once on the headers. It sends each header either to
 * one column, through directNames() (the book's captions, "id" and names used by mail programs and
 * web address books), or into a numbered group such as "Phone 1 - Value", collected by kind and
 * number. contactRow() then fills a row for each data line. It copies the direct columns first and
 * then spreads the groups: emails into three fixed slots, phones by type into the first free
 * fitting column, the first website, and addresses into the business, home or other block.
 */
#include "contacts/contact_book/contact_import.h"

#include "contacts/contact_book/contact_fields.h"

#include <QRegularExpression>

namespace norvane::contacts {

namespace {

// "E-mail 2 Display Name" and "Email2DisplayName" both become "email2displayname".
QString normalised(const QString& header) {
    QString out;
    // Keeps only letters and digits, lowercased, so spaces, hyphens and case in a header never
    // affect matching; "E-mail Address" and "EmailAddress" give the same key.
    for (QChar c : header)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

const QHash<QString, int>& directNames() {
    // Built once on first use. The book's captions for columns 1 to 93 go in first and the aliases
    // go in last, so QHash::insert lets an alias replace a caption key that normalises to the same
    // text.
    static const QHash<QString, int> names = [] {
        QHash<QString, int> h;
        const QStringList& captions = ContactFields::captions();
        for (int c = 1; c < ContactColumnCount; ++c)
            h.insert(normalised(captions.at(c)), c);
        // Column 0 gets its own key because captions() names it "ID:". contactRow() never copies a
        // value into it, so a mapped ID header only adds to the recognised count.
        h.insert(QStringLiteral("id"), Id);
        // Names the mail programs use where the book's captions differ.
        const std::pair<const char*, int> aliases[] = {
            {"emaildisplayname", 60},
            {"language", 74},
            {"assistantphone", 30},
            {"assistantname", 51},
            {"managername", 76},
            {"ttytddphone", 47},
            {"picture", ContactImage},
            {"photo", ContactImage},
            // Web address books.
            {"givenname", FirstName},
            {"additionalname", MiddleName},
            {"familyname", LastName},
            {"nameprefix", Title},
            {"namesuffix", Suffix},
            {"occupation", 84},
            {"groupmembership", 55},
            {"labels", 55},
            {"organization1name", Company},
            {"organizationname", Company},
            {"organization1title", JobTitle},
            {"organizationtitle", JobTitle},
            {"organization1department", Department},
            {"organizationdepartment", Department},
            {"organization1location", 79},
        };
        for (const auto& [name, column] : aliases)
            h.insert(QString::fromLatin1(name), column);
        return h;
    }();
    return names;
}

QString groupKind(const QString& word) {
    // The group regex only lets these four words through, and normalising makes "E-mail" and
    // "Email" both give "email".
    const QString w = normalised(word);
    if (w == QLatin1String("email"))
        return QStringLiteral("email");
    if (w == QLatin1String("phone"))
        return QStringLiteral("phone");
    if (w == QLatin1String("address"))
        return QStringLiteral("address");
    if (w == QLatin1String("website"))
        return QStringLiteral("website");
    return {};
}

// The phone columns a typed number may go to, the first free one taken.
QVector<int> phoneColumns(const QString& type) {
    // The order of the tests decides overlapping types. Fax is checked first, so "Home Fax" goes
    // to 37 (HomeFax), not to the home phones 38 and 39. "companymain" is checked before "main",
    // so "Company Main" gets 36 rather than 45. "Work" gives 32 and then 33, and any unknown type
    // falls back to 43 (OtherPhone).
    const QString t = normalised(type);
    if (t.contains(QLatin1String("fax")))
        return t.contains(QLatin1String("home"))    ? QVector<int>{37}
               : t.contains(QLatin1String("other")) ? QVector<int>{42}
                                                    : QVector<int>{31, 42};
    if (t.contains(QLatin1String("mobile")) || t.contains(QLatin1String("cell")))
        return {MobilePhone};
    if (t.contains(QLatin1String("work")) || t.contains(QLatin1String("business")))
        return {BusinessPhone, 33};
    if (t.contains(QLatin1String("home")))
        return {38, 39};
    if (t.contains(QLatin1String("pager")))
        return {44};
    if (t.contains(QLatin1String("companymain")))
        return {36};
    if (t.contains(QLatin1String("main")))
        return {45};
    if (t.contains(QLatin1String("car")))
        return {35};
    if (t.contains(QLatin1String("assistant")))
        return {30};
    return {43};
}

struct AddressColumns {
    int street, street2, city, state, postal, country, poBox;
};
const AddressColumns kBusiness{9, 10, 12, 13, 14, 15, 54};
const AddressColumns kHome{16, 17, 19, 20, 21, 22, 70};
const AddressColumns kOther{23, 24, 26, 27, 28, 29, 81};

// Puts the value into the first empty column of the list, in the order given, so earlier columns
// are preferred.
void putFree(QStringList& row, const QVector<int>& columns, const QString& value) {
    for (int c : columns)
        if (row[c].isEmpty()) {
            row[c] = value;
            return;
        }
    // Every fitting column is taken: keep the number with the other numbers rather than lose it.
    QString& other = row[43];
    other = other.isEmpty() ? value : other + QStringLiteral(" ::: ") + value;
}

} // namespace

ContactHeaderMap ContactHeaderMap::fromHeaders(const QStringList& headers) {
    // Matches headers such as "Phone 1 - Value" or "E-mail 2 - Type", capturing the kind, the
    // number and the part name; a header that does not match is tried as a direct column name.
    static const QRegularExpression groupHeader(
        QStringLiteral("^\\s*(E-?mail|Phone|Address|Website)\\s*(\\d+)\\s*-\\s*(.+?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    ContactHeaderMap map;
    // A value of -1 marks a file column that matched no direct name; group headers also keep -1
    // here, because they are handled through m_groups.
    map.m_direct.fill(-1, headers.size());
    for (int i = 0; i < headers.size(); ++i) {
        const QString& header = headers.at(i);
        if (const auto m = groupHeader.match(header); m.hasMatch()) {
            const QString kind = groupKind(m.captured(1));
            const int number = m.captured(2).toInt();
            QString part = normalised(m.captured(3));
            // Renaming "label" to "type" lets files that use either word for a group's type share
            // the same handling in contactRow().
            if (part == QLatin1String("label"))
                part = QStringLiteral("type");
            // A group is identified by its kind and number, so "Phone 1 - Type" and "Phone 1 -
            // Value" join one group whatever their order in the file.
            auto it = std::find_if(map.m_groups.begin(), map.m_groups.end(), [&](const Group& g) {
                return g.kind == kind && g.number == number;
            });
            if (it == map.m_groups.end()) {
                map.m_groups.append({kind, number, {}});
                it = map.m_groups.end() - 1;
            }
            it->parts.append({i, part});
            // Counts recognised headers, not distinct columns: both parts of one group count, and
            // so does a mapped ID header.
            ++map.m_recognised;
            continue;
        }
        const auto found = directNames().constFind(normalised(header));
        if (found != directNames().constEnd()) {
            map.m_direct[i] = found.value();
            ++map.m_recognised;
        }
    }
    // Sorting by number alone puts every group 1 before any group 2, and the stable sort keeps the
    // header order among groups with the same number. Email slots and phone columns are therefore
    // filled in group-number order.
    std::stable_sort(map.m_groups.begin(), map.m_groups.end(),
                     [](const Group& a, const Group& b) { return a.number < b.number; });
    return map;
}

QStringList ContactHeaderMap::contactRow(const QStringList& fileRow) const {
    QStringList row(ContactColumnCount);
    // A data line shorter than the header row leaves the remaining cells empty instead of reading
    // past its end.
    for (int i = 0; i < m_direct.size() && i < fileRow.size(); ++i) {
        const int c = m_direct[i];
        // Skips unmatched headers (-1) and the ID column. When two headers map to one column, the
        // first non-empty value in file order is kept and later ones are ignored.
        if (c > Id && row[c].isEmpty())
            row[c] = fileRow.at(i);
    }
    int emailSlot = 0;
    for (const Group& g : m_groups) {
        QHash<QString, QString> parts;
        for (const GroupPart& p : g.parts)
            parts.insert(p.part, fileRow.value(p.fileColumn));
        // The primary entry of a web address book is typed "* Home".
        QString type = parts.value(QStringLiteral("type"));
        type.remove(QLatin1Char('*'));
        type = type.trimmed();
        const QString value = parts.value(QStringLiteral("value"));
        if (g.kind == QLatin1String("email")) {
            // An empty email does not use up a slot, and emails after the third are dropped.
            if (value.isEmpty() || emailSlot > 2)
                continue;
            // Each slot is an address column and its type column, in the order Email, Email 2,
            // Email 3.
            static const int slots[3][2] = {{58, 59}, {61, 62}, {64, 65}};
            row[slots[emailSlot][0]] = value;
            row[slots[emailSlot][1]] = type;
            ++emailSlot;
        } else if (g.kind == QLatin1String("phone")) {
            if (!value.isEmpty())
                putFree(row, phoneColumns(type), value);
        } else if (g.kind == QLatin1String("website")) {
            // A directly mapped web page column takes priority, and after it only the first
            // non-empty website group is used.
            if (!value.isEmpty() && row[WebPage].isEmpty())
                row[WebPage] = value;
        } else if (g.kind == QLatin1String("address")) {
            const QString t = normalised(type);
            QVector<const AddressColumns*> order;
            // The block matching the type is tried first. An untyped address tries other, then
            // home, then business.
            if (t.contains(QLatin1String("work")) || t.contains(QLatin1String("business")))
                order = {&kBusiness, &kOther, &kHome};
            else if (t.contains(QLatin1String("home")))
                order = {&kHome, &kOther, &kBusiness};
            else
                order = {&kOther, &kHome, &kBusiness};
            QString street = parts.value(QStringLiteral("street"));
            // When there is no street part, the single-line formatted address is put into the
            // street cell instead.
            if (street.isEmpty())
                street = parts.value(QStringLiteral("formatted"));
            const QString values[] = {street,
                                      parts.value(QStringLiteral("extendedaddress")),
                                      parts.value(QStringLiteral("city")),
                                      parts.value(QStringLiteral("region")),
                                      parts.value(QStringLiteral("postalcode")),
                                      parts.value(QStringLiteral("country")),
                                      parts.value(QStringLiteral("pobox"))};
            // An address group with every part empty is skipped, so it takes no block.
            bool any = false;
            for (const QString& v : values)
                any = any || !v.isEmpty();
            if (!any)
                continue;
            for (const AddressColumns* a : order) {
                const int cols[] = {a->street, a->street2, a->city, a->state,
                                    a->postal, a->country, a->poBox};
                bool free = true;
                for (int c : cols)
                    free = free && row[c].isEmpty();
                // The first block whose seven cells are all empty is used. If no block is empty,
                // the last one in the order is used anyway, and only its empty cells are filled.
                // For example, a "Home" address with the home and other blocks taken goes to
                // business.
                if (!free && a != order.last())
                    continue;
                for (int k = 0; k < 7; ++k)
                    if (!values[k].isEmpty() && row[cols[k]].isEmpty())
                        row[cols[k]] = values[k];
                break;
            }
        }
    }
    return row;
}

} // namespace norvane::contacts
