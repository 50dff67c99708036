#pragma once

#include "calendar/planner/planner_store.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace norvane::test {

// These tests read times in Tokyo (no summer time), whatever the machine's zone; ctest sets the
// same, this covers running the program by hand.
inline const bool kTokyo = [] {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    return true;
}();

// The two planner stores in a fresh folder.
class PlannerStores : public ::testing::Test {
protected:
    using Kind = calendar::PlannerStore::Kind;

    void SetUp() override { open(m_day, m_month, m_dir.path()); }

    static void open(calendar::PlannerStore& day, calendar::PlannerStore& month,
                     const QString& folder) {
        ASSERT_TRUE(day.open(folder + QStringLiteral("/Calendar.sqlite")).ok);
        ASSERT_TRUE(month.open(folder + QStringLiteral("/dbplanner.sqlite")).ok);
    }

    static QVector<calendar::Appointment> all(const calendar::PlannerStore& store) {
        return store.between(QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                             QDateTime(QDate(2200, 1, 1), QTime(0, 0)));
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    calendar::PlannerStore m_day{Kind::DayWeek};
    calendar::PlannerStore m_month{Kind::Month};
};

} // namespace norvane::test
