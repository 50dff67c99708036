/*
 * Pins down how a single expense cell is read and how amounts are printed. evaluateExpenseCell
 * returns an ok flag, a value and an error text. A readable cell gives its value, and an
 * unreadable one gives 0 with a reason that can be shown to the user. The cases cover signs,
 * brackets, precedence, blanks, thousands groups, a leading dollar sign, a nesting limit of 100
 * and values too large to hold. formatExpenseAmount is checked for two decimals, no grouping and
 * halves rounded away from zero.
 */
#include "records/expenses/expense_evaluator.h"

#include <gtest/gtest.h>

using norvane::records::evaluateExpenseCell;
using norvane::records::formatExpenseAmount;

namespace {

// One readable cell. The case name becomes the test name, and value is what the text must evaluate
// to.
struct ReadableCase {
    const char* name;
    const char* text;
    double value;
};

// A parameterised fixture: each listed case runs as a separately named test.
class ReadableCell : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableCell, ReadsAsValue) {
    const auto v = evaluateExpenseCell(QString::fromUtf8(GetParam().text));
    // On failure the error text is printed, showing why the cell was refused.
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    EXPECT_DOUBLE_EQ(v.value, GetParam().value);
}

// Signs are unary and stack, so "--5" is 5. Evaluation follows ordinary precedence from left to
// right: "10-4-3" is (10-4)-3 = 3, and "(10+5)/3" is 15/3 = 5. In "2*-3" the minus is a sign on 3,
// giving -6. Blanks between digits join them, so "1 200" reads 1200. A group of one to three
// digits may be followed by comma groups of exactly three. "$" may stand before any number, also
// after a sign or inside a formula.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, ReadableCell,
    testing::Values(
        ReadableCase{"empty", "", 0}, ReadableCase{"blanks", "   ", 0},
        ReadableCase{"integer", "100", 100}, ReadableCase{"decimal", "50.5", 50.5},
        ReadableCase{"leading_point", ".25", 0.25}, ReadableCase{"negative", "-20", -20},
        ReadableCase{"unary_plus", "+7", 7}, ReadableCase{"double_minus", "--5", 5},
        ReadableCase{"product", "2*15", 30}, ReadableCase{"bracketed_quotient", "(10+5)/3", 5},
        ReadableCase{"precedence", "2+3*4", 14}, ReadableCase{"left_to_right", "10-4-3", 3},
        ReadableCase{"division_left_to_right", "100/5/2", 10},
        ReadableCase{"negated_bracket", "-(2+3)", -5}, ReadableCase{"signed_factor", "2*-3", -6},
        ReadableCase{"blank_between_digits", "1 200", 1200},
        ReadableCase{"blanks_around_operators", " 2 * 15 ", 30},
        // Changed: these read as the amounts the user meant.
        ReadableCase{"thousands_group", "1,200", 1200},
        ReadableCase{"two_thousands_groups", "1,234,567.89", 1234567.89},
        ReadableCase{"dollar", "$50", 50}, ReadableCase{"dollar_with_groups", "$1,200.50", 1200.5},
        ReadableCase{"negative_dollar", "-$20", -20},
        ReadableCase{"dollar_in_formula", "$10*3", 30}),
    [](const auto& info) { return std::string(info.param.name); });

// reason is the exact error text expected, compared whole.
struct UnreadableCase {
    const char* name;
    const char* text;
    const char* reason;
};

