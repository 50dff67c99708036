/*
 * Translates between planner appointments and iCalendar events in both directions. Subject, notes,
 * times and colour go both ways. Shape and alarm go only for day/week appointments, and
 * planner-only fields travel as X-NORVANE extension properties. storeForEvent picks the store for
 * an incoming event, and the UID helpers let an exported appointment be recognised again on
 * import.
 */
#include "calendar/planner/planner_ical_mapping.h"

#include <QRegularExpression>

namespace norvane::calendar {

using interchange::ICalAlarm;
using interchange::ICalEvent;

namespace {

const QString kColor = QStringLiteral("X-NORVANE-COLOR");
const QString kShape = QStringLiteral("X-NORVANE-SHAPE");
const QString kNotify = QStringLiteral("X-NORVANE-ALARM-NOTIFY");

bool isMidnight(const QDateTime& time) {
    return time.time() == QTime(0, 0);
}

QVector<ICalAlarm> alarmsOf(const Appointment& a) {
    QVector<ICalAlarm> alarms;
    if (!a.alarm.active)
        return alarms;
    const QString text = alarmText(a);
    // Before gives only the start alarm, After only the end alarm, and Both gives both. A lead of
    // 600 seconds becomes an offset of -600 from the start.
    if (a.alarm.time != AlarmTime::After)
        alarms << ICalAlarm{-a.alarm.leadSeconds, false, text};
    if (a.alarm.time != AlarmTime::Before)
        alarms << ICalAlarm{a.alarm.lagSeconds, true, text};
    return alarms;
}

// The planner's one alarm rings at the start and/or at the end: the first alarm of each kind
// gives its lead or lag.
AppointmentAlarm alarmFrom(const ICalEvent& event) {
    AppointmentAlarm alarm;
    const ICalAlarm* atStart = nullptr;
    const ICalAlarm* atEnd = nullptr;
    for (const ICalAlarm& a : event.alarms) {
        if (a.relatedToEnd && !atEnd)
            atEnd = &a;
        else if (!a.relatedToEnd && !atStart)
            atStart = &a;
    }
    if (!atStart && !atEnd)
        return alarm;
    alarm.active = true;
    alarm.time = atStart && atEnd ? AlarmTime::Both
                 : atStart        ? AlarmTime::Before
                                  : AlarmTime::After;
    alarm.leadSeconds = atStart ? -atStart->offsetSeconds : 0;
    alarm.lagSeconds = atEnd ? atEnd->offsetSeconds : 0;
    bool known = false;
    const int notify = event.extensions.value(kNotify).toInt(&known);
    // A missing, unparsable or out-of-range value falls back to Message. Only Message keeps a
    // text, taken from the start alarm when there is one.
    alarm.notify = known && notify >= 0 && notify <= 2 ? AlarmNotify(notify) : AlarmNotify::Message;
    if (alarm.notify == AlarmNotify::Message)
        alarm.message = (atStart ? atStart : atEnd)->description;
    return alarm;
}

} // namespace

QString exportUid(const Appointment& appointment, const InterchangeId* id) {
    if (id && !id->uid.isEmpty())
        return id->uid;
    QString uid = appointment.key;
    // A key "{AB12...}" goes out as "AB12...", and keyFromExportUid adds the braces back on
    // import.
    if (uid.startsWith(QLatin1Char('{')) && uid.endsWith(QLatin1Char('}')))
        uid = uid.mid(1, uid.size() - 2);
    return uid;
}

QString importUid(const ICalEvent& event) {
    return event.recurrenceId.isEmpty() ? event.uid
                                        : event.uid + QLatin1Char('-') + event.recurrenceId;
}

QString keyFromExportUid(const QString& uid) {
    static const QRegularExpression guid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
                       "[0-9A-Fa-f]{12}$"));
    // Only a bare GUID without braces maps to a key. Anything else yields empty, so find stops
    // after the UID lookup.
    return guid.match(uid).hasMatch() ? QLatin1Char('{') + uid + QLatin1Char('}') : QString();
}

ICalEvent eventFromAppointment(const Appointment& a, PlannerStore::Kind kind,
                               const InterchangeId* id) {
    ICalEvent e;
    e.uid = exportUid(a, id);
    e.summary = a.subject;
    e.description = a.notes;
    e.start = a.start;
    e.end = a.end;
    // A month appointment made from two dates runs from midnight to midnight of its last day.
    e.allDay = kind == PlannerStore::Kind::Month && isMidnight(a.start) && isMidnight(a.end) &&
               a.end >= a.start;
    if (id) {
        e.sequence = id->sequence;
        e.lastModified = id->modified;
    }
    if (a.color.isValid())
        e.extensions.insert(kColor, a.color.name());
    if (kind == PlannerStore::Kind::DayWeek) {
        e.extensions.insert(kShape, QString::number(int(a.shape)));
        e.alarms = alarmsOf(a);
        // Message is the default when reading, so the notify property is written only for the
        // other two kinds.
        if (a.alarm.active && a.alarm.notify != AlarmNotify::Message)
            e.extensions.insert(kNotify, QString::number(int(a.alarm.notify)));
    }
    return e;
}

PlannerStore::Kind storeForEvent(const ICalEvent& event) {
    if (event.allDay)
        return PlannerStore::Kind::Month;
    // A timed event stays in day/week when it ends the same day or at the next midnight. So 22:00
    // to 00:00 stays there, while 22:00 to 01:00 the next day goes to the month store.
    const bool endsThatDay =
        event.end.date() == event.start.date() ||
        (event.end.date() == event.start.date().addDays(1) && isMidnight(event.end));
    return endsThatDay ? PlannerStore::Kind::DayWeek : PlannerStore::Kind::Month;
}

void applyEvent(const ICalEvent& event, PlannerStore::Kind kind, Appointment& a) {
    a.subject = event.summary;
    a.notes = event.description;
    if (event.allDay) {
        a.start = QDateTime(event.start.date(), QTime(0, 0));
        a.end = QDateTime(event.end.date(), QTime(0, 0));
    } else {
        a.start = event.start;
        a.end = event.end;
    }
    // A QColor made from an empty or unknown name is invalid, so the appointment keeps its colour
    // when the event names none.
    const QColor color(event.extensions.value(kColor));
    if (color.isValid())
        a.color = color;
    bool known = false;
    const int shape = event.extensions.value(kShape).toInt(&known);
    if (known && shape >= 0 && shape <= 3)
        a.shape = ItemShape(shape);
    // The month store keeps no alarms, so its appointments get the default inactive alarm.
    a.alarm = kind == PlannerStore::Kind::DayWeek ? alarmFrom(event) : AppointmentAlarm();
}

} // namespace norvane::calendar
