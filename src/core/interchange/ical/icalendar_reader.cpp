/*
 * Reads an iCalendar text into events: the bytes are decoded to UTF-8 and stripped of a byte-order
 * mark, checked line by line in strict mode, then parsed by libical. A Reader walks each
 * VCALENDAR, or the lone root, and turns every VEVENT into an ICalEvent through readEvent, which
 * gathers times, alarms, people and X-NORVANE- properties. Reader::read must run before
 * Reader::finish. finish either passes the events through or expands recurring ones, leaving out
 * instances that a VEVENT with the same UID and a RECURRENCE-ID replaces. The libical tree is
 * freed only after finish, because pending entries point into it.
 */
#include "interchange/ical/icalendar_reader.h"

#include "interchange/ical/ical_syntax_check.h"
#include "interchange/ical/ical_times.h"
#include "interchange/ical/icalendar_recurrence.h"
#include "storage/file_text.h"

#include <QHash>
#include <algorithm>

namespace norvane::interchange {

using namespace ical;

namespace {

// A leading "mailto:" in any case is dropped; 7 is its length, so "MAILTO:ann@host" becomes
// "ann@host".
QString withoutMailto(const char* value) {
    QString address = text(value);
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    return address;
}

// Returns a null time when the event lacks the property. Only the four kinds below are read; any
// other kind hands a null value to propertyTime, which resolves TZID against the root's
// VTIMEZONEs.
icaltimetype propertyValue(icalcomponent* root, icalcomponent* event, icalproperty_kind kind) {
    icalproperty* p = icalcomponent_get_first_property(event, kind);
    if (!p)
        return icaltime_null_time();
    icaltimetype value = icaltime_null_time();
    switch (kind) {
    case ICAL_DTSTART_PROPERTY:
        value = icalproperty_get_dtstart(p);
        break;
    case ICAL_DTEND_PROPERTY:
        value = icalproperty_get_dtend(p);
        break;
    case ICAL_RECURRENCEID_PROPERTY:
        value = icalproperty_get_recurrenceid(p);
        break;
    case ICAL_LASTMODIFIED_PROPERTY:
        value = icalproperty_get_lastmodified(p);
        break;
    default:
        break;
    }
    return propertyTime(root, p, value);
}

// DTEND, else DTSTART plus DURATION, else the day itself for a date and the moment for a time.
icaltimetype endTime(icalcomponent* root, icalcomponent* event, icaltimetype start) {
    icaltimetype end = propertyValue(root, event, ICAL_DTEND_PROPERTY);
    if (!icaltime_is_null_time(end))
        return end;
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        return icaltime_add(start, icalproperty_get_duration(p));
    // A date start with neither DTEND nor DURATION ends on the next day, exclusive. readEvent then
    // moves it back by one day, so the event spans its start day only.
    if (start.is_date)
        icaltime_adjust(&start, 1, 0, 0, 0);
    return start;
}

// VALARMs without a TRIGGER are skipped. An absolute trigger becomes the seconds from the event's
// start, clamped to int, so out.start must already be set. A relative trigger keeps its duration
// in seconds and whether it is RELATED=END.
void readAlarms(icalcomponent* event, ICalEvent& out) {
    for (icalcomponent* valarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         valarm; valarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* p = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY);
        if (!p)
            continue;
        ICalAlarm alarm;
        const icaltriggertype trigger = icalproperty_get_trigger(p);
        if (!icaltime_is_null_time(trigger.time)) {
            const QDateTime at = toLocal(trigger.time);
            if (!at.isValid() || !out.start.isValid())
                continue;
            alarm.offsetSeconds =
                int(qBound(qint64(INT_MIN), out.start.secsTo(at), qint64(INT_MAX)));
        } else {
            alarm.offsetSeconds = icaldurationtype_as_int(trigger.duration);
            if (icalparameter* related =
                    icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER))
                alarm.relatedToEnd = icalparameter_get_related(related) == ICAL_RELATED_END;
        }
        if (icalproperty* d = icalcomponent_get_first_property(valarm, ICAL_DESCRIPTION_PROPERTY))
            alarm.description = text(icalproperty_get_description(d));
        out.alarms << alarm;
        // The first alarm related to the start that fires at or before it sets reminderMinutes
        // while that is still negative: an offset of -900 gives 15, and -90 truncates to 1.
        if (out.reminderMinutes < 0 && !alarm.relatedToEnd && alarm.offsetSeconds <= 0)
            out.reminderMinutes = -alarm.offsetSeconds / 60;
    }
}

void readPeople(icalcomponent* event, ICalEvent& out) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
        out.attendees << withoutMailto(icalproperty_get_attendee(p));
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY))
        out.organizer = withoutMailto(icalproperty_get_organizer(p));
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_PRIORITY_PROPERTY)) {
        const int priority = icalproperty_get_priority(p);
        // PRIORITY 1 to 4 marks high importance; 0 and 5 to 9 leave it false.
        out.highImportance = priority >= 1 && priority <= 4;
    }
}

