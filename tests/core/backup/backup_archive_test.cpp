/*
 * Exercises createBackup, verifyBackup and restoreBackup on a tar.zst archive made from the
 * fixture's data folder plus a small SQLite database. Each test gets its own temporary directory,
 * with the data folder, the archive and any restore target side by side in it. The cases check a
 * byte-for-byte round trip, that an archive stored inside the folder is skipped, that a non-empty
 * target is refused, and that links are listed instead of followed. They also check that damaged
 * or hand-written archives with unsafe names or a mismatched manifest are refused with nothing
 * written, and that the manifest's JSON round-trips.
 */
#include "backup/backup_reader.h"
#include "backup_fixture.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

using namespace norvane::backup;
using namespace backup_fixture;

namespace {

class BackupArchive : public testing::Test {
protected:
    void SetUp() override {
        makeDataFolder(data());
        // The fixture writes six files, and this database makes the seven that the backup is
        // expected to list.
        makeDatabase(data() + "/Calendar.sqlite");
    }
    QString data() const { return m_dir.path() + "/data-folder"; }
    QString archive() const { return m_dir.path() + "/backup.tar.zst"; }
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    static void makeDatabase(const QString& path) {
        {
            // A named connection keeps clear of the default one, and the inner braces end db and
            // query before removeDatabase, since Qt wants no handle still in use when a connection
            // is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(
                query.exec("CREATE TABLE Calendar (IMAGE INTEGER PRIMARY KEY, NOTES TEXT)"));
            ASSERT_TRUE(query.exec("INSERT INTO Calendar (NOTES) VALUES ('dentist')"));
        }
        QSqlDatabase::removeDatabase("fixture");
    }

    QTemporaryDir m_dir;
};

// If the file cannot be opened, this returns an empty array.
QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST_F(BackupArchive, RestoresEveryFileByteForByte) {
    const BackupResult made = createBackup(data(), archive());
    ASSERT_TRUE(made.ok) << made.message.toStdString();
    EXPECT_EQ(made.files.size(), 7);

    const CheckResult checked = verifyBackup(archive());
    ASSERT_TRUE(checked.ok) << checked.message.toStdString();
    // The check reads the manifest back and must list the same entries the backup wrote.
    EXPECT_EQ(checked.files, made.files);

    const CheckResult restored = restoreBackup(archive(), path("restored"));
    ASSERT_TRUE(restored.ok) << restored.message.toStdString();
    // The comparison maps relative path to bytes, so it also covers the non-ASCII file name, the
    // empty file and the file holding all 256 byte values.
    EXPECT_EQ(readFolder(path("restored")), readFolder(data()));
    // The mask 0x0077 holds Qt's read, write and execute bits for group and others, so the
    // restored folder must keep all six of them off.
    EXPECT_EQ(QFileInfo(path("restored")).permissions() & 0x0077, 0)
        << "group and others locked out";
}

TEST_F(BackupArchive, AnArchiveInsideTheFolderIsNotBackedUpIntoItself) {
    const QString inside = data() + "/Backups/backup.tar.zst";
    QDir().mkpath(data() + "/Backups");
    // The first run creates the archive inside the folder, so on the second run it already sits
    // among the files being read.
    ASSERT_TRUE(createBackup(data(), inside).ok);
    const BackupResult again = createBackup(data(), inside);
    ASSERT_TRUE(again.ok);
    for (const ManifestEntry& file : again.files)
        EXPECT_NE(file.path, "Backups/backup.tar.zst");
}

TEST_F(BackupArchive, RestoreRefusesAFolderThatHoldsFilesAndLeavesItAlone) {
    ASSERT_TRUE(createBackup(data(), archive()).ok);
    writeFile(path("busy/keep.txt"), "mine");
    // The folder holds keep.txt, so the restore must fail and leave that file as the only one
    // there.
    const CheckResult restored = restoreBackup(archive(), path("busy"));
    EXPECT_FALSE(restored.ok);
    EXPECT_TRUE(restored.message.contains("not empty"));
    EXPECT_EQ(readFolder(path("busy")).keys(), QStringList{"keep.txt"});
}

TEST_F(BackupArchive, LinksAreListedNotFollowed) {
    // The link points outside the folder; the backup still succeeds and only names it, by its
    // relative path, in leftOut.
    QFile::link("/etc/hostname", data() + "/outside");
    const BackupResult made = createBackup(data(), archive());
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(made.leftOut, QStringList{"outside"});
}

// A damaged archive is refused by both the check and the restore, which then writes nothing.
struct Damage {
    const char* name;
    std::function<void(QByteArray&)> apply;
    const char* named; // the file the message names
};

class DamagedBackup : public BackupArchive, public testing::WithParamInterface<Damage> {};

