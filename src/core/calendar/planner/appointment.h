#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace norvane::calendar {

// How an appointment's alarm tells the user: its caption, its notes or the alarm's own message.
enum class AlarmNotify { Caption = 0, Notes = 1, Message = 2 };
// Which moments of an appointment ring: its start, its end, or both.
enum class AlarmTime { Before = 0, After = 1, Both = 2 };
enum class ItemShape { Rectangular = 0, Rounded = 1, Hexagon = 2, Custom = 3 };

// The alarm an appointment carries; lead and lag are seconds before the start and after the end.
struct AppointmentAlarm {
    bool active = false;
    AlarmNotify notify = AlarmNotify::Message;
    QString message;
    AlarmTime time = AlarmTime::Both;
    int leadSeconds = 0;
    int lagSeconds = 0;

    // What a new day/week appointment starts with.
    static AppointmentAlarm newAppointmentDefault();
    friend bool operator==(const AppointmentAlarm&, const AppointmentAlarm&) = default;
};

// One planner item as both stores keep it. The key is a brace GUID made when it is created.
struct Appointment {
    QString key;
    QDateTime start;
    QDateTime end;
    QString subject;
    QString notes;
    QColor color;
    ItemShape shape = ItemShape::Rounded;
    AppointmentAlarm alarm;

    bool isValid() const { return start.isValid() && end.isValid(); }
    friend bool operator==(const Appointment&, const Appointment&) = default;
};

// A fresh key in the 38-character text form "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
QString newAppointmentKey();

// Colours are stored as the Windows colour integer (0x00BBGGRR) so data made by the Windows
// program keeps its colours.
int colorToStoredInt(const QColor& color);
QColor colorFromStoredInt(int value);

// The text of an appointment's time span, used by editor captions ("10:00 AM - 11:00 AM").
QString timeSpanText(const Appointment& appointment, bool withDates);
// What an alarm of the appointment says: its subject, its notes or its own message.
QString alarmText(const Appointment& appointment);

} // namespace norvane::calendar
