/*
 * Maps vCard properties to contact-table columns for both reading and writing cards. Fixed tables
 * give the columns of the three addresses, the telephone columns with their TYPE values, and the
 * three e-mail triples. The order functions choose, from a property's TYPE values, which of those
 * columns it may fill, best first. Columns without a property of their own get an X-NORVANE- name
 * built from their caption. The date and gender helpers convert between cell text and vCard values
 * in each direction.
 */
#include "contacts/contact_book/contact_vcard_fields.h"

#include "contacts/contact_book/contact_fields.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace norvane::contacts::vcard_fields {

namespace {

const QString kExtensionPrefix = QStringLiteral("X-NORVANE-");

// Upper-cases the text and keeps only letters and digits, so a caption such as "Home Phone 2"
// becomes "HOMEPHONE2".
QString lettersAndDigits(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

} // namespace

const QVector<AddressColumns>& addresses() {
    // Each entry lists, in the struct's field order, the PO box, three street lines, city, region,
    // postal code and country columns, then the TYPE it is written with.
    static const QVector<AddressColumns> list = {
        {54, BusinessStreet, BusinessStreet2, 11, BusinessCity, BusinessState, BusinessPostalCode,
         BusinessCountry, "WORK"},
        {70, 16, 17, 18, 19, 20, 21, 22, "HOME"},
        {81, 23, 24, 25, 26, 27, 28, 29, ""},
    };
    return list;
}

QVector<const AddressColumns*> addressOrder(const QStringList& types) {
    const AddressColumns* business = &addresses()[0];
    const AddressColumns* home = &addresses()[1];
    const AddressColumns* other = &addresses()[2];
    // A WORK address falls back only to the other address, and a HOME one likewise. An untyped
    // address tries other, then home, then business.
    if (types.contains(QLatin1String("WORK")))
        return {business, other};
    if (types.contains(QLatin1String("HOME")))
        return {home, other};
    return {other, home, business};
}

const QVector<PhoneColumn>& phones() {
    // Turns a list of C strings into the QStringList of TYPE values used by the table below.
    const auto t = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names)
            out << QLatin1String(name);
        return out;
    };
    // The table is built once, on the first call. Only the entry for column 45 is marked
    // preferred, so it alone is written with PREF.
    static const QVector<PhoneColumn> list = {
        {30, t({"X-ASSISTANT"})},
        {BusinessFax, t({"WORK", "FAX"})},
        {BusinessPhone, t({"WORK", "VOICE"})},
        {33, t({"WORK", "VOICE"})},
        {34, t({"X-CALLBACK"})},
        {35, t({"CAR"})},
        {36, t({"WORK", "X-COMPANY-MAIN"})},
        {37, t({"HOME", "FAX"})},
        {38, t({"HOME", "VOICE"})},
        {39, t({"HOME", "VOICE"})},
        {40, t({"ISDN"})},
        {MobilePhone, t({"CELL", "VOICE"})},
        {42, t({"FAX"})},
        {43, t({"VOICE"})},
        {44, t({"PAGER"})},
        {45, t({"VOICE"}), true},
        {46, t({"X-RADIO"})},
        {47, t({"TEXTPHONE"})},
        {48, t({"X-TELEX"})},
    };
    return list;
}

QVector<int> phoneOrder(const QStringList& types, bool preferred) {
    const auto has = [&types](const char* type) { return types.contains(QLatin1String(type)); };
    // Fax is decided before anything else: a fax number gets exactly one column (home, work or the
    // general one) whatever other types it carries.
    if (has("FAX"))
        return {has("HOME") ? 37 : has("WORK") ? BusinessFax : 42};
    // Types that name one column outright, whatever else the number is.
    static const std::pair<const char*, int> special[] = {{"X-ASSISTANT", 30},
                                                          {"X-CALLBACK", 34},
                                                          {"X-COMPANY-MAIN", 36},
                                                          {"CAR", 35},
                                                          {"ISDN", 40},
                                                          {"CELL", MobilePhone},
                                                          {"MOBILE", MobilePhone},
                                                          {"IPHONE", MobilePhone},
                                                          {"PAGER", 44},
                                                          {"X-RADIO", 46},
                                                          {"TEXTPHONE", 47},
                                                          {"TTY", 47},
                                                          {"X-TELEX", 48}};
    // The first match in table order wins, so a number typed both CELL and PAGER goes to the
    // mobile column.
    for (const auto& [type, column] : special)
        if (has(type))
            return {column};
    // Plain work and home numbers each get two columns to try. An untyped number tries column 45
    // first only when it is marked preferred; otherwise it tries column 43 alone.
    if (has("WORK"))
        return {BusinessPhone, 33};
    if (has("HOME"))
        return {38, 39};
    if (preferred)
        return {45, 43};
    return {43};
}

