/*
 * Checks how AlertModel collects due alerts from a planner database, a bill table and a
 * reminder-notes text, and how snooze and dismiss hold. The fixture opens a PlannerStore on a file
 * in a temporary folder, builds the model over it and gives it callbacks that return the current
 * bill table and notes; restart() discards both objects and rebuilds them on the same file, so the
 * tests show which state outlives them. take() asks for the alerts due at a moment and fails the
 * test if the model reports a storage error. All moments fall on one fixed day, kToday.
 */
#include "alerts/alert_model.h"
#include "calendar/planner/planner_store.h"
#include "records/budget/bill_tracker.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace norvane;
using alerts::Alert;
using alerts::AlertKind;
using alerts::AlertModel;
using calendar::PlannerStore;

namespace {

const QDate kToday(2026, 12, 14);

// Builds a moment on kToday, so tests can speak in clock times.
QDateTime at(int hour, int minute, int second = 0) {
    return QDateTime(kToday, QTime(hour, minute, second));
}

QStringList keysOf(const QVector<Alert>& alerts) {
    QStringList keys;
    for (const Alert& a : alerts)
        keys << a.key;
    return keys;
}

// A real data folder's planner database and a bill table, reopened as a restart would.
class AlertModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The table gets one row before any bill, so appended bills start at row 1 and the second
        // bill is row 2.
        m_bills.setSize(records::BillTracker::ColumnCount, 1);
        restart();
    }

    void restart() {
        // The model goes first because it holds a raw pointer to the store that the next line
        // replaces.
        m_model.reset();
        m_store = std::make_unique<PlannerStore>(PlannerStore::Kind::DayWeek);
        ASSERT_TRUE(m_store->open(m_dir.filePath(QStringLiteral("Calendar.sqlite"))));
        m_model = std::make_unique<AlertModel>(m_store.get());
        // The bill callback returns a pointer to the live table, so cells changed later are seen
        // at the next check; the notes callback returns m_notes as it is at each call.
        m_model->setBillSource([this] { return &m_bills; });
        m_model->setNotesSource([this] { return m_notes; });
    }

    QString addAppointment(QDateTime start, QDateTime end, QString subject) {
        calendar::Appointment a;
        a.start = start;
        a.end = end;
        a.subject = subject;
        // Each appointment takes the default alarm for new appointments, which the tests show
        // ringing both at the start and at the end.
        a.alarm = calendar::AppointmentAlarm::newAppointmentDefault();
        EXPECT_TRUE(m_store->insert(a));
        return a.key;
    }

    void addBill(QStringList fields) {
        // Pads the list to the full column count, so fields not given, such as the paid date, stay
        // empty.
        while (fields.size() < records::BillTracker::ColumnCount)
            fields << QString();
        m_bills.AppendRecord(fields);
    }

    QVector<Alert> take(const QDateTime& now) {
        storage::IoResult result;
        QVector<Alert> due = m_model->takeDue(now, now.addSecs(-15 * 60), &result);
        EXPECT_TRUE(result) << result.message.toStdString();
        return due;
    }

    QTemporaryDir m_dir;
    storage::RecordTable m_bills;
    QString m_notes;
    std::unique_ptr<PlannerStore> m_store;
    std::unique_ptr<AlertModel> m_model;
};

TEST_F(AlertModelTest, AppointmentAlarmCarriesItsTextAndItem) {
    const QString key = addAppointment(at(10, 0), at(11, 0), QStringLiteral("Dentist"));
    // One second before the start nothing is due; one second after, the start alarm is; one more
    // second later nothing returns, because it has already rung.
    EXPECT_TRUE(take(at(9, 59, 59)).isEmpty());
    const QVector<Alert> due = take(at(10, 0, 1));
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].kind, AlertKind::Appointment);
    EXPECT_EQ(due[0].title, QStringLiteral("Dentist"));
    EXPECT_EQ(due[0].text, QStringLiteral("You have a message waiting"));
    EXPECT_EQ(due[0].item, key);
    EXPECT_EQ(due[0].pageName, QStringLiteral("Calendar"));
    EXPECT_EQ(due[0].moment, at(10, 0));
    EXPECT_FALSE(due[0].atEnd);
    EXPECT_TRUE(take(at(10, 0, 2)).isEmpty());
}

