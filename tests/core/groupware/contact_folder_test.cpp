// The contacts folder as khard, a real address book program, reads it.
#include "groupware/contact_folder.h"
#include "support/groupware_peers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::groupware;
using norvane::test::GroupwarePeers;

namespace {

// Fills every field that the round trip below compares. The "; " in the street, the ", " and "&"
// in the company, the umlauts and the "~" in the address must survive vCard escaping.
GroupwareContact fullContact() {
    GroupwareContact c;
    c.lastName = QStringLiteral("Müller");
    c.firstName = QStringLiteral("Jürgen");
    c.homeStreet = QStringLiteral("Hauptstraße 1; Hinterhaus");
    c.homeCity = QStringLiteral("Berlin");
    c.homeState = QStringLiteral("BE");
    c.homePostalCode = QStringLiteral("10115");
    c.homeCountry = QStringLiteral("Germany");
    c.homePhone = QStringLiteral("+49 30 1");
    c.homeFax = QStringLiteral("+49 30 2");
    c.email = QStringLiteral("juergen@example.org");
    c.company = QStringLiteral("Müller, Söhne & Co.");
    c.jobTitle = QStringLiteral("Chef");
    c.businessPhone = QStringLiteral("+49 30 3");
    c.businessFax = QStringLiteral("+49 30 4");
    c.mobile = QStringLiteral("+49 170 5");
    c.webPage = QStringLiteral("https://example.org/~jm");
    return c;
}

TEST(ContactFolder, KhardListsWhatWeWroteAndWeReadItBack) {
    if (!GroupwarePeers::installed("khard"))
        GTEST_SKIP() << "khard is not installed";
    QTemporaryDir dir;
    const ContactFolder folder(dir.filePath(QStringLiteral("contacts")));
    QString path;
    // add reports the written file's path through its out parameter.
    ASSERT_TRUE(folder.add(fullContact(), &path));
    EXPECT_TRUE(path.endsWith(QLatin1String(".vcf")));
    GroupwareContact nameOnly;
    // A contact with only a first name must still be listed, under that name alone.
    nameOnly.firstName = QStringLiteral("Solo");
    ASSERT_TRUE(folder.add(nameOnly));

    GroupwarePeers peers;
    peers.configureKhard(folder.path());
    bool ok = false;
    const QString list = peers.run(QStringLiteral("khard"),
                                   {QStringLiteral("list"), QStringLiteral("--parsable")}, &ok);
    ASSERT_TRUE(ok) << peers.lastError().toStdString();
    // In khard's tab-separated output, the name is followed by the address-book column, expected
    // here as "ours".
    EXPECT_TRUE(list.contains(QStringLiteral("\tJürgen Müller\tours"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("\tSolo\tours"))) << list.toStdString();
    const QString phones =
        peers.run(QStringLiteral("khard"), {QStringLiteral("phone"), QStringLiteral("--parsable")});
    // Each phone field must carry its own type pair: home phone and fax are HOME, business ones
    // WORK, the mobile CELL.
    for (const char* line :
         {"+49 30 1\tJürgen Müller\tHOME, VOICE", "+49 30 2\tJürgen Müller\tHOME, FAX",
          "+49 30 3\tJürgen Müller\tWORK, VOICE", "+49 30 4\tJürgen Müller\tWORK, FAX",
          "+49 170 5\tJürgen Müller\tCELL, VOICE"})
        EXPECT_TRUE(phones.contains(QString::fromUtf8(line))) << phones.toStdString();
    const QString mails =
        peers.run(QStringLiteral("khard"), {QStringLiteral("email"), QStringLiteral("--parsable")});
    EXPECT_TRUE(mails.contains(QStringLiteral("juergen@example.org\tJürgen Müller")));
    const QString addresses = peers.run(
        QStringLiteral("khard"), {QStringLiteral("postaddress"), QStringLiteral("--parsable")});
    // The street's ";" must stay inside the street and must not split it into further address
    // parts.
    EXPECT_TRUE(addresses.contains(QStringLiteral("'street': 'Hauptstraße 1; Hinterhaus'")))
        << addresses.toStdString();

    // Starts at -1, so reading 0 proves that contacts() wrote the count.
    int unreadable = -1;
    const QVector<GroupwareContact> read = folder.contacts(&unreadable);
    EXPECT_EQ(unreadable, 0);
    ASSERT_EQ(read.size(), 2);
    // The test does not rely on read order: the card with no last name is "Solo", so the other one
    // is the full contact.
    const GroupwareContact& back = read[0].lastName.isEmpty() ? read[1] : read[0];
    GroupwareContact expected = fullContact();
    // Compares the sixteen fields that fullContact sets, through member pointers.
    for (auto field :
         {&GroupwareContact::lastName, &GroupwareContact::firstName, &GroupwareContact::homeStreet,
          &GroupwareContact::homeCity, &GroupwareContact::homeState,
          &GroupwareContact::homePostalCode, &GroupwareContact::homeCountry,
          &GroupwareContact::homePhone, &GroupwareContact::homeFax, &GroupwareContact::email,
          &GroupwareContact::company, &GroupwareContact::jobTitle, &GroupwareContact::businessPhone,
          &GroupwareContact::businessFax, &GroupwareContact::mobile, &GroupwareContact::webPage})
        EXPECT_EQ(back.*field, expected.*field);
    EXPECT_EQ(back.displayName(), QStringLiteral("Jürgen Müller"));
}

TEST(ContactFolder, SkipsFilesThatHoldNoCard) {
    QTemporaryDir dir;
    const ContactFolder folder(dir.path());
    ASSERT_TRUE(folder.add(fullContact()));
    QFile broken(dir.filePath(QStringLiteral("broken.vcf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a card");
    broken.close();
    int unreadable = 0;
    EXPECT_EQ(folder.contacts(&unreadable).size(), 1);
    EXPECT_EQ(unreadable, 1);
    // A folder that does not exist reads as an empty list and is not treated as an error.
    EXPECT_TRUE(ContactFolder(dir.filePath(QStringLiteral("missing"))).contacts().isEmpty());
}

} // namespace
