/*
 * Feeds space-separated key sequences into a Calculator one press at a time and compares the
 * display to the expected text. The cases pin down entering digits and decimals, left-to-right
 * evaluation without precedence, the Error display on division by zero and clearing it, changing
 * the sign, backspace, and pressing an operator twice.
 */
#include "calendar/planner/calculator.h"

#include <QStringList>
#include <gtest/gtest.h>

using norvane::calendar::Calculator;

struct CalculatorCase {
    const char* name;
    const char* keys; // space separated
    const char* display;
};

class CalculatorTest : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(CalculatorTest, KeysGiveDisplay) {
    Calculator c;
    for (const QString& key : QString::fromLatin1(GetParam().keys).split(QLatin1Char(' ')))
        c.press(key);
    EXPECT_EQ(c.display().toStdString(), GetParam().display);
}

// 2 + 3 * 4 gives 20 because (2 + 3) is worked out before * 4. 9 +/- - 1 gives -9 - 1 = -10. A
// second + changes nothing, so 6 + + 1 gives 7.
INSTANTIATE_TEST_SUITE_P(Keys, CalculatorTest,
                         ::testing::Values(CalculatorCase{"digits", "1 2 3", "123"},
                                           CalculatorCase{"leftToRight", "2 + 3 * 4 =", "20"},
                                           CalculatorCase{"decimal", "1 . 5 + . 2 5 =", "1.75"},
                                           CalculatorCase{"divideByZero", "5 / 0 =", "Error"},
                                           CalculatorCase{"clearAfterError", "5 / 0 = C 7", "7"},
                                           CalculatorCase{"sign", "9 +/- - 1 =", "-10"},
                                           CalculatorCase{"backspace", "1 2 3 <", "12"},
                                           CalculatorCase{"operatorTwice", "6 + + 1 =", "7"}),
                         [](const auto& info) { return std::string(info.param.name); });