TEST_F(AlertModelTest, SnoozedAlarmRingsAgainAfterFiveMinutesAcrossARestart) {
    addAppointment(at(10, 0), at(11, 0), QStringLiteral("Dentist"));
    const QVector<Alert> due = take(at(10, 0, 30));
    ASSERT_EQ(due.size(), 1);
    // Snoozing at 10:00:30 makes the alarm due again exactly five minutes later, at 10:05:30, even
    // after the restart; a check one second earlier stays empty.
    ASSERT_TRUE(m_model->snooze(due[0], at(10, 0, 30)));
    restart();
    EXPECT_TRUE(take(at(10, 5, 29)).isEmpty());
    const QVector<Alert> again = take(at(10, 5, 30));
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].key, due[0].key);
    // At 10:11 the snoozed start has rung again and is not due a further time.
    EXPECT_TRUE(take(at(10, 11)).isEmpty());
    // The end moment is untouched by the snooze of the start.
    EXPECT_EQ(take(at(11, 0)).size(), 1);
}

TEST_F(AlertModelTest, DismissedAlarmNeverRingsAgain) {
    // Start and end at the same moment give two separate alerts.
    addAppointment(at(10, 0), at(10, 0), QStringLiteral("Call"));
    QVector<Alert> due = take(at(10, 0));
    ASSERT_EQ(due.size(), 2); // start and end at the same moment
    for (const Alert& a : due)
        ASSERT_TRUE(m_model->dismiss(a, at(10, 0)));
    restart();
    // Dismissed alerts stay quiet after a restart, even hours later.
    EXPECT_TRUE(take(at(10, 1)).isEmpty());
    EXPECT_TRUE(take(at(23, 0)).isEmpty());
}

TEST_F(AlertModelTest, UnpaidBillsRingOnTheirDueDateOnce) {
    // Fields are due date, name, amount, category and paid date; only the first bill is unpaid and
    // due today, since the second is paid, the third is due tomorrow and the fourth has no
    // readable date.
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Power Co"), QStringLiteral("80.00"),
             QStringLiteral("Utilities")});
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Rent"), QStringLiteral("900.00"),
             QStringLiteral("Home"), QStringLiteral("12/13/2026")}); // paid
    addBill({QStringLiteral("12/15/2026"), QStringLiteral("Phone"), QStringLiteral("30.00")});
    addBill({QStringLiteral("not a date"), QStringLiteral("Odd")});
    const QVector<Alert> due = take(at(8, 0));
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].kind, AlertKind::Bill);
    EXPECT_EQ(due[0].title, QStringLiteral("Bill due today"));
    EXPECT_EQ(due[0].text, QStringLiteral("Power Co: 80.00 (Utilities)"));
    EXPECT_EQ(due[0].pageName, QStringLiteral("Budget"));
    EXPECT_TRUE(take(at(8, 1)).isEmpty());
    restart();
    EXPECT_TRUE(take(at(9, 0)).isEmpty()); // rang already, also after a restart
}

TEST_F(AlertModelTest, SnoozedBillRingsAgainUnlessPaidMeanwhile) {
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Power Co"), QStringLiteral("80.00")});
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Water"), QStringLiteral("20.00")});
    const QVector<Alert> due = take(at(8, 0));
    ASSERT_EQ(due.size(), 2);
    for (const Alert& a : due)
        ASSERT_TRUE(m_model->snooze(a, at(8, 0)));
    restart();
    // Marking the second bill paid while it sleeps drops it: at 8:05 only the first comes back,
    // and 8:30 is quiet again.
    m_bills.setCell(records::BillTracker::DatePaid, 2, QStringLiteral("12/14/2026"));
    EXPECT_TRUE(take(at(8, 4, 59)).isEmpty());
    EXPECT_EQ(keysOf(take(at(8, 5))), QStringList{due[0].key});
    EXPECT_TRUE(take(at(8, 30)).isEmpty());
}

