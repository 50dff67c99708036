#include "contacts/contact_book/contact_fields.h"

namespace norvane::contacts {

namespace {

struct FieldRow {
    const char* caption;
    const char* control;
    const char* label;
    int page; // 1..6
};

// Columns 1 to 93 in order.
const FieldRow kFields[] = {
    {"Title", "Title", "Title:", 1},
    {"FirstName", "a1", "First Name:", 1},
    {"MiddleName", "a2", "Middle Name", 1},
    {"LastName", "a3", "Last Name:", 1},
    {"Suffix", "a4", "Suffix", 1},
    {"Company", "a5", "Company", 1},
    {"Department", "a6", "Department", 1},
    {"JobTitle", "a7", "JobTitle", 1},
    {"BusinessStreet", "a8", "Business Street", 1},
    {"BusinessStreet2", "a9", "Business Street 2", 1},
    {"BusinessStreet3", "a10", "BusinessStreet3", 1},
    {"BusinessCity", "a11", "BusinessCity", 1},
    {"BusinessState", "a12", "Business State", 1},
    {"BusinessPostalCode", "a13", "Business Postal Code", 1},
    {"BusinessCountryRegion", "a14", "Business Country:", 1},
    {"HomeStreet", "a15", "Home Street", 1},
    {"HomeStreet2", "bb1", "Home Street 2", 2},
    {"HomeStreet3", "bb2", "Home Street 3", 2},
    {"HomeCity", "bb3", "Home City", 2},
    {"HomeState", "bb4", "Home State", 2},
    {"HomePostalCode", "bb5", "Home Postal Code", 2},
    {"HomeCountryRegion", "bb6", "Home Country Region", 2},
    {"OtherStreet", "b7", "Other Street", 2},
    {"OtherStreet2", "b8", "Other Street 2", 2},
    {"OtherStreet3", "b9", "Other Street 3", 2},
    {"OtherCity", "b10", "Other City", 2},
    {"OtherState", "b11", "Other State", 2},
    {"OtherPostalCode", "b12", "Other Postal Code", 2},
    {"OtherCountryRegion", "b13", "Other Country Region", 2},
    {"AssistantsPhone", "b14", "Assistants Phone", 2},
    {"BusinessFax", "b15", "Business Fax", 2},
    {"BusinessPhone", "b16", "Business Phone", 2},
    {"BusinessPhone2", "b17", "Business Phone 2", 2},
    {"Callback", "b18", "Call Back", 2},
    {"CarPhone", "b19", "Car Phone", 3},
    {"CompanyMainPhone", "b20", "Company Main Phone", 3},
    {"HomeFax", "b21", "Home Fax", 3},
    {"HomePhone", "b22", "Home Phone", 3},
    {"HomePhone2", "c1a", "Home Phone 2", 3},
    {"ISDN", "c2a", "ISDN", 3},
    {"MobilePhone", "c3a", "Mobile Phone", 3},
    {"OtherFax", "c4a", "Other Fax", 3},
    {"OtherPhone", "c5a", "Other Phone", 3},
    {"Pager", "c6a", "Pager", 3},
    {"PrimaryPhone", "c7a", "Primary Phone", 3},
    {"RadioPhone", "c8a", "Radio Phone", 3},
    {"TTYTDDPhone", "c9a", "TTYTDD Phone", 3},
    {"Telex", "c10a", "Telex", 3},
    {"Account", "c11a", "Account", 3},
    {"Anniversary", "c12a", "Anniversary", 3},
    {"AssistantsName", "c13a", "Assistants Name", 3},
    {"BillingInformation", "c14a", "Billing Information", 3},
    {"Birthday", "c15", "Birthday", 4},
    {"BusinessAddressPOBox", "c16", "Business Address P.O. Box", 4},
    {"Categories", "c17", "Categories", 4},
    {"Children", "c18", "Children", 4},
    {"DirectoryServer", "c19", "Directory Server", 4},
    {"EmailAddress", "c20", "Email Address", 4},
    {"EmailType", "c21", "Email Type", 4},
    {"DisplayName", "c22", "Email Display Name", 4},
    {"Email2Address", "d1", "Email 2 Address", 4},
    {"Email2Type", "d2", "Email2Type", 4},
    {"Email2DisplayName", "d3", "Email2DisplayName", 4},
    {"Email3Address", "d4", "Email 3 Address", 4},
    {"Email3Type", "d5", "Email 3 Type", 4},
    {"Email3DisplayName", "d6", "Email 3 Display Name", 4},
    {"Gender", "d7", "Gender", 4},
    {"GovernmentIDNumber", "d8", "Government ID Number", 4},
    {"Hobby", "d9", "Hobby", 4},
    {"HomeAddressPOBox", "d10", "Home Address P.O. Box", 4},
    {"Initials", "d11", "Initials", 5},
    {"InternetFreeBusy", "d12", "InternetFreeBusy", 5},
    {"Keywords", "d13", "Keywords", 5},
    {"Language1", "d14", "Language 1", 5},
    {"Location", "d15", "Location", 5},
    {"ManagersName", "d16", "Managers Name", 5},
    {"Mileage", "d17", "Mileage", 5},
    {"Notes", "aNotes", "Notes:", 1},
    {"OfficeLocation", "d18", "Office Location", 5},
    {"OrganizationalIDNumber", "d19", "Org ID Number", 5},
    {"OtherAddressPOBox", "d20", "Other Address P.O. Box", 5},
    {"Priority", "d22", "Priority", 5},
    {"Private", "d21", "Private", 5},
    {"Profession", "e1", "Profession", 5},
    {"ReferredBy", "e2", "Referred By", 5},
    {"Sensitivity", "e3", "Sensitivity", 5},
    {"Spouse", "e4", "Spouse", 5},
    {"User1", "e5", "User1", 5},
    {"User2", "e6", "User2", 5},
    {"User3", "e7", "User3", 6},
    {"User4", "e8", "User4", 6},
    {"WebPage", "e9", "Web Page", 6},
    {"Contact Image", "Edit12", "", 1},
};
static_assert(std::size(kFields) == ContactColumnCount - 1);

// "BusinessStreet2" -> "Business Street 2", "GovernmentIDNumber" -> "Government ID Number".
QString spaced(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (i > 0 && caption[i - 1] != QLatin1Char(' ')) {
            const QChar prev = caption[i - 1];
            const QChar next = i + 1 < caption.size() ? caption[i + 1] : QChar();
            const bool upperAfterLower = c.isUpper() && (prev.isLower() || prev.isDigit());
            const bool acronymEnd = c.isUpper() && prev.isUpper() && next.isLower();
            const bool digitAfterLetter = c.isDigit() && prev.isLetter();
            if (upperAfterLower || acronymEnd || digitAfterLetter)
                out += QLatin1Char(' ');
        }
        out += c;
    }
    return out;
}

} // namespace

