/*
 * Converts events to and from iCalendar bytes and keeps a folder of one ".ics" file per event. add
 * gives the event a UID when it lacks one, creates the folder, derives the file name from the UID
 * and writes the file atomically. events reads every ".ics" file in name order and parses it. It
 * tags each event with its file's path and then sorts all events by start.
 */
#include "groupware/calendar_folder.h"

#include "interchange/ical/icalendar_reader.h"
#include "interchange/ical/icalendar_writer.h"
#include "storage/file_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace norvane::groupware {

QByteArray eventToICalendar(const CalendarEvent& event) {
    interchange::ICalendarWriter writer;
    writer.add(event);
    return writer.toBytes();
}

bool eventsFromICalendar(const QByteArray& bytes, QVector<CalendarEvent>& events, QString* error) {
    const interchange::ICalendarReadResult read = interchange::readICalendar(bytes);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    for (const interchange::ICalEvent& e : read.events) {
        CalendarEvent event;
        // Copies only the ICalEvent part. filePath stays empty here and is set by the caller.
        static_cast<interchange::ICalEvent&>(event) = e;
        events << event;
    }
    return true;
}

storage::IoResult CalendarFolder::add(CalendarEvent event, QString* filePath) const {
    // The UID is made before the file name so that the stored UID and the file name agree.
    if (event.uid.isEmpty())
        event.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(m_path))
        return storage::IoResult::failure(
            storage::cannotCreateMessage(m_path, QStringLiteral("the folder cannot be made")));
    QString name = event.uid;
    // Every character outside the set becomes "_", so "a/b c" names the file "a_b_c.ics". UIDs
    // that differ only in replaced characters share one file name, and the later save replaces the
    // earlier file.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    const QString path = QDir(m_path).filePath(name + QStringLiteral(".ics"));
    const storage::IoResult saved = storage::saveFileAtomically(path, eventToICalendar(event));
    // `filePath` is set only when the save succeeded.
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
        // A file that fails either to read or to parse is counted once and skipped. A file holding
        // several VEVENTs yields several events that share one filePath.
        if (!storage::readFileBytes(path, bytes) || !eventsFromICalendar(bytes, found, nullptr)) {
            ++bad;
            continue;
        }
        for (CalendarEvent& event : found) {
            event.filePath = path;
            result << event;
        }
    }
    // The sort is stable, so events with equal starts keep their file-name order.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    if (unreadable)
        *unreadable = bad;
    return result;
}

} // namespace norvane::groupware
