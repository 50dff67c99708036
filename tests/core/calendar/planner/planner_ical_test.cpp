// iCalendar files in and out of the two planner stores.
#include "calendar/planner/planner_ical_export.h"
#include "calendar/planner/planner_ical_import.h"
#include "planner_ical_fixture.h"
#include "support/test_files.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace norvane::calendar;
using norvane::test::PlannerStores;

namespace {

// Builds the path of a sample file by appending the name to the test data directory.
// NORVANE_TEST_DATA is joined to "/icalendar/" as a string literal at compile time.
QString fixture(const char* name) {
    return QStringLiteral(NORVANE_TEST_DATA "/icalendar/") + QLatin1String(name);
}

// Makes a local QDateTime. Hour and minute default to zero, so all-day items are expected at 00:00
// of their date.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// What one appointment should hold after an import.
struct Expected {
    // Brace lists in the case table fill this in order. Leaving out notes, lead and message means
    // empty notes and no alarm. inMonth picks the store that should hold the item: the month
    // planner when true, the day/week planner when false.
    Expected(bool inMonth, QDateTime from, QDateTime to, QString title, QString text = {},
             int lead = -1, QString message = {})
        : month(inMonth), start(from), end(to), subject(title), notes(text), alarmLead(lead),
          alarmMessage(message) {}
    bool month;
    QDateTime start;
    QDateTime end;
    QString subject;
    QString notes;
    int alarmLead = -1; // seconds; -1: no alarm
    QString alarmMessage;
};

// One import scenario. The file is imported over the from..to range. expected lists the items in
// the order each store returns them, with both stores interleaved in one list. skipped is how many
// items the first import is expected to report as skipped.
struct FixtureCase {
    const char* name;
    const char* file;
    QDate from;
    QDate to;
    QVector<Expected> expected;
    int skipped = 0;
};

// Joins the PlannerStores fixture, which supplies m_day, m_month, all(), file() and open(), with
// gtest parameters so that each FixtureCase runs against fresh stores.
class ImportFixture : public PlannerStores, public ::testing::WithParamInterface<FixtureCase> {};

// Imports the file once and checks each stored field against the table. It then imports the same
// file again and checks that nothing new appears. This proves that a repeat import finds every
// earlier item and neither adds nor updates it.
TEST_P(ImportFixture, EveryFieldLandsWhereItBelongsAndASecondImportAddsNothing) {
    const FixtureCase& c = GetParam();
    const PlannerImportResult first =
        importPlannerICalendar(m_day, m_month, fixture(c.file), c.from, c.to);
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.added, c.expected.size());
    EXPECT_EQ(first.skipped, c.skipped);
    QVector<Appointment> day = all(m_day);
    QVector<Appointment> month = all(m_month);
    int dayAt = 0;
    int monthAt = 0;
    for (const Expected& e : c.expected) {
        // Both are references, so index++ below moves the cursor of the store the item belongs to.
        // The two stores are each walked in their own order.
        QVector<Appointment>& in = e.month ? month : day;
        int& index = e.month ? monthAt : dayAt;
        // Stops before in[index] can read past the end when a store holds fewer items than the
        // table expects.
        ASSERT_LT(index, in.size()) << e.subject.toStdString();
        const Appointment& a = in[index++];
        EXPECT_EQ(a.start, e.start) << e.subject.toStdString();
        EXPECT_EQ(a.end, e.end) << e.subject.toStdString();
        EXPECT_EQ(a.subject, e.subject);
        EXPECT_EQ(a.notes, e.notes);
        // An alarm must be active exactly when the table gives a lead of zero or more. A lead of
        // -1 means no alarm at all.
        EXPECT_EQ(a.alarm.active, e.alarmLead >= 0) << e.subject.toStdString();
        if (e.alarmLead >= 0) {
            EXPECT_EQ(a.alarm.leadSeconds, e.alarmLead);
            EXPECT_EQ(a.alarm.time, AlarmTime::Before);
            EXPECT_EQ(a.alarm.message, e.alarmMessage);
        }
    }
    // Every stored item must have been matched, so a store holding extra items fails here.
    EXPECT_EQ(dayAt, day.size());
    EXPECT_EQ(monthAt, month.size());

