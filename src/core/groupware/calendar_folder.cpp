#include "groupware/calendar_folder.h"

#include "storage/file_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>
#include <algorithm>
#include <libical/ical.h>

namespace norvane::groupware {

namespace {

icaltimezone* utc() {
    return icaltimezone_get_utc_timezone();
}

icaltimetype toIcalDate(const QDate& date) {
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype toIcalTime(const QDateTime& time) {
    return icaltime_from_timet_with_zone(time_t(time.toSecsSinceEpoch()), 0, utc());
}

QString mailto(const QString& address) {
    return address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
               ? address
               : QStringLiteral("mailto:") + address.trimmed();
}

QString withoutMailto(const char* value) {
    QString text = QString::fromUtf8(value ? value : "");
    if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        text = text.mid(7);
    return text;
}

QString text(const char* value) {
    return QString::fromUtf8(value ? value : "");
}

void addText(icalcomponent* event, icalproperty* (*make)(const char*), const QString& value) {
    if (!value.isEmpty())
        icalcomponent_add_property(event, make(value.toUtf8().constData()));
}

icalcomponent* alarm(int minutes, const QString& summary) {
    icalcomponent* valarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(valarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-minutes * 60);
    icalcomponent_add_property(valarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(
        valarm,
        icalproperty_new_description(
            (summary.isEmpty() ? QStringLiteral("Reminder") : summary).toUtf8().constData()));
    return valarm;
}

// Zone-less times are the user's local time; a TZID libical cannot resolve is taken the same way.
QDateTime fromIcal(icaltimetype t) {
    if (icaltime_is_null_time(t))
        return {};
    if (t.is_date)
        return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0));
    if (icaltime_is_utc(t) || t.zone)
        return QDateTime::fromSecsSinceEpoch(
                   qint64(icaltime_as_timet_with_zone(t, t.zone ? t.zone : utc())))
            .toLocalTime();
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

CalendarEvent readEvent(icalcomponent* component) {
    CalendarEvent event;
    event.uid = text(icalcomponent_get_uid(component));
    event.summary = text(icalcomponent_get_summary(component));
    event.description = text(icalcomponent_get_description(component));
    event.location = text(icalcomponent_get_location(component));
    const icaltimetype start = icalcomponent_get_dtstart(component);
    const icaltimetype end = icalcomponent_get_dtend(component);
    event.allDay = start.is_date;
    event.start = fromIcal(start);
    event.end = fromIcal(end);
    if (event.allDay && event.end.isValid() && event.end > event.start)
        event.end = event.end.addDays(-1); // DTEND of a date is the day after
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ATTENDEE_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ATTENDEE_PROPERTY))
        event.attendees << withoutMailto(icalproperty_get_attendee(p));
    if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ORGANIZER_PROPERTY))
        event.organizer = withoutMailto(icalproperty_get_organizer(p));
    if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_PRIORITY_PROPERTY)) {
        const int priority = icalproperty_get_priority(p);
        event.highImportance = priority >= 1 && priority <= 4;
    }
    if (icalcomponent* valarm = icalcomponent_get_first_component(component, ICAL_VALARM_COMPONENT))
        if (icalproperty* p = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype trigger = icalproperty_get_trigger(p);
            if (icaltime_is_null_time(trigger.time))
                event.reminderMinutes = -icaldurationtype_as_int(trigger.duration) / 60;
        }
    return event;
}

} // namespace

QByteArray eventToICalendar(const CalendarEvent& e) {
    icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Norvane//OrganiZer//EN"));
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(e.uid.toUtf8().constData()));
    icalcomponent_add_property(event,
                               icalproperty_new_dtstamp(icaltime_current_time_with_zone(utc())));
    addText(event, icalproperty_new_summary, e.summary);
    addText(event, icalproperty_new_description, e.description);
    addText(event, icalproperty_new_location, e.location);
    if (e.allDay) {
        const QDate last = std::max(e.end.date(), e.start.date());
        icalcomponent_add_property(event, icalproperty_new_dtstart(toIcalDate(e.start.date())));
        icalcomponent_add_property(event, icalproperty_new_dtend(toIcalDate(last.addDays(1))));
    } else {
        icalcomponent_add_property(event, icalproperty_new_dtstart(toIcalTime(e.start)));
        icalcomponent_add_property(event,
                                   icalproperty_new_dtend(toIcalTime(std::max(e.end, e.start))));
    }
    if (!e.organizer.trimmed().isEmpty())
        icalcomponent_add_property(
            event, icalproperty_new_organizer(mailto(e.organizer).toUtf8().constData()));
    for (const QString& attendee : e.attendees)
        if (!attendee.trimmed().isEmpty())
            icalcomponent_add_property(
                event, icalproperty_new_attendee(mailto(attendee).toUtf8().constData()));
    if (e.highImportance)
        icalcomponent_add_property(event, icalproperty_new_priority(1));
    if (e.reminderMinutes >= 0)
        icalcomponent_add_component(event, alarm(e.reminderMinutes, e.summary));
    icalcomponent_add_component(calendar, event);
    char* text = icalcomponent_as_ical_string_r(calendar);
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(calendar);
    return bytes;
}

bool eventsFromICalendar(const QByteArray& bytes, QVector<CalendarEvent>& events, QString* error) {
    icalcomponent* root = icalparser_parse_string(bytes.constData());
    if (!root) {
        if (error)
            *error = QStringLiteral("The file holds no iCalendar data.");
        return false;
    }
    if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT) {
        events << readEvent(root);
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
            events << readEvent(c);
    }
    icalcomponent_free(root);
    return true;
}

storage::IoResult CalendarFolder::add(CalendarEvent event, QString* filePath) const {
    if (event.uid.isEmpty())
        event.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(m_path))
        return storage::IoResult::failure(
            storage::cannotCreateMessage(m_path, QStringLiteral("the folder cannot be made")));
    QString name = event.uid;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    const QString path = QDir(m_path).filePath(name + QStringLiteral(".ics"));
    const storage::IoResult saved = storage::saveFileAtomically(path, eventToICalendar(event));
    if (saved && filePath)
        *filePath = path;
    return saved;
}

QVector<CalendarEvent> CalendarFolder::events(int* unreadable) const {
    QVector<CalendarEvent> result;
    int bad = 0;
    for (const QString& name :
         QDir(m_path).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name)) {
        const QString path = QDir(m_path).filePath(name);
        QByteArray bytes;
        QVector<CalendarEvent> found;
        if (!storage::readFileBytes(path, bytes) || !eventsFromICalendar(bytes, found, nullptr)) {
            ++bad;
            continue;
        }
        for (CalendarEvent& event : found) {
            event.filePath = path;
            result << event;
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    if (unreadable)
        *unreadable = bad;
    return result;
}

} // namespace norvane::groupware
