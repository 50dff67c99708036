/*
 * Stores planner appointments in an SQLite database through Qt SQL, each PlannerStore using its
 * own named connection. open() runs openDatabase, which registers the connection, lets
 * createSchema add the table, any missing columns and the indexes inside one transaction, and then
 * records the longest stored appointment span that between() uses to bound its scan. Writes go
 * straight to the connection, and every read turns a row into an Appointment with readRow, which
 * reads columns by position in the order selectColumns lists them, so the two must change
 * together. Alarm moments are computed when an appointment is written, cleared by takeDueAlarms
 * once handed out and set again by rearmAlarm. Most methods first check m_open and give a failure
 * or an empty result while the store is closed.
 */
#include "calendar/planner/planner_store.h"

#include "storage/data_folder.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>

namespace norvane::calendar {

using storage::IoResult;

namespace {

// Gives every store a distinct connection name: fetchAndAddRelaxed returns the old value, so the
// first store gets "norvane_planner_0". The atomic increment keeps two stores built on different
// threads from getting the same name.
QAtomicInt g_connectionCounter;

// Text date-times in SQLite's own form: they sort as text, so range queries use the index.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time becomes a typed null QString variant, so the column is stored as NULL rather
// than as empty text.
QVariant dbTime(const QDateTime& time) {
    if (!time.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return time.toString(kDateTimeFormat);
}

// Reads "yyyy-MM-dd HH:mm:ss" by hand: QDateTime::fromString is slow enough to dominate opening a
// month of appointments.
QDateTime parseDbTime(QStringView text) {
    // Only the four separators are checked, at fixed positions; anything after the 19th character,
    // such as fractional seconds, is ignored.
    if (text.size() < 19 || text[4] != u'-' || text[7] != u'-' || text[13] != u':' ||
        text[16] != u':')
        return {};
    // Returns -1 on any non-digit, which makes the QDate or QTime below invalid, so the whole
    // parse yields an invalid QDateTime.
    auto number = [&](int at, int length) {
        int value = 0;
        for (int i = at; i < at + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    // The result is in local time; utcFromDb relabels it when the column holds UTC.
    return QDateTime(date, time);
}

// NULL gives an invalid time. Text the fixed-position reader rejects is tried with Qt's parsers:
// "yyyy-MM-ddTHH:mm" is too short for the fast path and for kDateTimeFormat, but Qt::ISODate
// accepts it.
QDateTime fromDbTime(const QVariant& value) {
    if (value.isNull())
        return {};
    const QString text = value.toString();
    QDateTime time = parseDbTime(text);
    if (!time.isValid())
        time = QDateTime::fromString(text, kDateTimeFormat);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    return time;
}

// Interchange times are kept in UTC.
QDateTime utcFromDb(const QVariant& value) {
    // Keeps the stored digits and only relabels them as UTC, without shifting; setInterchangeId
    // converts to UTC before writing, so both sides agree.
    QDateTime time = fromDbTime(value);
    if (time.isValid())
        time = QDateTime(time.date(), time.time(), QTimeZone::utc());
    return time;
}

// The extra day/week columns, added to tables made by older versions or other tools.
struct ExtraColumn {
    const char* name;
    const char* type;
};
// Columns that only the day/week table gets; createSchemaStatements adds each one that the
// existing table lacks.
constexpr ExtraColumn kDayExtraColumns[] = {
    {"ALARM_ACTIVE", "INTEGER"},    {"ALARM_NOTIFY", "INTEGER"},  {"ALARM_MESSAGE", "TEXT"},
    {"ALARM_TIME", "INTEGER"},      {"ALARM_LEAD", "INTEGER"},    {"ALARM_LAG", "INTEGER"},
    {"ALARM_START_AT", "DATETIME"}, {"ALARM_END_AT", "DATETIME"}, {"ITEM_SHAPE", "INTEGER"},
    {"ITEM_COLOR", "INTEGER"},
};
// Interchange columns added to both kinds of table.
constexpr ExtraColumn kInterchangeColumns[] = {
    {"ICAL_UID", "TEXT"},
    {"ICAL_SEQUENCE", "INTEGER"},
    {"ICAL_MODIFIED", "DATETIME"},
};

// The moment before the start rings only for an active alarm whose time is not After and whose
// start is valid: start 09:00 with leadSeconds 900 gives 08:45. Any other case gives NULL, meaning
// nothing pending.
QVariant startMoment(const Appointment& a) {
    if (!a.alarm.active || a.alarm.time == AlarmTime::After || !a.start.isValid())
        return dbTime({});
    return dbTime(a.start.addSecs(-a.alarm.leadSeconds));
}

// The mirror of startMoment: end plus lagSeconds, so end 10:00 with a lag of 600 gives 10:10, and
// NULL when the alarm is inactive, set to Before, or the end is invalid.
QVariant endMoment(const Appointment& a) {
    if (!a.alarm.active || a.alarm.time == AlarmTime::Before || !a.end.isValid())
        return dbTime({});
    return dbTime(a.end.addSecs(a.alarm.lagSeconds));
}

} // namespace

QString PlannerStore::fileName(Kind kind) {
    return kind == Kind::DayWeek ? QStringLiteral("Calendar.sqlite")
                                 : QStringLiteral("dbplanner.sqlite");
}

QString PlannerStore::tableName(Kind kind) {
    return kind == Kind::DayWeek ? QStringLiteral("Calendar") : QStringLiteral("Schedules");
}

// The column that holds the appointment key; every lookup, update and delete matches on it.
QString PlannerStore::keyField(Kind kind) {
    return kind == Kind::DayWeek ? QStringLiteral("IMAGE") : QStringLiteral("KEYFIELD");
}

// Only reserves the connection name; nothing is opened until open() is called.
PlannerStore::PlannerStore(Kind kind)
    : m_kind(kind),
      m_connection(
          QStringLiteral("norvane_planner_%1").arg(g_connectionCounter.fetchAndAddRelaxed(1))) {}

PlannerStore::~PlannerStore() {
    close();
}

// Returns at once when no connection was registered. The inner scope destroys the QSqlDatabase
// handle before removeDatabase, which Qt needs so that the connection is no longer in use when it
// is removed.
void PlannerStore::close() {
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

// Uses the driver's trimmed message, or a generic text when the driver gave none.
IoResult PlannerStore::failure(const QString& what, const QString& dbMessage) const {
    Q_UNUSED(what);
    QString message = dbMessage.trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Database error");
    return IoResult::failure(message);
}

// The copy and the longer message are made only when a non-empty file was already there; a missing
// or empty file that fails to open gets the plain driver message.
IoResult PlannerStore::open(const QString& path) {
    IoResult opened = openDatabase(path);
    if (!opened && m_hadFile) {
        // A damaged database is handled like every unreadable file: it stays as it is (nothing
        // here writes to it again) and a copy is kept aside, named in the message.
        opened.message = QStringLiteral("Cannot open database \"%1\". %2\n%3")
                             .arg(path, opened.message, storage::keepUnreadableCopy(path));
    }
    return opened;
}

IoResult PlannerStore::openDatabase(const QString& path) {
    // Closing first lets a store be reopened on another path under the same connection name.
    close();
    m_path = path;
    QFileInfo info(path);
    // Checked before the driver opens the path, because opening a missing file makes an empty one.
    m_hadFile = info.isFile() && info.size() > 0;
    // A directory or other non-file at the path fails before the driver is involved.
    if (info.exists() && !info.isFile())
        return IoResult::failure(
            QStringLiteral("Cannot open database \"%1\": not a file").arg(path));
    QString openError;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open())
            openError = db.lastError().text();
    }
    // openError stays null unless open() failed.
    if (!openError.isNull()) {
        QSqlDatabase::removeDatabase(m_connection);
        return failure(QStringLiteral("open"), openError);
    }
    // Set before the schema work so that a schema failure goes through close(), which removes the
    // connection and resets the flag.
    m_open = true;
    IoResult created = createSchema();
    if (!created) {
        close();
        return created;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery span(db);
    span.setForwardOnly(true);
    // Longest stored span in seconds, from the julianday difference times 86400, plus one to cover
    // the truncated fraction: 09:00 to 10:30 gives 5400, stored as 5401. On an empty table MAX is
    // NULL, so the value becomes 1; if the query fails the field keeps its earlier value.
    if (span.exec(
            QStringLiteral("SELECT MAX((julianday(ENDTIME) - julianday(STARTTIME)) * 86400.0) "
                           "FROM %1 WHERE ENDTIME > STARTTIME")
                .arg(tableName(m_kind))) &&
        span.next())
        m_maxSpanSeconds = qint64(span.value(0).toDouble()) + 1;
    return IoResult::success();
}

IoResult PlannerStore::createSchema() {
    // One transaction: a new database is made with one disc sync instead of one per statement.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // A failure in any statement rolls everything back, so no half-built schema is left.
    db.transaction();
    IoResult result = createSchemaStatements();
    if (result) {
        if (!db.commit())
            result = failure(QStringLiteral("commit"), db.lastError().text());
    } else {
        db.rollback();
    }
    return result;
}

IoResult PlannerStore::createSchemaStatements() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // A file that is not a database only shows itself at the first statement.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return failure(QStringLiteral("schema"), q.lastError().text());
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    const QString table = tableName(m_kind);
    QStringList statements;
    // Compared without case, as SQLite treats table names.
    if (!tables.contains(table, Qt::CaseInsensitive)) {
        if (m_kind == Kind::DayWeek)
            statements << QStringLiteral(
                "CREATE TABLE Calendar (ID INTEGER PRIMARY KEY AUTOINCREMENT, STARTTIME DATETIME, "
                "ENDTIME DATETIME, SUBJECT VARCHAR(255), COLOR INTEGER, IMAGE VARCHAR(255), "
                "CAPTION VARCHAR(255), NOTES TEXT)");
        else
            statements << QStringLiteral(
                "CREATE TABLE Schedules (KEYFIELD VARCHAR(255), STARTTIME DATETIME, "
                "ENDTIME DATETIME, SUBJECT VARCHAR(255), NOTES TEXT, COLOR INTEGER)");
    }
    for (const QString& s : statements)
        if (!q.exec(s))
            return failure(QStringLiteral("create"), q.lastError().text());
    // Read after any CREATE, so a new table's columns are known; addMissing runs ALTER only for a
    // name that is not already in this record.
    const QSqlRecord columns = db.record(table);
    auto addMissing = [&](const ExtraColumn& c) {
        const QString name = QString::fromLatin1(c.name);
        return columns.indexOf(name) >= 0 ||
               q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                          .arg(table, name, QString::fromLatin1(c.type)));
    };
    if (m_kind == Kind::DayWeek)
        for (const ExtraColumn& c : kDayExtraColumns)
            if (!addMissing(c))
                return failure(QStringLiteral("alter"), q.lastError().text());
    for (const ExtraColumn& c : kInterchangeColumns)
        if (!addMissing(c))
            return failure(QStringLiteral("alter"), q.lastError().text());
    const QString key = keyField(m_kind);
    // The STARTTIME index serves between(), the key index serves find, update and remove, and the
    // partial UID index covers only imported rows. IF NOT EXISTS lets every open run these again
    // without error.
    QStringList indexes = {
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_STARTTIME ON %1 (STARTTIME)").arg(table),
        m_kind == Kind::Month
            ? QStringLiteral("CREATE INDEX IF NOT EXISTS KEYFIELD ON Schedules (KEYFIELD)")
            : QStringLiteral("CREATE INDEX IF NOT EXISTS Calendar_IMAGE ON Calendar (IMAGE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_ICAL_UID ON %1 (ICAL_UID) WHERE ICAL_UID IS "
                       "NOT NULL")
            .arg(table),
    };
    // Partial indexes on the pending alarm moments keep takeDueAlarms and pendingAlarms from
    // scanning rows with no pending moment.
    if (m_kind == Kind::DayWeek)
        indexes << QStringLiteral("CREATE INDEX IF NOT EXISTS Calendar_ALARM_START ON Calendar "
                                  "(ALARM_START_AT) WHERE ALARM_START_AT IS NOT NULL")
                << QStringLiteral("CREATE INDEX IF NOT EXISTS Calendar_ALARM_END ON Calendar "
                                  "(ALARM_END_AT) WHERE ALARM_END_AT IS NOT NULL");
    Q_UNUSED(key);
    for (const QString& s : indexes)
        if (!q.exec(s))
            return failure(QStringLiteral("index"), q.lastError().text());
    return IoResult::success();
}

// Only ever widens the bound, with the same +1 as at open: 08:00 to 20:00 makes it at least 43201.
// Removing or shortening an appointment does not shrink it, which only makes between() scan
// further back.
void PlannerStore::noteSpan(const Appointment& appointment) {
    if (appointment.start.isValid() && appointment.end.isValid())
        m_maxSpanSeconds = qMax(m_maxSpanSeconds, appointment.start.secsTo(appointment.end) + 1);
}

namespace {

// The order here is the positional contract for readRow: day/week has 13 columns (0 to 12) and
// month has 6, and both put the colour at index 5 (ITEM_COLOR or COLOR). Queries that append extra
// columns read them from index 13 on day/week and 6 on month.
QString selectColumns(PlannerStore::Kind kind) {
    if (kind == PlannerStore::Kind::DayWeek)
        return QStringLiteral("IMAGE, STARTTIME, ENDTIME, SUBJECT, NOTES, ITEM_COLOR, ITEM_SHAPE, "
                              "ALARM_ACTIVE, ALARM_NOTIFY, ALARM_MESSAGE, ALARM_TIME, ALARM_LEAD, "
                              "ALARM_LAG");
    return QStringLiteral("KEYFIELD, STARTTIME, ENDTIME, SUBJECT, NOTES, COLOR");
}

// A NULL colour or shape leaves the Appointment default. Stored integers are clamped into the enum
// ranges, so a shape of 7 reads as 3 and -1 as 0.
Appointment readRow(PlannerStore::Kind kind, const QSqlQuery& q) {
    Appointment a;
    a.key = q.value(0).toString();
    a.start = fromDbTime(q.value(1));
    a.end = fromDbTime(q.value(2));
    a.subject = q.value(3).toString();
    a.notes = q.value(4).toString();
    if (!q.value(5).isNull())
        a.color = colorFromStoredInt(q.value(5).toInt());
    if (kind == PlannerStore::Kind::DayWeek) {
        if (!q.value(6).isNull())
            a.shape = ItemShape(qBound(0, q.value(6).toInt(), 3));
        a.alarm.active = q.value(7).toInt() != 0;
        a.alarm.notify = AlarmNotify(qBound(0, q.value(8).toInt(), 2));
        a.alarm.message = q.value(9).toString();
        a.alarm.time = AlarmTime(qBound(0, q.value(10).toInt(), 2));
        a.alarm.leadSeconds = q.value(11).toInt();
        a.alarm.lagSeconds = q.value(12).toInt();
    }
    return a;
}

// An invalid colour is written as NULL, which readRow reads back as no colour.
QVariant colorValue(const QColor& color) {
    return color.isValid() ? QVariant(colorToStoredInt(color))
                           : QVariant(QMetaType::fromType<int>());
}

// The day/week planner's item style and alarm columns, bound in the order both the insert and
// the update name them.
void bindStyleAndAlarm(QSqlQuery& q, const Appointment& appointment) {
    q.addBindValue(colorValue(appointment.color));
    q.addBindValue(int(appointment.shape));
    q.addBindValue(appointment.alarm.active ? 1 : 0);
    q.addBindValue(int(appointment.alarm.notify));
    q.addBindValue(appointment.alarm.message);
    q.addBindValue(int(appointment.alarm.time));
    q.addBindValue(appointment.alarm.leadSeconds);
    q.addBindValue(appointment.alarm.lagSeconds);
}

} // namespace

IoResult PlannerStore::insert(Appointment& appointment) {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    // The new key is written into the caller's object before the insert runs, so it stays there
    // even if the insert fails.
    if (appointment.key.isEmpty())
        appointment.key = newAppointmentKey();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (m_kind == Kind::DayWeek) {
        // ID is filled by AUTOINCREMENT; the key goes to IMAGE. Fifteen placeholders: five plain
        // fields, eight from bindStyleAndAlarm and the two alarm moments.
        q.prepare(QStringLiteral(
            "INSERT INTO Calendar (STARTTIME, ENDTIME, SUBJECT, IMAGE, NOTES, ITEM_COLOR, "
            "ITEM_SHAPE, ALARM_ACTIVE, ALARM_NOTIFY, ALARM_MESSAGE, ALARM_TIME, ALARM_LEAD, "
            "ALARM_LAG, ALARM_START_AT, ALARM_END_AT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, "
            "?, ?)"));
        q.addBindValue(dbTime(appointment.start));
        q.addBindValue(dbTime(appointment.end));
        q.addBindValue(appointment.subject);
        q.addBindValue(appointment.key);
        q.addBindValue(appointment.notes);
        bindStyleAndAlarm(q, appointment);
        q.addBindValue(startMoment(appointment));
        q.addBindValue(endMoment(appointment));
    } else {
        q.prepare(QStringLiteral("INSERT INTO Schedules (KEYFIELD, STARTTIME, ENDTIME, SUBJECT, "
                                 "NOTES, COLOR) VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(appointment.key);
        q.addBindValue(dbTime(appointment.start));
        q.addBindValue(dbTime(appointment.end));
        q.addBindValue(appointment.subject);
        q.addBindValue(appointment.notes);
        q.addBindValue(colorValue(appointment.color));
    }
    if (!q.exec())
        return failure(QStringLiteral("insert"), q.lastError().text());
    // Only after a successful insert, so a failed one does not widen the span.
    noteSpan(appointment);
    return IoResult::success();
}

// Every insert runs inside one transaction and the first failure rolls all of them back, though
// keys already given to earlier appointments stay in the vector. SQLite refuses to begin a
// transaction inside another, so this cannot run between beginTransaction and commitTransaction.
IoResult PlannerStore::insertMany(QVector<Appointment>& appointments) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    if (!db.transaction())
        return failure(QStringLiteral("transaction"), db.lastError().text());
    for (Appointment& a : appointments) {
        IoResult r = insert(a);
        if (!r) {
            db.rollback();
            return r;
        }
    }
    if (!db.commit())
        return failure(QStringLiteral("commit"), db.lastError().text());
    return IoResult::success();
}

IoResult PlannerStore::update(const Appointment& appointment) {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (m_kind == Kind::DayWeek) {
        // A moment that did not change keeps its state (rung or pending); a moved one is armed
        // anew.
        IoResult found;
        // An error from find is passed on unchanged; a missing row is reported separately below.
        const std::optional<Appointment> old = find(appointment.key, &found);
        if (!found)
            return found;
        if (!old)
            return IoResult::failure(
                QStringLiteral("The appointment was not found in the planner database"));
        // Compares the moments computed from the old and new fields, not the stored columns, so a
        // moment already rung (NULL in the table) stays NULL while its inputs are unchanged.
        // Changing the lead from 900 to 600 moves the start moment and arms it again.
        const bool startSame = startMoment(*old) == startMoment(appointment);
        const bool endSame = endMoment(*old) == endMoment(appointment);
        QString sql = QStringLiteral("UPDATE Calendar SET STARTTIME = ?, ENDTIME = ?, SUBJECT = ?, "
                                     "NOTES = ?, ITEM_COLOR = ?, "
                                     "ITEM_SHAPE = ?, ALARM_ACTIVE = ?, ALARM_NOTIFY = ?, "
                                     "ALARM_MESSAGE = ?, ALARM_TIME = ?, "
                                     "ALARM_LEAD = ?, ALARM_LAG = ?");
        // The optional SET clauses and their binds below must be added under the same conditions
        // and in the same order.
        if (!startSame)
            sql += QStringLiteral(", ALARM_START_AT = ?");
        if (!endSame)
            sql += QStringLiteral(", ALARM_END_AT = ?");
        sql += QStringLiteral(" WHERE IMAGE = ?");
        q.prepare(sql);
        q.addBindValue(dbTime(appointment.start));
        q.addBindValue(dbTime(appointment.end));
        q.addBindValue(appointment.subject);
        q.addBindValue(appointment.notes);
        bindStyleAndAlarm(q, appointment);
        if (!startSame)
            q.addBindValue(startMoment(appointment));
        if (!endSame)
            q.addBindValue(endMoment(appointment));
        q.addBindValue(appointment.key);
    } else {
        q.prepare(QStringLiteral("UPDATE Schedules SET STARTTIME = ?, ENDTIME = ?, SUBJECT = ?, "
                                 "NOTES = ?, COLOR = ? WHERE KEYFIELD = ?"));
        q.addBindValue(dbTime(appointment.start));
        q.addBindValue(dbTime(appointment.end));
        q.addBindValue(appointment.subject);
        q.addBindValue(appointment.notes);
        q.addBindValue(colorValue(appointment.color));
        q.addBindValue(appointment.key);
    }
    if (!q.exec())
        return failure(QStringLiteral("update"), q.lastError().text());
    // The month path has no lookup first, so a key that matches no row is caught here.
    if (q.numRowsAffected() == 0)
        return IoResult::failure(
            QStringLiteral("The appointment was not found in the planner database"));
    noteSpan(appointment);
    return IoResult::success();
}

// A key that matches no row still counts as success.
IoResult PlannerStore::remove(const QString& key) {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tableName(m_kind), keyField(m_kind)));
    q.addBindValue(key);
    if (!q.exec())
        return failure(QStringLiteral("delete"), q.lastError().text());
    return IoResult::success();
}

// A missing row gives nullopt with a success result, so callers tell "not there" from "query
// failed" by the result. With several rows under one key, LIMIT 1 returns only one of them.
std::optional<Appointment> PlannerStore::find(const QString& key, IoResult* result) const {
    if (result)
        *result = IoResult::success();
    if (!m_open) {
        if (result)
            *result = IoResult::failure(QStringLiteral("The planner database is not open"));
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                  .arg(selectColumns(m_kind), tableName(m_kind), keyField(m_kind)));
    q.addBindValue(key);
    if (!q.exec()) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return readRow(m_kind, q);
}

QVector<Appointment> PlannerStore::between(const QDateTime& from, const QDateTime& to,
                                           IoResult* result) const {
    QVector<Appointment> out;
    if (result)
        *result = IoResult::success();
    if (!m_open) {
        if (result)
            *result = IoResult::failure(QStringLiteral("The planner database is not open"));
        return out;
    }
    // Only records that start at most the longest stored span before `from` can reach into the
    // range, so the STARTTIME index bounds the scan on both sides.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // A row passes when it starts between from minus the longest span and to, and either ends
    // after from or starts at or after from; the second test keeps items that start inside the
    // range but have no end or a zero length. With a span of 5401 and from 09:00 the scan starts
    // at 07:29:59, and 08:00 to 09:30 passes because it ends after 09:00.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE STARTTIME >= ? AND STARTTIME < ? AND "
                             "(ENDTIME > ? OR STARTTIME >= ?) ORDER BY STARTTIME")
                  .arg(selectColumns(m_kind), tableName(m_kind)));
    q.addBindValue(dbTime(from.addSecs(-m_maxSpanSeconds)));
    q.addBindValue(dbTime(to));
    q.addBindValue(dbTime(from));
    q.addBindValue(dbTime(from));
    if (!q.exec()) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return out;
    }
    while (q.next()) {
        Appointment a = readRow(m_kind, q);
        // Rows that Appointment::isValid rejects are dropped.
        if (a.isValid())
            out.append(std::move(a));
    }
    return out;
}

