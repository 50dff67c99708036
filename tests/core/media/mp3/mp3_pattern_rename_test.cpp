/*
 * Checks pattern renaming of MP3 files. newFileName puts the name without its last extension at
 * each star and appends the extension again. apply renames each path with that rule and reports a
 * message plus renamed and failed counts. The file tests start from a.mp3, b.mp3 and c.mp3 in a
 * fresh temporary folder, and compare both the message and the folder listing so that no lost or
 * overwritten file goes unnoticed.
 */
#include "media/mp3/mp3_pattern_rename.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::media::Mp3PatternRename;
using norvane::test::fileBytes;

namespace {

// Only the last extension is dropped, so "a.b.mp3" gives "a.b" at each star. A name with no
// extension gets none added.
TEST(Mp3PatternName, StarStandsForTheNameWithoutExtension) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"* (live)", "Song.mp3", "Song (live).mp3"},
        {"01 - *", "Song.mp3", "01 - Song.mp3"},
        {"*-*", "a.b.mp3", "a.b-a.b.mp3"},
        {"Same", "Song.mp3", "Same.mp3"},
        {"* x", "NoExtension", "NoExtension x"}};
    for (const auto& [pattern, name, expected] : rows)
        EXPECT_EQ(Mp3PatternRename::newFileName(pattern, name), expected) << pattern;
}

class Mp3PatternRenameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
            const QString path = m_dir.filePath(name);
            ASSERT_TRUE(norvane::test::writeFile(path, QByteArray("audio of ") + name));
            m_paths.append(path);
        }
    }
    // Files only, sorted by name, which fixes the order of the expected lists.
    QStringList names() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
    QStringList m_paths;
};

TEST_F(Mp3PatternRenameFiles, EveryFileRenamed) {
    const auto result = Mp3PatternRename::apply(m_paths, "* (live)");
    EXPECT_EQ(result.message, "all files were renamed");
    EXPECT_EQ(names(), QStringList({"a (live).mp3", "b (live).mp3", "c (live).mp3"}));
    EXPECT_EQ(fileBytes(m_dir.filePath("b (live).mp3")), "audio of b.mp3");
}

// Every file maps to Same.mp3. The first file takes that name, and the other two fail rather than
// replace it.
TEST_F(Mp3PatternRenameFiles, PatternWithoutStarRenamesOnlyTheFirstAndLosesNothing) {
    const auto result = Mp3PatternRename::apply(m_paths, "Same");
    EXPECT_EQ(result.message, "some files count not be renamed");
    EXPECT_EQ(result.renamed, 1);
    EXPECT_EQ(result.failed, 2);
    EXPECT_EQ(names(), QStringList({"Same.mp3", "b.mp3", "c.mp3"}));
    EXPECT_EQ(fileBytes(m_dir.filePath("Same.mp3")), "audio of a.mp3");
    EXPECT_EQ(fileBytes(m_dir.filePath("c.mp3")), "audio of c.mp3");
}

TEST_F(Mp3PatternRenameFiles, TakenNameIsNeverReplaced) {
    ASSERT_TRUE(norvane::test::writeFile(m_dir.filePath("x.mp3"), "keep me"));
    const auto result = Mp3PatternRename::apply(m_paths, "x");
    EXPECT_EQ(result.message, "none of the files count be renamed");
    EXPECT_EQ(fileBytes(m_dir.filePath("x.mp3")), "keep me");
    EXPECT_EQ(names(), QStringList({"a.mp3", "b.mp3", "c.mp3", "x.mp3"}));
}

TEST_F(Mp3PatternRenameFiles, NameWithSlashFailsAndNothingMoves) {
    const auto result = Mp3PatternRename::apply(m_paths, "sub/*");
    EXPECT_EQ(result.message, "none of the files count be renamed");
    EXPECT_EQ(names(), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
}

TEST_F(Mp3PatternRenameFiles, EmptyPatternOrListDoesNothing) {
    EXPECT_TRUE(Mp3PatternRename::apply(m_paths, "").message.isEmpty());
    EXPECT_TRUE(Mp3PatternRename::apply({}, "*").message.isEmpty());
    EXPECT_EQ(names(), QStringList({"a.mp3", "b.mp3", "c.mp3"}));
}

} // namespace
