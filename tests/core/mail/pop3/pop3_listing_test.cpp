/*
 * Tests the parsers for the bodies of POP3 LIST and UIDL replies. Both keep only lines whose
 * message number is a positive number that fits, with a valid size or an id after it. Status
 * lines, the end mark, blank padding and malformed lines are dropped, and extra words after the
 * second field are ignored.
 */
#include "mail/pop3/pop3_listing.h"

#include <gtest/gtest.h>

using namespace norvane::mail;

namespace {

struct ListingCase {
    const char* name;
    QByteArray body;
    // The expected number and size pairs, in the order the lines appear.
    QVector<std::pair<int, qint64>> entries;
};

class ListParsing : public testing::TestWithParam<ListingCase> {};

TEST_P(ListParsing, KeepsOnlyWellFormedLines) {
    QVector<std::pair<int, qint64>> got;
    for (const Pop3ListEntry& e : parseListResponse(GetParam().body))
        got.append({e.number, e.size});
    EXPECT_EQ(got, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Pop3Listing, ListParsing,
    testing::Values(
        ListingCase{"scan_listing", "1 457\r\n2 1200\r\n", {{1, 457}, {2, 1200}}},
        ListingCase{"status_line_and_end_mark",
                    "+OK 2 messages\r\n1 10\r\n2 20\r\n.\r\n",
                    {{1, 10}, {2, 20}}},
        ListingCase{"extra_blanks_and_words", "  3   30 extra\r\n", {{3, 30}}},
        ListingCase{"bare_newlines", "1 1\n2 2\n", {{1, 1}, {2, 2}}},
        ListingCase{"nothing", "", {}}, ListingCase{"not_numbers", "one 10\r\n1 ten\r\n", {}},
        ListingCase{"zero_or_negative", "0 10\r\n-1 10\r\n2 -5\r\n", {}},
        ListingCase{"too_large", "99999999999 1\r\n1 99999999999999999999\r\n", {}},
        ListingCase{"nul_and_high_bytes", QByteArray("1\0 5\r\n\xff 7\r\n4 4\r\n", 16), {{4, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pop3Listing, UidlPairsNumbersWithIds) {
    // Only the numbered lines survive: "bad line", the zero number and the end mark are dropped.
    const auto entries =
        parseUidlResponse("1 000000017a1b2c3d\r\n2 abc\r\nbad line\r\n0 zero\r\n.\r\n");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(entries[0].uidl, QStringLiteral("000000017a1b2c3d"));
    EXPECT_EQ(entries[1].uidl, QStringLiteral("abc"));
}

} // namespace
