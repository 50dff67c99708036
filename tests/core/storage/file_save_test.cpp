/*
 * Tests saveFileAtomically, which writes a file so that it appears whole, sets an asked-for mode
 * before the file is in place, and skips the write when the bytes are unchanged. saveCounts
 * tallies saves that were written and saves that were unchanged. The Backups fixture installs a
 * FileBackups for a data folder as one run of the program, so saves under that folder keep earlier
 * versions in data/Backups. startRun begins a new run, and TearDown uninstalls it.
 */
#include "storage/file_backups.h"
#include "storage/file_text.h"
#include "storage_test_util.h"
#include "support/folder_events.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace norvane::storage;
using norvane::test::FolderEvents;

namespace {

constexpr auto kPrivate = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto kShared = kPrivate | QFile::ReadGroup | QFile::ReadOther;

// The owner, group and other bits (Qt adds "user" bits that repeat the owner's).
QFile::Permissions modeOf(const QString& path) {
    // 0x7077 keeps the owner bits (0x7000), group bits (0x0070) and other bits (0x0007) and drops
    // Qt's user bits (0x0700).
    return QFile::permissions(path) & QFile::Permissions(0x7077);
}

struct ModeCase {
    const char* name;
    bool existing;
    QFile::Permissions before;
    // The mode passed to the save as an int. 0 asks for none, and an existing file then keeps its
    // own mode.
    int asked;
    QFile::Permissions after;
};

class SaveMode : public testing::TestWithParam<ModeCase> {};

} // namespace

// The watcher must see f.dat appear whole, and no temporary file may be left beside it.
TEST_P(SaveMode, FinalModeBeforeTheFileIsInPlace) {
    const ModeCase& c = GetParam();
    ScratchFolder dir;
    if (c.existing) {
        dir.write("f.dat", "old");
        ASSERT_TRUE(QFile::setPermissions(dir.path("f.dat"), c.before));
    }
    FolderEvents events(dir.path(""));
    ASSERT_TRUE(events.isValid());
    ASSERT_TRUE(saveFileAtomically(dir.path("f.dat"), "new bytes", c.asked));
    EXPECT_EQ(dir.read("f.dat"), "new bytes");
    EXPECT_EQ(modeOf(dir.path("f.dat")), c.after);
    const QStringList seen = events.take();
    EXPECT_TRUE(FolderEvents::appearedWhole(seen, "f.dat")) << seen.join(", ").toStdString();
    EXPECT_EQ(QDir(dir.path("")).entryList(QDir::Files), QStringList{"f.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Storage, SaveMode,
    testing::Values(ModeCase{"new_private", false, {}, int(kPrivate), kPrivate},
                    ModeCase{"shared_made_private", true, kShared, int(kPrivate), kPrivate},
                    ModeCase{"mode_kept_when_not_asked", true, kShared, 0, kShared},
                    ModeCase{"private_kept_when_not_asked", true, kPrivate, 0, kPrivate}),
    [](const auto& info) { return std::string(info.param.name); });

// The file's time is set three days back. An identical save must leave the time alone and count as
// unchanged, not as written.
TEST(SaveFile, UnchangedBytesAreNotWrittenAgain) {
    ScratchFolder dir;
    const QString path = dir.write("f.dat", "same");
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const SaveCounts before = saveCounts();
    ASSERT_TRUE(saveFileAtomically(path, "same"));
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(saveCounts().unchanged, before.unchanged + 1);
    EXPECT_EQ(saveCounts().written, before.written);

    // A mode asked for is still put right without a write.
    ASSERT_TRUE(QFile::setPermissions(path, kShared));
    ASSERT_TRUE(saveFileAtomically(path, "same", int(kPrivate)));
    EXPECT_EQ(modeOf(path), kPrivate);
    EXPECT_EQ(saveCounts().written, before.written);

    // Same size, other bytes: written.
    ASSERT_TRUE(saveFileAtomically(path, "sane"));
    EXPECT_EQ(dir.read("f.dat"), "sane");
    EXPECT_EQ(saveCounts().written, before.written + 1);
}

namespace {

// A data folder with backups installed as the program does it; each instance is one run.
class Backups : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(m_dir.path("data"));
        startRun();
    }
    // Uninstalls before m_run is destroyed with the fixture, so the installed pointer never
    // outlives its object.
    void TearDown() override { FileBackups::install(nullptr); }
    void startRun() {
        // The old run is uninstalled before its object is replaced. Backups go to data/Backups,
        // inside the data folder.
        FileBackups::install(nullptr);
        m_run = std::make_unique<FileBackups>(m_dir.path("data"), m_dir.path("data/Backups"));
        FileBackups::install(m_run.get());
    }
    // Texts come in the order of versionsOf, which the tests expect to be oldest first.
    QStringList versions(const QString& rel) const {
        QStringList out;
        for (const QString& v : m_run->versionsOf(m_dir.path("data/" + rel))) {
            QFile f(v);
            f.open(QIODevice::ReadOnly);
            out << QString::fromUtf8(f.readAll());
        }
        return out;
    }

    ScratchFolder m_dir;
    std::unique_ptr<FileBackups> m_run;
};

} // namespace

