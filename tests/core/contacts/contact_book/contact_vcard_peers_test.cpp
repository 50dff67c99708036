// The contact book's vCard files against khard, a real address book program: khard reads the
// cards we write, and we read the cards khard writes, each field where it belongs.
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard_file.h"
#include "support/groupware_peers.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;
using contacts::ContactBook;
using contacts::ContactVCardFile;
using test::GroupwarePeers;

namespace {

// Builds the cell list addContact takes: one entry per column after column 0, so column c lands at
// index c - 1, and every column not named stays empty. Example: a pair for column 5 fills index 4.
QStringList contact(const QVector<QPair<int, QString>>& cells) {
    QStringList values(contacts::ContactColumnCount - 1);
    for (const auto& [column, text] : cells)
        values[column - 1] = text;
    return values;
}

// Each card of a file into a file of its own, as a vdir keeps them.
int splitIntoVdir(const QByteArray& bytes, const QString& folder) {
    // Finds each BEGIN:VCARD from where the previous card ended and writes the bytes through its
    // END:VCARD line as cardN.vcf, with N counting from 1. Returns the number of cards written, or
    // -1 as soon as a write fails.
    int n = 0;
    qsizetype start = 0;
    while ((start = bytes.indexOf("BEGIN:VCARD", start)) >= 0) {
        // "END:VCARD\r\n" is 11 bytes, so end points just past the closing line break, and
        // mid(start, end - start) takes the whole card.
        const qsizetype end = bytes.indexOf("END:VCARD\r\n", start) + 11;
        if (!test::writeFile(QStringLiteral("%1/card%2.vcf").arg(folder).arg(++n),
                             bytes.mid(start, end - start)))
            return -1;
        // The next search starts after this card, so no card is written twice.
        start = end;
    }
    return n;
}

// Runs each test once per vCard version given as the parameter. SetUp skips the test when khard is
// missing. Each fixture owns a temporary folder holding both the book and the vdir that khard
// reads.
class VCardPeers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!GroupwarePeers::installed("khard"))
            GTEST_SKIP() << "khard is not installed";
        // The book's folder must exist before the book is made on a file inside it.
        QDir().mkpath(dir.filePath(QStringLiteral("book")));
        book = std::make_unique<ContactBook>(dir.filePath(QStringLiteral("book/Contacts.dat")));
        QDir().mkpath(vdir());
        // khard is set up on the vdir, so the cards split into it are what khard lists and shows,
        // and `khard new` writes its card there.
        peers.configureKhard(vdir());
    }
    QString vdir() const { return dir.filePath(QStringLiteral("vdir")); }
    // "3.0" or "4.0". The same string goes to our export and to khard's --vcard-version.
    QString version() const { return QLatin1String(GetParam()); }
    // Runs khard and returns its output. A failed run is a non-fatal EXPECT naming the arguments
    // and the peer's last error, so the test goes on and the output checks after it show what went
    // missing.
    QString khard(const QStringList& args) {
        bool ok = false;
        const QString out = peers.run(QStringLiteral("khard"), args, &ok);
        EXPECT_TRUE(ok) << args.join(u' ').toStdString() << ": " << peers.lastError().toStdString();
        return out;
    }

    // The folder is removed with the fixture, so each test starts with an empty book and an empty
    // vdir.
    QTemporaryDir dir;
    GroupwarePeers peers;
    std::unique_ptr<ContactBook> book;
};

