#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::interchange {

// One VALARM: when it rings, relative to the event's start (or end), and what it shows.
struct ICalAlarm {
    int offsetSeconds = 0; // negative: before the moment it is related to
    bool relatedToEnd = false;
    QString description;
    friend bool operator==(const ICalAlarm&, const ICalAlarm&) = default;
};

// One VEVENT (or one occurrence of a recurring one) in the user's local time.
struct ICalEvent {
    QString uid;
    QString summary;
    QString description;
    QString location;
    QDateTime start;
    QDateTime end;
    bool allDay = false;      // start and end dates only; end is the last day, inclusive
    int reminderMinutes = -1; // minutes before the start; -1: no reminder
    QVector<ICalAlarm> alarms;
    QStringList attendees; // e-mail addresses
    QString organizer;
    bool highImportance = false;
    int sequence = 0;
    QDateTime lastModified; // UTC; invalid when the event carries none
    // Set on an occurrence of a recurring event: its original start, "yyyyMMddTHHmmssZ" in UTC
    // (or "yyyyMMdd" for a date).
    QString recurrenceId;
    // Our own X- properties ("X-NORVANE-SHAPE") with their values.
    QHash<QString, QString> extensions;
    int line = 0; // where the component begins in the text read; 0 when not read
};

} // namespace norvane::interchange
