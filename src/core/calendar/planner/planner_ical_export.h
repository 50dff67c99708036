#pragma once

#include "storage/io_result.h"

#include <QDate>
#include <QString>

namespace norvane::calendar {

class PlannerStore;

struct PlannerExportResult {
    storage::IoResult result;
    int dayWeek = 0; // appointments written from each store
    int month = 0;
};

// Writes the appointments of both stores that touch [from, to] (both dates included; every
// appointment when either date is invalid) as one iCalendar file, replacing it whole. Times
// carry this computer's zone (with its VTIMEZONE), or UTC when the zone has no name.
PlannerExportResult exportPlannerICalendar(const PlannerStore& dayWeek, const PlannerStore& month,
                                           const QString& path, const QDate& from = {},
                                           const QDate& to = {});

} // namespace norvane::calendar
