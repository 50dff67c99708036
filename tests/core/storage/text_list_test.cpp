#include "storage/text_list.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

using namespace norvane::storage;

TEST(TextList, WritesEveryLineWithCrLf) {
    ScratchFolder dir;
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
    QStringList lines{"old"};
    ASSERT_TRUE(ReadTextList(lines, dir.write("l.txt", GetParam().file)));
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextListRead,
    testing::Values(
        ListCase{"Empty", "", {}}, ListCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
        ListCase{"FinalBreakAddsNoLine", "a\r\nb\r\n", {"a", "b"}},
        ListCase{"LoneCrAndLf", "a\rb\nc", {"a", "b", "c"}},
        ListCase{"EmptyLinesKept", "\r\n\r\nx\r\n", {"", "", "x"}},
        ListCase{"StopsAtNul", QByteArray("a\r\nb", 4) + QByteArray(1, '\0') + "c", {"a", "b"}},
        ListCase{"Windows1252", "M\xfcller\r\n", {QString::fromUtf8("Müller")}},
        ListCase{"Utf8", "M\xc3\xbcller\r\n", {QString::fromUtf8("Müller")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextList, MissingFileNamesThePath) {
    ScratchFolder dir;
    QStringList lines;
    const IoResult failed = ReadTextList(lines, dir.path("Reminder.dat"));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(dir.path("Reminder.dat")));
}
