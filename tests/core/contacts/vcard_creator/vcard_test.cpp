/*
 * Tests the record-level vCard code: the writer's exact bytes for a VCardRecord, a file written
 * and read back, how the reader takes values from lines, the file name helper, and the e-mail type
 * tables. Cards are built in code, written with vCardBytes or WriteVCardFile, and read with
 * readVCardBytes or ReadVCardFile. EXPECT_EQ compares whole records, and PrintTo makes a failed
 * comparison print the card as its written lines plus one flag per phone. The reader cases run
 * through one parameterised test, each with its own check.
 */
#include "contacts/vcard_creator/vcard_reader.h"
#include "contacts/vcard_creator/vcard_tokens.h"
#include "contacts/vcard_creator/vcard_writer.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::contacts;

namespace norvane::contacts {
// Failures show the card as the lines it would be written as.
void PrintTo(const VCardRecord& r, std::ostream* os) {
    *os << vCardLines(r).join(" | ").toStdString() << " [phone flags " << r.phones[0].flags[0]
        << r.phones[1].flags[0] << r.phones[2].flags[0] << "]";
}
} // namespace norvane::contacts

namespace {

// A card with every part filled, including flags and a comment of two lines.
VCardRecord fullCard() {
    VCardRecord r;
    r.FormattedName = "Dr. Anna Maria Berg";
    r.FamilyName = "Berg";
    r.GivenName = "Anna";
    r.AdditionalNames = "Maria";
    r.Prefix = "Dr.";
    r.Suffix = "PhD";
    // The seven values appear in this order in the ADR line expected below.
    r.addresses[0] = {"PO 12", "Suite 4", "1 Main St", "Springfield", "IL", "62701", "USA"};
    // Flags 0, 2 and 5 come out as DOM, POSTAL and WORK.
    r.addresses[0].flags = {true, false, true, false, false, true};
    r.addresses[1].Locality = "Zürich";
    // Flag 4 alone writes HOME, and the address is written with every other part empty.
    r.addresses[1].flags[4] = true;
    r.phones[0] = {"555-0100", {}};
    // Flags 0, 1 and 3 give PREF;WORK;VOICE. The empty phones[1] gets no line, so phones[2], with
    // flag 12, becomes the second TEL line, typed VIDEO.
    r.phones[0].flags[0] = r.phones[0].flags[1] = r.phones[0].flags[3] = true;
    r.phones[2] = {"555-0199", {}};
    r.phones[2].flags[12] = true;
    // The second value is the e-mail type: 6 writes INTERNET and 4 writes CIS.
    r.emails[0] = {"anna@example.org", 6};
    r.emails[1] = {"anna@cis.example", 4};
    r.CompanyName = "Berg & Co";
    r.CompanyUnit = "Research";
    r.Title = "Director";
    r.Role = "Chemist";
    // Two comment lines become one NOTE whose second line is a continuation starting with spaces.
    r.Comment = {"first line", "second line"};
    r.URL1 = "http://home.example/a?b=c";
    r.URL2 = "https://work.example";
    return r;
}

// The test text uses \n, and the writer ends each line with CR LF.
QByteArray crlf(const char* lines) {
    return QByteArray(lines).replace("\n", "\r\n");
}

// Fields left empty get no line, and even an empty record gets BEGIN, VERSION and END.
TEST(VCardWriter, WritesTheFixedLinesByteForByte) {
    VCardRecord onlyName;
    onlyName.FormattedName = "Ann";
    EXPECT_EQ(vCardBytes(onlyName), crlf("BEGIN:VCARD\nVERSION:1.2\nFN:Ann\nEND:VCARD\n"));

    EXPECT_EQ(vCardBytes(VCardRecord{}), crlf("BEGIN:VCARD\nVERSION:1.2\nEND:VCARD\n"));

    EXPECT_EQ(vCardBytes(fullCard()),
              crlf("BEGIN:VCARD\n"
                   "VERSION:1.2\n"
                   "FN:Dr. Anna Maria Berg\n"
                   "N:Berg;Anna;Maria;Dr.;PhD\n"
                   "ADR;DOM;POSTAL;WORK:PO 12;Suite 4;1 Main St;Springfield;IL;62701;USA\n"
                   "ADR;HOME:;;;Z\xC3\xBCrich;;;\n"
                   "TEL;PREF;WORK;VOICE:555-0100\n"
                   "TEL;VIDEO:555-0199\n"
                   "EMAIL;INTERNET:anna@example.org\n"
                   "EMAIL;CIS:anna@cis.example\n"
                   "ORG:Berg & Co;Research\n"
                   "TITLE:Director\n"
                   "ROLE:Chemist\n"
                   "NOTE:first line\n"
                   "  second line\n"
                   "URL:http://home.example/a?b=c\n"
                   "URL:https://work.example\n"
                   "END:VCARD\n"));

    // Parts that stand alone: a name part, an untyped e-mail, a unit without a company, flags
    // without address text (no ADR line), a single URL.
    VCardRecord sparse;
    sparse.Suffix = "Jr.";
    sparse.emails[1].Address = "x@y";
    sparse.CompanyUnit = "Sales";
    sparse.addresses[0].flags = {true, true, true, true, true, true};
    sparse.URL2 = "u";
    // Setting one name part writes N with all five parts. The untyped e-mail keeps its ';' before
    // the colon.
    EXPECT_EQ(vCardBytes(sparse), crlf("BEGIN:VCARD\nVERSION:1.2\nN:;;;;Jr.\nEMAIL;:x@y\n"
                                       "ORG:;Sales\nURL:u\nEND:VCARD\n"));
}

// Writes a card to a file, reads it back into an equal record, and checks that the file's bytes
// are what the record read back writes.
TEST(VCardRoundTrip, FileReadsBackIntoTheSameCardAndBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("anna.vcf");
    VCardRecord card = fullCard();
    // One comment line only, because the reader joins continuation lines into a single line.
    card.Comment = {"only one line"};
    card.Role = QString(10000, QLatin1Char('r')); // no length limit
    ASSERT_TRUE(WriteVCardFile(card, path));
    VCardRecord back;
    ASSERT_TRUE(ReadVCardFile(path, back));
    // Phone 2 is empty, so the third number comes back as the second.
    std::swap(card.phones[1], card.phones[2]);
    // The whole record must match once the swap is done.
    EXPECT_EQ(back, card);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Writing the record read back gives the file's exact bytes, so a read and a new write keep
    // the file as it was.
    EXPECT_EQ(file.readAll(), vCardBytes(back));
}

// A named input, plus a function holding the EXPECTs for the record read from it.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    std::function<void(const VCardRecord&)> check;
};

