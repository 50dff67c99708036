// The calendar folder as khal, a real calendar program, reads it; and the appointment panel's
// checks before anything is written.
#include "groupware/appointment_form.h"
#include "groupware/calendar_folder.h"
#include "support/groupware_peers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace norvane::groupware;
using norvane::test::GroupwarePeers;

namespace {

// A string without an offset parses as local time; setTimeZone keeps the wall-clock fields and
// marks them UTC, so "10:00" stays 10:00 in UTC.
QDateTime utc(const char* iso) {
    QDateTime t = QDateTime::fromString(QLatin1String(iso), Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// Every panel field is text, as typed: all-day "0", reminder "15" and reminder-set "1" are strings
// that appointmentFromForm must check. The semicolon, comma, newline and "ü" test escaping of
// calendar text. The first recipient is empty and the second is set; the read-back expects only
// the second among the attendees, so empty recipients are dropped.
AppointmentForm timedForm() {
    AppointmentForm form;
    form.subject = QStringLiteral("Zahnarzt; Kontrolle");
    form.body = QStringLiteral("Bring the card,\nand the form");
    form.location = QStringLiteral("Praxis Süd");
    form.start = utc("2027-01-05T10:00:00");
    form.end = utc("2027-01-05T11:30:00");
    form.allDay = QStringLiteral("0");
    form.reminderMinutes = QStringLiteral("15");
    form.reminderSet = QStringLiteral("1");
    form.recipient1 = QString();
    form.recipient2 = QStringLiteral("ann@example.org");
    form.organizer = QStringLiteral("me@example.org");
    return form;
}

TEST(CalendarFolder, KhalListsWhatWeWroteAndWeReadItBack) {
    if (!GroupwarePeers::installed("khal"))
        GTEST_SKIP() << "khal is not installed";
    QTemporaryDir dir;
    const CalendarFolder folder(dir.filePath(QStringLiteral("calendar")));
    CalendarEvent timed;
    ASSERT_TRUE(appointmentFromForm(timedForm(), timed, nullptr));
    ASSERT_TRUE(folder.add(timed));
    // The holiday copies the valid form, then turns all-day on and the reminder off, running from
    // midnight on the 7th to midnight on the 8th.
    AppointmentForm holidayForm = timedForm();
    holidayForm.subject = QStringLiteral("Holiday");
    holidayForm.allDay = QStringLiteral("1");
    holidayForm.reminderSet = QStringLiteral("0");
    holidayForm.start = utc("2027-01-07T00:00:00");
    holidayForm.end = utc("2027-01-08T00:00:00");
    CalendarEvent holiday;
    ASSERT_TRUE(appointmentFromForm(holidayForm, holiday, nullptr));
    ASSERT_TRUE(folder.add(holiday));

    GroupwarePeers peers;
    peers.configureKhal(folder.path());
    bool ok = false;
    // Each event prints as one line of fields separated by "|", with an empty day format; the
    // range from 1 January to 1 February 2027 covers both events.
    const QString list =
        peers.run(QStringLiteral("khal"),
                  {QStringLiteral("list"), QStringLiteral("--format"),
                   QStringLiteral("{start}|{end}|{title}|{location}|{alarm-symbol}"),
                   QStringLiteral("--day-format"), QString(), QStringLiteral("2027-01-01"),
                   QStringLiteral("2027-02-01")},
                  &ok);
    ASSERT_TRUE(ok) << peers.lastError().toStdString();
    // The timed event lists clock times and the alarm symbol because its reminder is set.
    EXPECT_TRUE(list.contains(
        QStringLiteral("2027-01-05 10:00|2027-01-05 11:30|Zahnarzt; Kontrolle|Praxis Süd| ⏰")))
        << list.toStdString();
    // The all-day event lists bare dates, and nothing follows the last "|" before the line break,
    // so khal sees no alarm on it.
    EXPECT_TRUE(list.contains(QStringLiteral("2027-01-07|2027-01-08|Holiday|Praxis Süd|\n")))
        << list.toStdString();

    // The test expects the timed event at index 0 and the holiday at index 1.
    const QVector<CalendarEvent> events = folder.events();
    ASSERT_EQ(events.size(), 2);
    const CalendarEvent& back = events[0];
    EXPECT_EQ(back.summary, timed.summary);
    EXPECT_EQ(back.description, timed.description);
    EXPECT_EQ(back.location, timed.location);
    EXPECT_EQ(back.start, timed.start);
    EXPECT_EQ(back.end, timed.end);
    EXPECT_EQ(back.reminderMinutes, 15);
    EXPECT_EQ(back.attendees, QStringList{QStringLiteral("ann@example.org")});
    EXPECT_EQ(back.organizer, QStringLiteral("me@example.org"));
    EXPECT_TRUE(back.highImportance);
    EXPECT_TRUE(events[1].allDay);
    EXPECT_EQ(events[1].start.date(), QDate(2027, 1, 7));
    EXPECT_EQ(events[1].end.date(), QDate(2027, 1, 8));
    // With reminder-set "0", the reminder reads back as -1 even though the minutes field still
    // says "15".
    EXPECT_EQ(events[1].reminderMinutes, -1);
}

// Holds one refused form: the three text fields go into the form unchanged, endOffsetSeconds sets
// the end relative to the start, and expected must appear in the error text.
struct FormCase {
    const char* name;
    const char* allDay;
    const char* minutes;
    const char* set;
    int endOffsetSeconds;
    const char* expected; // part of the message
};

class AppointmentRefusal : public ::testing::TestWithParam<FormCase> {};

// Each case starts from the valid timedForm and changes only these four fields, so the refusal
// must come from the field under test.
TEST_P(AppointmentRefusal, NothingIsWrittenAndTheMessageNamesTheField) {
    const FormCase c = GetParam();
    AppointmentForm form = timedForm();
    form.allDay = QLatin1String(c.allDay);
    form.reminderMinutes = QLatin1String(c.minutes);
    form.reminderSet = QLatin1String(c.set);
    form.end = form.start.addSecs(c.endOffsetSeconds);
    CalendarEvent event;
    QString error;
    EXPECT_FALSE(appointmentFromForm(form, event, &error));
    EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
}

// All-day accepts neither "yes" nor "2"; the reminder refuses letters and negatives; reminder-set
// refuses "on"; an end 60 s before the start is refused. The lambda names each instance after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Fields, AppointmentRefusal,
    ::testing::Values(FormCase{"all_day_word", "yes", "15", "1", 60, "All Day Event"},
                      FormCase{"all_day_two", "2", "15", "1", 60, "All Day Event"},
                      FormCase{"reminder_letters", "0", "ten", "1", 60, "Reminder must"},
                      FormCase{"reminder_negative", "0", "-5", "1", 60, "Reminder must"},
                      FormCase{"reminder_set_word", "0", "15", "on", 60, "Reminder Set"},
                      FormCase{"ends_before_start", "0", "15", "1", -60, "ends before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarFolder, ReadsEventsOfOtherProgramsAndSkipsBrokenFiles) {
    QTemporaryDir dir;
    QFile other(dir.filePath(QStringLiteral("other.ics")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // This event has no time zone on DTSTART, a DURATION in place of DTEND, and PRIORITY 5.
    other.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                "DTSTART:20270301T090000\r\nDURATION:PT2H\r\nSUMMARY:Floating\r\n"
                "PRIORITY:5\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    other.close();
    QFile broken(dir.filePath(QStringLiteral("broken.ics")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    int unreadable = 0;
    const QVector<CalendarEvent> events = CalendarFolder(dir.path()).events(&unreadable);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].summary, QStringLiteral("Floating"));
    // The end is derived from the start plus the duration: 09:00 plus PT2H gives 11:00, with no
    // time zone attached.
    EXPECT_EQ(events[0].start, QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
    EXPECT_EQ(events[0].end, QDateTime(QDate(2027, 3, 1), QTime(11, 0)));
    EXPECT_FALSE(events[0].highImportance);
    // The garbage file is counted as unreadable and skipped, and reading the folder still
    // succeeds.
    EXPECT_EQ(unreadable, 1);
}

} // namespace
