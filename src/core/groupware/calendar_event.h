#pragma once

#include "interchange/ical/ical_event.h"

#include <QString>

namespace norvane::groupware {

// One appointment of the calendar folder.
struct CalendarEvent : interchange::ICalEvent {
    QString filePath; // the file when read from a folder
};

} // namespace norvane::groupware
