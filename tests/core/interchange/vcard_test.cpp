// vCard 3.0 writing and reading, and the older forms other programs still write.
#include "interchange/vcard/vcard.h"

#include <gtest/gtest.h>

using namespace norvane::interchange;

namespace {

VCardProperty property(const VCard& card, const char* name) {
    const VCardProperty* found = card.find(QLatin1String(name));
    return found ? *found : VCardProperty();
}

TEST(VCardWriter, EscapesFoldsAndReadsBackTheSameValues) {
    VCard card;
    const QString longNote = QStringLiteral("Ünïcödé ").repeated(20); // folds inside UTF-8
    card.add(QStringLiteral("FN"), {QStringLiteral("Anne, \"the\" Boss; Jr.\\")});
    card.add(QStringLiteral("N"), {QStringLiteral("Boss;Smith"), QStringLiteral("Anne"), QString(),
                                   QString(), QString()});
    card.add(QStringLiteral("NOTE"),
             {QStringLiteral("line one\nline two\r\nline three") + longNote});
    card.add(QStringLiteral("TEL"), {QStringLiteral("+1 555")},
             {{QStringLiteral("TYPE"), {QStringLiteral("WORK"), QStringLiteral("FAX")}}});
    const QByteArray bytes = writeVCard(card);

    EXPECT_TRUE(bytes.startsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
    EXPECT_TRUE(bytes.endsWith("END:VCARD\r\n"));
    EXPECT_TRUE(bytes.contains("FN:Anne\\, \"the\" Boss\\; Jr.\\\\\r\n"));
    EXPECT_TRUE(bytes.contains("N:Boss\\;Smith;Anne;;;\r\n"));
    EXPECT_TRUE(bytes.contains("TEL;TYPE=WORK,FAX:+1 555\r\n"));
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
    EXPECT_TRUE(property(read[0], "TEL").hasType(QStringLiteral("fax")));
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    const char* property;
    QStringList components;
    const char* type; // a TYPE the property must have, or ""
};

class VCardReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(VCardReader, ReadsTheFormsFoundInTheWild) {
    const ReadCase c = GetParam();
    QVector<VCard> cards;
    ASSERT_TRUE(readVCards(c.bytes, cards, nullptr));
    ASSERT_FALSE(cards.isEmpty());
    const VCardProperty p = property(cards.last(), c.property);
    EXPECT_EQ(p.components, c.components);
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
        ReadCase{"second_of_two_cards",
                 "BEGIN:VCARD\r\nFN:One\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Two\r\nEND:VCARD\r\n",
                 "FN",
                 {QStringLiteral("Two")},
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VCardReader, SaysWhenThereIsNoCard) {
    QVector<VCard> cards;
    QString error;
    EXPECT_FALSE(readVCards("FN:loose line\r\n", cards, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(readVCards("BEGIN:VCARD\r\nFN:never ends\r\n", cards, &error));
}

} // namespace
