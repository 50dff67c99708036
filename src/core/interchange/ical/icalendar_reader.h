#pragma once

#include "interchange/ical/ical_event.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

namespace norvane::interchange {

struct ICalendarReadOptions {
    // Strict: a line or an event libical cannot read makes the whole text bad (an import must
    // add nothing then); otherwise every event that can be read is taken.
    bool strict = false;
    // Recurring events become their occurrences that fall in [from, to); otherwise an event
    // stands for its first occurrence only.
    bool expand = false;
    QDateTime from;
    QDateTime to;
    int maxOccurrences = 5000; // per recurring event
};

struct ICalendarReadResult {
    bool ok = false;
    QString error; // names the line and the component at fault
    QVector<ICalEvent> events;
    int otherComponents = 0; // to-dos, journal entries and the like: nothing a planner holds
    int badComponents = 0;
    int cutOccurrences = 0; // occurrences past maxOccurrences, left out
};

// Reads every VEVENT of an iCalendar text (UTF-8; text in another encoding is read as
// Windows-1252). Times come out in the user's local time.
ICalendarReadResult readICalendar(const QByteArray& bytes,
                                  const ICalendarReadOptions& options = {});

} // namespace norvane::interchange
