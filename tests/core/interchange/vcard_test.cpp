// vCard 3.0 writing and reading, and the older forms other programs still write.
#include "interchange/vcard/vcard.h"
#include "interchange/vcard/vcard_picture.h"

#include <gtest/gtest.h>

using namespace norvane::interchange;

namespace {

// Returns a default-constructed property when the name is absent, so a failed lookup shows up as
// an unequal value instead of a null dereference.
VCardProperty property(const VCard& card, const char* name) {
    const VCardProperty* found = card.find(QLatin1String(name));
    return found ? *found : VCardProperty();
}

TEST(VCardWriter, EscapesFoldsAndReadsBackTheSameValues) {
    VCard card;
    // "Ünïcödé " repeated 20 times is 160 characters of mostly two-byte UTF-8. That pushes the
    // NOTE line well past 75 octets, so some fold point can fall inside a character, and the
    // writer must move it.
    const QString longNote = QStringLiteral("Ünïcödé ").repeated(20); // folds inside UTF-8
    // The value mixes a comma, a semicolon, a backslash and double quotes. The line below expects
    // the first three escaped with a backslash and the quotes written as they are.
    card.add(QStringLiteral("FN"), {QStringLiteral("Anne, \"the\" Boss; Jr.\\")});
    // N has five components. The semicolon inside the first is escaped as "\;", while the
    // separators between components stay bare, giving "Boss\;Smith;Anne;;;".
    card.add(QStringLiteral("N"), {QStringLiteral("Boss;Smith"), QStringLiteral("Anne"), QString(),
                                   QString(), QString()});
    // LF and CRLF inside a value are both written as an escaped newline and read back as "\n", as
    // the later check shows.
    card.add(QStringLiteral("NOTE"),
             {QStringLiteral("line one\nline two\r\nline three") + longNote});
    // A TYPE parameter with two values is written once, with the values joined by a comma.
    card.add(QStringLiteral("TEL"), {QStringLiteral("+1 555")},
             {{QStringLiteral("TYPE"), {QStringLiteral("WORK"), QStringLiteral("FAX")}}});
    const QByteArray bytes = writeVCard(card);

    EXPECT_TRUE(bytes.startsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
    EXPECT_TRUE(bytes.endsWith("END:VCARD\r\n"));
    EXPECT_TRUE(bytes.contains("FN:Anne\\, \"the\" Boss\\; Jr.\\\\\r\n"));
    EXPECT_TRUE(bytes.contains("N:Boss\\;Smith;Anne;;;\r\n"));
    EXPECT_TRUE(bytes.contains("TEL;TYPE=WORK,FAX:+1 555\r\n"));
    // Splitting on LF leaves the CR on each line, hence the limit of 76 bytes. A line cut in the
    // middle of a UTF-8 sequence would not survive the decode and re-encode round trip on the next
    // line.
    for (const QByteArray& line : bytes.split('\n')) {
        EXPECT_LE(line.size(), 76) << line.constData(); // 75 octets and the CR
        EXPECT_TRUE(QString::fromUtf8(line).toUtf8() == line) << "a UTF-8 sequence was split";
    }

    QVector<VCard> read;
    ASSERT_TRUE(readVCards(bytes, read, nullptr));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].version, QStringLiteral("3.0"));
    EXPECT_EQ(read[0].text(QStringLiteral("FN")), card.text(QStringLiteral("FN")));
    EXPECT_EQ(property(read[0], "N").components, property(card, "N").components);
    EXPECT_EQ(read[0].text(QStringLiteral("NOTE")),
              QStringLiteral("line one\nline two\nline three") + longNote);
    // hasType matches "fax" against the written "FAX", so type names are compared without regard
    // to case.
    EXPECT_TRUE(property(read[0], "TEL").hasType(QStringLiteral("fax")));
}

// One reader case: input bytes, the property to look up, its expected components, and a type it
// must carry.
struct ReadCase {
    const char* name;
    QByteArray bytes;
    const char* property;
    QStringList components;
    const char* type; // a TYPE the property must have, or ""
};

class VCardReader : public ::testing::TestWithParam<ReadCase> {};

