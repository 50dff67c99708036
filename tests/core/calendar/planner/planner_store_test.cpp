/*
 * Checks PlannerStore against temporary SQLite files for both store kinds. It covers table layout
 * and indexes, brace-GUID keys, persistence across reopening, range queries, where colour is
 * written, behaviour on a damaged file, and alarm delivery. columnsOf and rawValue read the files
 * through their own named connections, each opened in an inner block and removed afterwards, so
 * the store's view is checked against what another client sees. PlannerStoreTest runs the shared
 * cases once per Kind and names the file with PlannerStore::fileName.
 */
#include "calendar/planner/planner_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::calendar;
using Kind = PlannerStore::Kind;

namespace {

// Fixes every moment in March 2026, so tests give only day, hour and minute.
QDateTime at(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Every item carries two-line notes, so each round trip also checks that the newline is kept.
Appointment appointment(QDateTime start, QDateTime end, QString subject) {
    Appointment a;
    a.start = start;
    a.end = end;
    a.subject = subject;
    a.notes = QStringLiteral("line 1\nline 2");
    return a;
}

// Reads the table's columns as "NAME TYPE" through a second connection, as another tool would.
QStringList columnsOf(const QString& path, const QString& table) {
    QStringList out;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // In table_info rows, column 1 is the column name and column 2 is its declared type.
        q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (q.next())
            out << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        // Appends the CREATE INDEX text of each index on the table, prefixed "index: ", so callers
        // can filter for indexes separately from columns.
        q.exec(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = '%1'")
                .arg(table));
        while (q.next())
            out << QStringLiteral("index: ") + q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return out;
}

// Returns the first column of the first row, or an invalid QVariant if the query yields no row.
QVariant rawValue(const QString& path, const QString& sql) {
    QVariant value;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql));
        if (q.next())
            value = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return value;
}

class PlannerStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    // Uses the store's own file name for the parameter's kind, so each kind gets its usual file in
    // a fresh directory.
    QString path() const { return m_dir.filePath(PlannerStore::fileName(GetParam())); }
    QTemporaryDir m_dir;
};

} // namespace

// Opening a day/week store creates the Calendar table with these columns and one index on
// STARTTIME. It must not create the month planner's file.
TEST(PlannerStoreSchema, DayWeekTableHasTheClassicFieldsAndTheStartIndex) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calendar.sqlite"));
    PlannerStore store(Kind::DayWeek);
    ASSERT_TRUE(store.open(path).ok);
    const QStringList columns = columnsOf(path, QStringLiteral("Calendar"));
    for (const char* expected :
         {"ID INTEGER", "STARTTIME DATETIME", "ENDTIME DATETIME", "SUBJECT VARCHAR(255)",
          "COLOR INTEGER", "IMAGE VARCHAR(255)", "CAPTION VARCHAR(255)", "NOTES TEXT",
          "ALARM_ACTIVE INTEGER", "ALARM_START_AT DATETIME", "ALARM_END_AT DATETIME"})
        EXPECT_TRUE(columns.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(columns.filter(QStringLiteral("ON Calendar (STARTTIME)")).size() == 1)
        << columns.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Month_Planner.sqlite"))));
}

TEST(PlannerStoreSchema, MonthTableHasItsFieldsAndKeyIndex) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbplanner.sqlite"));
    PlannerStore store(Kind::Month);
    ASSERT_TRUE(store.open(path).ok);
    const QStringList columns = columnsOf(path, QStringLiteral("Schedules"));
    const QStringList expected = {"KEYFIELD VARCHAR(255)", "STARTTIME DATETIME", "ENDTIME DATETIME",
                                  "SUBJECT VARCHAR(255)",  "NOTES TEXT",         "COLOR INTEGER"};
    for (const QString& e : expected)
        EXPECT_TRUE(columns.contains(e)) << e.toStdString();
    // A fresh month table has exactly three indexes: on STARTTIME, on ICAL_UID and one named
    // KEYFIELD. So a new file already has the UID column that older files gain on upgrade.
    EXPECT_EQ(columns.filter(QStringLiteral("index:")).size(), 3);
    EXPECT_EQ(columns.filter(QStringLiteral("ON Schedules (STARTTIME)")).size(), 1);
    EXPECT_EQ(columns.filter(QStringLiteral("ON Schedules (ICAL_UID)")).size(), 1);
    EXPECT_EQ(columns.filter(QStringLiteral("INDEX KEYFIELD ON Schedules (KEYFIELD)")).size(), 1);
}

