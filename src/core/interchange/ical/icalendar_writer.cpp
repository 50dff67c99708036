/*
 * Builds an iCalendar text from events. Each add turns an event into a VEVENT kept in a private
 * staging VCALENDAR. toBytes assembles a new VCALENDAR from VERSION, PRODID, an optional VTIMEZONE
 * and clones of those VEVENTs, then serializes it, leaving the staging calendar unchanged. A zone
 * is kept only when both Qt and libical know it; otherwise times are written in UTC. DTSTAMP is
 * fixed when add runs, so setStamp must come before the events it should mark.
 */
#include "interchange/ical/icalendar_writer.h"

#include "interchange/ical/ical_times.h"

#include <QTimeZone>
#include <QUuid>

namespace norvane::interchange {

using namespace ical;

// Owns the staging component, freed along with the writer, and keeps libical types out of the
// header.
struct ICalendarWriter::Calendar {
    icalcomponent* component = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    ~Calendar() { icalcomponent_free(component); }
};

namespace {

// An address that already has the prefix is kept untrimmed; any other is trimmed and prefixed.
QString mailto(const QString& address) {
    return address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
               ? address
               : QStringLiteral("mailto:") + address.trimmed();
}

void addText(icalcomponent* event, icalproperty* (*make)(const char*), const QString& value) {
    if (!value.isEmpty())
        icalcomponent_add_property(event, make(value.toUtf8().constData()));
}

// Every alarm is written as a DISPLAY alarm with a relative trigger. Its description falls back to
// the event's summary, then to "Reminder".
icalcomponent* alarmComponent(const ICalAlarm& alarm, const QString& summary) {
    icalcomponent* valarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(valarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger{};
    // A null time makes the trigger relative, which is how readAlarms tells it from an absolute
    // one.
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(alarm.offsetSeconds);
    icalproperty* p = icalproperty_new_trigger(trigger);
    if (alarm.relatedToEnd)
        icalproperty_add_parameter(p, icalparameter_new_related(ICAL_RELATED_END));
    icalcomponent_add_property(valarm, p);
    const QString text = !alarm.description.isEmpty() ? alarm.description
                         : !summary.isEmpty()         ? summary
                                                      : QStringLiteral("Reminder");
    icalcomponent_add_property(valarm, icalproperty_new_description(text.toUtf8().constData()));
    return valarm;
}

} // namespace

ICalendarWriter::ICalendarWriter(const QByteArray& zoneId) : m_calendar(new Calendar) {
    // An unknown zone leaves m_zoneId empty, and every time is then written in UTC.
    if (!zoneId.isEmpty() && QTimeZone(zoneId).isValid() &&
        icaltimezone_get_builtin_timezone(zoneId.constData()))
        m_zoneId = zoneId;
}

ICalendarWriter::~ICalendarWriter() = default;

QByteArray ICalendarWriter::localZoneId() {
    const QByteArray id = QTimeZone::systemTimeZoneId();
    // UTC names return empty so the writer uses the plain UTC form and adds no VTIMEZONE.
    if (id.isEmpty() || id == "UTC" || id == "Etc/UTC" ||
        !icaltimezone_get_builtin_timezone(id.constData()))
        return {};
    return id;
}

void ICalendarWriter::setStamp(const QDateTime& stamp) {
    m_stamp = stamp;
}

namespace {

// Builds the wall-clock fields in the chosen zone and tags them with TZID; milliseconds are
// dropped.
icalproperty* timeProperty(icalproperty* (*make)(icaltimetype), const QDateTime& time,
                           const QByteArray& zoneId) {
    if (zoneId.isEmpty())
        return make(icalUtc(time));
    const QDateTime there = time.toTimeZone(QTimeZone(zoneId));
    icaltimetype t = icaltime_null_time();
    t.year = there.date().year();
    t.month = there.date().month();
    t.day = there.date().day();
    t.hour = there.time().hour();
    t.minute = there.time().minute();
    t.second = there.time().second();
    icalproperty* p = make(t);
    icalproperty_add_parameter(p, icalparameter_new_tzid(zoneId.constData()));
    return p;
}

} // namespace

void ICalendarWriter::add(const ICalEvent& e) {
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // An event without a UID gets a fresh one, so writing it twice gives two different UIDs.
    const QString uid =
        e.uid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : e.uid;
    icalcomponent_add_property(event, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(
        event,
        icalproperty_new_dtstamp(m_stamp.isValid() ? icalUtc(m_stamp)
                                                   : icaltime_current_time_with_zone(utcZone())));
    addText(event, icalproperty_new_summary, e.summary);
    addText(event, icalproperty_new_description, e.description);
    addText(event, icalproperty_new_location, e.location);
    if (e.allDay) {
        // DTEND is exclusive: an all-day event on day D alone is written as D to D+1, which the
        // reader turns back into D. An end before the start counts as the start.
        const QDate last = std::max(e.end.date(), e.start.date());
        icalcomponent_add_property(event, icalproperty_new_dtstart(icalDate(e.start.date())));
        icalcomponent_add_property(event, icalproperty_new_dtend(icalDate(last.addDays(1))));
    } else {
        icalcomponent_add_property(event,
                                   timeProperty(icalproperty_new_dtstart, e.start, m_zoneId));
        icalcomponent_add_property(
            event, timeProperty(icalproperty_new_dtend, std::max(e.end, e.start), m_zoneId));
    }
    // The earliest start bounds the zone history toBytes keeps.
    if (!m_earliest.isValid() || e.start < m_earliest)
        m_earliest = e.start;
    // A sequence of 0 is not written.
    if (e.sequence > 0)
        icalcomponent_add_property(event, icalproperty_new_sequence(e.sequence));
    if (e.lastModified.isValid())
        icalcomponent_add_property(event, icalproperty_new_lastmodified(icalUtc(e.lastModified)));
    if (!e.organizer.trimmed().isEmpty())
        icalcomponent_add_property(
            event, icalproperty_new_organizer(mailto(e.organizer).toUtf8().constData()));
    for (const QString& attendee : e.attendees)
        if (!attendee.trimmed().isEmpty())
            icalcomponent_add_property(
                event, icalproperty_new_attendee(mailto(attendee).toUtf8().constData()));
    if (e.highImportance)
        icalcomponent_add_property(event, icalproperty_new_priority(1));
    for (auto it = e.extensions.begin(); it != e.extensions.end(); ++it) {
        icalproperty* p = icalproperty_new_x(it.value().toUtf8().constData());
        icalproperty_set_x_name(p, it.key().toUtf8().constData());
        icalcomponent_add_property(event, p);
    }
    // Explicit alarms take precedence. A bare reminder of 15 minutes becomes an alarm 900 seconds
    // before the start.
    if (!e.alarms.isEmpty()) {
        for (const ICalAlarm& alarm : e.alarms)
            icalcomponent_add_component(event, alarmComponent(alarm, e.summary));
    } else if (e.reminderMinutes >= 0) {
        icalcomponent_add_component(
            event, alarmComponent({-e.reminderMinutes * 60, false, {}}, e.summary));
    }
    icalcomponent_add_component(m_calendar->component, event);
    ++m_count;
}

QByteArray ICalendarWriter::toBytes() const {
    icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Norvane//OrganiZer//EN"));
    // The VTIMEZONE is written only when a zone is set and at least one event uses it.
    if (!m_zoneId.isEmpty() && m_count > 0) {
        icaltimezone* zone = icaltimezone_get_builtin_timezone(m_zoneId.constData());
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        // The zone's history from a year before the earliest event is enough to place every
        // time written; the plain TZID is what other programs look up.
        const QDateTime from =
            m_earliest.isValid() ? m_earliest.addYears(-1) : QDateTime::currentDateTimeUtc();
        icaltimezone_truncate_vtimezone(vtimezone, icalUtc(from), icaltime_null_time(), 1);
        if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, m_zoneId.constData());
        icalcomponent_add_component(calendar, vtimezone);
    }
    for (icalcomponent* e =
             icalcomponent_get_first_component(m_calendar->component, ICAL_VEVENT_COMPONENT);
         e; e = icalcomponent_get_next_component(m_calendar->component, ICAL_VEVENT_COMPONENT))
        icalcomponent_add_component(calendar, icalcomponent_new_clone(e));
    // The reentrant call returns a buffer the caller owns, freed here once it is copied.
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(calendar);
    return bytes;
}

} // namespace norvane::interchange
