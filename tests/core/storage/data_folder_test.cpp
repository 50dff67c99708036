/*
 * Tests DataFolder, which maps catalogue names written with backslashes onto paths under a root,
 * and fills that root from a folder of starting content. prepare copies the starting files that
 * are missing, reports them relative to the root, leaves files already present alone and copies no
 * .keep file. restoreStartingFile copies one named file back. makeStartingContent builds a small
 * starting tree inside the test's scratch folder.
 */
#include "storage/data_folder.h"
#include "storage_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

using namespace norvane::storage;

namespace {

// Two real files, one of them two folders down, and an empty .keep in photo that must not be
// copied. Returns the starting root.
QString makeStartingContent(const ScratchFolder& dir) {
    QDir().mkpath(dir.path("start/photo/photo1"));
    dir.write("start/Quick.csv", "Quick Notes\r\n");
    dir.write("start/photo/photo1/Movie.dat", "2,2\r\n");
    dir.write("start/photo/.keep", "");
    return dir.path("start");
}

} // namespace

TEST(DataFolder, PathTurnsCatalogueNamesIntoRealPaths) {
    // A trailing slash on the root is dropped, and backslashes in names become slashes.
    const DataFolder folder("/tmp/data/");
    EXPECT_EQ(folder.path(u"photo\\photo1\\Movie.dat"), "/tmp/data/photo/photo1/Movie.dat");
    EXPECT_EQ(folder.path(u"Quick.csv"), "/tmp/data/Quick.csv");
    EXPECT_EQ(folder.root(), "/tmp/data");
}

// The root is made with owner-only read, write and execute, and a copied file gets owner read and
// write. Each name in subFolders must exist as a folder afterwards.
TEST(DataFolder, PrepareMakesAPrivateFolderWithStartingContent) {
    ScratchFolder dir;
    const QString start = makeStartingContent(dir);
    const DataFolder folder(dir.path("user/data"));
    QStringList created;
    ASSERT_TRUE(folder.prepare(start, &created));
    created.sort();
    EXPECT_EQ(created, QStringList({"Quick.csv", "photo/photo1/Movie.dat"}));
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(folder.root().toStdString()).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(folder.exists(u".keep"));
    EXPECT_FALSE(folder.exists(u"photo\\.keep"));
    for (const QString& sub : DataFolder::subFolders())
        EXPECT_TRUE(QFileInfo(folder.path(sub)).isDir()) << sub.toStdString();
    EXPECT_EQ(fs::status(folder.path(u"Quick.csv").toStdString()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// Once the user has changed Quick.csv and deleted Movie.dat, a second prepare copies and reports
// only Movie.dat and leaves the user's text as it was.
TEST(DataFolder, PrepareNeverTouchesTheUsersFiles) {
    ScratchFolder dir;
    const QString start = makeStartingContent(dir);
    const DataFolder folder(dir.path("data"));
    ASSERT_TRUE(folder.prepare(start));
    dir.write("data/Quick.csv", "mine\r\n");
    QFile::remove(folder.path(u"photo\\photo1\\Movie.dat"));
    QStringList created;
    ASSERT_TRUE(folder.prepare(start, &created));
    EXPECT_EQ(created, QStringList({"photo/photo1/Movie.dat"}));
    EXPECT_EQ(dir.read("data/Quick.csv"), QByteArray("mine\r\n"));
}

TEST(DataFolder, RestoreStartingFile) {
    ScratchFolder dir;
    const QString start = makeStartingContent(dir);
    const DataFolder folder(dir.path("data"));
    ASSERT_TRUE(folder.restoreStartingFile(u"photo\\photo1\\Movie.dat", start));
    EXPECT_EQ(dir.read("data/photo/photo1/Movie.dat"), QByteArray("2,2\r\n"));
    // A name with no starting file fails, and the message gives the name with forward slashes.
    const IoResult none = folder.restoreStartingFile(u"Games\\Game.dat", start);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.message.contains("Games/Game.dat"));
}

// A regular file sits where a parent folder must go, so the data folder cannot be made. The
// message names the folder path.
TEST(DataFolder, PrepareFailsWhereNoFolderCanBe) {
    ScratchFolder dir;
    dir.write("file", "x");
    const IoResult failed = DataFolder(dir.path("file/data")).prepare(makeStartingContent(dir));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(dir.path("file/data")));
}

// The environment variable replaces the place where starting content is looked for, and without it
// the shipped folder must exist. The variable is unset at the end so that later tests see the
// default.
TEST(DataFolder, ShippedStartingContentIsFound) {
    qunsetenv("NORVANE_STARTING_CONTENT");
    EXPECT_TRUE(QFileInfo(DataFolder::startingContentDir()).isDir());
    qputenv("NORVANE_STARTING_CONTENT", "/elsewhere");
    EXPECT_EQ(DataFolder::startingContentDir(), "/elsewhere");
    qunsetenv("NORVANE_STARTING_CONTENT");
}
