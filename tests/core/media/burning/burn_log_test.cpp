/*
 * Checks that BurnLog::addTitle appends a title to the lines already in memory and saves them to
 * the given path. A fresh BurnLog that loads the same file must see the same list, and the raw
 * file must end with the title and a CRLF. A second test checks that a failed load keeps the lines
 * that were set before it.
 */
#include "media/burning/burn_log.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::media;

struct LogCase {
    const char* name;
    QStringList before;
    QStringList after;
};

class BurnLogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(BurnLogTest, AddTitleAppendsAndSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath(BurnLog::fileName);
    BurnLog log;
    log.setLines(GetParam().before);
    ASSERT_TRUE(log.addTitle("Alien", path));
    EXPECT_EQ(log.lines(), GetParam().after);
    BurnLog reread;
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(reread.lines(), GetParam().after);
    EXPECT_TRUE(norvane::test::fileBytes(path).endsWith("Alien\r\n"));
}

// The "oneEmptyLine" row expects a lone empty line to be dropped, so {""} becomes {"Alien"}, not
// {"", "Alien"}.
INSTANTIATE_TEST_SUITE_P(
    Logs, BurnLogTest,
    ::testing::Values(LogCase{"empty", {}, {"Alien"}}, LogCase{"oneEmptyLine", {""}, {"Alien"}},
                      LogCase{"titles", {"Heat", "Ran"}, {"Heat", "Ran", "Alien"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BurnLog, MissingFileLeavesTheLogAsItWas) {
    BurnLog log;
    log.setLines({"Heat"});
    EXPECT_FALSE(log.load("/nonexistent/Burned_Movies.txt"));
    EXPECT_EQ(log.lines(), QStringList{"Heat"});
}
