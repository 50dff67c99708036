// The names list and the detailed list built from the contacts folder.
#include "groupware/address_lists.h"
#include "groupware/contact_folder.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::groupware;

namespace {

GroupwareContact person(const char* first, const char* last, const char* email,
                        const char* company = "") {
    GroupwareContact c;
    c.firstName = QString::fromUtf8(first);
    c.lastName = QString::fromUtf8(last);
    c.email = QString::fromUtf8(email);
    c.company = QString::fromUtf8(company);
    return c;
}

// The second contact has only a last name, so every property list keeps an empty entry for it
// instead of dropping it; position i of each list stays contact i.
TEST(AddressLists, PropertyListsKeepOneLinePerContact) {
    GroupwareContact work = person("Ann", "Lee", "ann@example.org", "ACME");
    work.businessStreet = QStringLiteral("1 Main St");
    work.businessCity = QStringLiteral("Springfield");
    work.businessPostalCode = QStringLiteral("12345");
    work.businessPhone = QStringLiteral("555-1");
    const QVector<GroupwareContact> contacts = {work, person("", "Solo", "")};
    EXPECT_EQ(contactNames(contacts), QStringList({"Ann Lee", "Solo"}));
    EXPECT_EQ(propertyList(contacts, ContactProperty::FullNameEmail),
              QStringList({"Ann Leeann@example.org", "Solo"}));
    EXPECT_EQ(propertyList(contacts, ContactProperty::Email), QStringList({"ann@example.org", ""}));
    // Address joins street, city and postal code with ", ", and a contact with none of them gives
    // an empty string.
    EXPECT_EQ(propertyList(contacts, ContactProperty::Address),
              QStringList({"1 Main St, Springfield, 12345", ""}));
    EXPECT_EQ(propertyList(contacts, ContactProperty::City), QStringList({"Springfield", ""}));
    EXPECT_EQ(propertyList(contacts, ContactProperty::PostalCode), QStringList({"12345", ""}));
    EXPECT_EQ(propertyList(contacts, ContactProperty::Phone), QStringList({"555-1", ""}));
    // The first occurrence of each value is kept in its place and later repeats are dropped;
    // comparison is case-sensitive, so "X" survives beside "x".
    EXPECT_EQ(removeDuplicates({"x", "y", "x", "x", "X"}), QStringList({"x", "y", "X"}));
}

// The contacts go in with Zed before Amy, yet the Company cards come out with Alpha first, so the
// cards are sorted and not kept in input order.
TEST(AddressLists, CardsInThreeShapesSortedWithTheirCount) {
    const QVector<GroupwareContact> contacts = {person("Zed", "Z", "z@example.org", "Beta"),
                                                person("Amy", "A", "a@example.org", "Alpha")};
    EXPECT_EQ(contactCards(contacts, CardShape::Company),
              QStringList({"Alpha\nAmy A\na@example.org", "Beta\nZed Z\nz@example.org"}));
    EXPECT_EQ(contactCards(contacts, CardShape::Email),
              QStringList({"a@example.org", "z@example.org"}));
    // The Full shape of the first card holds six line breaks, that is seven lines.
    EXPECT_EQ(contactCards(contacts, CardShape::Full).first().count(QLatin1Char('\n')), 6);
    // The footer says "Contacts" both for two and for zero.
    EXPECT_EQ(cardsFooter(2), QStringLiteral("2 Contacts"));
    EXPECT_EQ(cardsFooter(0), QStringLiteral("0 Contacts"));
}

// 5,000 cards, as a large address book has: every one arrives in the lists.
TEST(AddressLists, ALargeFolderArrivesWhole) {
    QTemporaryDir dir;
    const ContactFolder folder(dir.path());
    // Each contact is written as its own file named after its uid; the last names are the numbers,
    // so the cards differ, but all share one address.
    for (int i = 0; i < 5000; ++i) {
        GroupwareContact c = person("First", qPrintable(QString::number(i)), "x@example.org");
        c.uid = QString::number(i);
        ASSERT_TRUE(norvane::test::writeFile(dir.filePath(c.uid + QStringLiteral(".vcf")),
                                             norvane::interchange::writeVCard(contactToVCard(c))));
    }
    const QVector<GroupwareContact> contacts = folder.contacts();
    ASSERT_EQ(contacts.size(), 5000);
    // With 5,000 identical addresses, removing duplicates must leave exactly one.
    EXPECT_EQ(removeDuplicates(propertyList(contacts, ContactProperty::Email)).size(), 1);
}

} // namespace
