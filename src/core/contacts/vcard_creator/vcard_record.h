#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace norvane::contacts {

// One postal address of a card; the flags follow the address tokens' order (vcard_tokens.h).
struct VCardAddress {
    QString POAddress;
    QString ExtendedAddress;
    QString Street;
    QString Locality;
    QString Region;
    QString PostalCode;
    QString Country;
    std::array<bool, 6> flags{};

    bool hasText() const;
    bool operator==(const VCardAddress&) const = default;
};

// One telephone number; the flags follow the phone tokens' order.
struct VCardPhone {
    QString Number;
    std::array<bool, 13> flags{};

    bool operator==(const VCardPhone&) const = default;
};

// One e-mail address; the type is the index of its token (0: none, 6: INTERNET, up to 12).
struct VCardEmail {
    QString Address;
    int EmailType = 0;

    bool operator==(const VCardEmail&) const = default;
};

// The electronic business card that stands between the vCard Creator's form and a ".vcf" file.
struct VCardRecord {
    QString FormattedName;
    QString FamilyName;
    QString GivenName;
    QString AdditionalNames;
    QString Prefix;
    QString Suffix;
    std::array<VCardAddress, 2> addresses;
    std::array<VCardPhone, 3> phones;
    std::array<VCardEmail, 2> emails;
    QString CompanyName;
    QString CompanyUnit;
    QString Title;
    QString Role;
    QStringList Comment;
    QString URL1;
    QString URL2;

    bool operator==(const VCardRecord&) const = default;
};

// Appends ".vcf" to a chosen file name unless it already ends in it (in any letter case).
QString withVCardExtension(const QString& fileName);

} // namespace norvane::contacts