// insert writes the generated key back into the passed Appointment. b was copied before a had a
// key, so the two equal items get two different keys and two rows. 38 is 32 upper-case hex digits,
// 4 dashes and 2 braces.
TEST_P(PlannerStoreTest, KeysAreBraceGuidsAndTwoEqualItemsAreTwoRecords) {
    PlannerStore store(GetParam());
    ASSERT_TRUE(store.open(path()).ok);
    Appointment a = appointment(at(2, 10), at(2, 11), QStringLiteral("Dentist"));
    Appointment b = a;
    ASSERT_TRUE(store.insert(a).ok);
    ASSERT_TRUE(store.insert(b).ok);
    const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_EQ(a.key.size(), 38);
    EXPECT_TRUE(guid.match(a.key).hasMatch()) << a.key.toStdString();
    EXPECT_NE(a.key, b.key);
    EXPECT_EQ(store.count(), 2);
}

// The first store is destroyed at the end of the block. Only what update wrote to disk can reach
// the second store.
TEST_P(PlannerStoreTest, ChangesSurviveReopeningAndDeleteRemovesTheRecord) {
    Appointment a = appointment(at(2, 10), at(2, 11, 30), QStringLiteral("Dentist"));
    a.color = QColor(10, 20, 30);
    {
        PlannerStore store(GetParam());
        ASSERT_TRUE(store.open(path()).ok);
        ASSERT_TRUE(store.insert(a).ok);
        a.subject = QStringLiteral("Dentist (moved)");
        a.start = at(3, 14);
        a.end = at(3, 15);
        ASSERT_TRUE(store.update(a).ok);
    }
    PlannerStore store(GetParam());
    ASSERT_TRUE(store.open(path()).ok);
    const auto found = store.find(a.key);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->subject, QStringLiteral("Dentist (moved)"));
    EXPECT_EQ(found->start, at(3, 14));
    EXPECT_EQ(found->end, at(3, 15));
    EXPECT_EQ(found->notes, QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(found->color, QColor(10, 20, 30));
    ASSERT_TRUE(store.remove(a.key).ok);
    EXPECT_FALSE(store.find(a.key).has_value());
    EXPECT_EQ(store.count(), 0);
}

// The range is 2 00:00 to 9 00:00. "before" ends on day 1 and "after" starts on day 9 at 08:00, so
// both fall outside. "reaches in" starts before the range but ends inside it, and the zero-length
// item at 2 00:00 counts. The items are inserted out of order but come back sorted by start: 1
// 23:00, 2 00:00, 2 08:00, 4 12:00.
TEST_P(PlannerStoreTest, RangeQueryReturnsOnlyOverlappingRecordsInStartOrder) {
    PlannerStore store(GetParam());
    ASSERT_TRUE(store.open(path()).ok);
    QVector<Appointment> items = {
        appointment(at(1, 9), at(1, 10), QStringLiteral("before")),
        appointment(at(1, 23), at(2, 1), QStringLiteral("reaches in")),
        appointment(at(4, 12), at(4, 13), QStringLiteral("inside late")),
        appointment(at(2, 8), at(2, 9), QStringLiteral("inside early")),
        appointment(at(2, 0), at(2, 0), QStringLiteral("empty at the edge")),
        appointment(at(9, 8), at(9, 9), QStringLiteral("after")),
    };
    ASSERT_TRUE(store.insertMany(items).ok);
    const QVector<Appointment> shown = store.between(at(2, 0), at(9, 0));
    QStringList subjects;
    for (const Appointment& a : shown)
        subjects << a.subject;
    EXPECT_EQ(subjects,
              (QStringList{"reaches in", "empty at the edge", "inside early", "inside late"}));
}