class UnreadableCell : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableCell, CountsAsZeroAndSaysWhy) {
    const auto v = evaluateExpenseCell(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(v.ok);
    // A refused cell always carries 0, so it adds nothing to any sum it is part of.
    EXPECT_EQ(v.value, 0);
    EXPECT_EQ(v.error.toStdString(), GetParam().reason);
}

// The reason either quotes the first character that cannot start or continue an expression, or
// quotes the whole faulty number for points and groups. A tab is not a blank, unlike a space. A
// comma followed by anything other than three digits, as in "12,5", is refused rather than read as
// a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, UnreadableCell,
    testing::Values(UnreadableCase{"division_by_zero", "5/0", "division by zero"},
                    UnreadableCase{"division_by_zero_formula", "5/(2-2)", "division by zero"},
                    UnreadableCase{"letters", "abc", "unexpected \"a\""},
                    UnreadableCase{"trailing_text", "12 apples", "unexpected \"a\""},
                    UnreadableCase{"tab_is_not_a_blank", "12\t", "unexpected \"\t\""},
                    UnreadableCase{"open_bracket", "(1+2", "a closing bracket \")\" is missing"},
                    UnreadableCase{"close_bracket_only", "1+2)", "unexpected \")\""},
                    UnreadableCase{"trailing_operator", "5+", "an amount is missing at the end"},
                    UnreadableCase{"two_points", "1.2.3",
                                   "more than one decimal point in \"1.2.3\""},
                    UnreadableCase{"short_group", "1,20",
                                   "\",\" must separate groups of three digits in \"1,20\""},
                    UnreadableCase{"long_group", "1,2345",
                                   "\",\" must separate groups of three digits in \"1,2345\""},
                    UnreadableCase{"long_lead", "1234,567",
                                   "\",\" must separate groups of three digits in \"1234,567\""},
                    UnreadableCase{"comma_decimal", "12,5",
                                   "\",\" must separate groups of three digits in \"12,5\""},
                    UnreadableCase{"lone_dollar", "$", "\"$\" must be followed by a number"},
                    UnreadableCase{"lone_point", ".", "\".\" is not a number"},
                    UnreadableCase{"empty_brackets", "()", "unexpected \")\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A QString rather than const char*, because the deep cases are built at run time with repeated().
// value defaults to 0, which the refused cases expect.
struct NestingCase {
    const char* name;
    QString text;
    bool ok;
    double value = 0;
};

class Nesting : public testing::TestWithParam<NestingCase> {};

// Each bracket and each sign in front of an amount is one level; deep ones are refused with a
// reason instead of running the reader out of stack.
TEST_P(Nesting, DeepCellsAreRefusedNotACrash) {
    const auto v = evaluateExpenseCell(GetParam().text);
    EXPECT_EQ(v.ok, GetParam().ok) << v.error.toStdString();
    EXPECT_DOUBLE_EQ(v.value, GetParam().value);
    if (!GetParam().ok) {
        EXPECT_EQ(v.error.toStdString(), "brackets and signs nested more than 100 deep");
    }
}

QString repeated(const char* piece, int times) {
    return QString::fromLatin1(piece).repeated(times);
}

// Depth counts the levels open at one time, not how many appear. "(1)+" repeated 5000 times, then
// "(1)", never opens more than one bracket and sums to 5001. "-(" repeated 51 times is 102 levels,
// past 100. The 100000 unclosed brackets get the depth reason rather than the missing-bracket one,
// so the depth check wins.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, Nesting,
    testing::Values(
        NestingCase{"brackets_at_the_limit", repeated("(", 100) + "1" + repeated(")", 100), true,
                    1},
        NestingCase{"signs_at_the_limit", repeated("-", 99) + "1", true, -1},
        NestingCase{"one_bracket_too_many", repeated("(", 101) + "1" + repeated(")", 101), false},
        NestingCase{"one_sign_too_many", repeated("+", 101) + "1", false},
        NestingCase{"mixed_too_deep", repeated("-(", 51) + "1" + repeated(")", 51), false},
        // The sizes that used to overflow the stack.
        NestingCase{"hundred_thousand_brackets", repeated("(", 100000), false},
        NestingCase{"hundred_thousand_closed_brackets",
                    repeated("(", 100000) + "1" + repeated(")", 100000), false},
        NestingCase{"hundred_thousand_minus_signs", repeated("-", 100000) + "1", false},
        NestingCase{"brackets_side_by_side_are_not_deep", repeated("(1)+", 5000) + "(1)", true,
                    5001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluator, HugeNumbersAreRefusedNotInfinite) {
    // 400 nines exceed the largest double, so the number is refused instead of becoming infinity.
    const auto v = evaluateExpenseCell(QString(400, QLatin1Char('9')));
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.error, "the value is too large");
}

struct FormatCase {
    double value;
    const char* text;
};

class Formatting : public testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, TwoDecimalsPointNoGroups) {
    EXPECT_EQ(formatExpenseAmount(GetParam().value).toStdString(), GetParam().text);
}

// Negative values that round to zero print "0.00" with no minus sign, as with -0.001 and -0.0049.
// Halves go away from zero even where the double sits just below the half: 1.005 is stored
// slightly under 1.005 yet prints "1.01". The sum 0.605 + 0.4 also prints "1.01". 1e15 still
// prints all its digits, while 1e18 and the most negative double print "too large".
INSTANTIATE_TEST_SUITE_P(
    Evaluator, Formatting,
    testing::Values(FormatCase{0, "0.00"}, FormatCase{1234.5, "1234.50"}, FormatCase{-20, "-20.00"},
                    FormatCase{1234567.891, "1234567.89"}, FormatCase{2.675, "2.68"},
                    FormatCase{0.1 + 0.2, "0.30"}, FormatCase{-0.001, "0.00"},
                    // Large amounts keep the cents they have.
                    FormatCase{12345678, "12345678.00"}, FormatCase{99999999, "99999999.00"},
                    FormatCase{-12345678, "-12345678.00"}, FormatCase{99999999.99, "99999999.99"},
                    FormatCase{123456789012.34, "123456789012.34"},
                    FormatCase{1e15, "1000000000000000.00"},
                    // Beyond any sheet's money, and the largest double whose digits would
                    // round past it.
                    FormatCase{1e18, "too large"}, FormatCase{-1.7976931348623157e308, "too large"},
                    // Halves go away from zero, also when the sum carries binary noise.
                    FormatCase{0.005, "0.01"}, FormatCase{-0.005, "-0.01"},
                    FormatCase{1.005, "1.01"}, FormatCase{-2.675, "-2.68"},
                    FormatCase{0.605 + 0.4, "1.01"}, FormatCase{12345678.125, "12345678.13"},
                    FormatCase{-12345678.125, "-12345678.13"}, FormatCase{0.0049, "0.00"},
                    FormatCase{-0.0049, "0.00"}, FormatCase{1.0 / 3, "0.33"},
                    FormatCase{2.0 / 3, "0.67"}, FormatCase{9.995, "10.00"},
                    FormatCase{-999.995, "-1000.00"}, FormatCase{1e-300, "0.00"}));

} // namespace