QVector<Appointment> PlannerStore::containing(const QString& text, int limit,
                                              IoResult* result) const {
    QVector<Appointment> out;
    if (result)
        *result = IoResult::success();
    // Empty text or a limit of zero or less gives an empty list with a success result; a closed
    // store also returns empty without a failure.
    if (!m_open || text.isEmpty() || limit <= 0)
        return out;
    // LIKE with its own escape, so "%" and "_" typed by the user are plain characters.
    QString pattern = text;
    // The backslash is escaped first so the escapes added for "%" and "_" are not doubled:
    // "50%_off" becomes "%50\%\_off%".
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Sorting on the subject match puts subject hits (1) before notes-only hits (0), each group
    // newest start first.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE SUBJECT LIKE ? ESCAPE '\\' OR NOTES LIKE ? "
                             "ESCAPE '\\' ORDER BY (SUBJECT LIKE ? ESCAPE '\\') DESC, "
                             "STARTTIME DESC LIMIT ?")
                  .arg(selectColumns(m_kind), tableName(m_kind)));
    q.addBindValue(pattern);
    q.addBindValue(pattern);
    q.addBindValue(pattern);
    q.addBindValue(limit);
    if (!q.exec()) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return out;
    }
    while (q.next())
        out.append(readRow(m_kind, q));
    return out;
}

