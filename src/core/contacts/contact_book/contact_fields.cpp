/*
 * Describes the contact book's 94 columns as static data and derives from it the caption lists
 * that the Contacts page shows. description() is the one table of fields. captions() copies its
 * captions with column 0 renamed, and detailCaptions() and previewItems() are built from
 * captions(), so every list follows the field table. Each list is a function-local static, built
 * once on first call and returned by reference, so a caller may keep the reference. pageOf() maps
 * a field's page number to a name from pageNames(), and countries() is a separate fixed list for
 * the business-country drop-down.
 */
#include "contacts/contact_book/contact_fields.h"

namespace norvane::contacts {

namespace {

// "BusinessStreet2" -> "Business Street 2", "GovernmentIDNumber" -> "Government ID Number".
QString spaced(const QString& caption) {
    // Builds the result one character at a time, adding a space before the current character when
    // one of three word breaks holds; the original characters are always copied, so the result is
    // the caption plus spaces.
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // The first character never gets a space, and neither does a character right after an
        // existing space, so an already spaced caption such as "Contact Image" passes through
        // unchanged and no double spaces appear.
        if (i > 0 && caption[i - 1] != QLatin1Char(' ')) {
            const QChar prev = caption[i - 1];
            // At the last character `next` is a null QChar, which is neither lower nor upper case,
            // so a caption ending in a run of capitals keeps it whole: "ISDN" comes back as
            // "ISDN".
            const QChar next = i + 1 < caption.size() ? caption[i + 1] : QChar();
            // A capital after a lower-case letter or a digit starts a word. In "Email2Address" the
            // "A" follows "2", so together with the digit rule the result is "Email 2 Address".
            const bool upperAfterLower = c.isUpper() && (prev.isLower() || prev.isDigit());
            // Inside a run of capitals only the last one, the one followed by a lower-case letter,
            // starts a new word: "TTYTDDPhone" breaks only before "P", giving "TTYTDD Phone".
            const bool acronymEnd = c.isUpper() && prev.isUpper() && next.isLower();
            // A digit right after a letter gets a space, but a digit after another digit does not,
            // so a number such as "12" stays in one piece.
            const bool digitAfterLetter = c.isDigit() && prev.isLetter();
            if (upperAfterLower || acronymEnd || digitAfterLetter)
                out += QLatin1Char(' ');
        }
        out += c;
    }
    return out;
}

} // namespace

