#pragma once

#include "alerts/alert.h"
#include "storage/io_result.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace norvane::alerts {

// What became of an alert that is not an appointment alarm: when it rang (or was dismissed), and
// until when it sleeps after a snooze.
struct AlertState {
    QDateTime rungAt;
    QDateTime snoozedUntil;
};

// Snooze and dismiss of bills and reminder notes, kept in a table of the day/week planner's
// database beside the appointments' own alarm moments, so both survive a restart the same way.
class AlertStateTable {
public:
    static QString tableName() { return QStringLiteral("ALERT_STATES"); }

    AlertStateTable();
    ~AlertStateTable();
    AlertStateTable(const AlertStateTable&) = delete;
    AlertStateTable& operator=(const AlertStateTable&) = delete;

    // Opens the database file (the planner's), creating the table when missing.
    storage::IoResult open(const QString& databasePath);
    bool isOpen() const { return m_open; }
    void close();

    std::optional<AlertState> state(const QString& key, storage::IoResult* result = nullptr) const;
    // Rung or dismissed: it stays quiet from now on, and any snooze ends.
    storage::IoResult markRung(const Alert& alert, const QDateTime& at);
    storage::IoResult snooze(const Alert& alert, const QDateTime& until);
    // Every snoozed alert as it was when snoozed, its moment the end of the snooze, soonest first.
    QVector<Alert> snoozed(storage::IoResult* result = nullptr) const;
    // Drops what rang before `before` (kept only so a day's bills ring once).
    storage::IoResult forgetRungBefore(const QDateTime& before);

private:
    storage::IoResult write(const Alert& alert, const QDateTime& rungAt,
                            const QDateTime& snoozedUntil);

    QString m_connection;
    bool m_open = false;
};

} // namespace norvane::alerts
