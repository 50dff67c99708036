/*
 * Checks the appointment panel's text fields and copies them into a CalendarEvent. The checks run
 * in a fixed order: the all-day flag, the reminder flag, the reminder minutes, the presence of
 * both dates, and end against start. The first failure returns its message through refuse. `event`
 * is overwritten only after every check has passed, so a refused form leaves the caller's event
 * untouched.
 */
#include "groupware/appointment_form.h"

namespace norvane::groupware {

namespace {

// A whole number from `low` to `high`; empty counts as `empty`.
bool number(const QString& text, int low, int high, int empty, int& value) {
    // Whitespace-only text counts as empty. Other text is trimmed before parsing, so " 7 " reads
    // as 7, while "1.0" or "7x" fails toInt.
    if (text.trimmed().isEmpty()) {
        value = empty;
        return true;
    }
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high;
}

// `error` is optional. The helper always returns false, so each check can end with a single
// return.
bool refuse(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

bool appointmentFromForm(const AppointmentForm& form, CalendarEvent& event, QString* error) {
    int allDay = 0, reminderSet = 0, minutes = 0;
    if (!number(form.allDay, 0, 1, 0, allDay))
        return refuse(error, QStringLiteral("All Day Event must be 1 (an all day event) or 0, not "
                                            "\"%1\". The appointment was not saved.")
                                 .arg(form.allDay));
    if (!number(form.reminderSet, 0, 1, 0, reminderSet))
        return refuse(error, QStringLiteral("Reminder Set must be 1 (set) or 0, not \"%1\". The "
                                            "appointment was not saved.")
                                 .arg(form.reminderSet));
    // Four weeks is the longest reminder the common calendar programs offer.
    if (!number(form.reminderMinutes, 0, 40320, 0, minutes))
        return refuse(error, QStringLiteral("Reminder must be a number of minutes from 0 to 40320, "
                                            "not \"%1\". The appointment was not saved.")
                                 .arg(form.reminderMinutes));
    if (!form.start.isValid() || !form.end.isValid())
        return refuse(error, QStringLiteral("Start and End need a date and time. The appointment "
                                            "was not saved."));
    // All-day events compare dates only. On the same day, start 10:00 and end 09:00 pass for an
    // all-day event but are refused otherwise.
    const bool endsBefore = allDay ? form.end.date() < form.start.date() : form.end < form.start;
    if (endsBefore)
        return refuse(error, QStringLiteral("The appointment ends before it starts. The "
                                            "appointment was not saved."));
    // Resets every field of the event, so nothing left from the caller's object leaks into the
    // result.
    event = CalendarEvent();
    event.summary = form.subject;
    event.description = form.body;
    event.location = form.location;
    event.start = form.start;
    event.end = form.end;
    event.allDay = allDay == 1;
    // -1 means no reminder. With reminderSet "" and minutes "15" the result is -1; the minutes are
    // kept only when the flag is "1".
    event.reminderMinutes = reminderSet == 1 ? minutes : -1;
    // Recipients are trimmed, and blank ones are skipped.
    for (const QString& recipient : {form.recipient1, form.recipient2})
        if (!recipient.trimmed().isEmpty())
            event.attendees << recipient.trimmed();
    event.organizer = form.organizer.trimmed();
    event.highImportance = true;
    return true;
}

} // namespace norvane::groupware
