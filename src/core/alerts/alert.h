#pragma once

#include "calendar/planner/planner_store.h"
#include "storage/record_table.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace norvane::alerts {

enum class AlertKind { Appointment, Bill, Reminder };

// One thing that has come due (or will): what to tell the user and where its record lives.
struct Alert {
    AlertKind kind = AlertKind::Appointment;
    // Stable across runs: snooze and dismiss are kept under it.
    QString key;
    QString title;
    QString text;
    QDateTime moment;
    QString pageName; // the page that keeps the record ("Calendar", "Budget")
    QString item;     // the record on that page: the appointment's key, the bill's row text
    bool atEnd = false;
};

// An appointment's alarm moment as an alert; its text is what the alarm's notify type shows.
Alert appointmentAlert(const calendar::DueAlarm& alarm);
// The unpaid bills of the bill tracker's table that fall due on `day`, top to bottom.
QVector<Alert> billsDueOn(const storage::RecordTable& bills, const QDate& day);
// The reminder notes as the alert of `day`; none when the notes are blank.
QVector<Alert> reminderNotesOn(const QString& notes, const QDate& day);

} // namespace norvane::alerts