    const PlannerImportResult second =
        importPlannerICalendar(m_day, m_month, fixture(c.file), c.from, c.to);
    ASSERT_TRUE(second.ok) << second.message.toStdString();
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.updated, 0);
    // On the second run, every item added the first time is skipped as already present. The items
    // skipped the first time are skipped again. For the alarm case that is 1 + 1 = 2.
    EXPECT_EQ(second.skipped, c.expected.size() + c.skipped);
    EXPECT_EQ(m_day.count() + m_month.count(), c.expected.size());
}

// Shared subjects for the all-day case, kept here so that the long literals stay out of the table.
const QString kYearly = QStringLiteral("Our Blissful Anniversary");
const QString kJazz = QStringLiteral("Festival International de Jazz de Montreal");

INSTANTIATE_TEST_SUITE_P(
    Rfc5545Examples, ImportFixture,
    ::testing::Values(
        FixtureCase{"all_day_and_yearly",
                    "all_day.ics",
                    QDate(2027, 1, 1),
                    QDate(2027, 12, 31),
                    {{true, at(2027, 6, 28), at(2027, 7, 8), kJazz},
                     {true, at(2027, 11, 2), at(2027, 11, 2), kYearly}}},
        FixtureCase{
            "new_york_zone_to_tokyo",
            "new_york.ics",
            QDate(2027, 1, 1),
            QDate(2027, 1, 31),
            {{false, at(2027, 1, 15, 22, 30), at(2027, 1, 15, 23, 30),
              QStringLiteral("XYZ Project Review"), QStringLiteral("Project XYZ Review Meeting")},
             {false, at(2027, 7, 15, 21, 30), at(2027, 7, 15, 23, 30),
              QStringLiteral("Summer review")}}},
        FixtureCase{
            "weekly_count_until_exdate",
            "weekly.ics",
            QDate(2027, 1, 1),
            QDate(2027, 12, 31),
            {{false, at(2027, 1, 4, 17), at(2027, 1, 4, 18), QStringLiteral("Weekly status")},
             {false, at(2027, 1, 18, 17), at(2027, 1, 18, 18), QStringLiteral("Weekly status")},
             {false, at(2027, 1, 25, 17), at(2027, 1, 25, 18), QStringLiteral("Weekly status")},
             {false, at(2027, 7, 5, 12), at(2027, 7, 5, 13, 30),
              QStringLiteral("Until the end of July")},
             {false, at(2027, 7, 12, 12), at(2027, 7, 12, 13, 30),
              QStringLiteral("Until the end of July")},
             {false, at(2027, 7, 19, 12), at(2027, 7, 19, 13, 30),
              QStringLiteral("Until the end of July")},
             {false, at(2027, 7, 26, 12), at(2027, 7, 26, 13, 30),
              QStringLiteral("Until the end of July")}}},
        FixtureCase{
            "weekly_narrow_range",
            "weekly.ics",
            QDate(2027, 1, 10),
            QDate(2027, 1, 20),
            {{false, at(2027, 1, 18, 17), at(2027, 1, 18, 18), QStringLiteral("Weekly status")}}},
        FixtureCase{"rdate_exdate_and_a_moved_instance",
                    "rdate_override.ics",
                    QDate(2027, 1, 1),
                    QDate(2027, 1, 14),
                    {{true, at(2027, 1, 1), at(2027, 1, 1), QStringLiteral("Repeat")},
                     {true, at(2027, 1, 2), at(2027, 1, 2), QStringLiteral("Repeat")},
                     {true, at(2027, 1, 4), at(2027, 1, 4), QStringLiteral("Repeat")},
                     {true, at(2027, 1, 11), at(2027, 1, 11), QStringLiteral("Moved")},
                     {true, at(2027, 1, 13), at(2027, 1, 13), QStringLiteral("Repeat")}}},
        FixtureCase{
            "alarm_folded_escaped_and_a_todo",
            "alarm_folded.ics",
            QDate(2027, 1, 1),
            QDate(2027, 12, 31),
            {{false, at(2027, 3, 2, 9), at(2027, 3, 2, 10),
              QStringLiteral("Dinner, then a talk; bring slides"),
              QStringLiteral("First line\nSecond line with a backslash \\ and a comma, and more"),
              900, QStringLiteral("Dinner starts soon")}},
            1}),
    [](const auto& info) { return std::string(info.param.name); });