void readExtensions(icalcomponent* event, ICalEvent& out) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        // Names are upper-cased so the prefix test ignores case, and the keys are stored
        // upper-case.
        const QString name = text(icalproperty_get_x_name(p)).toUpper();
        if (name.startsWith(QLatin1String("X-NORVANE-")))
            out.extensions.insert(name, text(icalproperty_get_x(p)));
    }
}

ICalEvent readEvent(icalcomponent* root, icalcomponent* event) {
    ICalEvent out;
    out.uid = text(icalcomponent_get_uid(event));
    out.summary = text(icalcomponent_get_summary(event));
    out.description = text(icalcomponent_get_description(event));
    out.location = text(icalcomponent_get_location(event));
    const icaltimetype start = propertyValue(root, event, ICAL_DTSTART_PROPERTY);
    // A DTSTART given as a date makes the event all-day.
    out.allDay = start.is_date;
    out.start = toLocal(start);
    // Without DTSTART there is no end either, and start stays invalid, so take() rejects the
    // event.
    out.end = icaltime_is_null_time(start) ? QDateTime() : toLocal(endTime(root, event, start));
    // DTSTART day D with DTEND D+1 gives an end of D+1 00:00, which becomes D 00:00, the last day
    // held inclusively. The test end > start keeps a zero-length event from ending before it
    // starts.
    if (out.allDay && out.end.isValid() && out.end > out.start)
        out.end = out.end.addDays(-1); // DTEND of a date is the day after
    // A missing end, or one before the start, collapses to the start.
    if (out.start.isValid() && (!out.end.isValid() || out.end < out.start))
        out.end = out.start;
    readAlarms(event, out);
    readPeople(event, out);
    if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_SEQUENCE_PROPERTY))
        out.sequence = icalproperty_get_sequence(p);
    const QDateTime modified = toLocal(propertyValue(root, event, ICAL_LASTMODIFIED_PROPERTY));
    if (modified.isValid())
        out.lastModified = modified.toUTC();
    // The key has the same form as the ones expandOccurrences builds, so finish can match this
    // override against its master's instances.
    const icaltimetype recurrence = propertyValue(root, event, ICAL_RECURRENCEID_PROPERTY);
    if (!icaltime_is_null_time(recurrence))
        out.recurrenceId = recurrenceKey(recurrence);
    readExtensions(event, out);
    return out;
}

// What libical could not read in the event or its alarms, as one line; empty when nothing.
QString componentFault(icalcomponent* event, const ICalEvent& read) {
    // Only the first X-LIC-ERROR of a component is read. The checks run in order: the event's own
    // errors, then each alarm's errors, then a missing DTSTART, then a start Qt cannot hold. The
    // first fault found is the one reported.
    auto firstError = [](icalcomponent* c) -> QString {
        icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY);
        return p ? text(icalproperty_get_xlicerror(p)) : QString();
    };
    QString fault = firstError(event);
    for (icalcomponent* a = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         a && fault.isEmpty(); a = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT))
        fault = firstError(a);
    if (fault.isEmpty() && !icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
        fault = QStringLiteral("the event has no DTSTART");
    if (fault.isEmpty() && !read.start.isValid())
        fault = QStringLiteral("the event's DTSTART is not a date this program can hold");
    return fault;
}

// libical wraps a text with several VCALENDARs in an XROOT; any other root is used as it stands
// and may be a bare VEVENT.
QVector<icalcomponent*> calendarsOf(icalcomponent* root) {
    if (icalcomponent_isa(root) != ICAL_XROOT_COMPONENT)
        return {root};
    QVector<icalcomponent*> calendars;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars << c;
    return calendars;
}

// Holds references to the caller's options and result, which must outlive it.
class Reader {
public:
    Reader(const ICalendarReadOptions& options, ICalendarReadResult& result)
        : m_options(options), m_result(result) {}

