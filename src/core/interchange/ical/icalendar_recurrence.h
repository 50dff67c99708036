#pragma once

#include "interchange/ical/ical_event.h"

#include <QSet>
#include <libical/ical.h>

namespace norvane::interchange::ical {

bool isRecurring(icalcomponent* event);

// The window occurrences are expanded into, and the cap on how many one event may bring.
struct ExpansionWindow {
    QDateTime from;
    QDateTime to;
    int maxOccurrences = 0;
    // Rule steps left for the whole text, shared by its events: a text full of rules that step
    // by the second may not keep the reader busy for long.
    int* stepsLeft = nullptr;
};

// The occurrences of a recurring event (RRULE, RDATE, less EXDATE and the instances another
// VEVENT overrides) that overlap the window, each a copy of `master` with its own times and
// recurrence id. `cut` counts occurrences left out past the cap.
QVector<ICalEvent> expandOccurrences(icalcomponent* root, icalcomponent* event,
                                     const ICalEvent& master, const QSet<QString>& overridden,
                                     const ExpansionWindow& window, int* cut);

bool overlaps(const ICalEvent& event, const QDateTime& from, const QDateTime& to);

} // namespace norvane::interchange::ical
