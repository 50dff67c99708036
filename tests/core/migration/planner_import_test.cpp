// The Jet half of the import. No program on this machine writes Jet (.mdb) files, so the mapping
// is tested over rows shaped as libmdb hands them to our reader (column names, every value as
// text, dates as we ask for them) and as mdb-export prints them by default; the stores and the
// card database they are merged into are the real SQLite files.
#include "calendar/planner/planner_store.h"
#include "contacts/cards/card_store.h"
#include "migration/card_merge.h"
#include "migration/planner_import.h"
#include "migration/windows_folder.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;
using calendar::Appointment;
using calendar::PlannerStore;
using contacts::TableRows;

namespace {

// One way a Jet row may write its start and end times, with the name used as the test's suffix.
// Each shape names the same span, 13 December 2026 from 10:00 to 11:30, so one set of expectations
// covers all of them.
struct DateShape {
    const char* name;
    const char* start;
    const char* end;
};

class PlannerRows : public ::testing::TestWithParam<DateShape> {};

// The mapping finds each column by its name, whatever its place or letter case, and ignores
// columns it does not keep, such as ID and COLOR.
TEST_P(PlannerRows, MapToAppointmentsByFieldName) {
    TableRows table;
    // Other order and letter case than our table, and a column we do not keep.
    table.columns = {"ID", "subject", "StartTime", "ENDTIME", "Notes", "COLOR", "KeyField"};
    // The first row fills every kept field. The second has no key, so the mapping makes one up.
    // The third has an empty start time and is the only row dropped.
    table.rows = {{"1", "Dentist \u20ac", GetParam().start, GetParam().end, "line 1\r\nline 2",
                   "255", "{AAAAAAAA-0000-0000-0000-000000000001}"},
                  {"2", "no key", GetParam().start, GetParam().end, "", "", ""},
                  {"3", "broken", "", GetParam().end, "", "", "{X}"}};
    QVector<Appointment> appointments;
    int skipped = 0;
    // The count of dropped rows is written through the last argument.
    ASSERT_TRUE(migration::appointmentsFromTableRows(table, PlannerStore::Kind::Month, appointments,
                                                     &skipped));
    // Only row 3 is dropped; its empty start time cannot be read as a date.
    EXPECT_EQ(skipped, 1);
    ASSERT_EQ(appointments.size(), 2);
    const Appointment& a = appointments[0];
    EXPECT_EQ(a.start, QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    EXPECT_EQ(a.end, QDateTime(QDate(2026, 12, 13), QTime(11, 30)));
    EXPECT_EQ(a.subject, QStringLiteral("Dentist \u20ac"));
    EXPECT_EQ(a.notes, QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(a.color, QColor(255, 0, 0)); // 0x0000FF is red in the Windows colour integer
    EXPECT_EQ(a.key, QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"));
    // A row without a key gets the same made-up key every time.
    QVector<Appointment> again;
    // This second mapping leaves out the dropped-row counter, which the call accepts.
    ASSERT_TRUE(migration::appointmentsFromTableRows(table, PlannerStore::Kind::Month, again));
    // 38 characters is the length of a braced key such as the one in row 1: 36 characters inside
    // two braces.
    EXPECT_EQ(again[1].key.size(), 38);
    EXPECT_EQ(again[1].key, appointments[1].key);
}

// The lambda names each instance after its shape, for example
// Shapes/PlannerRows.MapToAppointmentsByFieldName/mdbExportDefault.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PlannerRows,
    ::testing::Values(DateShape{"libmdb", "2026-12-13 10:00:00", "2026-12-13 11:30:00"},
                      DateShape{"mdbExportDefault", "12/13/26 10:00:00", "12/13/26 11:30:00"},
                      DateShape{"fourDigitYear", "12/13/2026 10:00:00", "12/13/2026 11:30:00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A DayWeek table must hold an IMAGE field. This one has only the three time and subject columns,
// so the mapping fails before it reads any row.
TEST(PlannerImport, TableWithoutItsFieldsIsRefusedNamingThem) {
    TableRows table;
    table.columns = {"STARTTIME", "ENDTIME", "SUBJECT"};
    QVector<Appointment> appointments;
    const auto result =
        migration::appointmentsFromTableRows(table, PlannerStore::Kind::DayWeek, appointments);
    EXPECT_FALSE(result.ok);
    // The message names both the table and the field that is missing.
    EXPECT_EQ(result.message, QStringLiteral("Table Calendar has no field IMAGE."));
}

TEST(PlannerImport, AppendingTwiceKeepsTheUsersAppointmentsAndAddsNothingTwice) {
    QTemporaryDir dir;
    PlannerStore store(PlannerStore::Kind::DayWeek);
    ASSERT_TRUE(store.open(dir.filePath("Calendar.sqlite")));
    Appointment mine;
    mine.start = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    mine.end = mine.start.addSecs(3600);
    mine.subject = QStringLiteral("mine");
    // The user's own appointment is stored before the import and must survive it.
    ASSERT_TRUE(store.insert(mine));

    TableRows table;
    table.columns = {"STARTTIME", "ENDTIME", "SUBJECT", "NOTES", "IMAGE"};
    // The third row repeats the second, including its key {K2}.
    table.rows = {{"2026-12-13 10:00:00", "2026-12-13 11:00:00", "a", "", "{K1}"},
                  {"2026-12-14 10:00:00", "2026-12-14 11:00:00", "b", "", "{K2}"},
                  {"2026-12-14 10:00:00", "2026-12-14 11:00:00", "b", "", "{K2}"}};
    QVector<Appointment> appointments;
    ASSERT_TRUE(
        migration::appointmentsFromTableRows(table, PlannerStore::Kind::DayWeek, appointments));
    int added = 0;
    ASSERT_TRUE(migration::appendNewAppointments(store, appointments, added));
    // 2 and not 3, because the repeated {K2} row is added only once.
    EXPECT_EQ(added, 2);
    // The out-count is set again by each call, so 0 means every key was already in the store.
    ASSERT_TRUE(migration::appendNewAppointments(store, appointments, added));
    EXPECT_EQ(added, 0);
    // 3 is the user's own appointment plus {K1} and {K2}.
    EXPECT_EQ(store.count(), 3);
    EXPECT_TRUE(store.find(mine.key).has_value());
}

TEST(CardMerge, AddsOnlyTheCardsTheDatabaseLacks) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Contact_2013.sqlite");
    contacts::CardRecord ann;
    ann.value(contacts::CardField::FirstName) = QStringLiteral("Ann");
    contacts::CardRecord asa;
    asa.value(contacts::CardField::FirstName) = QStringLiteral("\u00c5sa");
    int added = 0;
    // No file exists at this path yet, and the first merge creates it with Ann.
    ASSERT_TRUE(migration::mergeCards(path, {ann}, added));
    EXPECT_EQ(added, 1);
    // Ann is already stored and Åsa is given twice, so one card is added.
    ASSERT_TRUE(migration::mergeCards(path, {ann, asa, asa}, added));
    EXPECT_EQ(added, 1);
    contacts::ContactCardStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.recordCount(), 2);
}

// Load.dat names the card database by an absolute Windows path under the install folder. The
// folder drops that prefix and matches the rest without regard to case, so MY.MDB resolves to
// cards/my.mdb.
TEST(CardMerge, LoadFileNamesTheJetDatabaseByItsWindowsPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(test::writeFile(dir.filePath("Load.dat"),
                                "C:\\Program Files (x86)\\Norvane Organizer\\Cards\\MY.MDB\r\n"));
    ASSERT_TRUE(test::writeFile(dir.filePath("cards/my.mdb"), "x"));
    const migration::WindowsFolder folder(dir.path());
    EXPECT_EQ(migration::windowsCardDatabase(folder), dir.filePath("cards/my.mdb"));
    ASSERT_TRUE(QFile::remove(dir.filePath("Load.dat")));
    const migration::WindowsFolder withoutLoad(dir.path());
    // Without Load.dat no database is named, and the result is an empty string.
    EXPECT_EQ(migration::windowsCardDatabase(withoutLoad), QString());
}

} // namespace