// Every damage case runs against a fresh, healthy backup that is then changed on disk.
TEST_P(DamagedBackup, IsRefusedWithTheFileNamed) {
    ASSERT_TRUE(createBackup(data(), archive()).ok);
    QByteArray bytes = readAll(archive());
    GetParam().apply(bytes);
    writeFile(archive(), bytes);

    const CheckResult checked = verifyBackup(archive());
    EXPECT_FALSE(checked.ok);
    EXPECT_TRUE(checked.message.contains(GetParam().named)) << checked.message.toStdString();
    EXPECT_FALSE(restoreBackup(archive(), path("restored")).ok);
    // A failed restore must leave neither the target nor any hidden .norvane-restore-* folder
    // beside it.
    EXPECT_FALSE(QFileInfo::exists(path("restored")));
    EXPECT_TRUE(
        QDir(m_dir.path()).entryList({".norvane-restore-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The random picture does not compress, so its bytes fill the middle of the archive.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedBackup,
    testing::Values(
        Damage{"FlippedByte", [](QByteArray& b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 0x20); },
               "Album/photo.jpg"},
        Damage{"TruncatedEnd", [](QByteArray& b) { b.chop(b.size() / 3); }, "Album/photo.jpg"},
        Damage{"LastBytesCut", [](QByteArray& b) { b.chop(40); }, "damaged"},
        Damage{"NotAnArchive", [](QByteArray& b) { b = "plain text, not a backup"; },
               "backup.tar.zst"}),
    [](const auto& info) { return std::string(info.param.name); });

// Archives written by hand: members that would land outside the folder are refused before
// anything is written, whatever the manifest says.
struct Member {
    // The full path inside the archive, with the data/ prefix that real backups use.
    QByteArray name;
    QByteArray bytes;
};

class HandWritten : public BackupArchive {
protected:
    // Writes a zstd-compressed restricted-pax archive over archive(), with each member a regular
    // file of mode 0600, so a test can lay out names and a manifest that createBackup would never
    // produce.
    void writeArchive(const QVector<Member>& members) {
        struct archive* out = archive_write_new();
        archive_write_add_filter_zstd(out);
        archive_write_set_format_pax_restricted(out);
        ASSERT_EQ(archive_write_open_filename(out, archive().toUtf8().constData()), ARCHIVE_OK);
        for (const Member& member : members) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, member.name.constData());
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0600);
            // A tar header records the size, so it has to be set before the header is written and
            // must match the bytes that follow.
            archive_entry_set_size(entry, member.bytes.size());
            archive_write_header(out, entry);
            archive_write_data(out, member.bytes.constData(), member.bytes.size());
            archive_entry_free(entry);
        }
        archive_write_close(out);
        archive_write_free(out);
    }
};

class ForeignArchive : public HandWritten, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignArchive, UnsafeMembersAreRefused) {
    const QByteArray name = GetParam();
    const QByteArray hash = QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex();
    // The manifest drops the first five characters of the name, so a name such as data/../evil is
    // listed as ../evil, with size 1 and the hex SHA-256 of "x". Size and hash match, so only the
    // path is at fault.
    const QByteArray manifest = R"({"format":"norvane-organizer-backup","version":1,"files":[)"
                                R"({"path":")" +
                                name.mid(5) + R"(","size":1,"sha256":")" + hash + R"("}]})";
    writeArchive({{name, "x"}, {ManifestName, manifest}});
    EXPECT_FALSE(verifyBackup(archive()).ok);
    // Restoring into restored/inner means data/../evil would land at restored/evil and
    // data/../../evil at evil in the test directory, and those are the two places checked below.
    EXPECT_FALSE(restoreBackup(archive(), path("restored/inner")).ok);
    EXPECT_FALSE(QFileInfo::exists(path("restored/evil")));
    EXPECT_FALSE(QFileInfo::exists(path("evil")));
}

// Names that climb out through .., lie outside data/, or hold an empty or a dot segment.
INSTANTIATE_TEST_SUITE_P(Paths, ForeignArchive,
                         testing::Values("data/../evil", "data/../../evil", "other/file",
                                         "data//evil", "data/./evil"));

// A manifest and the files must agree both ways.
class HandWrittenManifest : public HandWritten {};

// Each writeArchive call replaces the previous archive: first a listed file is missing, then a
// file is not listed, and last the manifest itself is absent. Each message must name what is
// wrong.
TEST_F(HandWrittenManifest, ListedFileMissingOrUnlistedFileIsRefusedByName) {
    // Entries here hold the raw digest bytes, and manifestToJson turns them into the text form.
    const QVector<ManifestEntry> listed{
        {"Contacts/Contacts.dat", 1, QCryptographicHash::hash("x", QCryptographicHash::Sha256)},
        {"Gone/lost.dat", 1, QCryptographicHash::hash("x", QCryptographicHash::Sha256)}};
    writeArchive({{"data/Contacts/Contacts.dat", "x"}, {ManifestName, manifestToJson(listed)}});
    EXPECT_TRUE(verifyBackup(archive()).message.contains("Gone/lost.dat"));

    writeArchive({{"data/Contacts/Contacts.dat", "x"},
                  {"data/Extra.dat", "y"},
                  {ManifestName, manifestToJson(listed.mid(0, 1))}});
    EXPECT_TRUE(verifyBackup(archive()).message.contains("Extra.dat"));

    writeArchive({{"data/Contacts/Contacts.dat", "x"}});
    EXPECT_TRUE(verifyBackup(archive()).message.contains(ManifestName));
}

TEST(BackupManifestText, RefusesWhatItDidNotWrite) {
    EXPECT_FALSE(manifestFromJson("{}").has_value());
    EXPECT_FALSE(manifestFromJson("not json").has_value());
    // Format, version and every field are present, yet the entry is refused; its sha256 has two
    // hex digits, far shorter than a SHA-256 digest.
    EXPECT_FALSE(
        manifestFromJson(
            R"({"format":"norvane-organizer-backup","version":1,"files":[{"path":"a","size":1,"sha256":"00"}]})")
            .has_value());
    const QVector<ManifestEntry> entries{
        {"a/b.dat", 3, QCryptographicHash::hash("abc", QCryptographicHash::Sha256)}};
    // What manifestToJson writes must parse back to equal entries.
    EXPECT_EQ(manifestFromJson(manifestToJson(entries)), entries);
}
