/*
 * Exports the planner's day/week and month stores to one iCalendar file, or imports such a file
 * into them. runCalendarCommand parses the arguments, creates the data folder and opens both
 * stores from it. Only when both open does it hand them to exportFile or importFile, which print
 * their counts as JSON. Bad arguments give 2 with the usage text, and a failed open or transfer
 * gives 1.
 */
#include "calendar/planner/planner_ical_export.h"
#include "calendar/planner/planner_ical_import.h"
#include "calendar/planner/planner_store.h"
#include "cli/cli_command.h"
#include "cli/json_output.h"

#include <QDir>
#include <QJsonObject>
#include <cstdio>

namespace norvane::cli {

namespace {

using calendar::PlannerStore;

// The parsed command line; from and to stay invalid QDates when no range is given.
struct Arguments {
    QString action;
    QString file;
    QDate from;
    QDate to;
};

// "export FILE [--from yyyy-MM-dd --to yyyy-MM-dd]"; false when they do not read so.
bool parse(const QStringList& args, Arguments& out, QString* error) {
    if (args.size() < 2)
        return false;
    out.action = args[0];
    out.file = args[1];
    // Options come in pairs after FILE; "export a.ics --from" has three arguments, so i + 1 = 3
    // reaches the end and parsing fails with no message.
    for (int i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        // The date is read before the option name is checked, so an unknown option followed by a
        // bad date reports the date error.
        const QDate date = QDate::fromString(args[i + 1], Qt::ISODate);
        if (!date.isValid()) {
            *error = QStringLiteral("not a date (yyyy-MM-dd): ") + args[i + 1];
            return false;
        }
        if (args[i] == QLatin1String("--from"))
            out.from = date;
        else if (args[i] == QLatin1String("--to"))
            out.to = date;
        else
            return false;
    }
    // A range needs both ends; either one alone is rejected with a message.
    if (out.from.isValid() != out.to.isValid()) {
        *error = QStringLiteral("--from and --to go together");
        return false;
    }
    if (out.from.isValid() && out.to < out.from) {
        *error = QStringLiteral("--to is before --from");
        return false;
    }
    return true;
}

int exportFile(PlannerStore& day, PlannerStore& month, const Arguments& a) {
    const calendar::PlannerExportResult r =
        calendar::exportPlannerICalendar(day, month, a.file, a.from, a.to);
    if (!r.result) {
        printError(r.result.message);
        return 1;
    }
    // exported is the sum of the two store counts, e.g. 3 day/week events plus 2 month events give
    // 5.
    printJson(QJsonObject{{"file", a.file},
                          {"dayWeek", r.dayWeek},
                          {"month", r.month},
                          {"exported", r.dayWeek + r.month}});
    return 0;
}

int importFile(PlannerStore& day, PlannerStore& month, const Arguments& a) {
    const calendar::PlannerImportResult r =
        calendar::importPlannerICalendar(day, month, a.file, a.from, a.to);
    const QJsonObject counts{{"added", r.added},
                             {"updated", r.updated},
                             {"skipped", r.skipped},
                             {"unreadable", r.unreadable}};
    // The counts are printed only on success; on failure just the message goes to stderr.
    if (!r.ok) {
        printError(r.message);
        return 1;
    }
    printJson(counts);
    return 0;
}

int usage(const QString& error) {
    if (!error.isEmpty())
        printError(error);
    std::fprintf(stderr,
                 "usage: organizer-cli [--data-dir DIR] calendar export FILE [--from D --to D]\n"
                 "       organizer-cli [--data-dir DIR] calendar import FILE [--from D --to D]\n"
                 "Dates are yyyy-MM-dd. An import lays repeating events out over the range\n"
                 "(a year back to two years ahead when none is given).\n");
    return 2;
}

} // namespace

// organizer-cli calendar export|import: the planner's two stores as one iCalendar file.
int runCalendarCommand(const CommandInput& input) {
    Arguments a;
    QString error;
    if (!parse(input.arguments, a, &error) ||
        (a.action != QLatin1String("export") && a.action != QLatin1String("import")))
        return usage(error);
    // mkpath lets a first run work on a data folder that does not exist yet.
    QDir().mkpath(input.dataFolder.root());
    PlannerStore day(PlannerStore::Kind::DayWeek);
    PlannerStore month(PlannerStore::Kind::Month);
    storage::IoResult opened =
        day.open(input.dataFolder.path(PlannerStore::fileName(PlannerStore::Kind::DayWeek)));
    // The month store is opened only when the day/week store opened, so opened carries the first
    // failure.
    if (opened)
        opened =
            month.open(input.dataFolder.path(PlannerStore::fileName(PlannerStore::Kind::Month)));
    if (!opened) {
        printError(opened.message);
        return 1;
    }
    return a.action == QLatin1String("export") ? exportFile(day, month, a)
                                               : importFile(day, month, a);
}

} // namespace norvane::cli