int PlannerStore::count(IoResult* result) const {
    if (result)
        *result = IoResult::success();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Any failure returns 0; the message says "not open" only when the store is closed.
    if (!m_open || !q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableName(m_kind))) ||
        !q.next()) {
        if (result)
            *result = IoResult::failure(
                m_open ? q.lastError().text() : QStringLiteral("The planner database is not open"));
        return 0;
    }
    return q.value(0).toInt();
}

QVector<DueAlarm> PlannerStore::takeDueAlarms(const QDateTime& now, const QDateTime& staleBefore,
                                              IoResult* result) {
    QVector<DueAlarm> out;
    if (result)
        *result = IoResult::success();
    // The month store has no alarm columns, so it returns an empty list with a success result.
    if (!m_open || m_kind != Kind::DayWeek)
        return out;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const struct {
        const char* column;
        bool atEnd;
    } moments[] = {{"ALARM_START_AT", false}, {"ALARM_END_AT", true}};
    // Start moments are handled before end moments, each in time order, so one appointment can
    // yield two entries.
    for (const auto& m : moments) {
        const QString column = QString::fromLatin1(m.column);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1, %2 FROM Calendar WHERE %2 IS NOT NULL AND %2 <= ? "
                                 "ORDER BY %2")
                      .arg(selectColumns(m_kind), column));
        q.addBindValue(dbTime(now));
        if (!q.exec()) {
            if (result)
                *result = IoResult::failure(q.lastError().text());
            return out;
        }
        QStringList rung;
        while (q.next()) {
            Appointment a = readRow(m_kind, q);
            // Index 13 is the moment column appended after the 13 selected columns.
            const QDateTime moment = fromDbTime(q.value(13));
            rung << a.key;
            // Stale keys are still added to rung, so their moments are cleared without being
            // returned: a moment at 08:45 with now 09:00 and staleBefore 08:50 is cleared
            // silently. A moment whose text does not parse is never counted stale and is returned.
            if (moment.isValid() && moment < staleBefore)
                continue;
            const QString text = alarmText(a);
            out.append({std::move(a), m.atEnd, text, moment});
        }
        // Every due key has this column cleared so it is never handed out again. The clears are
        // not in a transaction; a failing one returns at once with the alarms gathered so far and
        // the failure in result.
        for (const QString& key : rung) {
            QSqlQuery clear(db);
            clear.prepare(
                QStringLiteral("UPDATE Calendar SET %1 = NULL WHERE IMAGE = ?").arg(column));
            clear.addBindValue(key);
            if (!clear.exec()) {
                if (result)
                    *result = IoResult::failure(clear.lastError().text());
                return out;
            }
        }
    }
    return out;
}