TEST_P(VCardPeers, KhardReadsTheCardsWeWrite) {
    using namespace contacts;
    // The first contact fills many named and numbered columns. Its company name holds a comma, its
    // street a semicolon and its notes a line break and a comma. The writer must escape these for
    // khard to read each value back whole.
    ASSERT_TRUE(book->addContact(contact({{FirstName, "Jürgen"},
                                          {LastName, "Müller"},
                                          {Company, "Müller, Söhne & Co."},
                                          {Department, "Vertrieb"},
                                          {JobTitle, "Chef"},
                                          {BusinessStreet, "Industriestr. 7"},
                                          {BusinessCity, "Hamburg"},
                                          {BusinessPostalCode, "20095"},
                                          {16, "Hauptstraße 1; Hinterhaus"},
                                          {19, "Berlin"},
                                          {BusinessPhone, "+49 40 1234"},
                                          {BusinessFax, "+49 40 1239"},
                                          {38, "+49 30 5555"},
                                          {MobilePhone, "+49 170 5"},
                                          {EmailAddress, "juergen@example.org"},
                                          {59, "WORK"},
                                          {61, "jm@example.net"},
                                          {53, "1965-03-21"},
                                          {Notes, "Erste Zeile\nZweite, mit Komma"},
                                          {WebPage, "https://example.org/~jm"}}))
                    .ok());
    // A contact with only a first name checks that a card with nearly every field empty still
    // reads in khard.
    ASSERT_TRUE(book->addContact(contact({{FirstName, "Solo"}})).ok());
    const QString file = dir.filePath(QStringLiteral("export.vcf"));
    // An empty selection exports every contact of the book, here both.
    ASSERT_TRUE(ContactVCardFile::exportFile(*book, file, {}, version()).ok());
    // Two cards must come out, one file each.
    ASSERT_EQ(splitIntoVdir(test::fileBytes(file), vdir()), 2);

    // --parsable prints tab-separated lines. "ours" is the address book name khard reports for the
    // vdir, the same name the other test passes with -a.
    const QString list = khard({QStringLiteral("list"), QStringLiteral("--parsable")});
    EXPECT_TRUE(list.contains(QStringLiteral("\tJürgen Müller\tours"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("\tSolo\tours"))) << list.toStdString();
    const QString phones = khard({QStringLiteral("phone"), QStringLiteral("--parsable")});
    // Each number must come with its type pair, e.g. the fax with WORK, FAX. Case is ignored, so
    // the type labels may come in either case.
    for (const QString& line : {QStringLiteral("+49 40 1234\tJürgen Müller\tWORK, VOICE"),
                                QStringLiteral("+49 40 1239\tJürgen Müller\tWORK, FAX"),
                                QStringLiteral("+49 30 5555\tJürgen Müller\tHOME, VOICE"),
                                QStringLiteral("+49 170 5\tJürgen Müller\tCELL, VOICE")})
        EXPECT_TRUE(phones.contains(line, Qt::CaseInsensitive)) << phones.toStdString();
    const QString mails = khard({QStringLiteral("email"), QStringLiteral("--parsable")});
    EXPECT_TRUE(mails.contains(QStringLiteral("juergen@example.org\tJürgen Müller")));
    EXPECT_TRUE(mails.contains(QStringLiteral("jm@example.net\tJürgen Müller")));
    const QString addresses = khard({QStringLiteral("postaddress"), QStringLiteral("--parsable")});
    // The semicolon inside the street must survive as text and must not split the address into
    // further parts.
    EXPECT_TRUE(addresses.contains(QStringLiteral("'street': 'Hauptstraße 1; Hinterhaus'")))
        << addresses.toStdString();
    EXPECT_TRUE(addresses.contains(QStringLiteral("'city': 'Hamburg'")));
    const QString birthdays = khard({QStringLiteral("birthdays"), QStringLiteral("--parsable")});
    // khard prints the birthday with dots, so 1965-03-21 in the book is expected as 1965.03.21.
    EXPECT_TRUE(birthdays.contains(QStringLiteral("1965.03.21\tJürgen Müller")))
        << birthdays.toStdString();
    // The yaml view covers fields the parsable commands do not print: the card version, the title,
    // both organisation parts, the web page and the first note line.
    const QString shown = khard({QStringLiteral("show"), QStringLiteral("--format"),
                                 QStringLiteral("yaml"), QStringLiteral("Jürgen")});
    for (const QString& line :
         {QStringLiteral("Vcard version: ") + version(), QStringLiteral("Title: Chef"),
          QStringLiteral("- Müller, Söhne & Co."), QStringLiteral("- Vertrieb"),
          QStringLiteral("Webpage: https://example.org/~jm"), QStringLiteral("Erste Zeile")})
        EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n" << shown.toStdString();
}

// In this direction khard builds a card from a yaml template, and our import must put each of its
// fields into the right column of the book.
TEST_P(VCardPeers, WeReadTheCardsKhardWrites) {
    const QString yaml =
        QStringLiteral("Formatted name: Dr. Erika Mustermann\nPrefix: Dr.\nFirst name: Erika\n"
                       "Additional: Maria\nLast name: Mustermann\nSuffix: PhD\nNickname: Eri\n"
                       "Birthday: 1964-08-12\nAnniversary: 1990-05-01\n"
                       "Organisation:\n  -   - Beispiel AG\n      - Forschung\n"
                       "Title: Chemikerin\nRole: Teamleitung\n"
                       "Phone:\n    work, voice: +49 221 1234\n    home: +49 221 5678\n"
                       "    cell: +49 171 999\n    work, fax: +49 221 1239\n"
                       "Email:\n    work: erika@beispiel.de\n    home: erika@privat.de\n"
                       "Address:\n    home:\n        Street: Heidestraße 17\n        Code: 51147\n"
                       "        City: Köln\n        Region: NRW\n        Country: Deutschland\n"
                       "Categories:\n    - Kollegen\n    - Chemie\n"
                       "Webpage: https://beispiel.de/erika\n"
                       "Note: |\n    Erste Zeile\n    Zweite, mit Komma; und Semikolon\n");
    // The template is written to a file so that `khard new -i` can read it. -a ours picks the
    // address book, and --vcard-version the version under test.
    peers.write(QStringLiteral("new.yaml"), yaml);
    khard({QStringLiteral("new"), QStringLiteral("--vcard-version"), version(),
           QStringLiteral("-a"), QStringLiteral("ours"), QStringLiteral("-i"),
           peers.path(QStringLiteral("new.yaml"))});
    // The single .vcf in the vdir is the card khard just wrote.
    const QStringList files = QDir(vdir()).entryList({QStringLiteral("*.vcf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Any pictures would go to a folder inside the temporary dir.
    const contacts::VCardTransfer result = ContactVCardFile::importFile(
        *book, QDir(vdir()).filePath(files.first()), dir.filePath(QStringLiteral("pictures")));
    ASSERT_TRUE(result.ok()) << result.report().toStdString();
    ASSERT_EQ(result.contacts, 1);

    using namespace contacts;
    // Column and expected text for row 1, where the only contact lands. The categories are joined
    // by a comma, and the nickname is expected at the end of Notes as "NICKNAME: Eri", after the
    // two note lines.
    const QVector<QPair<int, QString>> expected = {
        {Title, "Dr."},
        {FirstName, "Erika"},
        {MiddleName, "Maria"},
        {LastName, "Mustermann"},
        {Suffix, "PhD"},
        {Company, "Beispiel AG"},
        {Department, "Forschung"},
        {JobTitle, "Chemikerin"},
        {84, "Teamleitung"},
        {53, "1964-08-12"},
        {50, "1990-05-01"},
        {BusinessPhone, "+49 221 1234"},
        {38, "+49 221 5678"},
        {MobilePhone, "+49 171 999"},
        {BusinessFax, "+49 221 1239"},
        {EmailAddress, "erika@beispiel.de"},
        {59, "WORK"},
        {61, "erika@privat.de"},
        {62, "HOME"},
        {16, "Heidestraße 17"},
        {19, "Köln"},
        {20, "NRW"},
        {21, "51147"},
        {22, "Deutschland"},
        {55, "Kollegen,Chemie"},
        {WebPage, "https://beispiel.de/erika"},
        {Notes, "Erste Zeile\nZweite, mit Komma; und Semikolon\nNICKNAME: Eri"}};
    // The column caption in the failure message names the field that differs.
    for (const auto& [column, text] : expected)
        EXPECT_EQ(book->table().cell(column, 1), text)
            << ContactFields::captions().at(column).toStdString();
}

// Test names end in v3 or v4, picked by the first character of the version string.
INSTANTIATE_TEST_SUITE_P(Versions, VCardPeers, ::testing::Values("3.0", "4.0"),
                         [](const auto& info) {
                             return std::string(info.param[0] == '3' ? "v3" : "v4");
                         });

} // namespace