// Within one run only the content before the first save is kept. The second save adds no version,
// so the full file that was read short can still be restored. The copy lies in the matching
// subfolder of Backups, is named after the file with a suffix, and keeps the file's private mode.
TEST_F(Backups, AWrongReadFollowedByASaveCanBeUndone) {
    QDir().mkpath(m_dir.path("data/Contacts"));
    const QString path = m_dir.write("data/Contacts/Contacts.dat", "2,3\r\nall the contacts\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, kPrivate));
    // The table was read short; the save writes what was read.
    ASSERT_TRUE(saveFileAtomically(path, "2,1\r\n"));
    ASSERT_TRUE(saveFileAtomically(path, "2,1\r\nlater change\r\n"));
    EXPECT_EQ(versions("Contacts/Contacts.dat"), QStringList{"2,3\r\nall the contacts\r\n"});
    const QString kept = m_run->versionsOf(path).value(0);
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("Contacts.dat."));
    EXPECT_EQ(QFileInfo(kept).absolutePath(), m_dir.path("data/Backups/Contacts"));
    EXPECT_EQ(modeOf(kept), kPrivate);
}

// Each of the four runs saves once, keeping what it replaces: v0, v1, v2, v3. Only the last three
// stay, and each keeps the file's shared mode.
TEST_F(Backups, TheLastThreeVersionsAreKept) {
    const QString path = m_dir.write("data/Mail.dat", "v0");
    ASSERT_TRUE(QFile::setPermissions(path, kShared));
    for (int run = 1; run <= 4; ++run) {
        startRun();
        ASSERT_TRUE(saveFileAtomically(path, QByteArray("v") + QByteArray::number(run)));
    }
    EXPECT_EQ(versions("Mail.dat"), QStringList({"v1", "v2", "v3"}));
    for (const QString& v : m_run->versionsOf(path))
        EXPECT_EQ(modeOf(v), kShared);
}

// A file outside the data folder, a save of unchanged bytes and a new file all make no backup, so
// data/Backups is never created. A path inside Backups is not covered either.
TEST_F(Backups, OnlyFilesOfTheDataFolderThatReallyChange) {
    const QString outside = m_dir.write("export.html", "old page");
    ASSERT_TRUE(saveFileAtomically(outside, "new page"));
    const QString same = m_dir.write("data/Quick.csv", "notes");
    ASSERT_TRUE(saveFileAtomically(same, "notes"));
    ASSERT_TRUE(saveFileAtomically(m_dir.path("data/New.dat"), "first version"));
    EXPECT_FALSE(QFileInfo::exists(m_dir.path("data/Backups")));
    EXPECT_FALSE(m_run->covers(m_dir.path("data/Backups/Quick.csv.20260101-000000")));
}
