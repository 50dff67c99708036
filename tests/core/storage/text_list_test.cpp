/*
 * Tests WriteTextList and ReadTextList. Writing ends every line, including the last, with CR LF.
 * Reading splits on CR LF, a lone CR or a lone LF, adds no line for a final break, treats trailing
 * NUL padding as the end of the text, and reads both UTF-8 and Windows-1252 bytes. A file with
 * text after a NUL is refused and leaves the list unchanged. A missing file yields a message that
 * names its path.
 */
#include "storage/text_list.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

using namespace norvane::storage;

TEST(TextList, WritesEveryLineWithCrLf) {
    ScratchFolder dir;
    // The empty middle line is written as an empty CR LF line and read back as an empty entry.
    ASSERT_TRUE(WriteTextList({"one", "", "three"}, dir.path("l.txt")));
    EXPECT_EQ(dir.read("l.txt"), QByteArray("one\r\n\r\nthree\r\n"));
    QStringList back;
    ASSERT_TRUE(ReadTextList(back, dir.path("l.txt")));
    EXPECT_EQ(back, QStringList({"one", "", "three"}));
}

struct ListCase {
    const char* name;
    QByteArray file;
    QStringList lines;
};

class TextListRead : public testing::TestWithParam<ListCase> {};

TEST_P(TextListRead, Splits) {
    ScratchFolder dir;
    // The list starts with "old", so each case also shows that reading replaces the contents
    // instead of appending to them.
    QStringList lines{"old"};
    ASSERT_TRUE(ReadTextList(lines, dir.write("l.txt", GetParam().file)));
    EXPECT_EQ(lines, GetParam().lines);
}

// The byte \xfc is not valid UTF-8 and is read as Windows-1252 'ü'; the two-byte UTF-8 form gives
// the same text. A file of nothing but NULs reads as an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextListRead,
    testing::Values(ListCase{"Empty", "", {}}, ListCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                    ListCase{"FinalBreakAddsNoLine", "a\r\nb\r\n", {"a", "b"}},
                    ListCase{"LoneCrAndLf", "a\rb\nc", {"a", "b", "c"}},
                    ListCase{"EmptyLinesKept", "\r\n\r\nx\r\n", {"", "", "x"}},
                    ListCase{"NulPaddingEndsTheText",
                             QByteArray("a\r\nb", 4) + QByteArray(700, '\0'),
                             {"a", "b"}},
                    ListCase{"FileOfZeros", QByteArray(512, '\0'), {}},
                    ListCase{"Windows1252", "M\xfcller\r\n", {QString::fromUtf8("Müller")}},
                    ListCase{"Utf8", "M\xc3\xbcller\r\n", {QString::fromUtf8("Müller")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A NUL inside the text (a zeroed block) would cut the list short and the next save would drop
// the rest: the file is refused and the list left as it was.
TEST(TextList, TextAfterNulIsRefused) {
    ScratchFolder dir;
    QStringList lines{"old"};
    const QString path =
        dir.write("Payee.csv", QByteArray("a\r\nb", 4) + QByteArray(512, '\0') + "c\r\n");
    // The message must start with the quoted path and mention the NUL byte, and the list keeps
    // "old".
    const IoResult failed = ReadTextList(lines, path);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.startsWith("Cannot read file \"" + path + "\""))
        << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains("after a NUL byte"));
    EXPECT_EQ(lines, QStringList{"old"});
}

TEST(TextList, MissingFileNamesThePath) {
    ScratchFolder dir;
    QStringList lines;
    // Even for a missing file, the failure message has to contain the full path.
    const IoResult failed = ReadTextList(lines, dir.path("Reminder.dat"));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(dir.path("Reminder.dat")));
}