// Built once on first call; every other caption list in this file reads from it. Each entry gives
// the column number, the caption, a second name and, where called, a label, the memo or hidden
// flag and the page passed to on(). There is no entry for column 0. Entries follow column order,
// not page order: Notes (78) and Contact Image (93) are placed on page 1 among the page 5 and page
// 6 columns. A change to a caption here changes captions(), detailCaptions(), previewItems() and
// the import header matching that reads captions().
const storage::RecordDescription& ContactFields::description() {
    using F = storage::RecordField;
    // Columns 1 to 93 in order; `on` names the "Add Contacts" page ("Add 1" ... "Add 6").
    static const storage::RecordDescription d{
        QStringLiteral("StringGrid12"),
        ContactColumnCount,
        1,
        {
            F(1, "Title", "Title").label("Title:").on(1),
            F(2, "FirstName", "a1").label("First Name:").on(1),
            F(3, "MiddleName", "a2").label("Middle Name").on(1),
            F(4, "LastName", "a3").label("Last Name:").on(1),
            F(5, "Suffix", "a4").on(1),
            F(6, "Company", "a5").on(1),
            F(7, "Department", "a6").on(1),
            F(8, "JobTitle", "a7").on(1),
            F(9, "BusinessStreet", "a8").label("Business Street").on(1),
            F(10, "BusinessStreet2", "a9").label("Business Street 2").on(1),
            F(11, "BusinessStreet3", "a10").on(1),
            F(12, "BusinessCity", "a11").on(1),
            F(13, "BusinessState", "a12").label("Business State").on(1),
            F(14, "BusinessPostalCode", "a13").label("Business Postal Code").on(1),
            F(15, "BusinessCountryRegion", "a14").label("Business Country:").on(1),
            F(16, "HomeStreet", "a15").label("Home Street").on(1),
            F(17, "HomeStreet2", "bb1").label("Home Street 2").on(2),
            F(18, "HomeStreet3", "bb2").label("Home Street 3").on(2),
            F(19, "HomeCity", "bb3").label("Home City").on(2),
            F(20, "HomeState", "bb4").label("Home State").on(2),
            F(21, "HomePostalCode", "bb5").label("Home Postal Code").on(2),
            F(22, "HomeCountryRegion", "bb6").label("Home Country Region").on(2),
            F(23, "OtherStreet", "b7").label("Other Street").on(2),
            F(24, "OtherStreet2", "b8").label("Other Street 2").on(2),
            F(25, "OtherStreet3", "b9").label("Other Street 3").on(2),
            F(26, "OtherCity", "b10").label("Other City").on(2),
            F(27, "OtherState", "b11").label("Other State").on(2),
            F(28, "OtherPostalCode", "b12").label("Other Postal Code").on(2),
            F(29, "OtherCountryRegion", "b13").label("Other Country Region").on(2),
            F(30, "AssistantsPhone", "b14").label("Assistants Phone").on(2),
            F(31, "BusinessFax", "b15").label("Business Fax").on(2),
            F(32, "BusinessPhone", "b16").label("Business Phone").on(2),
            F(33, "BusinessPhone2", "b17").label("Business Phone 2").on(2),
            F(34, "Callback", "b18").label("Call Back").on(2),
            F(35, "CarPhone", "b19").label("Car Phone").on(3),
            F(36, "CompanyMainPhone", "b20").label("Company Main Phone").on(3),
            F(37, "HomeFax", "b21").label("Home Fax").on(3),
            F(38, "HomePhone", "b22").label("Home Phone").on(3),
            F(39, "HomePhone2", "c1a").label("Home Phone 2").on(3),
            F(40, "ISDN", "c2a").on(3),
            F(41, "MobilePhone", "c3a").label("Mobile Phone").on(3),
            F(42, "OtherFax", "c4a").label("Other Fax").on(3),
            F(43, "OtherPhone", "c5a").label("Other Phone").on(3),
            F(44, "Pager", "c6a").on(3),
            F(45, "PrimaryPhone", "c7a").label("Primary Phone").on(3),
            F(46, "RadioPhone", "c8a").label("Radio Phone").on(3),
            F(47, "TTYTDDPhone", "c9a").label("TTYTDD Phone").on(3),
            F(48, "Telex", "c10a").on(3),
            F(49, "Account", "c11a").on(3),
            F(50, "Anniversary", "c12a").on(3),
            F(51, "AssistantsName", "c13a").label("Assistants Name").on(3),
            F(52, "BillingInformation", "c14a").label("Billing Information").on(3),
            F(53, "Birthday", "c15").on(4),
            F(54, "BusinessAddressPOBox", "c16").label("Business Address P.O. Box").on(4),
            F(55, "Categories", "c17").on(4),
            F(56, "Children", "c18").on(4),
            F(57, "DirectoryServer", "c19").label("Directory Server").on(4),
            F(58, "EmailAddress", "c20").label("Email Address").on(4),
            F(59, "EmailType", "c21").label("Email Type").on(4),
            F(60, "DisplayName", "c22").label("Email Display Name").on(4),
            F(61, "Email2Address", "d1").label("Email 2 Address").on(4),
            F(62, "Email2Type", "d2").on(4),
            F(63, "Email2DisplayName", "d3").on(4),
            F(64, "Email3Address", "d4").label("Email 3 Address").on(4),
            F(65, "Email3Type", "d5").label("Email 3 Type").on(4),
            F(66, "Email3DisplayName", "d6").label("Email 3 Display Name").on(4),
            F(67, "Gender", "d7").on(4),
            F(68, "GovernmentIDNumber", "d8").label("Government ID Number").on(4),
            F(69, "Hobby", "d9").on(4),
            F(70, "HomeAddressPOBox", "d10").label("Home Address P.O. Box").on(4),
            F(71, "Initials", "d11").on(5),
            F(72, "InternetFreeBusy", "d12").on(5),
            F(73, "Keywords", "d13").on(5),
            F(74, "Language1", "d14").label("Language 1").on(5),
            F(75, "Location", "d15").on(5),
            F(76, "ManagersName", "d16").label("Managers Name").on(5),
            F(77, "Mileage", "d17").on(5),
            F(78, "Notes", "aNotes").label("Notes:").memo().on(1),
            F(79, "OfficeLocation", "d18").label("Office Location").on(5),
            F(80, "OrganizationalIDNumber", "d19").label("Org ID Number").on(5),
            F(81, "OtherAddressPOBox", "d20").label("Other Address P.O. Box").on(5),
            F(82, "Priority", "d22").on(5),
            F(83, "Private", "d21").on(5),
            F(84, "Profession", "e1").on(5),
            F(85, "ReferredBy", "e2").label("Referred By").on(5),
            F(86, "Sensitivity", "e3").on(5),
            F(87, "Spouse", "e4").on(5),
            F(88, "User1", "e5").on(5),
            F(89, "User2", "e6").on(5),
            F(90, "User3", "e7").on(6),
            F(91, "User4", "e8").on(6),
            F(92, "WebPage", "e9").label("Web Page").on(6),
            F(93, "Contact Image", "Edit12").hidden().on(1),
        }};
    // The reference is to the function-local static, so it stays valid for the life of the
    // program.
    return d;
}

