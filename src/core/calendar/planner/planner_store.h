#pragma once

#include "calendar/planner/appointment.h"
#include "storage/io_result.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace norvane::calendar {

// An alarm moment that has come: the appointment and the text its notify type shows.
struct DueAlarm {
    Appointment appointment;
    bool atEnd = false;
    QString text;
    QDateTime moment; // when it rings (rang): the start less the lead, the end plus the lag
};

// Who an appointment is to other calendar programs: the UID it was imported under (or exported
// with) and the revision of that event, so a second import of the same event is recognised.
struct InterchangeId {
    QString uid;
    int sequence = 0;
    QDateTime modified; // UTC; invalid when the event carried none
    friend bool operator==(const InterchangeId&, const InterchangeId&) = default;
};

// One planner database: the day/week store (table `Calendar` of "Calendar.sqlite", key `IMAGE`)
// or the month store (table `Schedules` of "dbplanner.sqlite", key `KEYFIELD`, colour in `COLOR`).
// Every change is written at once; views read only the dates they show, with one query.
//
// The day/week table carries extra columns beside the classic ones: the alarm of each appointment
// with its pending moments (so alarms survive a restart and ring once), and the item's shape and
// colour (`COLOR` itself stays unwritten there, as other tools reading the table expect). Both
// tables carry the interchange columns (UID, sequence, last change) of imported appointments.
class PlannerStore {
public:
    enum class Kind { DayWeek, Month };

    static QString fileName(Kind kind); // "Calendar.sqlite" or "dbplanner.sqlite"
    static QString tableName(Kind kind);
    static QString keyField(Kind kind);

    explicit PlannerStore(Kind kind);
    ~PlannerStore();
    PlannerStore(const PlannerStore&) = delete;
    PlannerStore& operator=(const PlannerStore&) = delete;

    Kind kind() const { return m_kind; }
    // Opens the database, creating the file, table and indexes when missing. The message is the
    // database's own when it fails; a file that was there but cannot be opened (damaged, not a
    // database) is left alone and a copy of it is kept aside ("<name>.unreadable-<time>").
    storage::IoResult open(const QString& path);
    bool isOpen() const { return m_open; }
    const QString& path() const { return m_path; }
    void close();

    // Inserts a new record; gives the appointment a fresh key when it has none.
    storage::IoResult insert(Appointment& appointment);
    // Bulk insert in one transaction (imports and benchmarks).
    storage::IoResult insertMany(QVector<Appointment>& appointments);
    // Finds the record by key and writes start, end, subject, notes (and colour/alarm).
    storage::IoResult update(const Appointment& appointment);
    storage::IoResult remove(const QString& key);
    std::optional<Appointment> find(const QString& key, storage::IoResult* result = nullptr) const;

    // Every appointment that overlaps [from, to), ordered by start: one indexed query.
    QVector<Appointment> between(const QDateTime& from, const QDateTime& to,
                                 storage::IoResult* result = nullptr) const;
    int count(storage::IoResult* result = nullptr) const;
    // Items whose subject or notes contain `text` (ASCII letters in any case), subject matches
    // first, then the newest; at most `limit`.
    QVector<Appointment> containing(const QString& text, int limit,
                                    storage::IoResult* result = nullptr) const;

    // The appointment imported (or exported) under `uid`, with its interchange id.
    std::optional<Appointment> findByInterchangeUid(const QString& uid, InterchangeId* id,
                                                    storage::IoResult* result = nullptr) const;
    // The interchange id of every appointment that has one, by key.
    QHash<QString, InterchangeId> interchangeIds(storage::IoResult* result = nullptr) const;
    storage::IoResult setInterchangeId(const QString& key, const InterchangeId& id);

    // A group of changes that lands whole or not at all (imports).
    storage::IoResult beginTransaction();
    storage::IoResult commitTransaction();
    void rollbackTransaction();

    // Alarm moments (day/week store) that are due at `now`. Each moment is handed out once and
    // then marked rung in the store. Moments earlier than `staleBefore` (missed while the program
    // was closed long ago) are marked rung without being returned.
    QVector<DueAlarm> takeDueAlarms(const QDateTime& now, const QDateTime& staleBefore,
                                    storage::IoResult* result = nullptr);
    // The pending alarm moments after `from`, soonest first; at most `limit`.
    QVector<DueAlarm> pendingAlarms(const QDateTime& from, int limit,
                                    storage::IoResult* result = nullptr) const;
    // Arms one moment of an appointment's alarm again at `moment` (a snoozed alarm), so it rings
    // then, also after a restart.
    storage::IoResult rearmAlarm(const QString& key, bool atEnd, const QDateTime& moment);

private:
    storage::IoResult openDatabase(const QString& path);
    storage::IoResult createSchema();
    storage::IoResult createSchemaStatements();
    storage::IoResult failure(const QString& what, const QString& dbMessage) const;
    void noteSpan(const Appointment& appointment);

    Kind m_kind;
    QString m_connection;
    QString m_path;
    bool m_open = false;
    bool m_hadFile = false;
    qint64 m_maxSpanSeconds = 0;
};

} // namespace norvane::calendar