// A broken tail that is appended to a valid calendar head. expected need only be a substring of
// the error message.
struct BadCase {
    const char* name;
    const char* text;
    const char* expected; // part of the message
};

class BadFile : public PlannerStores, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFile, AddsNothingAndNamesTheLine) {
    const QString path = file(QStringLiteral("bad.ics"));
    const QByteArray good =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\n"
        "UID:fine\r\nDTSTART:20270105T100000Z\r\nSUMMARY:Fine\r\nEND:VEVENT\r\n";
    ASSERT_TRUE(norvane::test::writeFile(path, good + GetParam().text));
    const PlannerImportResult r =
        importPlannerICalendar(m_day, m_month, path, QDate(2027, 1, 1), QDate(2027, 12, 31));
    EXPECT_FALSE(r.ok);
    EXPECT_GE(r.unreadable, 1);
    EXPECT_EQ(r.added, 0);
    EXPECT_TRUE(r.message.contains(QLatin1String(GetParam().expected))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QLatin1String("bad.ics"))) << r.message.toStdString();
    EXPECT_EQ(m_day.count() + m_month.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadFile,
    ::testing::Values(
        BadCase{"not_a_content_line",
                "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270105T100000Z\r\nthis is no property\r\n"
                "END:VEVENT\r\nEND:VCALENDAR\r\n",
                "Line 12: \"this is no property\""},
        BadCase{"never_closed", "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270105T100000Z\r\n",
                "Line 9: BEGIN:VEVENT is never closed"},
        BadCase{"wrong_end", "BEGIN:VEVENT\r\nUID:2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                "Line 11: END:VTODO does not close BEGIN:VEVENT of line 9"},
        BadCase{"bad_date",
                "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Broken\r\nDTSTART:2027-01-05\r\nEND:VEVENT\r\n"
                "END:VCALENDAR\r\n",
                "Line 12: \"2027-01-05\" is not a date"},
        BadCase{"month_thirteen",
                "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270105T100000Z\r\n"
                "DTEND:20271305T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                "Line 12: \"20271305T100000Z\" is not a date or a date and time (DTEND)"},
        BadCase{"no_start",
                "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Timeless\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                "Line 9 (VEVENT \"Timeless\"): the event has no DTSTART"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call writes a one-event file with the same UID, the given revision lines, a start, a
// one-hour DURATION and a summary. It then imports that file into the shared stores over 2027. The
// revision and start arguments may carry extra CRLF-separated properties.
TEST_F(PlannerStores, ALaterRevisionOfAnEventUpdatesItAndAnOlderOneIsSkipped) {
    auto version = [&](const char* name, const char* revision, const char* summary,
                       const char* start) {
        const QString path = file(QLatin1String(name));
        EXPECT_TRUE(norvane::test::writeFile(
            path, QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\n"
                             "UID:revised@example.com\r\n") +
                      revision + "\r\nDTSTART:" + start + "\r\nDURATION:PT1H\r\nSUMMARY:" +
                      summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        return importPlannerICalendar(m_day, m_month, path, QDate(2027, 1, 1), QDate(2027, 12, 31));
    };
    // SEQUENCE 1 is new and gets added. SEQUENCE 2 replaces it as an update. SEQUENCE 0 is older
    // than what is stored and gets skipped.
    EXPECT_EQ(version("v1.ics", "SEQUENCE:1", "First", "20270105T010000Z").added, 1);
    const PlannerImportResult newer = version("v2.ics", "SEQUENCE:2", "Second", "20270106T010000Z");
    EXPECT_EQ(newer.updated, 1);
    EXPECT_EQ(newer.added, 0);
    const PlannerImportResult older = version("v0.ics", "SEQUENCE:0", "Zero", "20270107T010000Z");
    EXPECT_EQ(older.skipped, 1);
    // This has the same SEQUENCE 2 as the stored revision, plus a LAST-MODIFIED line. The import
    // is expected to count it as an update.
    const PlannerImportResult touched = version(
        "v3.ics", "SEQUENCE:2\r\nLAST-MODIFIED:20270101T000000Z", "Third", "20270106T010000Z");
    EXPECT_EQ(touched.updated, 1);
    // Now it spans several days: it moves to the month planner under the same key.
    const PlannerImportResult reshaped = version("v4.ics", "SEQUENCE:3", "All day now",
                                                 "20270108T000000Z\r\nDTEND:20270110T000000Z");
    EXPECT_EQ(reshaped.updated, 1) << reshaped.message.toStdString();
    ASSERT_EQ(m_day.count(), 0);
    const QVector<Appointment> month = all(m_month);
    ASSERT_EQ(month.size(), 1);
    EXPECT_EQ(month[0].subject, QStringLiteral("All day now"));
    // A start of 00:00 UTC comes back as 09:00 local time. This matches a local zone nine hours
    // ahead of UTC, the same zone the export test below expects as TZID:Asia/Tokyo.
    EXPECT_EQ(month[0].start, at(2027, 1, 8, 9));
}

// One timed item with an alarm goes in the day store. A three-day all-day item and an overnight
// item go in the month store. The test exports all three, reads the raw text back, and imports
// into both the same stores and fresh ones.
TEST_F(PlannerStores, BothStoresGoOutAndComeBackWithEveryField) {
    Appointment timed;
    timed.start = at(2027, 4, 1, 9, 15);
    timed.end = at(2027, 4, 1, 10, 45);
    timed.subject = QStringLiteral("Zahnarzt; Kontrolle, früh");
    timed.notes = QStringLiteral("Bring the card,\nand the form\\");
    timed.color = QColor(QStringLiteral("#3366cc"));
    timed.shape = ItemShape::Hexagon;
    timed.alarm = AppointmentAlarm::newAppointmentDefault();
    timed.alarm.leadSeconds = 600;
    timed.alarm.lagSeconds = 120;
    ASSERT_TRUE(m_day.insert(timed).ok);
    Appointment days;
    days.start = at(2027, 4, 3);
    days.end = at(2027, 4, 5);
    days.subject = QStringLiteral("Trip");
    days.notes = QStringLiteral("Programmatically created");
    days.color = QColor(QStringLiteral("#008000"));
    ASSERT_TRUE(m_month.insert(days).ok);
    Appointment across;
    across.start = at(2027, 4, 6, 20);
    across.end = at(2027, 4, 7, 8);
    across.subject = QStringLiteral("Night shift");
    ASSERT_TRUE(m_month.insert(across).ok);

    const QString path = file(QStringLiteral("planner.ics"));
    const PlannerExportResult exported = exportPlannerICalendar(m_day, m_month, path);
    ASSERT_TRUE(exported.result.ok) << exported.result.message.toStdString();
    EXPECT_EQ(exported.dayWeek, 1);
    EXPECT_EQ(exported.month, 2);
    const QByteArray text = norvane::test::fileBytes(path);
    // The alarm's lead of 600 seconds is written as TRIGGER:-PT10M, ten minutes before the start.
    // The lag of 120 seconds is written as PT2M related to the end. The all-day item ending Apr 5
    // is written with DTEND 20270406, one day after its last day.
    for (const char* part :
         {"VERSION:2.0", "PRODID:", "BEGIN:VTIMEZONE", "TZID:Asia/Tokyo",
          "DTSTART;TZID=Asia/Tokyo:20270401T091500", "DTSTART;VALUE=DATE:20270403",
          "DTEND;VALUE=DATE:20270406", "TRIGGER:-PT10M", "TRIGGER;RELATED=END:PT2M"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
    // Keys are brace GUIDs of 38 characters. mid(1, 36) drops both braces, leaving the GUID that
    // the export writes as the UID.
    EXPECT_TRUE(text.contains(timed.key.mid(1, 36).toUtf8()));

    // Into the same stores again: every appointment is recognised by its UID.
    const PlannerImportResult again =
        importPlannerICalendar(m_day, m_month, path, QDate(2027, 1, 1), QDate(2027, 12, 31));
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_EQ(again.added, 0);
    // All three exported UIDs already exist in these stores, so all three are skipped.
    EXPECT_EQ(again.skipped, 3);

    // Into fresh stores: the same appointments, each in the store it came from.
    QTemporaryDir other;
    PlannerStore day(PlannerStore::Kind::DayWeek);
    PlannerStore month(PlannerStore::Kind::Month);
    // The fixture's open() helper opens both fresh stores under the other temporary directory.
    // They start empty.
    open(day, month, other.path());
    const PlannerImportResult fresh =
        importPlannerICalendar(day, month, path, QDate(2027, 1, 1), QDate(2027, 12, 31));
    ASSERT_TRUE(fresh.ok) << fresh.message.toStdString();
    EXPECT_EQ(fresh.added, 3);
    const QVector<Appointment> dayBack = all(day);
    const QVector<Appointment> monthBack = all(month);
    ASSERT_EQ(dayBack.size(), 1);
    ASSERT_EQ(monthBack.size(), 2);
    // The fresh store generates its own key, so the key is copied over before comparing. Equality
    // then requires every other field to match, including colour, shape and the alarm's lead and
    // lag. monthBack[0] is the trip and monthBack[1] is the night shift.
    Appointment expected = timed;
    expected.key = dayBack[0].key;
    EXPECT_EQ(dayBack[0], expected);
    expected = days;
    expected.key = monthBack[0].key;
    EXPECT_EQ(monthBack[0], expected);
    expected = across;
    expected.key = monthBack[1].key;
    EXPECT_EQ(monthBack[1], expected);

    // A second export of the fresh stores keeps the UIDs of the first.
    const QString second = file(QStringLiteral("second.ics"));
    ASSERT_TRUE(exportPlannerICalendar(day, month, second).result.ok);
    const QByteArray secondText = norvane::test::fileBytes(second);
    EXPECT_TRUE(secondText.contains("UID:" + timed.key.mid(1, 36).toUtf8()));
    EXPECT_TRUE(secondText.contains("UID:" + days.key.mid(1, 36).toUtf8()));
}

// Items on May 1, 10 and 20 are exported with the range May 10–19. Only the May 10 item falls
// inside it.
TEST_F(PlannerStores, ARangeExportsOnlyTheAppointmentsThatTouchIt) {
    for (int day : {1, 10, 20}) {
        Appointment a;
        a.start = at(2027, 5, day, 9);
        a.end = at(2027, 5, day, 10);
        a.subject = QStringLiteral("Day %1").arg(day);
        ASSERT_TRUE(m_day.insert(a).ok);
    }
    const QString path = file(QStringLiteral("range.ics"));
    const PlannerExportResult r =
        exportPlannerICalendar(m_day, m_month, path, QDate(2027, 5, 10), QDate(2027, 5, 19));
    ASSERT_TRUE(r.result.ok);
    EXPECT_EQ(r.dayWeek, 1);
    const QByteArray text = norvane::test::fileBytes(path);
    EXPECT_TRUE(text.contains("SUMMARY:Day 10"));
    // The trailing \r stops "Day 1" from matching inside "Day 10".
    EXPECT_FALSE(text.contains("SUMMARY:Day 1\r"));
    EXPECT_FALSE(text.contains("SUMMARY:Day 20"));
}

// Creates an old-style Schedules table without interchange columns through a raw connection named
// "old". Opening it as a month store must keep the single row and allow a UID to be attached and
// found.
TEST(PlannerStoreUpgrade, AnOlderFileGainsTheUidColumnsAndKeepsItsRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbplanner.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE Schedules (KEYFIELD VARCHAR(255), STARTTIME DATETIME, "
                           "ENDTIME DATETIME, SUBJECT VARCHAR(255), NOTES TEXT, COLOR INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO Schedules VALUES ('{00000000-0000-0000-0000-000000000001}', "
            "'2027-01-01 00:00:00', '2027-01-02 00:00:00', 'Old', 'kept', 255)")));
    }
    // Runs after the inner block, once the QSqlDatabase and QSqlQuery objects using the "old"
    // connection are destroyed.
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    PlannerStore store(PlannerStore::Kind::Month);
    ASSERT_TRUE(store.open(path).ok);
    EXPECT_EQ(store.count(), 1);
    const QString key = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    // Attaches UID "u@x" with sequence 4. findByInterchangeUid returns the row and fills id, which
    // is checked for that sequence.
    ASSERT_TRUE(store.setInterchangeId(key, {QStringLiteral("u@x"), 4, {}}).ok);
    InterchangeId id;
    const auto found = store.findByInterchangeUid(QStringLiteral("u@x"), &id);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->subject, QStringLiteral("Old"));
    EXPECT_EQ(id.sequence, 4);
}

} // namespace
