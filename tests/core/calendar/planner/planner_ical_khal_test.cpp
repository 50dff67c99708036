// The planner's iCalendar files against khal, a real calendar program: khal lists what we
// export, and we import what khal writes.
#include "calendar/planner/planner_ical_export.h"
#include "calendar/planner/planner_ical_import.h"
#include "planner_ical_fixture.h"
#include "support/groupware_peers.h"

#include <QDir>

using namespace norvane::calendar;
using norvane::test::GroupwarePeers;
using norvane::test::PlannerStores;

namespace {

// Builds a local time, which the fixture fixes to Tokyo, with the hour and minute defaulting to
// midnight.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// Skips the test when khal is missing; otherwise it opens both planner stores and sets up a
// calendar folder that khal is configured to use.
class Khal : public PlannerStores {
protected:
    void SetUp() override {
        if (!GroupwarePeers::installed("khal"))
            GTEST_SKIP() << "khal is not installed";
        PlannerStores::SetUp();
        m_vdir = m_peers.path(QStringLiteral("calendar"));
        QDir().mkpath(m_vdir);
        m_peers.configureKhal(m_vdir);
    }

    // A failed run records its arguments and khal's last error, but the output is still returned
    // so the test can go on.
    QString khal(const QStringList& args) {
        bool ok = false;
        const QString out = m_peers.run(QStringLiteral("khal"), args, &ok);
        EXPECT_TRUE(ok) << args.join(QLatin1Char(' ')).toStdString() << ": "
                        << m_peers.lastError().toStdString();
        return out;
    }

    GroupwarePeers m_peers;
    QString m_vdir;
};

TEST_F(Khal, ListsTheAppointmentsOfBothStoresWeExport) {
    Appointment timed;
    timed.start = at(2027, 4, 1, 9, 15);
    timed.end = at(2027, 4, 1, 10, 45);
    timed.subject = QStringLiteral("Zahnarzt; Kontrolle, früh");
    timed.notes = QStringLiteral("Bring the card");
    timed.alarm = AppointmentAlarm::newAppointmentDefault();
    timed.alarm.time = AlarmTime::Before;
    // 900 seconds is fifteen minutes before the start.
    timed.alarm.leadSeconds = 900;
    ASSERT_TRUE(m_day.insert(timed).ok);
    Appointment trip;
    trip.start = at(2027, 4, 3);
    trip.end = at(2027, 4, 5);
    trip.subject = QStringLiteral("Trip");
    // Midnight to midnight over days goes to the month store, and the timed appointment to the day
    // store.
    ASSERT_TRUE(m_month.insert(trip).ok);
    const QString path = file(QStringLiteral("planner.ics"));
    // One export writes the appointments of both stores into a single file.
    ASSERT_TRUE(exportPlannerICalendar(m_day, m_month, path).result.ok);

    khal({QStringLiteral("import"), QStringLiteral("--batch"), QStringLiteral("-a"),
          QStringLiteral("ours"), path});
    // An empty day format drops khal's day headings, so each line is just the fields asked for.
    const QString list = khal({QStringLiteral("list"), QStringLiteral("--format"),
                               QStringLiteral("{start}|{end}|{title}|{description}|{alarm-symbol}"),
                               QStringLiteral("--day-format"), QString(),
                               QStringLiteral("2027-03-25"), QStringLiteral("2027-04-25")});
    // khal shows UTC here; Tokyo is nine hours ahead.
    EXPECT_TRUE(list.contains(QStringLiteral(
        "2027-04-01 00:15|2027-04-01 01:45|Zahnarzt; Kontrolle, früh|Bring the card| ⏰")))
        << list.toStdString();
    // The trip shows as dates only, ending 5 April, with no description and no alarm symbol.
    EXPECT_TRUE(list.contains(QStringLiteral("2027-04-03|2027-04-05|Trip||\n")))
        << list.toStdString();
}

TEST_F(Khal, WhatKhalWritesIsImported) {
    // A Berlin-time event with a fifteen-minute alarm; the text after :: becomes its description.
    khal({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("ours"), QStringLiteral("-m"),
          QStringLiteral("15m"), QStringLiteral("2027-06-10"), QStringLiteral("14:00"),
          QStringLiteral("15:30"), QStringLiteral("Europe/Berlin"), QStringLiteral("Review"),
          QStringLiteral("::"), QStringLiteral("the agenda")});
    // Dates without times make an all-day event, which the import places in the month store.
    khal({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("ours"),
          QStringLiteral("2027-06-12"), QStringLiteral("2027-06-13"), QStringLiteral("Holiday")});
    // A weekly event with no zone given; the expected 18:00 in Tokyo shows khal wrote it as 09:00
    // UTC.
    khal({QStringLiteral("new"), QStringLiteral("-a"), QStringLiteral("ours"), QStringLiteral("-r"),
          QStringLiteral("weekly"), QStringLiteral("-u"), QStringLiteral("2027-07-01"),
          QStringLiteral("2027-06-14"), QStringLiteral("09:00"), QStringLiteral("10:00"),
          QStringLiteral("Standup")});
    const QStringList files = QDir(m_vdir).entryList({QStringLiteral("*.ics")}, QDir::Files);
    // khal writes each new event to its own .ics file, so three events give three files.
    ASSERT_EQ(files.size(), 3);
    for (const QString& name : files) {
        // The June range expands the weekly rule into 14, 21 and 28 June, so the day store ends up
        // with Review plus three Standups.
        const PlannerImportResult r = importPlannerICalendar(
            m_day, m_month, QDir(m_vdir).filePath(name), QDate(2027, 6, 1), QDate(2027, 6, 30));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
    const QVector<Appointment> day = all(m_day);
    const QVector<Appointment> month = all(m_month);
    ASSERT_EQ(day.size(), 4);
    // Review on 10 June starts before the first Standup, so it comes first.
    EXPECT_EQ(day[0].subject, QStringLiteral("Review"));
    EXPECT_EQ(day[0].notes, QStringLiteral("the agenda"));
    EXPECT_EQ(day[0].start, at(2027, 6, 10, 21)); // 14:00 in Berlin's summer is 21:00 in Tokyo
    // 15:30 in Berlin's summer is 22:30 in Tokyo.
    EXPECT_EQ(day[0].end, at(2027, 6, 10, 22, 30));
    EXPECT_TRUE(day[0].alarm.active);
    EXPECT_EQ(day[0].alarm.time, AlarmTime::Before);
    // The fifteen-minute alarm comes back as 900 seconds before the start.
    EXPECT_EQ(day[0].alarm.leadSeconds, 900);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(day[i].subject, QStringLiteral("Standup"));
        // For i from 1 to 3 this gives 14, 21 and 28 June.
        EXPECT_EQ(day[i].start, at(2027, 6, 14 + 7 * (i - 1), 18)); // 09:00 UTC
    }
    ASSERT_EQ(month.size(), 1);
    EXPECT_EQ(month[0].subject, QStringLiteral("Holiday"));
    // The all-day event runs from midnight on 12 June to midnight on 13 June.
    EXPECT_EQ(month[0].start, at(2027, 6, 12));
    EXPECT_EQ(month[0].end, at(2027, 6, 13));
}

} // namespace