// Turns a column into the name of the page its field sits on. For example, column 17 (HomeStreet2)
// is declared with on(2), so it reads index 1 of pageNames().
QString ContactFields::pageOf(int column) {
    const storage::RecordField* f = description().fieldForColumn(column);
    // The page numbers are 1-based, hence the minus one. QStringList::value gives an empty string
    // for an index outside the six names, and a column with no field entry, such as 0, also gives
    // an empty string through the null check.
    return f ? pageNames().value(f->page - 1) : QString();
}

const QStringList& ContactFields::pageNames() {
    // The order must match the numbers given to on() in description(), because pageOf() indexes
    // this list by page minus one. Each name is returned exactly as written here, spacing
    // included.
    static const QStringList names = {"Add 1", "Add  2", "Add 3", "Add 4", "Add 5", "Add 6"};
    return names;
}

const QStringList& ContactFields::captions() {
    // Copies the field table's captions and overwrites only index 0 with "ID:". This relies on
    // description().captions() already holding an entry at index Id, because indexing a
    // QStringList out of range is not allowed.
    static const QStringList list = [] {
        QStringList out = description().captions();
        // Only column 0 differs from the field table, because the table has no entry of its own
        // for the ID column.
        out[Id] = QStringLiteral("ID:");
        return out;
    }();
    return list;
}

const QStringList& ContactFields::detailCaptions() {
    // Starts fresh with "ID" for column 0 and appends columns 1 to 93 through spaced(), giving one
    // caption per column in column order. For example, a caption "BusinessPostalCode" becomes
    // "Business Postal Code". It reads captions() instead of the field table, so any later change
    // to captions() is also seen here. captions().at(c) needs captions() to hold at least
    // ContactColumnCount items.
    static const QStringList list = [] {
        QStringList out{QStringLiteral("ID")};
        // The loop starts at 1 because column 0 was already added above as plain "ID" rather than
        // the spaced "ID:".
        for (int c = 1; c < ContactColumnCount; ++c)
            out.append(spaced(captions().at(c)));
        return out;
    }();
    return list;
}

const QStringList& ContactFields::previewItems() {
    // The same items as captions(), unspaced and in column order, with only column 0 changed from
    // "ID:" to "ID".
    static const QStringList list = [] {
        QStringList out = captions();
        out[Id] = QStringLiteral("ID");
        return out;
    }();
    return list;
}

