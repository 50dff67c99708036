/*
 * Checks the password generator's three ways of making passwords and its list save. random1 and
 * random2 draw characters that do not repeat from two fixed sets. generate joins a digit part, a
 * letter part and letter-digit pairs, in that order. Each takes a length and a number of lines.
 * Shape tests check lengths and characters exactly, distribution tests check the random source
 * loosely, and a generator built on a counting source shows that the draws come from the source it
 * is given.
 */
#include "records/passwords/password_generator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using norvane::records::PasswordGenerator;

namespace {

// True when no character repeats, the rule every line from random1 and random2 must keep.
bool allDistinct(const QString& text) {
    QSet<QChar> seen;
    for (QChar c : text)
        if (seen.contains(c))
            return false;
        else
            seen.insert(c);
    return true;
}

// True when every character of text belongs to set. An empty text passes.
bool onlyFrom(const QString& text, const QString& set) {
    for (QChar c : text)
        if (!set.contains(c))
            return false;
    return true;
}

} // namespace

// --- Random 1 / Random 2 --------------------------------------------------------------------

struct DistinctCase {
    // set chooses random1 (1) or random2 (2). expectedLength is the line length after the
    // generator bounds the requested one.
    const char* name;
    int set;
    int requested;
    int expectedLength;
};

class DistinctPasswords : public testing::TestWithParam<DistinctCase> {};

TEST_P(DistinctPasswords, LengthCharactersAndDistinctness) {
    const auto& tc = GetParam();
    PasswordGenerator gen;
    const QStringList lines =
        tc.set == 1 ? gen.random1(tc.requested, 20) : gen.random2(tc.requested, 20);
    const QString& set =
        tc.set == 1 ? PasswordGenerator::characterSet1() : PasswordGenerator::characterSet2();
    ASSERT_EQ(lines.size(), 20);
    for (const QString& line : lines) {
        EXPECT_EQ(line.size(), tc.expectedLength) << qPrintable(line);
        EXPECT_TRUE(allDistinct(line)) << qPrintable(line);
        EXPECT_TRUE(onlyFrom(line, set)) << qPrintable(line);
    }
}

