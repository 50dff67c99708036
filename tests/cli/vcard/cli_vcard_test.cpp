/*
 * Checks organizer-cli's vcard write and read commands: write turns a JSON card into vCard text at
 * the path given, and read prints a card file back as JSON with a fixed set of keys. The round
 * trip shows how filled slots move to the first free ones, how flags are upper-cased, and how a
 * multi-line note is folded and read back. The local fileBytes and writeFile helpers work on
 * absolute paths inside a QTemporaryDir.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status;
    QByteArray out, err;
};

CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ORGANIZER_CLI), args);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so the byte comparison that follows fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE in a void helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(CliVCard, WritesFromJsonAndReadsBackTheSameShape) {
    QTemporaryDir dir;
    // Only the second address and e-mail slots and URL2 are filled, and the address flags mix
    // case, to show how write and read rearrange them.
    const QJsonObject card{
        {"FormattedName", "Ann Lee"},
        {"GivenName", "Ann"},
        {"FamilyName", "Lee"},
        {"Address2", QJsonObject{{"Street", "2 Side Rd"}, {"Flags", QJsonArray{"WORK", "dom"}}}},
        {"Phone1", QJsonObject{{"Number", "555"}, {"Flags", QJsonArray{"CELL", "PREF"}}}},
        {"Email2", QJsonObject{{"Address", "ann@example.org"}, {"Type", 11}}},
        {"Company", QJsonObject{{"Name", "Lee Ltd"}}},
        {"Comment", QJsonArray{"one", "two"}},
        {"URL2", "https://lee.example"}};
    writeFile(dir.filePath("card.json"), QJsonDocument(card).toJson());

    const QString out = dir.filePath("ann"); // written as given, no extension added
    const CliRun write = cli({"vcard", "write", dir.filePath("card.json"), out});
    ASSERT_EQ(write.status, 0) << write.err.toStdString();
    // Flags are upper-cased and written in the writer's own order, the second comment line becomes
    // an indented continuation line, and empty name and address parts still keep their separators.
    EXPECT_EQ(fileBytes(out), QByteArray("BEGIN:VCARD\r\nVERSION:1.2\r\nFN:Ann Lee\r\n"
                                         "N:Lee;Ann;;;\r\nADR;DOM;WORK:;;2 Side Rd;;;;\r\n"
                                         "TEL;PREF;CELL:555\r\nEMAIL;TLX:ann@example.org\r\n"
                                         "ORG:Lee Ltd;\r\nNOTE:one\r\n  two\r\n"
                                         "URL:https://lee.example\r\nEND:VCARD\r\n"));

    const CliRun read = cli({"vcard", "read", out});
    ASSERT_EQ(read.status, 0) << read.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(read.out).object();
    // Read returns all nineteen keys, filling the slots the file lacks with empty values.
    const QStringList keys = {"FormattedName", "FamilyName", "GivenName", "AdditionalNames",
                              "Prefix",        "Suffix",     "Address1",  "Address2",
                              "Phone1",        "Phone2",     "Phone3",    "Email1",
                              "Email2",        "Company",    "Title",     "Role",
                              "Comment",       "URL1",       "URL2"};
    // Equal counts plus every listed key present means the key set is exactly this list.
    EXPECT_EQ(QStringList(o.keys()).size(), keys.size());
    for (const QString& key : keys)
        EXPECT_TRUE(o.contains(key)) << key.toStdString();
    // What the file holds: the lone address and e-mail come back in the first slots, the
    // comment as one line, the only URL as URL1.
    const QJsonObject a1 = o.value("Address1").toObject();
    EXPECT_EQ(a1.value("Street").toString(), "2 Side Rd");
    EXPECT_EQ(a1.value("Flags").toArray(), (QJsonArray{"DOM", "WORK"}));
    EXPECT_EQ(o.value("Phone1").toObject().value("Flags").toArray(), (QJsonArray{"PREF", "CELL"}));
    EXPECT_EQ(o.value("Email1").toObject(),
              (QJsonObject{{"Address", "ann@example.org"}, {"Type", 11}}));
    // The empty second e-mail slot comes back with an empty address and type 0.
    EXPECT_EQ(o.value("Email2").toObject(), (QJsonObject{{"Address", ""}, {"Type", 0}}));
    EXPECT_EQ(o.value("Company").toObject(), (QJsonObject{{"Name", "Lee Ltd"}, {"Unit", ""}}));
    EXPECT_EQ(o.value("Comment").toArray(), QJsonArray{"one two"});
    EXPECT_EQ(o.value("URL1").toString(), "https://lee.example");
    EXPECT_EQ(o.value("URL2").toString(), "");
}

TEST(CliVCard, ReportsBadInputWithAStatus) {
    QTemporaryDir dir;
    writeFile(dir.filePath("bad.json"), "[1, 2");
    // Status 1 means a failure while running, with a message on standard error; 2 means a usage
    // error.
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{"vcard", "read", dir.filePath("missing.vcf")}, 1},
        {{"vcard", "write", dir.filePath("bad.json"), dir.filePath("x.vcf")}, 1},
        {{"vcard", "write", dir.filePath("missing.json"), dir.filePath("x.vcf")}, 1},
        {{"vcard", "read"}, 2},
        {{"vcard", "print", "a"}, 2},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        if (c.status == 1) {
            EXPECT_FALSE(r.err.isEmpty());
        }
    }
    // No failed write may leave an output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.vcf")));
}

} // namespace