// A fixed list in drop-down order. Some large countries are split into letter ranges such as
// "Canada A-K" and "Canada L-Z", so one country can be two items. The strings are returned exactly
// as written, so code that stores a chosen item or matches against one must use the same text.
const QStringList& ContactFields::countries() {
    static const QStringList items = {"Albania",
                                      "Algeria",
                                      "Andorra",
                                      "Angola",
                                      "Antigua",
                                      "Argentina",
                                      "Armenia",
                                      "Australia",
                                      "Austria",
                                      "Azerbaijan",
                                      "Bahamas",
                                      "Bahrain",
                                      "Bangladesh",
                                      "Barbados",
                                      "Belarus",
                                      "Belgium",
                                      "Belize",
                                      "Benin",
                                      "Bermuda",
                                      "Bhutan",
                                      "Bolivia",
                                      "Bosnia ",
                                      "Botswana",
                                      "Brazil",
                                      "Britain A-M",
                                      "Britain N-Z",
                                      "British Virgin Is.",
                                      "Brunei",
                                      "Bulgaria",
                                      "Burkina Faso",
                                      "Cambodia",
                                      "Cameroon",
                                      "Canada A-K",
                                      "Canada L-Z",
                                      "Cape Verde",
                                      "Chile",
                                      "China",
                                      "Colombia",
                                      "Congo",
                                      "Congo, D.R.",
                                      "Costa Rica",
                                      "Croatia",
                                      "Cuba",
                                      "Cyprus",
                                      "Czech Republic",
                                      "Denmark",
                                      "Dominica",
                                      "Dominican Republic",
                                      "Ecuador",
                                      "Egypt",
                                      "El Salvador",
                                      "Equatorial Guinea",
                                      "Estonia",
                                      "Ethiopia",
                                      "Fiji",
                                      "Finland",
                                      "France",
                                      "French Polynesia",
                                      "Gabon",
                                      "Gambia",
                                      "Gaza Strip",
                                      "Georgia",
                                      "Germany A-M",
                                      "Germany N-Z",
                                      "Ghana",
                                      "Greece",
                                      "Grenada",
                                      "Guam",
                                      "Guatemala",
                                      "Guyana",
                                      " Haiti",
                                      "Honduras",
                                      "Hong Kong",
                                      "Hungary",
                                      "Iceland",
                                      "India A-J",
                                      "India K-Z",
                                      "Indonesia",
                                      "Iran",
                                      "Iraq",
                                      "Ireland",
                                      "Israel",
                                      "Italy",
                                      "Ivory Coast",
                                      "Jamaica",
                                      "Japan",
                                      "Jordan",
                                      "Kazakhstan",
                                      "Kenya",
                                      "Kurdistan",
                                      "Kuwait",
                                      "Kyrgyzstan",
                                      "Laos",
                                      "Latvia",
                                      "Lebanon",
                                      "Libya",
                                      "Liechtenstein",
                                      "Lithuania",
                                      "Luxembourg",
                                      "Macedonia",
                                      "Madagascar",
                                      "Malawi",
                                      "Malaysia",
                                      "Maldives",
                                      "Mali",
                                      "Malta",
                                      "Mauritania",
                                      "Mauritius",
                                      "Mexico",
                                      "Micronesia",
                                      "Moldova",
                                      "Monaco",
                                      "Mongolia",
                                      "Morocco",
                                      "Mozambique",
                                      "Myanmar",
                                      "Namibia",
                                      "Nepal",
                                      "Netherlands",
                                      "Netherlands Antilles",
                                      "New Caledonia",
                                      "New Zealand",
                                      "Nicaragua",
                                      "Niger",
                                      "Nigeria",
                                      "North Cyprus",
                                      "North Korea",
                                      "Norway",
                                      "Oman",
                                      "Pakistan",
                                      "Palestine",
                                      "Panama",
                                      "Papua New Guinea",
                                      "Paraguay",
                                      "Peru",
                                      "Philippines",
                                      "Poland",
                                      "Portugal",
                                      "Puerto Rico",
                                      "Qatar",
                                      "Romania",
                                      "Russia A-Q",
                                      "Russia R-Z",
                                      "Saint Lucia",
                                      "Saint Vincent",
                                      "Samoa",
                                      "San Marino",
                                      "Saudi Arabia",
                                      "Senegal",
                                      "Serbia",
                                      "Seychelles",
                                      "Sierra Leone",
                                      "Singapore",
                                      "Slovakia",
                                      "Slovenia",
                                      "Solomon Islands",
                                      "Somalia",
                                      "Somaliland",
                                      "South Africa",
                                      "South Korea",
                                      "Spain A-G",
                                      "Spain H-Z",
                                      "Sri Lanka",
                                      "Sudan",
                                      "Suriname",
                                      "Swaziland",
                                      "Sweden",
                                      "Switzerland",
                                      "Syria",
                                      "Taiwan",
                                      "Tajikistan",
                                      "Tanzania",
                                      "Thailand",
                                      "Tonga",
                                      "Trinidad",
                                      "Tunisia",
                                      "Turkey",
                                      "Turkmenistan",
                                      "Uganda",
                                      "Ukraine",
                                      "United Arab Emirates",
                                      "United Kingdom A-M",
                                      "United Kingdom N-Z",
                                      "United States A-E",
                                      "United States F-L",
                                      "United States M-R",
                                      "United States S-Z",
                                      "Uruguay",
                                      "Uzbekistan",
                                      "Vanuatu",
                                      "Venezuela",
                                      "Vietnam",
                                      "Virgin Islands",
                                      "Yemen",
                                      "Zambia",
                                      "Zimbabwe"};
    // Returned by reference to the static, which is built once on first call like the other lists.
    return items;
}

} // namespace norvane::contacts
