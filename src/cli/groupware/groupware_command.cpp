/*
 * Adds a contact or an appointment file to the groupware folders, or lists the inbox Maildir, from
 * the command line. runGroupwareCommand first loads the groupware settings from the data folder,
 * since every verb needs a folder path they name, and then dispatches on the verb. add-contact and
 * add-appointment share parseOptions, which collects "--name value" pairs into a multi-hash, and
 * both print the path of the file written. inbox prints one JSON object per message. Bad options
 * give 2, a failed write gives 1, and --help prints the usage with 0.
 */
#include "cli/cli_command.h"
#include "cli/json_output.h"
#include "groupware/appointment_form.h"
#include "groupware/calendar_folder.h"
#include "groupware/contact_folder.h"
#include "groupware/groupware_settings.h"
#include "groupware/maildir_folder.h"

#include <QHash>
#include <cstdio>

namespace norvane::cli {

namespace {

void printUsage() {
    std::printf(
        "usage: organizer-cli groupware add-contact --last L --first F [--street S] [--city C]\n"
        "           [--state S] [--zip Z] [--country C] [--home-phone P] [--home-fax P]\n"
        "           [--email E] [--company C] [--title T] [--business-phone P]\n"
        "           [--business-fax P] [--mobile M] [--web URL]\n"
        "       organizer-cli groupware add-appointment --subject S --start ISO --end ISO\n"
        "           [--location L] [--body TEXT] [--all-day] [--reminder MIN]\n"
        "           [--recipient A]... [--organizer A]\n"
        "       organizer-cli groupware inbox\n"
        "add-contact and add-appointment write one file into the groupware folders of the data\n"
        "folder (or those its settings name) and print the file's path; inbox prints the inbox\n"
        "Maildir's messages, newest first, as JSON.\n");
}

// "--name value" pairs; flags listed in `flags` take no value.
bool parseOptions(QStringList args, const QStringList& known, const QStringList& flags,
                  QMultiHash<QString, QString>& values, QString& error) {
    // Each word is checked against flags first, so a flag never takes the next word as its value;
    // a repeated option adds another value instead of replacing the first.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (flags.contains(option)) {
            // A flag is stored with an empty value so that contains() can test for it later.
            values.insert(option, QString());
            continue;
        }
        if (!known.contains(option)) {
            error = QStringLiteral("unknown option: ") + option;
            return false;
        }
        if (args.isEmpty()) {
            error = option + QStringLiteral(" needs a value");
            return false;
        }
        values.insert(option, args.takeFirst());
    }
    return true;
}

int addContact(const QStringList& args, const groupware::GroupwareSettings& settings) {
    groupware::GroupwareContact c;
    // Each option name is paired with the field it fills, so the list of known options and the
    // assignment loop below come from the same table.
    const QList<QPair<const char*, QString*>> fields = {
        {"--last", &c.lastName},
        {"--first", &c.firstName},
        {"--street", &c.homeStreet},
        {"--city", &c.homeCity},
        {"--state", &c.homeState},
        {"--zip", &c.homePostalCode},
        {"--country", &c.homeCountry},
        {"--home-phone", &c.homePhone},
        {"--home-fax", &c.homeFax},
        {"--email", &c.email},
        {"--company", &c.company},
        {"--title", &c.jobTitle},
        {"--business-phone", &c.businessPhone},
        {"--business-fax", &c.businessFax},
        {"--mobile", &c.mobile},
        {"--web", &c.webPage},
    };
    QStringList known;
    for (const auto& field : fields)
        known << QLatin1String(field.first);
    QMultiHash<QString, QString> values;
    QString error;
    if (!parseOptions(args, known, {}, values, error)) {
        printError(error);
        return 2;
    }
    for (const auto& [name, target] : fields)
        *target = values.value(QLatin1String(name));
    QString path;
    if (auto added = groupware::ContactFolder(settings.contactsFolder).add(c, &path); !added) {
        printError(added.message);
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

int addAppointment(const QStringList& args, const groupware::GroupwareSettings& settings) {
    QMultiHash<QString, QString> v;
    QString error;
    const QStringList known = {QStringLiteral("--subject"),   QStringLiteral("--start"),
                               QStringLiteral("--end"),       QStringLiteral("--location"),
                               QStringLiteral("--body"),      QStringLiteral("--reminder"),
                               QStringLiteral("--recipient"), QStringLiteral("--organizer")};
    if (!parseOptions(args, known, {QStringLiteral("--all-day")}, v, error)) {
        printError(error);
        return 2;
    }
    groupware::AppointmentForm form;
    form.subject = v.value(QStringLiteral("--subject"));
    form.body = v.value(QStringLiteral("--body"));
    form.location = v.value(QStringLiteral("--location"));
    // A start or end that is not ISO 8601 becomes an invalid QDateTime and goes to
    // appointmentFromForm as is.
    form.start = QDateTime::fromString(v.value(QStringLiteral("--start")), Qt::ISODate);
    form.end = QDateTime::fromString(v.value(QStringLiteral("--end")), Qt::ISODate);
    // The form's yes/no fields hold "1" for yes and an empty string for no.
    form.allDay = v.contains(QStringLiteral("--all-day")) ? QStringLiteral("1") : QString();
    form.reminderSet = v.contains(QStringLiteral("--reminder")) ? QStringLiteral("1") : QString();
    form.reminderMinutes = v.value(QStringLiteral("--reminder"));
    QStringList recipients = v.values(QStringLiteral("--recipient"));
    std::reverse(recipients.begin(), recipients.end()); // QMultiHash gives the last one first
    form.organizer = v.value(QStringLiteral("--organizer"));
    groupware::CalendarEvent event;
    if (!groupware::appointmentFromForm(form, event, &error)) {
        printError(error);
        return 2;
    }
    // The panel has two recipient fields; the command line may name more.
    event.attendees.clear();
    // Recipients are trimmed and blank ones dropped; e.g. "--recipient ' A ' --recipient ''" adds
    // only "A".
    for (const QString& recipient : recipients)
        if (!recipient.trimmed().isEmpty())
            event.attendees << recipient.trimmed();
    QString path;
    if (auto added = groupware::CalendarFolder(settings.calendarFolder).add(event, &path); !added) {
        printError(added.message);
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

int printInbox(const groupware::GroupwareSettings& settings) {
    QJsonArray entries;
    // Each entry becomes one JSON object with its date in ISO 8601, in the order entries() returns
    // them.
    for (const groupware::MaildirEntry& e :
         groupware::MaildirFolder(settings.inboxFolder).entries())
        entries.append(QJsonObject{{QStringLiteral("subject"), e.subject},
                                   {QStringLiteral("from"), e.from},
                                   {QStringLiteral("date"), e.date.toString(Qt::ISODate)},
                                   {QStringLiteral("text"), e.text},
                                   {QStringLiteral("file"), e.path}});
    printJson(entries);
    return 0;
}

} // namespace

int runGroupwareCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    const QString verb = args.isEmpty() ? QString() : args.takeFirst();
    const groupware::GroupwareSettings settings =
        groupware::GroupwareSettings::load(input.dataFolder);
    if (verb == QLatin1String("add-contact"))
        return addContact(args, settings);
    if (verb == QLatin1String("add-appointment"))
        return addAppointment(args, settings);
    if (verb == QLatin1String("inbox"))
        return printInbox(settings);
    printUsage();
    // --help and -h also end in the usage text, and only they exit with 0.
    return verb == QLatin1String("--help") || verb == QLatin1String("-h") ? 0 : 2;
}

} // namespace norvane::cli