// Only the last card read is inspected, so cases with several cards test the final one.
TEST_P(VCardReader, ReadsTheFormsFoundInTheWild) {
    const ReadCase c = GetParam();
    QVector<VCard> cards;
    ASSERT_TRUE(readVCards(c.bytes, cards, nullptr));
    ASSERT_FALSE(cards.isEmpty());
    const VCardProperty p = property(cards.last(), c.property);
    EXPECT_EQ(p.components, c.components);
    // An empty type string means the case checks no TYPE.
    if (*c.type) {
        EXPECT_TRUE(p.hasType(QLatin1String(c.type)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, VCardReader,
    ::testing::Values(
        ReadCase{"folded_lf_only",
                 "BEGIN:VCARD\nVERSION:3.0\nFN:Long\n  name\nEND:VCARD\n",
                 "FN",
                 {QStringLiteral("Long name")},
                 ""},
        ReadCase{"v21_quoted_printable_latin1",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M="
                 "FCller;J=\r\n=FCrgen\r\nEND:VCARD\r\n",
                 "N",
                 {QStringLiteral("Müller"), QStringLiteral("Jürgen")},
                 ""},
        ReadCase{"v21_bare_types",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nTEL;WORK;VOICE:123\r\nEND:VCARD",
                 "TEL",
                 {QStringLiteral("123")},
                 "WORK"},
        ReadCase{"grouped_quoted_parameter",
                 "BEGIN:VCARD\r\nVERSION:4.0\r\nitem1.EMAIL;TYPE=\"work,pref\":a@b.c\r\nEND:VCARD",
                 "EMAIL",
                 {QStringLiteral("a@b.c")},
                 "pref"},
        ReadCase{"windows_1252_without_charset",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Caf\xe9\r\nEND:VCARD\r\n",
                 "FN",
                 {QStringLiteral("Café")},
                 ""},
        ReadCase{"v21_only_semicolons_are_escaped",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nORG:A\\;B;C:\\temp\\new\\, x\r\nEND:VCARD\r\n",
                 "ORG",
                 {QStringLiteral("A;B"), QStringLiteral("C:\\temp\\new\\, x")},
                 ""},
        ReadCase{"agent_card_inside_a_21_card_is_not_a_contact",
                 "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Boss;Bea\r\nAGENT:\r\nBEGIN:VCARD\r\n"
                 "N:Helper;Hal\r\nEND:VCARD\r\nTEL;CELL:555\r\nEND:VCARD\r\n",
                 "N",
                 {QStringLiteral("Boss"), QStringLiteral("Bea")},
                 ""},
        ReadCase{"second_of_two_cards",
                 "BEGIN:VCARD\r\nFN:One\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Two\r\nEND:VCARD\r\n",
                 "FN",
                 {QStringLiteral("Two")},
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Input with no BEGIN:VCARD, and input whose only card never reaches END:VCARD, both make
// readVCards return false. The first also fills the error text.
TEST(VCardReader, SaysWhenThereIsNoCard) {
    QVector<VCard> cards;
    QString error;
    EXPECT_FALSE(readVCards("FN:loose line\r\n", cards, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(readVCards("BEGIN:VCARD\r\nFN:never ends\r\n", cards, &error));
}

TEST(VCardReader, ListsTheCardsItLeftOutAndTheLinesItCouldNotRead) {
    const QByteArray bytes = "BEGIN:VCARD\r\nFN:Cut\r\n"
                             "BEGIN:VCARD\r\nFN:Whole\r\nno colon here\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nFN:Never ends\r\n";
    QVector<VCard> cards;
    QVector<VCardFault> faults;
    ASSERT_TRUE(readVCards(bytes, cards, nullptr, &faults));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].text(QStringLiteral("FN")), QStringLiteral("Whole"));
    EXPECT_EQ(cards[0].line, 3);
    EXPECT_EQ(cards[0].unreadLines, QStringList{QStringLiteral("no colon here")});
    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults[0].line, 1);
    EXPECT_TRUE(faults[0].reason.contains(QLatin1String("BEGIN:VCARD")));
    EXPECT_EQ(faults[1].line, 7);
    EXPECT_TRUE(faults[1].reason.contains(QLatin1String("ends")));
}

// A 4.0 card keeps its VERSION line and escapes NOTE the same way 3.0 does. A verbatim property is
// written without escaping commas or semicolons, yet its CR and LF are still dropped, which joins
// "c" and "d".
TEST(VCardWriter, Version4AndVerbatimValues) {
    VCard card;
    card.version = QStringLiteral("4.0");
    card.add(QStringLiteral("NOTE"), {QStringLiteral("a, b; c")});
    VCardProperty url;
    url.name = QStringLiteral("URL");
    url.components = {QStringLiteral("https://example.org/a,b;c\r\nd")};
    url.verbatim = true;
    card.properties << url;
    const QByteArray bytes = writeVCard(card);
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    EXPECT_TRUE(bytes.contains("NOTE:a\\, b\\; c\r\n"));
    EXPECT_TRUE(bytes.contains("URL:https://example.org/a,b;cd\r\n")) << bytes.constData();
}

// The smallest PNG: its signature and an IHDR chunk are enough to be known as a picture.
const QByteArray kPng = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEEl"
                                               "EQVR4nGM4IScHRAwQCgAfJgQRoo8irwAAAABJRU5ErkJggg==");

// A single picture case. line is spliced between BEGIN and END, ok is the expected return of
// readVCardPicture, and uri is compared for every case that reads.
struct PictureCase {
    const char* name;
    QByteArray line;
    bool ok;
    bool isInline;
    const char* uri;
};

class VCardPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(VCardPictures, ReadsEveryFormOfAPicture) {
    const PictureCase c = GetParam();
    QVector<VCard> cards;
    // Each case line carries its own VERSION, since the picture forms differ from version to
    // version.
    ASSERT_TRUE(readVCards("BEGIN:VCARD\r\n" + c.line + "\r\nEND:VCARD\r\n", cards, nullptr));
    ASSERT_NE(cards[0].find(QStringLiteral("PHOTO")), nullptr);
    VCardPicture picture;
    QString error;
    EXPECT_EQ(readVCardPicture(*cards[0].find(QStringLiteral("PHOTO")), picture, &error), c.ok)
        << error.toStdString();
    // A failing read must also explain itself through the error text.
    if (!c.ok) {
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    // The v30 case declares TYPE=JPEG yet still expects "image/png". The MIME type of an inline
    // picture therefore follows its decoded bytes, not the TYPE parameter.
    EXPECT_EQ(picture.isInline(), c.isInline);
    if (c.isInline) {
        EXPECT_EQ(picture.bytes, kPng);
        EXPECT_EQ(picture.mimeType, QStringLiteral("image/png"));
    }
    // Inline pictures expect an empty uri, and linked ones expect no inline bytes.
    EXPECT_EQ(picture.uri, QLatin1String(c.uri));
}

// v21_base64_folded: the base64 is split over two continuation lines, so the space left after each
// fold must be skipped when decoding. v30_encoding_b: a lowercase "b" is accepted as base64.
// v40_data_uri: the picture is held in a data: URI. v30_uri and v21_url: 3.0 and 2.1 name a link
// with VALUE=uri and VALUE=URL. broken_base64 and a data: URI without ";base64" must both fail.
INSTANTIATE_TEST_SUITE_P(
    Forms, VCardPictures,
    ::testing::Values(
        PictureCase{"v21_base64_folded",
                    "VERSION:2.1\r\nPHOTO;ENCODING=BASE64;TYPE=PNG:\r\n  " +
                        kPng.toBase64().left(40) + "\r\n  " + kPng.toBase64().mid(40) + "\r\n",
                    true, true, ""},
        PictureCase{"v30_encoding_b",
                    "VERSION:3.0\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + kPng.toBase64(), true, true, ""},
        PictureCase{"v40_data_uri", "VERSION:4.0\r\nPHOTO:data:image/png;base64," + kPng.toBase64(),
                    true, true, ""},
        PictureCase{"v30_uri", "VERSION:3.0\r\nPHOTO;VALUE=uri:file:///tmp/face.jpg", true, false,
                    "file:///tmp/face.jpg"},
        PictureCase{"v21_url", "VERSION:2.1\r\nPHOTO;VALUE=URL:http://example.org/a.gif", true,
                    false, "http://example.org/a.gif"},
        PictureCase{"broken_base64", "VERSION:3.0\r\nPHOTO;ENCODING=b:@@@not base64@@@", false,
                    false, ""},
        PictureCase{"data_uri_without_base64", "VERSION:4.0\r\nPHOTO:data:image/png,abc", false,
                    false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// vCardPhoto builds the PHOTO property in the form suited to the card's version. Each form must
// survive writing and reading back with the exact same bytes.
TEST(VCardPictures, WritesAPhotoBothWays) {
    for (const char* version : {"3.0", "4.0"}) {
        VCard card;
        card.version = QLatin1String(version);
        card.properties << vCardPhoto(kPng, card.version);
        QVector<VCard> read;
        ASSERT_TRUE(readVCards(writeVCard(card), read, nullptr));
        VCardPicture picture;
        ASSERT_TRUE(readVCardPicture(*read[0].find(QStringLiteral("PHOTO")), picture, nullptr));
        EXPECT_EQ(picture.bytes, kPng) << version;
    }
}

} // namespace
