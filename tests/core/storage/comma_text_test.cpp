/*
 * Checks that commaTextJoin turns a list of items into one comma-separated line and that
 * commaTextSplit turns it back. The first table holds pairs that must match in both directions.
 * The second holds split-only inputs, such as extra blanks or unclosed quotes, that a join never
 * writes. The lambda at the end of each instantiation turns each case's name into the gtest name.
 */
#include "storage/comma_text.h"
#include "storage_test_util.h"

#include <gtest/gtest.h>

using namespace norvane::storage;

struct CommaCase {
    const char* name;
    QStringList items;
    QString text;
};

class CommaText : public testing::TestWithParam<CommaCase> {};

// Both directions run on one pair, so the quoting that join chooses must be exactly what split
// reads back.
TEST_P(CommaText, JoinsAndSplitsBack) {
    EXPECT_EQ(commaTextJoin(GetParam().items), GetParam().text);
    EXPECT_EQ(commaTextSplit(GetParam().text), GetParam().items);
}

// An item holding a space, comma, quote, tab or line break is quoted, with its quotes doubled. A
// single empty item is written as two quotes, so that it differs from no items at all, which is
// empty text. Empty items next to others stay bare, as in ",a,".
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaText,
    testing::Values(
        CommaCase{"ItemWithSpaceQuoted", {"a b", "c"}, "\"a b\",c"},
        CommaCase{"OneEmptyLine", {""}, "\"\""}, CommaCase{"NoItems", {}, ""},
        CommaCase{"QuotesDoubled", {"5\" disk", "x"}, "\"5\"\" disk\",x"},
        CommaCase{"CommaQuoted", {"a,b"}, "\"a,b\""},
        CommaCase{"EmptyItemsBetween", {"", "a", ""}, ",a,"},
        CommaCase{
            "ControlCharacterQuoted", {"a\tb", "line\r\nbreak"}, "\"a\tb\",\"line\r\nbreak\""},
        CommaCase{"Unicode", {QString::fromUtf8("café"), "1"}, QString::fromUtf8("café,1")}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    QString text;
    QStringList items;
};

class CommaTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommaTextSplit, Splits) {
    EXPECT_EQ(commaTextSplit(GetParam().text), GetParam().items);
}

// Unquoted blanks end an item and leading blanks are skipped. A bare trailing comma adds an empty
// item, but a comma followed only by blanks adds none. An unclosed quote takes the rest of the
// text, and text right after a closing quote starts the next item.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaTextSplit,
    testing::Values(SplitCase{"SpaceEndsUnquotedItem", "a b,c", {"a", "b", "c"}},
                    SplitCase{"LeadingBlanksSkipped", "  \t a,b", {"a", "b"}},
                    SplitCase{"BlanksAroundComma", "a , b", {"a", "b"}},
                    SplitCase{"TrailingCommaAddsEmpty", "a,", {"a", ""}},
                    SplitCase{"CommaThenBlankAddsNothing", "a, ", {"a"}},
                    SplitCase{"UnclosedQuoteTakesRest", "\"ab,c", {"ab,c"}},
                    SplitCase{"TextAfterQuoteIsNextItem", "\"a\"b,c", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });
