/*
 * Checks the week HTML page written by writeWeekHtml and the day header text from
 * plannerDayHeader, using one appointment whose subject contains HTML special characters.
 */
#include "calendar/planner/week_html_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::calendar;

TEST(WeekHtmlExport, PageHoldsDaysTimesAndSubjects) {
    Appointment a;
    a.start = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    a.end = QDateTime(QDate(2026, 12, 15), QTime(11, 0));
    a.subject = QStringLiteral("Meet <Ann> & Bob");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Weeks.html"));
    // The page starts on Sunday Dec 13 and must show seven days, Dec 13 to Dec 19, with no Dec 20.
    // It must also hold a 9:30 AM row header. The subject must appear with <, > and & escaped, and
    // the one-hour appointment must mark two cells busy.
    ASSERT_TRUE(writeWeekHtml(path, {a}, QDate(2026, 12, 13), 7, 30).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<CENTER>")));
    EXPECT_TRUE(html.contains(QStringLiteral("width=\"80%\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("<B>Sun,Dec,13,2026</B>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<B>Sat,Dec,19,2026</B>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Dec,20,2026")));
    EXPECT_TRUE(html.contains(QStringLiteral("<B>9:30 AM</B>")));
    EXPECT_TRUE(html.contains(QStringLiteral("10:00 AM - 11:00 AM Meet &lt;Ann&gt; &amp; Bob")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"busy\"")), 2);
}

TEST(WeekHtmlExport, DayHeaderFormat) {
    // The day of the month is zero-padded, so March 5 gives "05".
    EXPECT_EQ(plannerDayHeader(QDate(2026, 3, 5)), QStringLiteral("Thu,Mar,05,2026"));
}
