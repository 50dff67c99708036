/*
 * Pins the user-visible strings from burn_texts and volume_name. These are the writer action names
 * by index, the elapsed, estimated and remaining time line, and what isoVolumeId makes of a typed
 * volume name.
 */
#include "media/burning/burn_texts.h"
#include "media/burning/volume_name.h"

#include <gtest/gtest.h>

using namespace norvane::media;

TEST(BurnTexts, WriterActionsAreNumberedAsTheStatusLineKnowsThem) {
    const QStringList expected = {"Validating media",  "Formatting media", "Intializing hardware",
                                  "Calibrating power", "Writing data",     "Finalization",
                                  "Completed",         "Verifying"};
    // Indices 0 to 7 map to the listed texts; indices outside that range, such as -1 or 8, give an
    // empty string.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(writerActionText(i), expected[i]) << i;
    EXPECT_EQ(writerActionText(-1), "");
    EXPECT_EQ(writerActionText(8), "");
}

TEST(BurnTexts, TimeLineHasThreeBlanksBetweenItsParts) {
    EXPECT_EQ(timeText(3, 10), "Elapsed time: 3 s   Estimated time: 10 s   Remaining time: 7 s");
    // With a zero estimate the remaining part is also 0 (0 − 0).
    EXPECT_EQ(timeText(0, 0), "Elapsed time: 0 s   Estimated time: 0 s   Remaining time: 0 s");
}

struct VolumeCase {
    const char* name;
    QString typed;
    QString onDisc;
};

class VolumeIdTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeIdTest, ShowsWhatTheDiscWillCarry) {
    EXPECT_EQ(isoVolumeId(GetParam().typed), GetParam().onDisc);
}

// The rows show isoVolumeId cutting to 32 characters ("cut" keeps "Summer holiday in Zurich and
// Gen") and turning characters such as ü, a tab or an emoji into "_". "exactly32" shows 32
// characters pass uncut.
INSTANTIATE_TEST_SUITE_P(
    Names, VolumeIdTest,
    ::testing::Values(VolumeCase{"plain", "My Movies", "My Movies"}, VolumeCase{"empty", "", ""},
                      VolumeCase{"exactly32", QString(32, 'a'), QString(32, 'a')},
                      VolumeCase{"cut", "Summer holiday in Zurich and Geneva 2026",
                                 "Summer holiday in Zurich and Gen"},
                      VolumeCase{"accents", QString::fromUtf8("Zürich"), "Z_rich"},
                      // One character outside the BMP is one "_", not two.
                      VolumeCase{"emoji", QString::fromUtf8("Film 🎬 night"), "Film _ night"},
                      VolumeCase{"control", "a\tb", "a_b"}),
    [](const auto& info) { return std::string(info.param.name); });
