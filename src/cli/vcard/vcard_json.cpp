/*
 * Converts a contacts::VCardRecord to and from a QJsonObject for the command line. The record's
 * fixed slots become numbered keys built by key(): Address1–2, Phone1–3 and Email1–2. Flag arrays
 * go out as lists of the tokens from addressTokens() or phoneTokens(), where flag i maps to token
 * i. Reading is lenient. A missing key reads as an empty string, and a missing object reads as an
 * empty QJsonObject, so the fields of a default-built record stay as they were.
 */
#include "cli/vcard/vcard_json.h"

#include "contacts/vcard_creator/vcard_tokens.h"

#include <QJsonArray>

namespace norvane::cli {

using namespace contacts;

namespace {

// The output follows flag order. tokens.at(i) requires the token list to hold an entry for every
// flag that is set.
template <std::size_t N>
QJsonArray flagsToJson(const QStringList& tokens, const std::array<bool, N>& flags) {
    QJsonArray list;
    for (std::size_t i = 0; i < N; ++i)
        if (flags[i])
            list.append(tokens.at(qsizetype(i)));
    return list;
}

// This only sets flags and never clears them, so the array must start with all flags false. Tokens
// are upper-cased before lookup, so "home" matches only an upper-case "HOME" in `tokens`. A token
// that is not found, or whose index is N or more, is skipped.
template <std::size_t N>
void flagsFromJson(const QJsonValue& value, const QStringList& tokens, std::array<bool, N>& flags) {
    for (const QJsonValue& token : value.toArray()) {
        const qsizetype at = tokens.indexOf(token.toString().toUpper());
        if (at >= 0 && std::size_t(at) < N)
            flags[std::size_t(at)] = true;
    }
}

QJsonObject addressToJson(const VCardAddress& a) {
    return {{"POAddress", a.POAddress}, {"ExtendedAddress", a.ExtendedAddress},
            {"Street", a.Street},       {"Locality", a.Locality},
            {"Region", a.Region},       {"PostalCode", a.PostalCode},
            {"Country", a.Country},     {"Flags", flagsToJson(addressTokens(), a.flags)}};
}

VCardAddress addressFromJson(const QJsonObject& o) {
    VCardAddress a;
    a.POAddress = o.value("POAddress").toString();
    a.ExtendedAddress = o.value("ExtendedAddress").toString();
    a.Street = o.value("Street").toString();
    a.Locality = o.value("Locality").toString();
    a.Region = o.value("Region").toString();
    a.PostalCode = o.value("PostalCode").toString();
    a.Country = o.value("Country").toString();
    flagsFromJson(o.value("Flags"), addressTokens(), a.flags);
    return a;
}

// key("Phone", 2) gives "Phone2".
QString key(const char* name, int number) {
    return QLatin1String(name) + QString::number(number);
}

} // namespace

QJsonObject vCardToJson(const VCardRecord& r) {
    QJsonObject o{{"FormattedName", r.FormattedName},
                  {"FamilyName", r.FamilyName},
                  {"GivenName", r.GivenName},
                  {"AdditionalNames", r.AdditionalNames},
                  {"Prefix", r.Prefix},
                  {"Suffix", r.Suffix},
                  {"Company", QJsonObject{{"Name", r.CompanyName}, {"Unit", r.CompanyUnit}}},
                  {"Title", r.Title},
                  {"Role", r.Role},
                  {"Comment", QJsonArray::fromStringList(r.Comment)},
                  {"URL1", r.URL1},
                  {"URL2", r.URL2}};
    // The JSON keys count from 1 while the arrays count from 0, so addresses[0] is written as
    // "Address1".
    for (int i = 0; i < 2; ++i)
        o.insert(key("Address", i + 1), addressToJson(r.addresses[i]));
    for (int i = 0; i < 3; ++i)
        o.insert(key("Phone", i + 1),
                 QJsonObject{{"Number", r.phones[i].Number},
                             {"Flags", flagsToJson(phoneTokens(), r.phones[i].flags)}});
    // The e-mail type is written as a number, unlike the flags, which are token lists.
    for (int i = 0; i < 2; ++i)
        o.insert(key("Email", i + 1),
                 QJsonObject{{"Address", r.emails[i].Address}, {"Type", r.emails[i].EmailType}});
    return o;
}

VCardRecord vCardFromJson(const QJsonObject& o) {
    VCardRecord r;
    r.FormattedName = o.value("FormattedName").toString();
    r.FamilyName = o.value("FamilyName").toString();
    r.GivenName = o.value("GivenName").toString();
    r.AdditionalNames = o.value("AdditionalNames").toString();
    r.Prefix = o.value("Prefix").toString();
    r.Suffix = o.value("Suffix").toString();
    for (int i = 0; i < 2; ++i)
        r.addresses[i] = addressFromJson(o.value(key("Address", i + 1)).toObject());
    for (int i = 0; i < 3; ++i) {
        const QJsonObject phone = o.value(key("Phone", i + 1)).toObject();
        r.phones[i].Number = phone.value("Number").toString();
        flagsFromJson(phone.value("Flags"), phoneTokens(), r.phones[i].flags);
    }
    for (int i = 0; i < 2; ++i) {
        const QJsonObject email = o.value(key("Email", i + 1)).toObject();
        r.emails[i].Address = email.value("Address").toString();
        const int type = email.value("Type").toInt();
        // A missing or non-numeric "Type" reads as 0 through toInt(). A number outside the
        // emailTokens() range is also replaced with 0.
        r.emails[i].EmailType = type >= 0 && type < emailTokens().size() ? type : 0;
    }
    const QJsonObject company = o.value("Company").toObject();
    r.CompanyName = company.value("Name").toString();
    r.CompanyUnit = company.value("Unit").toString();
    r.Title = o.value("Title").toString();
    r.Role = o.value("Role").toString();
    // Entries that are not strings become empty comment lines.
    for (const QJsonValue& line : o.value("Comment").toArray())
        r.Comment.append(line.toString());
    r.URL1 = o.value("URL1").toString();
    r.URL2 = o.value("URL2").toString();
    return r;
}

} // namespace norvane::cli