QVector<DueAlarm> PlannerStore::pendingAlarms(const QDateTime& from, int limit,
                                              IoResult* result) const {
    QVector<DueAlarm> out;
    if (result)
        *result = IoResult::success();
    if (!m_open || m_kind != Kind::DayWeek || limit <= 0)
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Both moment columns are merged, strictly after from, then sorted by moment with start before
    // end on ties; the limit applies to the merged list. MOMENT lands at index 13 and AT_END at
    // 14. Nothing is cleared, so the same moments come back on the next call.
    q.prepare(QStringLiteral("SELECT * FROM (SELECT %1, ALARM_START_AT AS MOMENT, 0 AS AT_END "
                             "FROM Calendar WHERE ALARM_START_AT > ? UNION ALL SELECT %1, "
                             "ALARM_END_AT, 1 FROM Calendar WHERE ALARM_END_AT > ?) "
                             "ORDER BY MOMENT, AT_END LIMIT ?")
                  .arg(selectColumns(m_kind)));
    q.addBindValue(dbTime(from));
    q.addBindValue(dbTime(from));
    q.addBindValue(limit);
    if (!q.exec()) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return out;
    }
    while (q.next()) {
        Appointment a = readRow(m_kind, q);
        const QString text = alarmText(a);
        out.append({std::move(a), q.value(14).toInt() != 0, text, fromDbTime(q.value(13))});
    }
    return out;
}

