// vCard files in and out of the contact book: cards from the public examples and from old
// phones, a round trip of every column, cards that cannot be read, and a save that fails.
#include "contacts/contact_book/contact_book.h"
#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_vcard_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace norvane;
using contacts::ContactBook;
using contacts::ContactVCardFile;
using contacts::VCardTransfer;

namespace {

// Path of a file in the test data's vCard folder. NORVANE_TEST_DATA must be a string literal,
// because it is joined to the literal after it.
QString fixture(const char* name) {
    return QStringLiteral(NORVANE_TEST_DATA "/contacts/vcard/") + QLatin1String(name);
}

// Each test gets a fresh temporary folder with a Contacts subfolder and a book whose file lies
// inside it. That file does not exist until something saves.
class ContactVCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(dir.path()).mkpath(QStringLiteral("Contacts"));
        book = std::make_unique<ContactBook>(dir.filePath(QStringLiteral("Contacts/Contacts.dat")));
    }
    // Imports into the fixture's book and stores any pictures under Contacts/Pictures.
    VCardTransfer import(const QString& path) {
        return ContactVCardFile::importFile(*book, path, pictures());
    }
    QString pictures() const { return dir.filePath(QStringLiteral("Contacts/Pictures")); }
    // Returns the first row, counting from row 1, whose first name matches, or -1 when none does.
    int rowOf(const QString& firstName) const {
        for (int r = 1; r < book->table().rowCount(); ++r)
            if (book->table().cell(contacts::FirstName, r) == firstName)
                return r;
        return -1;
    }
    // Collects the column's text from row 1 down to the last row. The tests use it to check order
    // and to list the first names when a row is not found.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r < book->table().rowCount(); ++r)
            out << book->table().cell(c, r);
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<ContactBook> book;
};

// One fixture file and the contact in it to check: the cells expected, the note lines expected,
// and whether a picture must be stored.
struct CardCase {
    const char* name;
    const char* file;
    int contacts;          // the file's contacts
    const char* firstName; // the contact checked
    // Column and text pairs; columns not listed are not checked.
    QVector<QPair<int, QString>> cells;
    QStringList noteLines; // lines the notes must hold
    // True when the card's picture should be stored as a file.
    bool picture;
};

class ContactVCardFixture : public ContactVCardTest,
                            public ::testing::WithParamInterface<CardCase> {};

// Imports the case's file, then checks the counts, the chosen contact's cells and note lines, and
// its picture. Last it checks that the saved contacts file holds the same row.
TEST_P(ContactVCardFixture, PutsEveryFieldWhereItBelongs) {
    const CardCase c = GetParam();
    const VCardTransfer result = import(fixture(c.file));
    ASSERT_TRUE(result.ok()) << result.report().toStdString();
    EXPECT_EQ(result.contacts, c.contacts);
    // No case file has a card the import leaves out.
    EXPECT_EQ(result.skipped, 0);
    const int row = rowOf(QString::fromUtf8(c.firstName));
    // On a miss the message lists every first name the import produced.
    ASSERT_GT(row, 0) << column(contacts::FirstName).join(u'|').toStdString();
    for (const auto& [col, value] : c.cells)
        EXPECT_EQ(book->table().cell(col, row), value)
            << contacts::ContactFields::captions().at(col).toStdString();
    // Notes are split at line breaks, so each expected line must match a whole line, not a piece
    // of one.
    const QStringList notes = book->table().cell(contacts::Notes, row).split(u'\n');
    for (const QString& line : c.noteLines)
        EXPECT_TRUE(notes.contains(line)) << line.toStdString() << " not in\n"
                                          << notes.join(u'\n').toStdString();
    const QString picture = book->table().cell(contacts::ContactImage, row);
    // The image cell holds a path exactly when the case expects a picture.
    EXPECT_EQ(!picture.isEmpty(), c.picture) << picture.toStdString();
    if (c.picture) {
        // The stored path uses the platform's separators and lies inside the test's pictures
        // folder.
        EXPECT_TRUE(picture.startsWith(QDir::toNativeSeparators(pictures())));
        // QImage must load the file, so it holds a readable image and not just bytes.
        EXPECT_FALSE(QImage(picture).isNull());
        EXPECT_EQ(result.pictures, 1);
    }
    // One save holds it all: a new book reads the same table from the file.
    ContactBook reread(book->contactsFile());
    // rowCells compares the whole row at once, columns no case lists included.
    ASSERT_TRUE(reread.loadFile(book->contactsFile()));
    EXPECT_EQ(reread.rowCells(row), book->rowCells(row));
}

