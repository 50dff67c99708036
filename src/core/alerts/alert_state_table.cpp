/*
 * Stores ring and snooze state for alerts in a SQLite table inside the planner's database file,
 * through a Qt SQL connection named per instance. Each alert key has one row. markRung and snooze
 * both go through write(), which replaces the whole row, so a row holds either a rung time or a
 * snooze end and never both. Times are stored as fixed-format text, and an invalid time is stored
 * as NULL. Before open() succeeds, reads return nothing, write fails and forgetRungBefore
 * succeeds.
 */
#include "alerts/alert_state_table.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace norvane::alerts {

using storage::IoResult;

namespace {

// Qt keeps database connections by name. The counter gives each instance a name of its own, so two
// tables never share or remove each other's connection.
QAtomicInt g_connectionCounter;

// With fixed-width fields, the text sorts in time order, so ORDER BY and "<" in SQL work directly
// on the strings. Milliseconds are dropped.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time becomes a null QString variant, which is bound as SQL NULL.
QVariant dbTime(const QDateTime& time) {
    return time.isValid() ? QVariant(time.toString(kTimeFormat))
                          : QVariant(QMetaType::fromType<QString>());
}

// Text that does not match the format gives an invalid QDateTime.
QDateTime fromDb(const QVariant& value) {
    return value.isNull() ? QDateTime() : QDateTime::fromString(value.toString(), kTimeFormat);
}

IoResult dbFailure(const QString& message) {
    return IoResult::failure(message.trimmed().isEmpty() ? QStringLiteral("Database error")
                                                         : message.trimmed());
}

} // namespace

AlertStateTable::AlertStateTable()
    : m_connection(QStringLiteral("norvane_alert_states_%1")
                       .arg(g_connectionCounter.fetchAndAddRelaxed(1))) {}

AlertStateTable::~AlertStateTable() {
    close();
}

// The inner scope destroys the QSqlDatabase handle before removeDatabase(), because Qt expects no
// handle to the connection to remain when it is removed.
void AlertStateTable::close() {
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

IoResult AlertStateTable::open(const QString& databasePath) {
    // Closing first frees the connection name before addDatabase() registers it again.
    close();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(databasePath);
        // The planner writes the same file through its own connection.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ALERT_KEY TEXT PRIMARY KEY, "
                                       "KIND INTEGER, TITLE TEXT, BODY TEXT, PAGE TEXT, ITEM TEXT, "
                                       "RUNG_AT DATETIME, SNOOZED_UNTIL DATETIME)")
                            .arg(tableName())))
                error = q.lastError().text();
        }
    }
    // On failure the connection is removed and m_open stays false, so the next open() starts
    // afresh.
    if (!error.isNull()) {
        QSqlDatabase::removeDatabase(m_connection);
        return dbFailure(error);
    }
    m_open = true;
    return IoResult::success();
}

// Returns nullopt in three cases: the table is closed, the query failed (with `*result` set to the
// failure), or no row exists. Only the result tells them apart.
std::optional<AlertState> AlertStateTable::state(const QString& key, IoResult* result) const {
    if (result)
        *result = IoResult::success();
    if (!m_open)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT RUNG_AT, SNOOZED_UNTIL FROM %1 WHERE ALERT_KEY = ?")
                  .arg(tableName()));
    q.addBindValue(key);
    if (!q.exec()) {
        if (result)
            *result = dbFailure(q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return AlertState{fromDb(q.value(0)), fromDb(q.value(1))};
}

// INSERT OR REPLACE on the key's primary key overwrites every column. A rung mark therefore clears
// a snooze, and a snooze clears a rung mark.
IoResult AlertStateTable::write(const Alert& alert, const QDateTime& rungAt,
                                const QDateTime& snoozedUntil) {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The alarm database is not open"));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (ALERT_KEY, KIND, TITLE, BODY, PAGE, ITEM, "
                             "RUNG_AT, SNOOZED_UNTIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(tableName()));
    q.addBindValue(alert.key);
    q.addBindValue(int(alert.kind));
    q.addBindValue(alert.title);
    q.addBindValue(alert.text);
    q.addBindValue(alert.pageName);
    q.addBindValue(alert.item);
    q.addBindValue(dbTime(rungAt));
    q.addBindValue(dbTime(snoozedUntil));
    return q.exec() ? IoResult::success() : dbFailure(q.lastError().text());
}

IoResult AlertStateTable::markRung(const Alert& alert, const QDateTime& at) {
    return write(alert, at, {});
}

IoResult AlertStateTable::snooze(const Alert& alert, const QDateTime& until) {
    return write(alert, {}, until);
}

QVector<Alert> AlertStateTable::snoozed(IoResult* result) const {
    QVector<Alert> out;
    if (result)
        *result = IoResult::success();
    if (!m_open)
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ALERT_KEY, KIND, TITLE, BODY, PAGE, ITEM, SNOOZED_UNTIL "
                               "FROM %1 WHERE SNOOZED_UNTIL IS NOT NULL ORDER BY SNOOZED_UNTIL")
                    .arg(tableName()))) {
        if (result)
            *result = dbFailure(q.lastError().text());
        return out;
    }
    while (q.next()) {
        Alert a;
        a.key = q.value(0).toString();
        // A stored kind outside the enum is clamped into range. For example, 7 reads as Reminder
        // and -1 reads as Appointment.
        a.kind = AlertKind(qBound(0, q.value(1).toInt(), int(AlertKind::Reminder)));
        a.title = q.value(2).toString();
        a.text = q.value(3).toString();
        a.pageName = q.value(4).toString();
        a.item = q.value(5).toString();
        // The moment read back is the snooze end, not the alert's first moment.
        a.moment = fromDb(q.value(6));
        out.append(a);
    }
    return out;
}

// Rows that are still snoozed are kept whatever their age. A NULL RUNG_AT fails the "<" test, so
// such rows stay too.
IoResult AlertStateTable::forgetRungBefore(const QDateTime& before) {
    if (!m_open)
        return IoResult::success();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE SNOOZED_UNTIL IS NULL AND RUNG_AT < ?")
                  .arg(tableName()));
    q.addBindValue(dbTime(before));
    return q.exec() ? IoResult::success() : dbFailure(q.lastError().text());
}

} // namespace norvane::alerts
