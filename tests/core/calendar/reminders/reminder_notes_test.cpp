/*
 * Checks the HTML text of reminder alerts, a date line followed by the notes, and the rule that
 * adds a .txt suffix to save file names.
 */
#include "calendar/reminders/reminder_notes.h"

#include <gtest/gtest.h>

using namespace norvane::calendar;

namespace {

// 15:07 in the afternoon must come out as 03:07 PM, with the hour zero-padded.
const QDateTime afternoon(QDate(2014, 3, 5), QTime(15, 7));

struct AlertCase {
    const char* name;
    QString notes;
    QString expected;
};

class ReminderAlertText : public testing::TestWithParam<AlertCase> {};

TEST_P(ReminderAlertText, BuildsDateLineAndNotes) {
    EXPECT_EQ(reminderAlertText(afternoon, GetParam().notes), GetParam().expected);
}

// There are three spaces after "Date:" and two before the time, and the line ends in two <br>.
// Empty and whitespace-only notes give just this line. Other notes are kept as they are, markup
// and surrounding spaces included, with one <br> after them.
const QString dateLine = QStringLiteral("Date:   Wednesday, March 5, 2014,  03:07 PM<br><br>");

INSTANTIATE_TEST_SUITE_P(
    Notes, ReminderAlertText,
    testing::Values(AlertCase{"empty", QString(), dateLine},
                    AlertCase{"blank", QStringLiteral("  \r\n\t\r\n"), dateLine},
                    AlertCase{"text", QStringLiteral("Call Ann\r\nBuy milk"),
                              dateLine + QStringLiteral("Call Ann\r\nBuy milk<br>")},
                    AlertCase{"markup kept", QStringLiteral(" <b>Rent</b> "),
                              dateLine + QStringLiteral(" <b>Rent</b> <br>")}),
    [](const auto& info) {
        // gtest parameter names may not contain spaces, so "markup kept" becomes markup_kept.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

TEST(ReminderAlertTextMorning, UsesTwelveHourClock) {
    // Half past midnight is written as 12:30 AM, not 00:30.
    EXPECT_EQ(reminderAlertText(QDateTime(QDate(2026, 12, 12), QTime(0, 30)), {}),
              QStringLiteral("Date:   Saturday, December 12, 2026,  12:30 AM<br><br>"));
}

TEST(ReminderSaveFileName, AppendsTxt) {
    // .txt is added unless the name already ends in .txt in any letter case. Another extension
    // keeps its own and gets .txt after it.
    EXPECT_EQ(reminderSaveFileName(QStringLiteral("/tmp/notes")), QStringLiteral("/tmp/notes.txt"));
    EXPECT_EQ(reminderSaveFileName(QStringLiteral("a.txt")), QStringLiteral("a.txt"));
    EXPECT_EQ(reminderSaveFileName(QStringLiteral("a.TXT")), QStringLiteral("a.TXT"));
    EXPECT_EQ(reminderSaveFileName(QStringLiteral("a.md")), QStringLiteral("a.md.txt"));
}

} // namespace
