/*
 * Converts between libical time values and Qt dates and times. propertyTime attaches the zone
 * named by a property's TZID, which resolveZone finds among the calendar's own VTIMEZONEs or
 * libical's built-in zones. toLocal turns the result into a local QDateTime, and recurrenceKey
 * into the string ICalEvent keeps as recurrenceId. icalDate and icalUtc go the other way, for
 * writing.
 */
#include "interchange/ical/ical_times.h"

#include <QTimeZone>

namespace norvane::interchange::ical {

icaltimezone* utcZone() {
    return icaltimezone_get_utc_timezone();
}

icaltimezone* resolveZone(icalcomponent* root, const char* tzid) {
    if (!tzid || !*tzid)
        return nullptr;
    // The calendar's own VTIMEZONE wins over a built-in zone of the same name; built-in zones are
    // looked up by location name first, then in libical's own TZID form.
    if (root)
        if (icaltimezone* own = icalcomponent_get_timezone(root, tzid))
            return own;
    if (icaltimezone* builtin = icaltimezone_get_builtin_timezone(tzid))
        return builtin;
    return icaltimezone_get_builtin_timezone_from_tzid(tzid);
}

icaltimetype propertyTime(icalcomponent* root, icalproperty* property, icaltimetype value) {
    // Dates and UTC times carry no zone to attach; a local time whose TZID is unknown stays
    // without a zone.
    if (value.is_date || icaltime_is_utc(value))
        return value;
    if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER))
        if (icaltimezone* zone = resolveZone(root, icalparameter_get_tzid(tzid)))
            value.zone = zone;
    return value;
}

QDateTime toLocal(icaltimetype t) {
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return {};
    const QDate date(t.year, t.month, t.day);
    if (!date.isValid())
        return {};
    // A date becomes local midnight of that day.
    if (t.is_date)
        return QDateTime(date, QTime(0, 0));
    // Seconds are clamped to 59, because QTime rejects a leap second of 60.
    const QTime time(t.hour, t.minute, qMin(t.second, 59));
    if (!time.isValid())
        return {};
    // Zoned times pass through UTC into the local zone; times without a zone are taken as local
    // wall time.
    if (icaltime_is_utc(t) || t.zone) {
        const icaltimetype utc = icaltime_convert_to_zone(t, utcZone());
        const QDate d(utc.year, utc.month, utc.day);
        const QTime tm(utc.hour, utc.minute, qMin(utc.second, 59));
        if (!d.isValid() || !tm.isValid())
            return {};
        return QDateTime(d, tm, QTimeZone::utc()).toLocalTime();
    }
    return QDateTime(date, time);
}

QString recurrenceKey(icaltimetype t) {
    // A date keeps its own day, with no zone conversion and zero padding: year 7, month 3, day 5
    // gives "00070305".
    if (t.is_date)
        return QStringLiteral("%1%2%3")
            .arg(t.year, 4, 10, QLatin1Char('0'))
            .arg(t.month, 2, 10, QLatin1Char('0'))
            .arg(t.day, 2, 10, QLatin1Char('0'));
    QDateTime local = toLocal(t);
    if (!local.isValid())
        return {};
    // Timed keys are in UTC, matching the "yyyyMMddTHHmmssZ" form of recurrenceId.
    return local.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

icaltimetype icalDate(const QDate& date) {
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype icalUtc(const QDateTime& time) {
    // Milliseconds are dropped, and the zone is libical's UTC.
    const QDateTime utc = time.toUTC();
    icaltimetype t = icaltime_null_time();
    t.year = utc.date().year();
    t.month = utc.date().month();
    t.day = utc.date().day();
    t.hour = utc.time().hour();
    t.minute = utc.time().minute();
    t.second = utc.time().second();
    t.zone = utcZone();
    return t;
}

QString text(const char* value) {
    return QString::fromUtf8(value ? value : "");
}

} // namespace norvane::interchange::ical