// Both stores get a red item, and the month item is then updated to blue. The day table's COLOR
// stays NULL. The month table holds blue as 0xFF0000, with red in the low byte.
TEST(PlannerStoreColour, ColourIsWrittenToColorOfSchedulesOnly) {
    QTemporaryDir dir;
    Appointment day = appointment(at(2, 10), at(2, 11), QStringLiteral("day"));
    day.color = QColor(255, 0, 0);
    Appointment month = day;
    // Clears the copied key so the month store assigns its own on insert.
    month.key.clear();
    {
        PlannerStore dayStore(Kind::DayWeek), monthStore(Kind::Month);
        ASSERT_TRUE(dayStore.open(dir.filePath(QStringLiteral("Calendar.sqlite"))).ok);
        ASSERT_TRUE(monthStore.open(dir.filePath(QStringLiteral("dbplanner.sqlite"))).ok);
        ASSERT_TRUE(dayStore.insert(day).ok);
        ASSERT_TRUE(monthStore.insert(month).ok);
        month.color = QColor(0, 0, 255);
        ASSERT_TRUE(monthStore.update(month).ok);
    }
    EXPECT_TRUE(rawValue(dir.filePath(QStringLiteral("Calendar.sqlite")),
                         QStringLiteral("SELECT COLOR FROM Calendar"))
                    .isNull());
    // Windows colour integer: blue in the third byte.
    EXPECT_EQ(rawValue(dir.filePath(QStringLiteral("dbplanner.sqlite")),
                       QStringLiteral("SELECT COLOR FROM Schedules"))
                  .toInt(),
              0xFF0000);
}

TEST(PlannerStoreStores, StoresAreIndependent) {
    QTemporaryDir dir;
    Appointment a = appointment(at(2, 10), at(2, 11), QStringLiteral("week item"));
    {
        PlannerStore dayStore(Kind::DayWeek);
        ASSERT_TRUE(dayStore.open(dir.filePath(QStringLiteral("Calendar.sqlite"))).ok);
        ASSERT_TRUE(dayStore.insert(a).ok);
    }
    PlannerStore dayStore(Kind::DayWeek), monthStore(Kind::Month);
    ASSERT_TRUE(dayStore.open(dir.filePath(QStringLiteral("Calendar.sqlite"))).ok);
    ASSERT_TRUE(monthStore.open(dir.filePath(QStringLiteral("dbplanner.sqlite"))).ok);
    // The one item written to the day file is visible only through the day store. The month store,
    // opened on its own file, sees nothing over the same range.
    EXPECT_EQ(dayStore.between(at(1, 0), at(8, 0)).size(), 1);
    EXPECT_EQ(monthStore.between(at(1, 0), at(8, 0)).size(), 0);
}

