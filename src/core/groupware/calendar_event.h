#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace norvane::groupware {

// One appointment of the calendar folder.
struct CalendarEvent {
    QString uid;
    QString summary;
    QString description;
    QString location;
    QDateTime start;
    QDateTime end;
    bool allDay = false;      // start and end dates only; end is the last day, inclusive
    int reminderMinutes = -1; // minutes before the start; -1: no reminder
    QStringList attendees;    // e-mail addresses
    QString organizer;
    bool highImportance = false;
    QString filePath; // the file when read from a folder
};

} // namespace norvane::groupware