class VCardReader : public ::testing::TestWithParam<ReadCase> {};

// Reads each case's bytes straight from memory, with no file, and runs its check.
TEST_P(VCardReader, ReadsAsTheLookupRulesSay) {
    GetParam().check(readVCardBytes(GetParam().bytes));
}

// Inputs need no BEGIN line: a lone property line is read as a card.
const ReadCase readCases[] = {
    {"comment_lines_join_into_one", crlf("BEGIN:VCARD\nNOTE:one\n  two\n\tthree\nEND:VCARD\n"),
     [](const VCardRecord& r) { EXPECT_EQ(r.Comment, QStringList{"one two three"}); }},
    {"semicolon_in_comment_splits_it", crlf("NOTE:a;b;c\n"),
     [](const VCardRecord& r) {
         // Each semicolon in NOTE starts a new comment line.
         EXPECT_EQ(r.Comment, (QStringList{"a", "b", "c"}));
     }},
    {"semicolon_in_street_shifts_fields", crlf("ADR:;;1; Main;Town;ST;99;US\n"),
     [](const VCardRecord& r) {
         // The street's semicolon starts a new part: "1" is the street and " Main" the locality.
         // Every later value moves one place, so "99" lands in the country.
         EXPECT_EQ(r.addresses[0].Street, "1");
         EXPECT_EQ(r.addresses[0].Locality, " Main");
         EXPECT_EQ(r.addresses[0].Country, "99");
     }},
    {"colon_in_value_stays", crlf("URL:http://a.example:8080/x\n"),
     [](const VCardRecord& r) { EXPECT_EQ(r.URL1, "http://a.example:8080/x"); }},
    {"untyped_email_has_type_zero", crlf("EMAIL;:a@b\n"),
     [](const VCardRecord& r) {
         // "EMAIL;:" has an empty type list, which gives type 0.
         EXPECT_EQ(r.emails[0], (VCardEmail{"a@b", 0}));
     }},
    {"highest_email_token_wins_any_case", crlf("email;internet;Aol:a@b\nEMAIL;EMAIL:c@d\n"),
     [](const VCardRecord& r) {
         // Of INTERNET and AOL the higher type number is kept, here 6, and names and types match
         // in any case. EMAIL is no type, so the second address gets 0.
         EXPECT_EQ(r.emails[0], (VCardEmail{"a@b", 6}));
         EXPECT_EQ(r.emails[1], (VCardEmail{"c@d", 0}));
     }},
    {"second_address_alone_becomes_first", crlf("ADR;WORK:;;;Oslo;;;\n"),
     [](const VCardRecord& r) {
         EXPECT_EQ(r.addresses[0].Locality, "Oslo");
         // The work address fills the first slot, and WORK sets flag 5 there.
         EXPECT_TRUE(r.addresses[0].flags[5]);
         EXPECT_FALSE(r.addresses[1].hasText());
     }},
    {"each_lookup_takes_the_next_line",
     crlf("TEL;cell:1\nURL:u1\nTEL:2\nURL:u2\nURL:u3\nTEL;FAX;PAGER:3\nTEL:4\n"),
     [](const VCardRecord& r) {
         // Each TEL line fills the next phone and each URL line the next URL field, so u3 finds no
         // field left.
         EXPECT_EQ(r.phones[0].Number, "1");
         // cell sets flag 6. FAX and PAGER set flags 4 and 7 on the same number.
         EXPECT_TRUE(r.phones[0].flags[6]);
         EXPECT_EQ(r.phones[1].Number, "2");
         EXPECT_EQ(r.phones[2].Number, "3");
         EXPECT_TRUE(r.phones[2].flags[4] && r.phones[2].flags[7]);
         EXPECT_EQ(r.URL1, "u1");
         EXPECT_EQ(r.URL2, "u2");
     }},
    {"names_must_be_followed_by_colon_or_semicolon",
     crlf("NICKNAME:x\nFN\nTELEX:9\nN:Doe;John\nFN:John Doe\n"),
     [](const VCardRecord& r) {
         // NICKNAME, a bare FN and TELEX are not taken as N, FN or TEL, since a name counts only
         // when a colon or semicolon follows it. An N with two parts leaves the other three empty.
         EXPECT_EQ(r.FamilyName, "Doe");
         EXPECT_EQ(r.GivenName, "John");
         EXPECT_EQ(r.Prefix, "");
         EXPECT_EQ(r.FormattedName, "John Doe");
         EXPECT_EQ(r.phones[0].Number, "");
     }},
    {"lines_are_trimmed_and_any_break_ends_them", "  TITLE:Boss  \rROLE:Cook\nORG:A;B;C",
     [](const VCardRecord& r) {
         EXPECT_EQ(r.Title, "");
         EXPECT_EQ(r.Role, "Cook");
         // A lone CR ends a line as LF does, and the last line is read without a break. ORG keeps
         // only its first two parts.
         EXPECT_EQ(r.CompanyName, "A");
         EXPECT_EQ(r.CompanyUnit, "B");
     }},
    {"leading_title_is_trimmed_when_found", "TITLE:  Boss  \r\n",
     [](const VCardRecord& r) { EXPECT_EQ(r.Title, "  Boss"); }},
    {"windows_1252_when_not_utf8", "FN:J\xF6rg \x80\r\n",
     [](const VCardRecord& r) { EXPECT_EQ(r.FormattedName, QString::fromUtf8("Jörg €")); }},
    {"not_a_vcard_is_an_empty_card", "\x89PNG\r\n\x1A\n\0\0binary",
     [](const VCardRecord& r) { EXPECT_EQ(r, VCardRecord{}); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, VCardReader, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "anna.vcf.txt" ends in .txt, so .vcf is appended. The .vcf test ignores case.
TEST(VCardFiles, ExtensionIsAddedOnlyWhenMissingAndErrorsNameTheFile) {
    EXPECT_EQ(withVCardExtension("/d/anna"), "/d/anna.vcf");
    EXPECT_EQ(withVCardExtension("/d/anna.vcf"), "/d/anna.vcf");
    EXPECT_EQ(withVCardExtension("/d/ANNA.VCF"), "/d/ANNA.VCF");
    EXPECT_EQ(withVCardExtension("/d/anna.vcf.txt"), "/d/anna.vcf.txt.vcf");

    QTemporaryDir dir;
    VCardRecord card;
    const QString missing = dir.filePath("no/such/folder/x.vcf");
    // Results carry ok and a message. Reading and writing both fail in a folder that does not
    // exist, and the read message includes the path.
    const auto read = ReadVCardFile(missing, card);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.message.contains(missing));
    EXPECT_FALSE(WriteVCardFile(fullCard(), missing).ok);
}

// The captions for each number are already in case-insensitive collated order: 13 for 1 and 17 for
// 2.
TEST(VCardEmailTypes, CaptionsAreSortedAndMapByMeaning) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int number : {1, 2}) {
        QStringList sorted = emailTypeCaptions(number);
        // The QCollator serves as the comparison for std::sort.
        std::sort(sorted.begin(), sorted.end(), collator);
        EXPECT_EQ(sorted, emailTypeCaptions(number));
    }
    EXPECT_EQ(emailTypeCaptions(1).size(), 13);
    EXPECT_EQ(emailTypeCaptions(2).size(), 17);

    // Caption and token pairs. Several captions share INTERNET, and the empty caption maps to the
    // empty token.
    const std::pair<const char*, const char*> expected[] = {{"AOL", "AOL"},
                                                            {"AppleLink", "APPLELINK"},
                                                            {"AT&T Mail", "ATTMAIL"},
                                                            {"CompuServe", "CIS"},
                                                            {"eWorl", "EWORLD"},
                                                            {"IBM Mail", "IBMMAIL"},
                                                            {"Internet", "INTERNET"},
                                                            {"MCI Mail", "MCIMAIL"},
                                                            {"POP", "INTERNET"},
                                                            {"PowerShare", "POWERSHARE"},
                                                            {"Prodigy", "PRODIGY"},
                                                            {"Telex", "TLX"},
                                                            {"X.400 Service", "X400"},
                                                            {"Gmail", "INTERNET"},
                                                            {"HotMail", "INTERNET"},
                                                            {"Mail.com", "INTERNET"},
                                                            {"USA.com", "INTERNET"},
                                                            {"", ""}};
    // emailTypeOfCaption returns an index into emailTokens.
    for (const auto& [caption, token] : expected)
        EXPECT_EQ(emailTokens().at(emailTypeOfCaption(caption)), token) << caption;

    // Reading shows the caption of the token found: every type has one of its own.
    for (int type = 1; type < emailTokens().size(); ++type)
        EXPECT_EQ(emailTypeOfCaption(emailCaptionOfType(type)), type);
    EXPECT_EQ(emailCaptionOfType(6), "Internet");
    EXPECT_EQ(emailCaptionOfType(0), "");
}

} // namespace