const collections::CollectionDescription& ContactFields::description() {
    static const collections::CollectionDescription d = [] {
        collections::CollectionDescription desc;
        desc.tableName = QStringLiteral("StringGrid12");
        desc.columnCount = ContactColumnCount;
        desc.fixedColumns = 1;
        int column = 1;
        for (const FieldRow& f : kFields) {
            collections::CollectionField field;
            field.column = column;
            field.caption = QString::fromUtf8(f.caption);
            field.controlName = QString::fromUtf8(f.control);
            field.label = QString::fromUtf8(f.label);
            if (column == Notes)
                field.control = collections::FieldControl::MultiLine;
            if (column == ContactImage) {
                field.control = collections::FieldControl::Hidden;
                field.place = collections::FieldPlace::Hidden;
            }
            desc.fields.append(field);
            ++column;
        }
        return desc;
    }();
    return d;
}

QString ContactFields::pageOf(int column) {
    if (column < 1 || column >= ContactColumnCount)
        return {};
    return pageNames().value(kFields[column - 1].page - 1);
}

const QStringList& ContactFields::pageNames() {
    static const QStringList names = {"Add 1", "Add  2", "Add 3", "Add 4", "Add 5", "Add 6"};
    return names;
}

const QStringList& ContactFields::captions() {
    static const QStringList list = [] {
        QStringList out = description().captions();
        out[Id] = QStringLiteral("ID:");
        return out;
    }();
    return list;
}

const QStringList& ContactFields::detailCaptions() {
    static const QStringList list = [] {
        QStringList out{QStringLiteral("ID")};
        for (int c = 1; c < ContactColumnCount; ++c)
            out.append(spaced(captions().at(c)));
        return out;
    }();
    return list;
}

const QStringList& ContactFields::previewItems() {
    static const QStringList list = [] {
        QStringList out = captions();
        out[Id] = QStringLiteral("ID");
        return out;
    }();
    return list;
}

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
    return items;
}

} // namespace norvane::contacts
