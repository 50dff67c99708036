// organizer-cli contacts: a vCard file into the data folder's contact book and out again.
#include "support/test_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace test = norvane::test;

struct CliRun {
    int status;
    QByteArray out, err;
};

// --data-dir always comes first, so every command in a test works on the same contact book.
CliRun cli(const QString& dataDir, const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ORGANIZER_CLI),
            QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(CliContacts, ImportsCountsAndExportsInBothVersions) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const CliRun in =
        cli(data, {QStringLiteral("contacts"), QStringLiteral("import"),
                   QStringLiteral(NORVANE_TEST_DATA "/contacts/vcard/some_cards_broken.vcf")});
    EXPECT_EQ(in.status, 0) << in.err.constData();
    // From the broken fixture, 2 cards are imported and 4 are left out. One reason, naming vCard
    // version 5.0, is printed on standard error.
    EXPECT_EQ(in.out, "imported 2 contacts (0 pictures), 4 cards left out\n");
    EXPECT_TRUE(in.err.contains("vCard version 5.0")) << in.err.constData();
    const CliRun photo =
        cli(data, {QStringLiteral("contacts"), QStringLiteral("import"),
                   QStringLiteral(NORVANE_TEST_DATA "/contacts/vcard/v21_quoted_printable.vcf")});
    // With a count of 1, the message uses the singular "contact" and "picture".
    EXPECT_EQ(photo.out, "imported 1 contact (1 picture), 0 cards left out\n");
    // The imported name is checked in the book file stored in the data folder.
    EXPECT_TRUE(test::fileBytes(data + QStringLiteral("/Contacts/Contacts.dat")).contains("Bob"));

    const QString out4 = dir.filePath(QStringLiteral("out4.vcf"));
    const CliRun v4 = cli(data, {QStringLiteral("contacts"), QStringLiteral("export"), out4,
                                 QStringLiteral("--version"), QStringLiteral("4.0")});
    EXPECT_EQ(v4.status, 0) << v4.err.constData();
    // The 3 exported contacts are the 2 plus 1 from both imports. The single picture is written
    // inline as a base64 PNG data URI in version 4.0.
    EXPECT_EQ(v4.out, "exported 3 contacts (1 picture) to " + out4.toUtf8() + "\n");
    EXPECT_EQ(test::fileBytes(out4).count("VERSION:4.0\r\n"), 3);
    EXPECT_TRUE(test::fileBytes(out4).contains("PHOTO:data:image/png;base64,"));
    const QString out3 = dir.filePath(QStringLiteral("out3.vcf"));
    // Without --version, the export writes version 3.0 cards.
    EXPECT_EQ(cli(data, {QStringLiteral("contacts"), QStringLiteral("export"), out3}).status, 0);
    EXPECT_EQ(test::fileBytes(out3).count("VERSION:3.0\r\n"), 3);
}

TEST(CliContacts, RefusesWhatItCannotDo) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    // A missing subcommand and the unsupported export version 2.1 are both argument errors with
    // status 2.
    EXPECT_EQ(cli(data, {QStringLiteral("contacts")}).status, 2);
    EXPECT_EQ(cli(data, {QStringLiteral("contacts"), QStringLiteral("export"),
                         dir.filePath("x.vcf"), QStringLiteral("--version"), QStringLiteral("2.1")})
                  .status,
              2);
    // An empty book has nothing to export, and a file without cards adds nothing.
    EXPECT_EQ(
        cli(data, {QStringLiteral("contacts"), QStringLiteral("export"), dir.filePath("x.vcf")})
            .status,
        1);
    // A file with no card in it fails with status 1 and names the reason on standard error.
    ASSERT_TRUE(test::writeFile(dir.filePath(QStringLiteral("plain.vcf")), "no card\r\n"));
    const CliRun none = cli(
        data, {QStringLiteral("contacts"), QStringLiteral("import"), dir.filePath("plain.vcf")});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains("holds no contact"));
}

} // namespace