const QVector<EmailColumns>& emails() {
    static const QVector<EmailColumns> list = {{EmailAddress, 59, 60}, {61, 62, 63}, {64, 65, 66}};
    return list;
}

// The name comes from the current caption, so changing a caption changes the property name that
// extensionColumn recognises.
QString extensionName(int column) {
    return kExtensionPrefix + lettersAndDigits(ContactFields::captions().value(column));
}

int extensionColumn(const QString& propertyName) {
    // The reverse table is built on the first call from columns 1 to ContactColumnCount - 1. If
    // two captions reduce to the same name, the later column wins because insert replaces. Lookup
    // upper-cases the name, so "x-norvane-hobby" also matches.
    static const QHash<QString, int> columns = [] {
        QHash<QString, int> h;
        for (int c = 1; c < ContactColumnCount; ++c)
            h.insert(extensionName(c), c);
        return h;
    }();
    return columns.value(propertyName.toUpper(), -1);
}

QString vCardDate(const QString& cell, bool version4) {
    const QString text = cell.trimmed();
    // Either spelling is accepted and rewritten in the target version's form. For example,
    // "1980-03-12" gives "19800312" for 4.0 and stays "1980-03-12" for 3.0.
    for (const char* format : {"yyyy-MM-dd", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date.toString(version4 ? QStringLiteral("yyyyMMdd")
                                          : QStringLiteral("yyyy-MM-dd"));
    }
    // A day without a year exists only in 4.0.
    static const QRegularExpression yearless(QStringLiteral("^--(\\d\\d)-?(\\d\\d)$"));
    const auto m = yearless.match(text);
    // Month and day are checked against the leap year 2000, so "--02-29" passes while "--02-30"
    // gives an empty result. For 3.0, a yearless day always gives an empty result.
    if (version4 && m.hasMatch() &&
        QDate(2000, m.captured(1).toInt(), m.captured(2).toInt()).isValid())
        return QStringLiteral("--") + m.captured(1) + m.captured(2);
    return {};
}

QString cellDate(const QString& value) {
    QString text = value.trimmed();
    // A date-time value keeps only its date part, so "1996-04-15T10:30:00Z" becomes "1996-04-15"
    // before the next match.
    static const QRegularExpression dateTime(
        QStringLiteral("^(\\d{4}-?\\d\\d-?\\d\\d|--\\d\\d-?\\d\\d)T[0-9:Z+\\-.]*$"));
    if (const auto m = dateTime.match(text); m.hasMatch())
        text = m.captured(1);
    // Basic and extended forms both come out extended: "19960415" gives "1996-04-15", and "--0203"
    // (year group "-") gives "--02-03".
    static const QRegularExpression basic(QStringLiteral("^(\\d{4}|-)-?(\\d\\d)-?(\\d\\d)$"));
    const auto m = basic.match(text);
    if (!m.hasMatch())
        return text;
    const QString year = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : m.captured(1);
    return year + QLatin1Char('-') + m.captured(2) + QLatin1Char('-') + m.captured(3);
}

namespace {

// One-letter vCard sex values and the words the cells show for them, shared by cellGender and
// vCardGender.
const std::pair<const char*, const char*> kSexes[] = {
    {"M", "Male"}, {"F", "Female"}, {"O", "Other"}, {"N", "None"}, {"U", "Unknown"}};

} // namespace

QString cellGender(const QStringList& components) {
    // The free-text identity component, when it is not blank, wins over the sex letter.
    const QString identity = components.value(1).trimmed();
    if (!identity.isEmpty())
        return identity;
    const QString sex = components.value(0).trimmed();
    // Letters compare case-insensitively, so "m" gives "Male". An unknown letter is returned as it
    // stands.
    for (const auto& [letter, word] : kSexes)
        if (sex.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0)
            return QLatin1String(word);
    return sex;
}

QStringList vCardGender(const QString& cell) {
    const QString text = cell.trimmed();
    // A known word or letter becomes the single sex component, so "female" or "F" gives {"F"}. Any
    // other text goes into the identity component, with the sex component left empty.
    for (const auto& [letter, word] : kSexes)
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0)
            return {QLatin1String(letter)};
    return {QString(), text};
}

} // namespace norvane::contacts::vcard_fields