using C = QVector<QPair<int, QString>>;

// One case per contact checked, named by its name field. The first two read the two cards of one
// file. Properties with no column of their own go into Notes as "NAME: value" or "NAME (TYPES):
// value", e.g. "GEO (WORK): ...". The quoted-printable case is the only one with a picture.
INSTANTIATE_TEST_SUITE_P(
    Cards, ContactVCardFixture,
    ::testing::Values(
        CardCase{"rfc2426_without_n_folded_address",
                 "rfc2426_dawson_howes.vcf",
                 2,
                 "Frank",
                 C{{contacts::LastName, "Dawson"},
                   {contacts::Company, "Lotus Development Corporation"},
                   {contacts::BusinessStreet, "6544 Battleford Drive"},
                   {contacts::BusinessCity, "Raleigh"},
                   {contacts::BusinessState, "NC"},
                   {contacts::BusinessPostalCode, "27613-3502"},
                   {contacts::BusinessCountry, "U.S.A."},
                   {contacts::BusinessPhone, "+1-919-676-9515"},
                   {contacts::BusinessFax, "+1-919-676-9564"},
                   {contacts::EmailAddress, "Frank_Dawson@Lotus.com"},
                   {61, "fdawson@earthlink.net"},
                   {contacts::WebPage, "http://home.earthlink.net/~fdawson"},
                   {contacts::Notes, ""}},
                 {},
                 false},
        CardCase{"rfc2426_second_card",
                 "rfc2426_dawson_howes.vcf",
                 2,
                 "Tim",
                 C{{contacts::LastName, "Howes"},
                   {contacts::BusinessStreet, "501 E. Middlefield Rd."},
                   {contacts::BusinessCity, "Mountain View"},
                   {contacts::BusinessPostalCode, "94043"},
                   {contacts::BusinessPhone, "+1-415-937-3419"},
                   {contacts::EmailAddress, "howes@netscape.com"}},
                 {},
                 false},
        CardCase{"rfc2426_escapes_types_and_leftovers",
                 "rfc2426_public.vcf",
                 1,
                 "John",
                 C{{contacts::Title, "Mr."},
                   {contacts::MiddleName, "Quinlan"},
                   {contacts::LastName, "Public"},
                   {contacts::Suffix, "Esq."},
                   {contacts::Company, "ABC, Inc."},
                   {contacts::Department, "North American Division, Marketing"},
                   {contacts::JobTitle, "Director, Research and Development"},
                   {84, "Programmer"},
                   {16, "123 Main Street"},
                   {19, "Any Town"},
                   {20, "CA"},
                   {21, "91921-1234"},
                   {contacts::BusinessPhone, "+1-213-555-1234"},
                   {contacts::MobilePhone, "+1-213-555-5678"},
                   {38, "+1-213-555-4321"},
                   {42, "+1-213-555-9999"},
                   {contacts::EmailAddress, "jqpublic@xyz.dom1.com"},
                   {61, "jane_doe@abc.com"},
                   {53, "1996-04-15"},
                   {55, "INTERNET,IETF,INDUSTRY,INFORMATION TECHNOLOGY"},
                   {contacts::WebPage, "http://www.swbyps.restaurant.french/~chezchic.html"}},
                 {"This fax number is operational 0800 to 1715 EST, Mon-Fri.", "NICKNAME: Robbie",
                  "GEO: 37.386013;-122.082932", "TZ: -05:00",
                  "PHOTO: http://www.abc.com/pub/photos/jqpublic.gif"},
                 false},
        CardCase{"rfc6350_uri_phones_dates_gender",
                 "rfc6350_perreault.vcf",
                 1,
                 "Simon",
                 C{{contacts::LastName, "Perreault"},
                   {contacts::Suffix, "ing. jr,M.Sc."},
                   {53, "--02-03"},
                   {50, "2009-08-08"},
                   {67, "Male"},
                   {74, "fr"},
                   {contacts::Company, "Viagenie"},
                   {contacts::BusinessStreet, "2875 Laurier"},
                   {contacts::BusinessStreet2, "Suite D2-630"},
                   {contacts::BusinessCity, "Quebec"},
                   {contacts::BusinessState, "QC"},
                   {contacts::BusinessPostalCode, "G1V 2M2"},
                   {contacts::BusinessCountry, "Canada"},
                   {contacts::BusinessPhone, "+1-418-656-9254 ext. 102"},
                   {contacts::MobilePhone, "+1-418-262-6501"},
                   {contacts::EmailAddress, "simon.perreault@viagenie.ca"},
                   {59, "WORK"},
                   {contacts::WebPage, "http://nomis80.org"}},
                 {"LANG: en", "GEO (WORK): geo:46.772673,-71.282945",
                  "KEY (WORK): http://www.viagenie.ca/simon.perreault/simon.asc", "TZ: -0500"},
                 false},
        CardCase{"v21_quoted_printable_charsets_and_inline_photo",
                 "v21_quoted_printable.vcf",
                 1,
                 "Jürgen",
                 C{{contacts::Title, "Dr."},
                   {contacts::LastName, "Müller"},
                   {contacts::Company, "Müller; Söhne GmbH"},
                   {contacts::Department, "Vertrieb"},
                   {contacts::JobTitle, "Geschäftsführer"},
                   {16, "Hauptstraße 1"},
                   {17, "Hinterhaus"},
                   {19, "Berlin"},
                   {21, "10115"},
                   {22, "Deutschland"},
                   {contacts::BusinessStreet, "Industriestr. 7"},
                   {contacts::BusinessCity, "Hamburg"},
                   {contacts::BusinessPhone, "+49 40 1234"},
                   {33, "+49 40 1235"},
                   {38, "+49 30 5555"},
                   {contacts::MobilePhone, "+49 170 5"},
                   {42, "+49 40 9999"},
                   {44, "+49 160 1"},
                   {contacts::EmailAddress, "juergen@example.de"},
                   {59, ""},
                   {61, "j.mueller@example.com"},
                   {62, "WORK"},
                   {53, "1965-03-21"},
                   {contacts::WebPage, "http://www.example.de/"}},
                 {"Erste Zeile", "Zweite Zeile mit = Zeichen", "dritte",
                  "TEL (WORK,VOICE): +49 40 1236", "X-UNKNOWN-THING: value", "X-BARE: a=bc"},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The book holds one contact, and the file mixes readable and broken cards. The readable cards are
// added. The report names each card left out by its first line, and each card with an unreadable
// line.
TEST_F(ContactVCardTest, LeavesOutBrokenCardsAndTakesTheRest) {
    // Indexed by column minus one, as addContact takes it, with only the first name set.
    ASSERT_TRUE(book->addContact([] {
                        QStringList v(93);
                        v[contacts::FirstName - 1] = QStringLiteral("Berta");
                        return v;
                    }())
                    .ok());
    const VCardTransfer result = import(fixture("some_cards_broken.vcf"));
    ASSERT_TRUE(result.ok()) << result.report().toStdString();
    // Two cards are taken and four are left out, each for the reason checked below.
    EXPECT_EQ(result.contacts, 2);
    EXPECT_EQ(result.skipped, 4);
    const QString report = result.report();
    // A card left out is named by its line and reason. A card taken is given with its name in
    // brackets and the count of its lines that could not be read.
    for (const char* text :
         {"line 7 was left out: it has no END:VCARD before the next BEGIN",
          "line 16 was left out: it holds no", "line 21 was left out: vCard version 5.0",
          "line 25 was left out: the file ends before its END:VCARD",
          "line 10 (Bob Berg): 1 line could not be read"})
        EXPECT_TRUE(report.contains(QLatin1String(text))) << report.toStdString();
    // Sorted by first name like every add, numbered from the top.
    EXPECT_EQ(column(contacts::FirstName), QStringList({"Anna", "Berta", "Bob"}));
    // Ids are numbered after the sort, so the contact that was in the book before the import now
    // has Id 2.
    EXPECT_EQ(column(contacts::Id), QStringList({"1", "2", "3"}));
    // The line without a colon is kept, as it stands, in the Notes of the card it came from.
    EXPECT_EQ(book->table().cell(contacts::Notes, rowOf("Bob")), "this line has no colon");
    // The confirmation text opens with the number of contacts imported.
    EXPECT_TRUE(result.confirmation.startsWith("Confirmation, You have imported 2 contacts"));
}

// Both a file with no BEGIN:VCARD and a path that does not exist fail without changing the book.
TEST_F(ContactVCardTest, AFileWithoutCardsChangesNothing) {
    const QString path = dir.filePath(QStringLiteral("plain.vcf"));
    ASSERT_TRUE(test::writeFile(path, "FN:no card here\r\n"));
    const VCardTransfer result = import(path);
    EXPECT_FALSE(result.ok());
    // A fresh book reports a count of 1, and it still does after the failed import.
    EXPECT_EQ(book->contactCount(), 1);
    // Nothing was saved, so the contacts file was never created.
    EXPECT_FALSE(QFileInfo::exists(book->contactsFile()));
    EXPECT_FALSE(import(dir.filePath(QStringLiteral("missing.vcf"))).ok());
}

// Five cards, each giving its picture in a different way: a file URI that exists, a web address, a
// file URI that does not exist, inline data that is not base64, and a file URI to a device. Only
// the first picture is stored.
TEST_F(ContactVCardTest, PictureByFileAddressIsCopiedAndWebAddressIsNotFetched) {
    const QString picture = dir.filePath(QStringLiteral("elsewhere/face.png"));
    ASSERT_TRUE(test::writeFile(picture, test::fileBytes(fixture("red.png"))));
    const QString path = dir.filePath(QStringLiteral("two.vcf"));
    // QUrl::fromLocalFile builds the encoded file: URI of the picture, which sits outside the
    // pictures folder.
    const QByteArray cards =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Local;Lia;;;\r\nPHOTO;VALUE=uri:" +
        QUrl::fromLocalFile(picture).toEncoded() +
        "\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nN:Web;Wim;;;\r\n"
        "PHOTO:https://example.org/wim.jpg\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Gone;Gil;;;\r\nPHOTO;VALUE=uri:file:///nowhere/x.png\r\n"
        "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Bad;Ben;;;\r\n"
        "PHOTO;ENCODING=b;TYPE=JPEG:not*base64!\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Zero;Zed;;;\r\nPHOTO;VALUE=uri:file:///dev/zero\r\n"
        "END:VCARD\r\n";
    ASSERT_TRUE(test::writeFile(path, cards));
    const VCardTransfer result = import(path);
    ASSERT_TRUE(result.ok()) << result.report().toStdString();
    // All five contacts are imported, even those whose picture is not.
    EXPECT_EQ(result.contacts, 5);
    EXPECT_EQ(result.pictures, 1);
    const QString stored = book->table().cell(contacts::ContactImage, rowOf("Lia"));
    // The copy is named by first name, then last name, and keeps the .png suffix.
    EXPECT_EQ(stored, QDir::toNativeSeparators(pictures() + "/Lia Local.png"));
    // The stored copy has the same bytes as the source.
    EXPECT_EQ(test::fileBytes(stored), test::fileBytes(picture));
    // The web address is kept in Notes as the PHOTO property's text and is not fetched.
    EXPECT_EQ(book->table().cell(contacts::Notes, rowOf("Wim")),
              "PHOTO: https://example.org/wim.jpg");
    EXPECT_TRUE(
        book->table().cell(contacts::Notes, rowOf("Gil")).contains("file:///nowhere/x.png"));
    // None of the other four contacts gets a path in the image cell.
    for (int r : {rowOf("Wim"), rowOf("Gil"), rowOf("Ben"), rowOf("Zed")})
        EXPECT_EQ(book->table().cell(contacts::ContactImage, r), QString());
    const QString report = result.report();
    EXPECT_TRUE(report.contains("its picture at https://example.org/wim.jpg was not fetched"));
    EXPECT_TRUE(report.contains("(Gil Gone): its picture file /nowhere/x.png could not be read"));
    EXPECT_TRUE(report.contains("(Ben Bad): its picture was left out"));
    EXPECT_TRUE(report.contains("(Zed Zero): its picture file /dev/zero could not be read"));

    // The same file again stores no second copy of the same picture.
    ASSERT_TRUE(import(path).ok());
    // A second import of the same file still leaves only one file in the pictures folder.
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Files).size(), 1);
}

// When the save fails, the import must leave the table and the pictures folder as they were, even
// for a file whose card carries an inline picture.
TEST_F(ContactVCardTest, AFailedSaveLeavesTableAndPicturesAsTheyWere) {
    // The contacts file cannot be written: its folder is a file.
    ASSERT_TRUE(test::writeFile(dir.filePath(QStringLiteral("blocked")), "x"));
    // The book's path lies under a plain file, so the save cannot create it.
    ContactBook blocked(dir.filePath(QStringLiteral("blocked/Contacts.dat")));
    // A fresh book already has row 1. Its cells are kept to compare after the import.
    const QStringList before = blocked.table().rowCells(1);
    const VCardTransfer result =
        ContactVCardFile::importFile(blocked, fixture("v21_quoted_printable.vcf"), pictures());
    EXPECT_FALSE(result.ok());
    // No contact is reported, since none was saved.
    EXPECT_EQ(result.contacts, 0);
    // A row count of 2 means rows 0 and 1 only: no card's row stayed in the table.
    EXPECT_EQ(blocked.table().rowCount(), 2);
    EXPECT_EQ(blocked.table().rowCells(1), before);
    // The card's picture was not left behind in the pictures folder.
    EXPECT_TRUE(QDir(pictures()).entryList(QDir::Files).isEmpty());
}

// Every column of a contact, each with its own text.
QStringList fullContact(const QString& first, const QString& picture) {
    // Builds the full row, column 0 included, and mid(1) drops column 0 to give the list
    // addContact takes. Each column holds its caption and its number, e.g. the caption of column 4
    // followed by " 4". A field that lands in the wrong column then shows up.
    QStringList row(contacts::ContactColumnCount);
    for (int c = 1; c < contacts::ContactColumnCount; ++c)
        row[c] = QStringLiteral("%1 %2").arg(contacts::ContactFields::captions().at(c)).arg(c);
    row[contacts::FirstName] = first;
    row[contacts::Notes] = QStringLiteral("line one\nline two; with, \\ punctuation");
    // Some columns get values in a set form that the caption text would not have.
    row[53] = QStringLiteral("1980-03-12");
    row[50] = QStringLiteral("about 2005"); // no date: travels as text
    row[55] = QStringLiteral("Friends,Work");
    row[59] = QStringLiteral("WORK");
    row[62] = QStringLiteral("HOME");
    row[65] = QString();
    row[67] = QStringLiteral("Female");
    // The commas and the semicolon in the URL must come back unchanged.
    row[contacts::WebPage] = QStringLiteral("https://example.org/a,b;c");
    row[contacts::ContactImage] = picture;
    return row.mid(1);
}

class ContactVCardRoundTrip : public ContactVCardTest,
                              public ::testing::WithParamInterface<const char*> {};

// Exports three full contacts, checks the written text, reads it into a second book and compares
// every column. Then it exports one chosen contact alone.
TEST_P(ContactVCardRoundTrip, EveryColumnComesBack) {
    const QString version = QLatin1String(GetParam());
    const QString picture = dir.filePath(QStringLiteral("face.png"));
    ASSERT_TRUE(test::writeFile(picture, test::fileBytes(fixture("red.png"))));
    // Contacts are sorted by first name as they are added, so the one with the picture ends in row
    // 3, behind the other two.
    ASSERT_TRUE(book->addContact(fullContact(QStringLiteral("Zoe"), picture)).ok());
    ASSERT_TRUE(book->addContact(fullContact(QStringLiteral("Adam"), QString())).ok());
    ASSERT_TRUE(book->addContact(fullContact(QStringLiteral("Mia"), QString())).ok());

    const QString all = dir.filePath(QStringLiteral("all.vcf"));
    // An empty selection exports all three contacts.
    const VCardTransfer written = ContactVCardFile::exportFile(*book, all, {}, version);
    ASSERT_TRUE(written.ok()) << written.report().toStdString();
    EXPECT_EQ(written.contacts, 3);
    EXPECT_EQ(written.pictures, 1);
    EXPECT_EQ(written.confirmation,
              QStringLiteral("Confirmation, You have saved 3 contacts with 1 picture as vCard ") +
                  version);
    const QByteArray bytes = test::fileBytes(all);
    // Each card starts with BEGIN and the requested VERSION, so the pair must appear three times.
    EXPECT_EQ(bytes.count("BEGIN:VCARD\r\nVERSION:" + version.toLatin1() + "\r\n"), 3);
    // Splitting at '\n' leaves each '\r' on its line, so 76 bytes allow 75 octets of content, the
    // folded line length vCard sets.
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 76);

    // The second book lives in its own folder, so the import does not touch the first book's file.
    // The folder is made before the import saves.
    ContactBook again(dir.filePath(QStringLiteral("again/Contacts.dat")));
    QDir().mkpath(dir.filePath(QStringLiteral("again")));
    const VCardTransfer read = ContactVCardFile::importFile(again, all, pictures());
    ASSERT_TRUE(read.ok()) << read.report().toStdString();
    // A round trip must add nothing at all to the problems list.
    EXPECT_TRUE(read.problems.isEmpty()) << read.report().toStdString();
    ASSERT_EQ(again.contactCount(), 3);
    // The image column is left out here: the import stores a copy with its own path, so its
    // content is compared below instead.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < contacts::ContactImage; ++c)
            EXPECT_EQ(again.table().cell(c, r), book->table().cell(c, r))
                << "row " << r << " " << contacts::ContactFields::captions().at(c).toStdString();
    EXPECT_EQ(test::fileBytes(again.table().cell(contacts::ContactImage, 3)),
              test::fileBytes(picture));

    // The chosen contacts alone.
    const QString one = dir.filePath(QStringLiteral("one.vcf"));
    // The selection {2} takes row 2 alone, which after the sort is the last contact added.
    ASSERT_TRUE(ContactVCardFile::exportFile(*book, one, {2}, version).ok());
    EXPECT_EQ(test::fileBytes(one).count("BEGIN:VCARD"), 1);
    // The N line carries the last name column's caption-and-number text, then the first name.
    EXPECT_TRUE(test::fileBytes(one).contains("N:LastName 4;Mia;"));
}

