#pragma once

#include "calendar/planner/appointment.h"
#include "calendar/planner/planner_store.h"
#include "interchange/ical/ical_event.h"

namespace norvane::calendar {

// The UID an appointment goes out with: the one it came in under, else its key without braces
// (so it stays the same from one export to the next).
QString exportUid(const Appointment& appointment, const InterchangeId* id);
// The identity an imported event is kept under: its UID, and for one occurrence of a recurring
// event the UID with the occurrence's original start.
QString importUid(const interchange::ICalEvent& event);
// The key a UID of our own export stands for ("{...}"), or empty when it is no such UID.
QString keyFromExportUid(const QString& uid);

interchange::ICalEvent eventFromAppointment(const Appointment& appointment, PlannerStore::Kind kind,
                                            const InterchangeId* id);

// The store the planner keeps an appointment of this shape in: all-day and multi-day events
// in the month planner, the rest in the day/week planner.
PlannerStore::Kind storeForEvent(const interchange::ICalEvent& event);
// The event's fields laid onto `appointment` (which keeps its key, and its colour and shape
// when the event names none) as the store of `kind` keeps them.
void applyEvent(const interchange::ICalEvent& event, PlannerStore::Kind kind,
                Appointment& appointment);

} // namespace norvane::calendar
