/*
 * Small helpers for appointments: the alarm a new appointment gets, fresh keys, the stored colour
 * integer in both directions, and the caption and alarm texts.
 */
#include "calendar/planner/appointment.h"

#include <QLocale>
#include <QUuid>

namespace norvane::calendar {

AppointmentAlarm AppointmentAlarm::newAppointmentDefault() {
    AppointmentAlarm alarm;
    alarm.active = true;
    alarm.notify = AlarmNotify::Message;
    alarm.message = QStringLiteral("You have a message waiting");
    alarm.time = AlarmTime::Both;
    return alarm;
}

QString newAppointmentKey() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

int colorToStoredInt(const QColor& color) {
    if (!color.isValid())
        return 0;
    // Red goes in the low byte and blue in the third, so RGB 0x12, 0x34, 0x56 becomes 0x563412. An
    // invalid colour is stored as 0, which reads back as black.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor colorFromStoredInt(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString timeSpanText(const Appointment& appointment, bool withDates) {
    // A fixed English locale keeps AM/PM and the digits the same whatever language the system
    // uses.
    const QLocale english(QLocale::English);
    const QString timeFormat = QStringLiteral("h:mm AP");
    if (withDates) {
        const QString format = QStringLiteral("dd/MM/yyyy ") + timeFormat;
        return english.toString(appointment.start, format) + QStringLiteral(" - ") +
               english.toString(appointment.end, format);
    }
    return english.toString(appointment.start.time(), timeFormat) + QStringLiteral(" - ") +
           english.toString(appointment.end.time(), timeFormat);
}

QString alarmText(const Appointment& a) {
    switch (a.alarm.notify) {
    case AlarmNotify::Caption:
        return a.subject;
    case AlarmNotify::Notes:
        return a.notes;
    case AlarmNotify::Message:
        break;
    }
    // Message ends up here, as does any value outside the enum, since the switch has no default.
    return a.alarm.message;
}

} // namespace norvane::calendar