// The moment is written as given, not derived from lead or lag; an invalid moment writes NULL and
// disarms it. The month store gets the same "not open" failure.
IoResult PlannerStore::rearmAlarm(const QString& key, bool atEnd, const QDateTime& moment) {
    if (!m_open || m_kind != Kind::DayWeek)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE Calendar SET %1 = ? WHERE IMAGE = ?")
                  .arg(atEnd ? QStringLiteral("ALARM_END_AT") : QStringLiteral("ALARM_START_AT")));
    q.addBindValue(dbTime(moment));
    q.addBindValue(key);
    if (!q.exec())
        return failure(QStringLiteral("rearm"), q.lastError().text());
    if (q.numRowsAffected() == 0)
        return IoResult::failure(
            QStringLiteral("The appointment was not found in the planner database"));
    return IoResult::success();
}

std::optional<Appointment> PlannerStore::findByInterchangeUid(const QString& uid, InterchangeId* id,
                                                              IoResult* result) const {
    if (result)
        *result = IoResult::success();
    if (!m_open || uid.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1, ICAL_UID, ICAL_SEQUENCE, ICAL_MODIFIED FROM %2 WHERE "
                             "ICAL_UID = ? LIMIT 1")
                  .arg(selectColumns(m_kind), tableName(m_kind)));
    q.addBindValue(uid);
    if (!q.exec()) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    // ICAL_UID's position comes from the result record (13 on day/week, 6 on month), and the
    // sequence and modification time follow it.
    const int at = q.record().indexOf(QStringLiteral("ICAL_UID"));
    // When no row matches, *id is left untouched.
    if (id)
        *id = {q.value(at).toString(), q.value(at + 1).toInt(), utcFromDb(q.value(at + 2))};
    return readRow(m_kind, q);
}

