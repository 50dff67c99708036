#pragma once

#include "groupware/calendar_event.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QVector>

namespace norvane::groupware {

// An iCalendar file holding the one event (written with libical).
QByteArray eventToICalendar(const CalendarEvent& event);
// Every VEVENT of an iCalendar text; false with a message when libical finds no calendar in it.
bool eventsFromICalendar(const QByteArray& bytes, QVector<CalendarEvent>& events, QString* error);

// The calendar folder: a vdir, one iCalendar file per event named after its UID, as khal and
// vdirsyncer keep it.
class CalendarFolder {
public:
    explicit CalendarFolder(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // Writes the event as a new file (a UID is made when it has none); `filePath` gets its path.
    storage::IoResult add(CalendarEvent event, QString* filePath = nullptr) const;
    // Every event of the folder, sorted by start; unreadable files are counted and skipped.
    QVector<CalendarEvent> events(int* unreadable = nullptr) const;

private:
    QString m_path;
};

} // namespace norvane::groupware