// In set 2, a length of 26 gives the whole alphabet, while 27 or 30 give 25. A length of 0 or
// below still yields the 20 lines, each of them empty.
INSTANTIATE_TEST_SUITE_P(
    Generator, DistinctPasswords,
    testing::Values(DistinctCase{"set1_length10", 1, 10, 10},
                    DistinctCase{"set1_length89_all_distinct", 1, 89, 89},
                    // 90 characters hold only 89 distinct ones: the length stops there.
                    DistinctCase{"set1_length90_bounded", 1, 90, 89},
                    DistinctCase{"set1_longer_than_set", 1, 200, 89},
                    DistinctCase{"set2_length26_whole_alphabet", 2, 26, 26},
                    DistinctCase{"set2_length30_becomes25", 2, 30, 25},
                    DistinctCase{"set2_length27_becomes25", 2, 27, 25},
                    DistinctCase{"length0_empty_line", 2, 0, 0},
                    DistinctCase{"negative_length_empty_line", 1, -5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Generator, CharacterSetsAreAsDefined) {
    EXPECT_EQ(PasswordGenerator::characterSet1().size(), 90);
    EXPECT_EQ(PasswordGenerator::characterSet1().count(QLatin1Char('#')), 2);
    EXPECT_EQ(PasswordGenerator::characterSet2(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
}

TEST(Generator, PieceZeroOrLessGivesNoLines) {
    PasswordGenerator gen;
    EXPECT_TRUE(gen.random1(10, 0).isEmpty());
    EXPECT_TRUE(gen.random2(10, -3).isEmpty());
    // A count of zero or below gives no lines at all, unlike a length of zero, which gives empty
    // lines.
    EXPECT_TRUE(gen.generate(10, 0, true, true, true).isEmpty());
}

TEST(Generator, Random2OfLength26IsAPermutationOfTheAlphabet) {
    PasswordGenerator gen;
    const QString line = gen.random2(26, 1).first();
    QString sorted = line;
    // Sorting a 26-letter line without repeats must give back the alphabet.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, PasswordGenerator::characterSet2());
}

// --- Generate ---------------------------------------------------------------------------------

TEST(Generator, PairCountRoundsHalvesToEven) {
    // pairCount is length / 2 with halves rounded to even: 1 gives 0.5, so 0; 3 gives 1.5, so 2; 5
    // gives 2.5, so 2; 7 gives 3.5, so 4. Zero and negative lengths give 0.
    const std::map<int, int> expected = {{1, 0}, {2, 1},  {3, 2},  {4, 2}, {5, 2}, {7, 4},
                                         {9, 4}, {10, 5}, {11, 6}, {0, 0}, {-3, 0}};
    for (const auto& [length, pairs] : expected)
        EXPECT_EQ(PasswordGenerator::pairCount(length), pairs) << length;
}

struct MixCase {
    const char* name;
    int length;
    bool numeric, chars, alfa;
    const char* pattern; // regular expression the line must match whole
};

class MixedPasswords : public testing::TestWithParam<MixCase> {};

TEST_P(MixedPasswords, PartsInOrder) {
    const auto& tc = GetParam();
    PasswordGenerator gen;
    const QStringList lines = gen.generate(tc.length, 30, tc.numeric, tc.chars, tc.alfa);
    ASSERT_EQ(lines.size(), 30);
    // \A and \z anchor the whole line, so nothing extra may come before, after or between the
    // parts.
    const QRegularExpression re(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(tc.pattern)));
    for (const QString& line : lines)
        EXPECT_TRUE(re.match(line).hasMatch()) << tc.name << ": " << qPrintable(line);
}

// Digits run from 1 to 9, and letters leave out Z. Each pair is a letter and a digit from 0 to 8.
// The digit and letter parts are each length long, and the pairs number pairCount(length). Length
// 10 with digits and pairs therefore gives 10 digits, then 5 pairs, 20 characters in all.
INSTANTIATE_TEST_SUITE_P(
    Generator, MixedPasswords,
    testing::Values(
        MixCase{"numeric_only_digits_1_to_9", 10, true, false, false, "[1-9]{10}"},
        MixCase{"char_only_no_Z", 12, false, true, false, "[A-Ya-z]{12}"},
        MixCase{"alfa_length3_gives_4", 3, false, false, true, "(?:[A-Ya-z][0-8]){2}"},
        MixCase{"alfa_length5_gives_4", 5, false, false, true, "(?:[A-Ya-z][0-8]){2}"},
        MixCase{"alfa_length7_gives_8", 7, false, false, true, "(?:[A-Ya-z][0-8]){4}"},
        MixCase{"alfa_length1_empty", 1, false, false, true, ""},
        MixCase{"numeric_and_alfa_length10", 10, true, false, true,
                "[1-9]{10}(?:[A-Ya-z][0-8]){5}"},
        MixCase{"numeric_and_char_twice_length", 6, true, true, false, "[1-9]{6}[A-Ya-z]{6}"},
        MixCase{"all_three", 4, true, true, true, "[1-9]{4}[A-Ya-z]{4}(?:[A-Ya-z][0-8]){2}"},
        MixCase{"no_box_empty_lines", 10, false, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Generator, LetterRuleMapsEveryStartValueAsDefined) {
    std::map<QChar, int> counts;
    // Start values 0 to 121 each map to one letter, so the counts below are each letter's weight
    // and together make 122.
    for (int v = 0; v < 122; ++v)
        ++counts[PasswordGenerator::letterFromStartValue(v)];
    EXPECT_EQ(counts.count(QLatin1Char('Z')), 0u);
    for (char c : {'D', 'E', 'G', 'K', 'P', 'a', 'b'})
        EXPECT_EQ(counts[QLatin1Char(c)], 4) << c;
    for (char c = 'q'; c <= 'w'; ++c)
        EXPECT_EQ(counts[QLatin1Char(c)], 3) << c;
    EXPECT_EQ(counts[QLatin1Char('z')], 1);
    for (char c : {'A', 'C', 'Y', 'c', 'p', 'x', 'y'})
        EXPECT_EQ(counts[QLatin1Char(c)], 2) << c;
    int total = 0;
    for (const auto& [c, n] : counts) {
        EXPECT_TRUE((c >= QLatin1Char('A') && c <= QLatin1Char('Y')) ||
                    (c >= QLatin1Char('a') && c <= QLatin1Char('z')));
        total += n;
    }
    EXPECT_EQ(total, 122);
}

// Loose checks that the secure source gives the defined distributions: bounds generous enough
// that a correct generator fails far less than once in a million runs.
TEST(GeneratorDistribution, DigitsAreRoughlyUniform) {
    PasswordGenerator gen;
    std::map<QChar, int> counts;
    for (const QString& line : gen.generate(1000, 18, true, false, false))
        for (QChar c : line)
            ++counts[c];
    // 18 lines of 1000 digits make 18000 draws, 2000 per digit if they are uniform. The ±400 bound
    // leaves wide room.
    ASSERT_EQ(counts.size(), 9u); // 1 .. 9, never 0
    for (const auto& [c, n] : counts)
        EXPECT_NEAR(n, 2000, 400) << c.toLatin1();
}

TEST(GeneratorDistribution, LettersFollowTheStartValueWeights) {
    PasswordGenerator gen;
    std::map<QChar, int> counts;
    int total = 0;
    for (const QString& line : gen.generate(1000, 61, false, true, false))
        for (QChar c : line) {
            ++counts[c];
            ++total;
        }
    // 61000 letters: 500 per start value.
    EXPECT_EQ(counts.count(QLatin1Char('Z')), 0u);
    // Each expected count is 500 times the letter's number of start values: 4 for D, 3 for q, 2
    // for m and 1 for z.
    EXPECT_NEAR(counts[QLatin1Char('D')], 2000, 350);
    EXPECT_NEAR(counts[QLatin1Char('q')], 1500, 300);
    EXPECT_NEAR(counts[QLatin1Char('m')], 1000, 250);
    EXPECT_NEAR(counts[QLatin1Char('z')], 500, 180);
    EXPECT_EQ(total, 61000);
}

TEST(GeneratorDistribution, HashIsTwiceAsLikelyInRandom1) {
    PasswordGenerator gen;
    int hashes = 0, dollars = 0;
    for (int round = 0; round < 20; ++round)
        for (const QString& line : gen.random1(1, 1000)) {
            hashes += line == QLatin1String("#");
            dollars += line == QLatin1String("$");
        }
    // 20000 single-character passwords: "#" 2 in 90, "$" 1 in 90.
    EXPECT_NEAR(hashes, 444, 110);
    EXPECT_NEAR(dollars, 222, 80);
}

TEST(GeneratorDistribution, PasswordsDifferFromOneAnother) {
    PasswordGenerator gen;
    const QStringList lines = gen.random1(12, 200);
    // All 200 passwords of 12 characters must differ.
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 200);
}

TEST(Generator, SaveAlwaysAppendsTxt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString written;
    // ".txt" is added even when the name already ends with it.
    ASSERT_TRUE(PasswordGenerator::saveList({"abc", "def"}, dir.filePath("list.txt"), &written));
    EXPECT_EQ(written, dir.filePath("list.txt.txt"));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every line ends with CRLF, the last one included.
    EXPECT_EQ(file.readAll(), QByteArray("abc\r\ndef\r\n"));
    // The saved list must not be readable by group or others.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST(Generator, GivenSourceDrivesTheDraws) {
    // A counting source walks the set in order.
    int calls = 0;
    // The source receives the bound and returns a value below it. This one returns 0, 1 and 2 in
    // turn, which pick "a", "b" and "c" from characterSet2.
    PasswordGenerator gen([&calls](quint32 bound) { return quint32(calls++) % bound; });
    EXPECT_EQ(gen.random2(3, 1).first(), QStringLiteral("abc"));
}
