/*
 * Exports both planner stores to one iCalendar file. For each store, collect reads the
 * appointments in the range and the interchange ids they were imported under, and maps them to
 * events. The events are then sorted by start and written by ICalendarWriter in this computer's
 * zone.
 */
#include "calendar/planner/planner_ical_export.h"

#include "calendar/planner/planner_ical_mapping.h"
#include "calendar/planner/planner_store.h"
#include "interchange/ical/icalendar_writer.h"
#include "storage/file_text.h"

#include <algorithm>

namespace norvane::calendar {

using interchange::ICalEvent;
using storage::IoResult;

namespace {

bool collect(const PlannerStore& store, const QDateTime& from, const QDateTime& to,
             QVector<ICalEvent>& events, int* count, IoResult* failure) {
    IoResult read;
    const QVector<Appointment> appointments = store.between(from, to, &read);
    const QHash<QString, InterchangeId> ids =
        read ? store.interchangeIds(&read) : QHash<QString, InterchangeId>();
    if (!read) {
        *failure = read;
        return false;
    }
    for (const Appointment& a : appointments) {
        const auto id = ids.constFind(a.key);
        events << eventFromAppointment(a, store.kind(), id == ids.constEnd() ? nullptr : &*id);
    }
    *count = int(appointments.size());
    return true;
}

} // namespace

PlannerExportResult exportPlannerICalendar(const PlannerStore& dayWeek, const PlannerStore& month,
                                           const QString& path, const QDate& from,
                                           const QDate& to) {
    PlannerExportResult out;
    const bool all = !from.isValid() || !to.isValid();
    // With a range, end is the midnight after the last date, so appointments on the last day are
    // included.
    const QDateTime begin(all ? QDate(1, 1, 1) : from, QTime(0, 0));
    const QDateTime end(all ? QDate(9999, 12, 31) : to.addDays(1), QTime(0, 0));
    QVector<ICalEvent> events;
    if (!collect(dayWeek, begin, end, events, &out.dayWeek, &out.result) ||
        !collect(month, begin, end, events, &out.month, &out.result))
        return out;
    // A stable sort keeps day/week events ahead of month events that start at the same moment,
    // since the day/week store was collected first.
    std::stable_sort(events.begin(), events.end(),
                     [](const ICalEvent& a, const ICalEvent& b) { return a.start < b.start; });
    interchange::ICalendarWriter writer(interchange::ICalendarWriter::localZoneId());
    for (const ICalEvent& e : events)
        writer.add(e);
    out.result = storage::saveFileAtomically(path, writer.toBytes());
    return out;
}

} // namespace norvane::calendar
