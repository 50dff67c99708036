#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace norvane::calendar {

class PlannerStore;

struct PlannerImportResult {
    bool ok = false;
    QString message; // what went wrong, naming the line and component; empty on success
    int added = 0;
    int updated = 0;
    int skipped = 0;    // already there, to-dos and the like, occurrences past the cap
    int unreadable = 0; // events that could not be read (then nothing is added at all)

    // "3 added, 1 updated, 0 skipped, 0 unreadable"
    QString countsText() const;
};

// Told how far the import is; returning false cancels it (nothing is then added).
using PlannerImportProgress = std::function<bool(int done, int total)>;

// Imports the events of an iCalendar file into the two stores, each where the planner keeps an
// appointment of its shape. Recurring events are expanded over [from, to] (both dates
// included). An event imported before (same UID) is updated when the file's copy is a later
// revision and skipped otherwise. A file with any fault adds nothing.
PlannerImportResult importPlannerICalendar(PlannerStore& dayWeek, PlannerStore& month,
                                           const QString& path, const QDate& from, const QDate& to,
                                           const PlannerImportProgress& progress = {});

} // namespace norvane::calendar