    void read(icalcomponent* root, const ICalSyntax& syntax) {
        // Line numbers come only from the strict syntax check. They are paired with the VEVENTs
        // libical yields by position; with no check the list is empty and every event's line is 0.
        for (const ICalSyntax::Component& c : syntax.components)
            if (c.name == "VEVENT")
                m_eventLines << c.line;
        for (icalcomponent* calendar : calendarsOf(root)) {
            // A bare VEVENT root is taken as its own calendar, so its TZIDs resolve against itself
            // and then libical's built-in zones.
            if (icalcomponent_isa(calendar) == ICAL_VEVENT_COMPONENT) {
                take(calendar, calendar);
                continue;
            }
            for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT);
                 c; c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
                const icalcomponent_kind kind = icalcomponent_isa(c);
                // Only to-dos, journals and free/busy blocks are counted; VTIMEZONE and any other
                // component kinds are passed over silently.
                if (kind == ICAL_VEVENT_COMPONENT)
                    take(calendar, c);
                else if (kind == ICAL_VTODO_COMPONENT || kind == ICAL_VJOURNAL_COMPONENT ||
                         kind == ICAL_VFREEBUSY_COMPONENT)
                    ++m_result.otherComponents;
            }
        }
    }

    void finish() {
        if (!m_options.expand) {
            for (Pending& p : m_pending)
                m_result.events << p.event;
            return;
        }
        // All overrides are gathered before expanding, so an override listed before or after its
        // master removes the instance either way.
        QHash<QString, QSet<QString>> overridden; // by UID: the instances moved elsewhere
        for (const Pending& p : m_pending)
            if (!p.event.recurrenceId.isEmpty())
                overridden[p.event.uid] << p.event.recurrenceId;
        // One budget of rule steps shared by every event of the text; once it is spent, later
        // rules yield only their DTSTART and RDATEs.
        int stepsLeft = 500000;
        const ExpansionWindow window{m_options.from, m_options.to, m_options.maxOccurrences,
                                     &stepsLeft};
        for (Pending& p : m_pending) {
            // An override is kept only when it overlaps the window.
            if (!p.event.recurrenceId.isEmpty()) {
                if (overlaps(p.event, m_options.from, m_options.to))
                    m_result.events << p.event;
            } else if (isRecurring(p.component)) {
                m_result.events << expandOccurrences(p.calendar, p.component, p.event,
                                                     overridden.value(p.event.uid), window,
                                                     &m_result.cutOccurrences);
            } else {
                m_result.events << p.event;
            }
        }
    }

private:
    // The libical pointers stay valid until readICalendar frees the root after finish.
    struct Pending {
        icalcomponent* calendar;
        icalcomponent* component;
        ICalEvent event;
    };

    void take(icalcomponent* calendar, icalcomponent* component) {
        ICalEvent event = readEvent(calendar, component);
        // m_seen counts every VEVENT, rejected ones too, so the pairing with syntax lines stays
        // aligned.
        event.line = m_eventLines.value(m_seen++);
        if (m_options.strict) {
            const QString fault = componentFault(component, event);
            if (!fault.isEmpty()) {
                // Only the first fault writes the message; later ones are just counted, and
                // readICalendar appends how many there were.
                if (++m_result.badComponents == 1)
                    m_result.error = QStringLiteral("Line %1 (VEVENT \"%2\"): %3")
                                         .arg(QString::number(event.line), event.summary, fault);
                return;
            }
        } else if (!event.start.isValid()) {
            // What cannot be placed in time is no appointment.
            ++m_result.badComponents;
            return;
        }
        m_pending.append({calendar, component, std::move(event)});
    }

    const ICalendarReadOptions& m_options;
    ICalendarReadResult& m_result;
    QVector<int> m_eventLines;
    int m_seen = 0;
    QVector<Pending> m_pending;
};

} // namespace

// The result's ok is set only after a full read; on any error it stays false and error explains
// why.
ICalendarReadResult readICalendar(const QByteArray& bytes, const ICalendarReadOptions& options) {
    ICalendarReadResult result;
    QByteArray utf8 = storage::decodeFileText(bytes).toUtf8();
    // The decoded text may still begin with a UTF-8 byte-order mark, which would otherwise come
    // before BEGIN:VCALENDAR.
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3);
    ICalSyntax syntax;
    // In strict mode a syntax error stops the read before libical sees the text. Otherwise syntax
    // stays empty and events carry no line numbers.
    if (options.strict) {
        syntax = checkICalSyntax(utf8);
        if (!syntax.error.isEmpty()) {
            result.error = syntax.error;
            return result;
        }
    }
    icalcomponent* root = icalparser_parse_string(utf8.constData());
    if (!root) {
        result.error = QStringLiteral("The file holds no iCalendar data.");
        return result;
    }
    Reader reader(options, result);
    reader.read(root, syntax);
    // Strict mode returns no events when any VEVENT failed: 3 bad events give the first fault plus
    // " (and 2 more events that cannot be read)".
    if (options.strict && result.badComponents > 0) {
        if (result.badComponents > 1)
            result.error += QStringLiteral(" (and %1 more events that cannot be read)")
                                .arg(result.badComponents - 1);
        icalcomponent_free(root);
        return result;
    }
    reader.finish();
    icalcomponent_free(root);
    // A stable sort keeps events with equal starts in the order they were read.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ICalEvent& a, const ICalEvent& b) { return a.start < b.start; });
    result.ok = true;
    return result;
}

} // namespace norvane::interchange
