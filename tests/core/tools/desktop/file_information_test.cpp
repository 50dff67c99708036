/*
 * Tests fileInformationLines, which describes a path as "Key - value" lines. The fixture writes
 * 5-byte files with optional permissions. The tests check the line order, the attribute line,
 * sizes beyond 32 bits and the shorter list returned for a missing file.
 */
#include "support/test_files.h"
#include "tools/desktop/file_information.h"

#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace norvane::tools;

namespace {

class FileInformationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each file holds "12345", so its size is 5. Permissions are applied only when some are given.
    QString file(const char* name, QFileDevice::Permissions perms = {}) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(norvane::test::writeFile(path, "12345"));
        if (perms)
            QFile::setPermissions(path, perms);
        return path;
    }
};

TEST_F(FileInformationTest, NamesTheFileItsFolderAndMountPoint) {
    const QString path = file("setup.tar.gz");
    const QStringList lines = fileInformationLines(path, false);
    // Nine lines in fixed order: directory, mount root, last suffix only (".gz", not ".tar.gz"),
    // name, path with a trailing slash, creation time, access date, size and alternate name.
    ASSERT_EQ(lines.size(), 9) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Directory - " + dir.path());
    EXPECT_EQ(lines[1], "Drive - " + QStorageInfo(dir.path()).rootPath());
    EXPECT_EQ(lines[2], "Extension - .gz");
    EXPECT_EQ(lines[3], "File name - setup.tar.gz");
    EXPECT_EQ(lines[4], "Path - " + dir.path() + "/");
    EXPECT_TRUE(lines[5].startsWith("Time Creation - "));
    // The file was just created, so its creation date matches today's UTC date in d.M.yyyy form,
    // followed by two spaces and the time.
    EXPECT_TRUE(lines[5].contains(QDateTime::currentDateTimeUtc().toString("d.M.yyyy  ")));
    EXPECT_EQ(lines[6],
              "Last time access - " + QDateTime::currentDateTimeUtc().toString("d.M.yyyy"));
    EXPECT_EQ(lines[7], "Size - 5");
    EXPECT_EQ(lines[8], "Alternate name - setup.tar.gz");
    // The window's button puts an empty line after the path.
    EXPECT_EQ(fileInformationLines(path, true).value(5), "");
}

struct AttributeCase {
    const char* name;
    const char* file;
    bool readOnly;
    const char* line; // empty: no attribute line
};

void PrintTo(const AttributeCase& c, std::ostream* os) {
    *os << c.name;
}

// Removing owner write makes a file read-only, and a leading dot makes it hidden. A file that is
// both gets no attribute line.
const AttributeCase kAttributes[] = {
    {"plain", "plain.exe", false, ""},
    {"read-only", "ro.exe", true, "Attribute - Read only file"},
    {"hidden", ".hidden", false, "Attribute - File is hidden"},
    {"both is a combination", ".both", true, ""},
};

class FileAttributes : public FileInformationTest,
                       public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(FileAttributes, GiveALineOnlyWhenAlone) {
    const AttributeCase& c = GetParam();
    const auto perms = c.readOnly ? QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QStringList lines = fileInformationLines(file(c.file, perms), false);
    // An attribute line, when present, comes at index 5, right after the path; value() gives an
    // empty string if the list is shorter.
    const QString line = lines.value(5).startsWith("Attribute - ") ? lines[5] : QString();
    EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileAttributes, ::testing::ValuesIn(kAttributes));

TEST_F(FileInformationTest, ASparseFileOverFourGigabytesShowsItsFullSize) {
    const QString path = dir.filePath("big.iso");
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 5 × 1024³ + 7 = 5368709127, which is beyond 32 bits. The test is skipped where resize cannot
    // make the file.
    const qint64 size = 5LL * 1024 * 1024 * 1024 + 7; // sparse: no disc space is used
    if (!big.resize(size))
        GTEST_SKIP() << "this file system cannot hold a sparse 5 GB file";
    big.close();
    EXPECT_TRUE(fileInformationLines(path, false).contains("Size - 5368709127"));
}

TEST_F(FileInformationTest, AMissingPathGivesTheNameLinesAndFileNotFound) {
    const QString path = dir.filePath("gone/setup.exe");
    const QStringList lines = fileInformationLines(path, false);
    // For a missing path, the name lines come from the path text alone, and the drive is the mount
    // of the existing parent folder. "File not found" then takes the place of every remaining
    // line.
    EXPECT_EQ(lines, (QStringList{"Directory - " + dir.filePath("gone"),
                                  "Drive - " + QStorageInfo(dir.path()).rootPath(),
                                  "Extension - .exe", "File name - setup.exe",
                                  "Path - " + dir.filePath("gone") + "/", "File not found"}));
}

} // namespace
