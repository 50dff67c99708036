// organizer-cli groupware end to end on a temporary data folder.
#include "groupware/calendar_folder.h"
#include "groupware/contact_folder.h"
#include "groupware/groupware_settings.h"
#include "support/test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane;

namespace {

// status stays -1 unless the process's exit code replaces it.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built organizer-cli with "--data-dir" placed before the given arguments, waits up to 60
// seconds, and returns the exit code with both output streams decoded as UTF-8.
CliRun cli(const QString& dataDir, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
                  QStringList{QStringLiteral("--data-dir"), dataDir} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(GroupwareCli, AddsContactAndAppointmentAndListsTheInbox) {
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const storage::DataFolder folder(data);
    // The inbox may be any Maildir; the settings point it at one outside the data folder.
    groupware::GroupwareSettings settings = groupware::GroupwareSettings::defaults(folder);
    settings.inboxFolder = dir.filePath(QStringLiteral("Maildir"));
    ASSERT_TRUE(settings.save(folder));
    // The message goes into the Maildir's new/ subfolder, with CRLF line ends.
    ASSERT_TRUE(test::writeFile(settings.inboxFolder + QStringLiteral("/new/1.x.host"),
                                "Subject: Hi\r\nDate: Tue, 05 Jan 2027 10:00:00 +0000\r\n\r\n"
                                "Body\r\n"));

    const CliRun contact = cli(data, {QStringLiteral("groupware"), QStringLiteral("add-contact"),
                                      QStringLiteral("--last"), QStringLiteral("Lee"),
                                      QStringLiteral("--first"), QStringLiteral("Ann"),
                                      QStringLiteral("--email"), QStringLiteral("ann@example.org"),
                                      QStringLiteral("--mobile"), QStringLiteral("555")});
    ASSERT_EQ(contact.status, 0) << contact.err.toStdString();
    // add-contact prints the written file's path on standard output; it must lie inside the
    // configured contacts folder.
    const QString contactFile = contact.out.trimmed();
    EXPECT_TRUE(contactFile.startsWith(settings.contactsFolder)) << contactFile.toStdString();
    const auto contacts = groupware::ContactFolder(settings.contactsFolder).contacts();
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].mobile, QStringLiteral("555"));

    // "--recipient" may be repeated, and the attendees keep the order given. "--reminder 10"
    // becomes a ten-minute reminder.
    const CliRun appointment =
        cli(data, {QStringLiteral("groupware"), QStringLiteral("add-appointment"),
                   QStringLiteral("--subject"), QStringLiteral("Call"), QStringLiteral("--start"),
                   QStringLiteral("2027-01-05T10:00:00Z"), QStringLiteral("--end"),
                   QStringLiteral("2027-01-05T10:30:00Z"), QStringLiteral("--reminder"),
                   QStringLiteral("10"), QStringLiteral("--recipient"), QStringLiteral("a@x.org"),
                   QStringLiteral("--recipient"), QStringLiteral("b@x.org")});
    ASSERT_EQ(appointment.status, 0) << appointment.err.toStdString();
    const auto events = groupware::CalendarFolder(settings.calendarFolder).events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].attendees, QStringList({"a@x.org", "b@x.org"}));
    EXPECT_EQ(events[0].reminderMinutes, 10);

    const CliRun refused =
        cli(data, {QStringLiteral("groupware"), QStringLiteral("add-appointment"),
                   QStringLiteral("--subject"), QStringLiteral("Bad"), QStringLiteral("--start"),
                   QStringLiteral("2027-01-05T10:00:00Z"), QStringLiteral("--end"),
                   QStringLiteral("2027-01-05T11:00:00Z"), QStringLiteral("--reminder"),
                   QStringLiteral("soon")});
    // A reminder that is not a number ends with exit status 2, and the calendar still holds one
    // event, so nothing was written.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(groupware::CalendarFolder(settings.calendarFolder).events().size(), 1);

    const CliRun inbox = cli(data, {QStringLiteral("groupware"), QStringLiteral("inbox")});
    ASSERT_EQ(inbox.status, 0) << inbox.err.toStdString();
    // The inbox command prints a JSON array with one object per message.
    const QJsonArray entries = QJsonDocument::fromJson(inbox.out.toUtf8()).array();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("subject")).toString(),
              QStringLiteral("Hi"));
    // The text holds the body with its CRLF turned into "\n".
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Body\n"));
}

} // namespace
