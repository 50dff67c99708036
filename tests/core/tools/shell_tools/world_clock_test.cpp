/*
 * Checks WorldClock::rowsAt over a six-city fixture at noon UTC in January and in July, so each
 * zone's offset text is seen both with and without daylight saving. Rows come back in fixture
 * order, with the zone that cannot be resolved dropped. offsetText is also checked on its own for
 * a negative half-hour offset.
 */
#include "tools/shell_tools/world_clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace norvane::tools;

namespace {

// Zones with half- and quarter-hour offsets, west of UTC, and with daylight saving on either
// side of the equator.
const QVector<WorldClock::City> kFixture = {
    {QStringLiteral("New Delhi"), "Asia/Kolkata"},
    {QStringLiteral("Kathmandu"), "Asia/Kathmandu"},
    {QStringLiteral("New York"), "America/New_York"},
    {QStringLiteral("Sydney"), "Australia/Sydney"},
    {QStringLiteral("Reykjavik"), "Atlantic/Reykjavik"},
    {QStringLiteral("Nowhere"), "Nowhere/Atlantis"},
};

// Expected offset text of one city at each of the two instants, in fixture order.
struct Expected {
    const char* city;
    const char* january;
    const char* july;
};

TEST(WorldClockTest, OffsetsAndLocalTimesOfFixtureZonesInWinterAndSummer) {
    const Expected expected[] = {
        {"New Delhi", "UTC+05:30", "UTC+05:30"}, {"Kathmandu", "UTC+05:45", "UTC+05:45"},
        {"New York", "UTC-05:00", "UTC-04:00"},  {"Sydney", "UTC+11:00", "UTC+10:00"},
        {"Reykjavik", "UTC+00:00", "UTC+00:00"},
    };
    const WorldClock clock(kFixture);
    // Both instants are 12:00 UTC, so a local time is noon shifted by the offset: New Delhi at
    // +05:30 gives 5:30 PM, and New York at -05:00 gives 7:00 AM.
    const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
    const QDateTime july(QDate(2026, 7, 15), QTime(12, 0), QTimeZone::utc());
    const QVector<WorldClock::Row> winter = clock.rowsAt(january);
    const QVector<WorldClock::Row> summer = clock.rowsAt(july);
    ASSERT_EQ(winter.size(), 5); // the unknown zone is left out
    ASSERT_EQ(summer.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(winter[i].city.toStdString(), expected[i].city);
        EXPECT_EQ(winter[i].offset.toStdString(), expected[i].january);
        EXPECT_EQ(summer[i].offset.toStdString(), expected[i].july);
    }
    EXPECT_EQ(winter[0].localTime, QStringLiteral("Thursday  5:30:00 PM"));
    EXPECT_EQ(winter[2].localTime, QStringLiteral("Thursday  7:00:00 AM"));
    // In January Sydney is on its summer time, UTC+11:00, so noon UTC is 11:00 PM the same day.
    EXPECT_EQ(winter[3].localTime, QStringLiteral("Thursday  11:00:00 PM"));
    // -(3*3600 + 30*60) = -12600 seconds is formatted as UTC-03:30: the sign comes first, and
    // hours and minutes are padded to two digits.
    EXPECT_EQ(WorldClock::offsetText(-(3 * 3600 + 30 * 60)), QStringLiteral("UTC-03:30"));
}

} // namespace