TEST_F(AlertModelTest, DismissedBillStaysQuietAfterARestart) {
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Power Co"), QStringLiteral("80.00")});
    const QVector<Alert> due = take(at(8, 0));
    ASSERT_EQ(due.size(), 1);
    ASSERT_TRUE(m_model->snooze(due[0], at(8, 0)));
    // A dismiss given while the alert sleeps wins over the snooze.
    ASSERT_TRUE(m_model->dismiss(due[0], at(8, 1))); // dismissed while asleep
    restart();
    EXPECT_TRUE(take(at(8, 10)).isEmpty());
}

TEST_F(AlertModelTest, ReminderNotesComeDueAtTheFirstCheckOfTheDay) {
    // Notes of only whitespace make no alert.
    m_notes = QStringLiteral("  \n ");
    EXPECT_TRUE(take(at(8, 0)).isEmpty());
    m_notes = QStringLiteral("Buy milk\nCall Ann");
    EXPECT_TRUE(take(at(8, 1)).isEmpty()); // typed later: not an alert of its own
    restart();
    // After the restart the first check returns the notes as one reminder alert with the text
    // unchanged.
    const QVector<Alert> due = take(at(9, 0));
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].kind, AlertKind::Reminder);
    EXPECT_EQ(due[0].text, QStringLiteral("Buy milk\nCall Ann"));
    restart();
    EXPECT_TRUE(take(at(10, 0)).isEmpty()); // once a day
    // One second into the next day the reminder is due again.
    EXPECT_EQ(take(QDateTime(kToday.addDays(1), QTime(0, 0, 1))).size(), 1);
}

TEST_F(AlertModelTest, UpcomingListsTheNextAlarmsAndSnoozesSoonestFirst) {
    addAppointment(at(14, 0), at(15, 0), QStringLiteral("Late"));
    addAppointment(at(9, 0), at(9, 30), QStringLiteral("Early"));
    addBill({QStringLiteral("12/14/2026"), QStringLiteral("Power Co"), QStringLiteral("80.00")});
    // At 9:10 the early appointment's start and the bill are due; its end at 9:30 and the late
    // start at 14:00 are not yet.
    const QVector<Alert> due = take(at(9, 10));
    ASSERT_EQ(due.size(), 2); // the early start and the bill
    const Alert bill = due[0].kind == AlertKind::Bill ? due[0] : due[1];
    ASSERT_TRUE(m_model->snooze(bill, at(9, 10)));
    // upcoming lists the next alarms after now, soonest first and capped at the count: the snoozed
    // bill at 9:15, the early end at 9:30, then the late start.
    const QVector<Alert> next = m_model->upcoming(at(9, 10), 3);
    ASSERT_EQ(next.size(), 3);
    EXPECT_EQ(next[0].title, QStringLiteral("Bill due today"));
    EXPECT_EQ(next[0].moment, at(9, 15));
    EXPECT_EQ(next[1].title, QStringLiteral("Early"));
    EXPECT_TRUE(next[1].atEnd);
    EXPECT_EQ(next[2].title, QStringLiteral("Late"));
    EXPECT_FALSE(next[2].atEnd);
    EXPECT_EQ(m_model->upcoming(at(9, 10), 1).size(), 1);
}

TEST_F(AlertModelTest, WithoutOtherSourcesOnlyThePlannerIsAsked) {
    // A model built without bill or notes callbacks still works and reports only planner alarms,
    // both when taking due alerts and in upcoming.
    m_model = std::make_unique<AlertModel>(m_store.get());
    addAppointment(at(10, 0), at(11, 0), QStringLiteral("Dentist"));
    EXPECT_EQ(take(at(10, 0)).size(), 1);
    EXPECT_TRUE(m_model->upcoming(at(10, 0), 3).size() == 1);
}

} // namespace
