#pragma once

#include "groupware/calendar_event.h"

namespace norvane::groupware {

// The "Outlook Appointments" panel as typed: the numbers arrive as text.
struct AppointmentForm {
    QString subject;
    QString body;
    QString location;
    QDateTime start;
    QDateTime end;
    QString allDay;          // "1" is an all-day event; empty or "0" is not
    QString reminderMinutes; // minutes before the start
    QString reminderSet;     // "1" sets the reminder
    QString recipient1;
    QString recipient2;
    QString organizer;
};

// The event the panel describes, or false with the message to show: a number field that is not a
// whole number (or out of range) and an end before the start are refused before anything is
// written. Empty recipients are skipped; every appointment is of high importance, as the panel
// has always made them.
bool appointmentFromForm(const AppointmentForm& form, CalendarEvent& event, QString* error);

} // namespace norvane::groupware