QHash<QString, InterchangeId> PlannerStore::interchangeIds(IoResult* result) const {
    QHash<QString, InterchangeId> ids;
    if (result)
        *result = IoResult::success();
    if (!m_open)
        return ids;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1, ICAL_UID, ICAL_SEQUENCE, ICAL_MODIFIED FROM %2 WHERE "
                               "ICAL_UID IS NOT NULL")
                    .arg(keyField(m_kind), tableName(m_kind)))) {
        if (result)
            *result = IoResult::failure(q.lastError().text());
        return ids;
    }
    // Keyed by appointment key; if two rows share a key, the later row replaces the earlier.
    while (q.next())
        ids.insert(q.value(0).toString(),
                   {q.value(1).toString(), q.value(2).toInt(), utcFromDb(q.value(3))});
    return ids;
}

IoResult PlannerStore::setInterchangeId(const QString& key, const InterchangeId& id) {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE %1 SET ICAL_UID = ?, ICAL_SEQUENCE = ?, ICAL_MODIFIED = ? "
                             "WHERE %2 = ?")
                  .arg(tableName(m_kind), keyField(m_kind)));
    // An empty UID is written as NULL, which takes the row out of interchangeIds and the partial
    // UID index.
    q.addBindValue(id.uid.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(id.uid));
    q.addBindValue(id.sequence);
    // Converted to UTC before formatting, so the digits stored are the UTC ones that utcFromDb
    // relabels on reading.
    q.addBindValue(dbTime(id.modified.isValid() ? id.modified.toUTC() : QDateTime()));
    q.addBindValue(key);
    // A key that matches no row still counts as success.
    if (!q.exec())
        return failure(QStringLiteral("update"), q.lastError().text());
    return IoResult::success();
}

// Later writes join this transaction until commitTransaction or rollbackTransaction ends it.
IoResult PlannerStore::beginTransaction() {
    if (!m_open)
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return failure(QStringLiteral("transaction"), db.lastError().text());
    return IoResult::success();
}

IoResult PlannerStore::commitTransaction() {
    // Unlike beginTransaction there is no open check here; the driver's commit decides the result.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.commit())
        return failure(QStringLiteral("commit"), db.lastError().text());
    return IoResult::success();
}

void PlannerStore::rollbackTransaction() {
    QSqlDatabase::database(m_connection, false).rollback();
}

} // namespace norvane::calendar
