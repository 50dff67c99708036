/*
 * Tests BackupSchedule in three parts: when a backup is due for each period, given the hours since
 * the last one; how archives in a folder are named, found and pruned down to the number to keep;
 * and how periods map to names and back. The due cases use a fixed current time, and the archive
 * test creates empty files whose names alone carry the dates.
 */
#include "backup/backup_schedule.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::backup::BackupSchedule;
using Period = BackupSchedule::Period;

struct DueCase {
    const char* name;
    Period period;
    int hoursSinceLast; // -1: no backup yet
    bool due;
};

class ScheduleDue : public testing::TestWithParam<DueCase> {};

TEST_P(ScheduleDue, FollowsThePeriod) {
    const DueCase& c = GetParam();
    // A fixed moment keeps the results independent of the machine's clock.
    const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
    BackupSchedule schedule;
    schedule.period = c.period;
    const QDateTime last =
        c.hoursSinceLast < 0 ? QDateTime() : now.addSecs(-3600 * c.hoursSinceLast);
    EXPECT_EQ(schedule.isDue(last, now), c.due);
}

// The daily cases show that exactly 24 hours is due while 23 is not; the weekly cases put 144
// hours as too soon and 169 as due.
INSTANTIATE_TEST_SUITE_P(Periods, ScheduleDue,
                         testing::Values(DueCase{"OffNever", Period::Off, -1, false},
                                         DueCase{"DailyFirst", Period::Daily, -1, true},
                                         DueCase{"DailyTooSoon", Period::Daily, 23, false},
                                         DueCase{"DailyDue", Period::Daily, 24, true},
                                         DueCase{"WeeklyTooSoon", Period::Weekly, 24 * 6, false},
                                         DueCase{"WeeklyDue", Period::Weekly, 24 * 7 + 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleArchives, KeepsTheNewestAndLeavesOtherFilesAlone) {
    QTemporaryDir dir;
    BackupSchedule schedule;
    schedule.folder = dir.path();
    // Two archives are kept, so of the four made below, the two oldest must go.
    schedule.keep = 2;
    const QDateTime first(QDate(2026, 12, 1), QTime(8, 30));
    // Four empty archives, one per day from 1 December at 08:30.
    for (int day = 0; day < 4; ++day) {
        QFile file(schedule.archivePath(first.addDays(day)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // This name does not follow the archive pattern, so it is neither counted nor removed.
    QFile other(dir.filePath("notes.tar.zst"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));

    EXPECT_EQ(schedule.archives().size(), 4);
    // The oldest come first: 1 and 2 December.
    EXPECT_EQ(schedule.archivesToRemove(),
              (QStringList{schedule.archivePath(first), schedule.archivePath(first.addDays(1))}));
    // All four files were created at the same moment, so the newest date, 4 December, can only
    // come from the names.
    EXPECT_EQ(schedule.lastBackup(), first.addDays(3));
    // Names carry the time as yyyyMMdd-HHmmss, so 1 December 2026 at 08:30 gives 20261201-083000.
    EXPECT_TRUE(schedule.archivePath(first).endsWith("norvane-backup-20261201-083000.tar.zst"));
}

TEST(SchedulePeriodNames, RoundTripAndUnknownIsOff) {
    for (Period period : {Period::Off, Period::Daily, Period::Weekly})
        EXPECT_EQ(BackupSchedule::periodFromName(BackupSchedule::periodName(period)), period);
    // A name the schedule does not know falls back to Off.
    EXPECT_EQ(BackupSchedule::periodFromName("hourly"), Period::Off);
}