// The file is 4096 'x' bytes, which SQLite cannot read as a database. Opening fails with the
// database's message, the store stays closed and insert fails.
TEST(PlannerStoreErrors, AFileThatIsNotADatabaseGivesTheDatabaseMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Calendar.sqlite"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    PlannerStore store(Kind::DayWeek);
    const auto result = store.open(path);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(QStringLiteral("not a database")))
        << result.message.toStdString();
    EXPECT_FALSE(store.isOpen());
    Appointment a = appointment(at(2, 10), at(2, 11), QStringLiteral("x"));
    EXPECT_FALSE(store.insert(a).ok);
    store.close();

    // The damaged file stays as it was, and a copy is kept aside and named in the message.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
    const QStringList copies =
        QDir(dir.path()).entryList({QStringLiteral("Calendar.sqlite.unreadable-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(result.message.contains(path)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(copies.first())) << result.message.toStdString();
    QFile copy(dir.filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(4096, 'x'));
}

TEST(PlannerStoreErrors, UpdatingAMissingRecordFails) {
    QTemporaryDir dir;
    PlannerStore store(Kind::Month);
    ASSERT_TRUE(store.open(dir.filePath(QStringLiteral("dbplanner.sqlite"))).ok);
    Appointment a = appointment(at(2, 10), at(2, 11), QStringLiteral("x"));
    // The key is fresh and was never inserted, so update has no row to change and must report
    // failure.
    a.key = newAppointmentKey();
    EXPECT_FALSE(store.update(a).ok);
}

// Alarms: each moment rings once, the state survives reopening, moving re-arms.
class PlannerAlarmTest : public ::testing::Test {
protected:
    // Every test starts with an item on March 2 from 10:00 to 11:00 that has the default alarm,
    // stored in the day/week file.
    void SetUp() override {
        ASSERT_TRUE(m_store.open(m_dir.filePath(QStringLiteral("Calendar.sqlite"))).ok);
        m_item = appointment(at(2, 10), at(2, 11), QStringLiteral("Dentist"));
        m_item.alarm = AppointmentAlarm::newAppointmentDefault();
        ASSERT_TRUE(m_store.insert(m_item).ok);
    }
    // The second argument is the oldest moment still delivered, here 15 minutes before now. The
    // missed-alarm test below shows that moments older than that are not returned.
    QVector<DueAlarm> due(const QDateTime& now) {
        return m_store.takeDueAlarms(now, now.addSecs(-15 * 60));
    }
    QTemporaryDir m_dir;
    PlannerStore m_store{Kind::DayWeek};
    Appointment m_item;
};

// At 9:59 nothing is due. At 10:00 the start rings with the default text. At 10:01 it does not
// ring again. At 11:00 the end rings, and at 12:00 nothing is left.
TEST_F(PlannerAlarmTest, StartAndEndRingOnceWithTheMessage) {
    EXPECT_TRUE(due(at(2, 9, 59)).isEmpty());
    const auto atStart = due(at(2, 10));
    ASSERT_EQ(atStart.size(), 1);
    EXPECT_FALSE(atStart[0].atEnd);
    EXPECT_EQ(atStart[0].text, QStringLiteral("You have a message waiting"));
    EXPECT_TRUE(due(at(2, 10, 1)).isEmpty());
    const auto atEnd = due(at(2, 11));
    ASSERT_EQ(atEnd.size(), 1);
    EXPECT_TRUE(atEnd[0].atEnd);
    EXPECT_TRUE(due(at(2, 12)).isEmpty());
}

TEST_F(PlannerAlarmTest, PendingAlarmSurvivesReopeningAndRungOneStaysRung) {
    ASSERT_EQ(due(at(2, 10)).size(), 1);
    m_store.close();
    PlannerStore reopened(Kind::DayWeek);
    ASSERT_TRUE(reopened.open(m_dir.filePath(QStringLiteral("Calendar.sqlite"))).ok);
    // The start was taken before closing, so after reopening only the end is returned. From 10:50
    // to 11:05, the 11:00 end is inside the window.
    const auto atEnd = reopened.takeDueAlarms(at(2, 11, 5), at(2, 10, 50));
    ASSERT_EQ(atEnd.size(), 1);
    EXPECT_TRUE(atEnd[0].atEnd);
}

// The start on March 2 has already rung. Moving the item to March 3 with a lead of 600 s puts its
// start alarm at 9:50, with the subject as text because notify is Caption. The lag of 300 s puts
// the end alarm at 11:05, so 11:00 returns nothing.
TEST_F(PlannerAlarmTest, LeadLagNotifyTypeAndMovingRearm) {
    ASSERT_EQ(due(at(2, 10)).size(), 1);
    m_item.alarm.notify = AlarmNotify::Caption;
    m_item.alarm.leadSeconds = 600;
    m_item.alarm.lagSeconds = 300;
    m_item.start = at(3, 10);
    m_item.end = at(3, 11);
    ASSERT_TRUE(m_store.update(m_item).ok);
    const auto early = due(at(3, 9, 50));
    ASSERT_EQ(early.size(), 1);
    EXPECT_EQ(early[0].text, QStringLiteral("Dentist"));
    EXPECT_TRUE(due(at(3, 11)).isEmpty());
    EXPECT_EQ(due(at(3, 11, 5)).size(), 1);
}

// On March 5 both moments of the March 2 item lie before the 9:45 cutoff, so nothing is returned.
// A later call on March 6 still returns nothing, so they were dropped rather than kept pending.
TEST_F(PlannerAlarmTest, MomentsMissedLongAgoAreDroppedSilently) {
    EXPECT_TRUE(m_store.takeDueAlarms(at(5, 10), at(5, 9, 45)).isEmpty());
    EXPECT_TRUE(due(at(6, 10)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothStores, PlannerStoreTest,
                         ::testing::Values(Kind::DayWeek, Kind::Month), [](const auto& info) {
                             return info.param == Kind::DayWeek ? std::string("DayWeek")
                                                                : std::string("Month");
                         });