INSTANTIATE_TEST_SUITE_P(Versions, ContactVCardRoundTrip, ::testing::Values("3.0", "4.0"),
                         [](const auto& info) {
                             return std::string(info.param[0] == '3' ? "v3" : "v4");
                         });

// Exporting an empty book fails and writes no file. A contact whose picture file is missing is
// still exported, and the report names it.
TEST_F(ContactVCardTest, ExportSaysWhatItLeftOut) {
    const VCardTransfer empty = ContactVCardFile::exportFile(
        *book, dir.filePath(QStringLiteral("none.vcf")), {}, QStringLiteral("3.0"));
    EXPECT_FALSE(empty.ok());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.vcf"))));
    QStringList v(93);
    v[contacts::FirstName - 1] = QStringLiteral("Nopic");
    // The picture path points to a file that is never written.
    v[contacts::ContactImage - 1] = dir.filePath(QStringLiteral("missing.jpg"));
    ASSERT_TRUE(book->addContact(v).ok());
    const VCardTransfer written = ContactVCardFile::exportFile(
        *book, dir.filePath(QStringLiteral("out.vcf")), {}, QStringLiteral("4.0"));
    ASSERT_TRUE(written.ok());
    // No picture is counted, since its file does not exist.
    EXPECT_EQ(written.pictures, 0);
    EXPECT_TRUE(written.report().contains("Nopic: the picture")) << written.report().toStdString();
}

} // namespace
