#pragma once

// Conversions between libical's times and Qt's, shared by the iCalendar reader and writer.
#include <QDateTime>
#include <QString>
#include <libical/ical.h>

namespace norvane::interchange::ical {

icaltimezone* utcZone();
// The zone a TZID names: the text's own VTIMEZONE first, then libical's built-in zones.
icaltimezone* resolveZone(icalcomponent* root, const char* tzid);
// The time of a date-time property, its TZID resolved against the text's VTIMEZONEs.
icaltimetype propertyTime(icalcomponent* root, icalproperty* property, icaltimetype value);
// Zoned and UTC times become the user's local time; floating times are taken as local; a date
// becomes its midnight. Invalid when libical's time is null or out of Qt's range.
QDateTime toLocal(icaltimetype time);
// A recurrence instance's identity: UTC "yyyyMMddTHHmmssZ", or "yyyyMMdd" for a date.
QString recurrenceKey(icaltimetype time);
icaltimetype icalDate(const QDate& date);
icaltimetype icalUtc(const QDateTime& time);
QString text(const char* value);

} // namespace norvane::interchange::ical
