/*
 * Checks UpdateCheck::compare against a running version of 1.1 for a table of version-file bodies,
 * and VersionFile::parse on a file that carries notes. Each table row gives the file text, the
 * expected outcome and the expected latest version. The parameterised test runs once per row and
 * requires a non-empty message for every outcome, Unreadable included.
 */
#include "tools/shell_tools/update_check.h"
#include "tools/shell_tools/version_file.h"

#include <gtest/gtest.h>

using namespace norvane::tools;
using Outcome = UpdateCheckResult::Outcome;

namespace {

// One row of the table: name becomes the test-case suffix, and latest is compared as text; it is
// empty when nothing readable was found.
struct VersionCase {
    const char* name;
    const char* file;
    Outcome outcome;
    const char* latest;
};

// Lets gtest print a failing parameter by its row name instead of the raw bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

class VersionCompareTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompareTest, ComparesWithTheRunningVersion) {
    const VersionCase& c = GetParam();
    const UpdateCheckResult r = UpdateCheck::compare(QVersionNumber(1, 1), QByteArray(c.file));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.latest.toString().toStdString(), c.latest);
    EXPECT_FALSE(r.message.isEmpty());
}

// Against 1.1, "1.1.0" is up to date, so a trailing zero does not make a version newer, while
// "1.10" is newer because parts compare as numbers, 10 > 1. Leading blank lines, CRLF endings, a
// "version =" key and a "v" prefix are all accepted.
const VersionCase kCases[] = {
    {"newer_minor", "1.2\n", Outcome::NewerVersion, "1.2"},
    {"newer_patch_with_key_and_notes", "\n\r\nversion = 1.1.1\r\nFixes the clock\r\n",
     Outcome::NewerVersion, "1.1.1"},
    {"same_with_trailing_zero", "1.1.0", Outcome::UpToDate, "1.1.0"},
    {"older", "v1.0.9\n", Outcome::UpToDate, "1.0.9"},
    {"ten_is_newer_than_one", "1.10\n", Outcome::NewerVersion, "1.10"},
    {"html_error_page", "<html><body>404</body></html>", Outcome::Unreadable, ""},
    {"empty", "", Outcome::Unreadable, ""},
};

// The lambda turns each row's name into the test suffix, e.g.
// Files/VersionCompareTest.ComparesWithTheRunningVersion/older.
INSTANTIATE_TEST_SUITE_P(Files, VersionCompareTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first line is the version and the following lines become the notes. The inner newline is
// kept and the trailing blank lines are dropped.
TEST(VersionFileTest, NotesFollowTheVersionLine) {
    const VersionFile f = VersionFile::parse("2.0\nNew world clock.\nFaster start.\n\n");
    EXPECT_EQ(f.version, QVersionNumber(2, 0));
    EXPECT_EQ(f.notes, QStringLiteral("New world clock.\nFaster start."));
}

} // namespace
