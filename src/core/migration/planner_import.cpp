/*
 * Turns the Jet planner tables into our appointments and appends the ones our store lacks.
 * appointmentsFromTableRows finds the columns by name, parses dates and gives keyless rows a key
 * derived from their content. appendNewAppointments filters by key against the store and within
 * the batch. importPlannerDatabase runs read, convert, open, append and close in that order,
 * reports counts, and keeps the Windows file either under Imported/unreadable on a read failure or
 * under Imported/original after a merge.
 */
#include "migration/planner_import.h"

#include <QUuid>

namespace norvane::migration {

using calendar::Appointment;
using calendar::PlannerStore;
using storage::IoResult;

namespace {

// Column names match in any letter case; -1 means the column is absent.
int columnOf(const contacts::TableRows& table, const QString& name) {
    for (int i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The formats are tried in order and the first valid result wins; the result is invalid when
// nothing matches.
QDateTime readMoment(const QString& text) {
    const QString value = text.trimmed();
    static const char* const full[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                       "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd"};
    for (const char* format : full) {
        const QDateTime moment = QDateTime::fromString(value, QLatin1String(format));
        if (moment.isValid())
            return moment;
    }
    // mdb-export's default: two-digit years, which Qt places in the 1900s.
    QDateTime moment = QDateTime::fromString(value, QStringLiteral("MM/dd/yy HH:mm:ss"));
    // Example: "12/13/26 10:00:00" parses as 1926, which is before 1970, so it becomes 2026;
    // "01/01/75" parses as 1975 and stays.
    if (moment.isValid() && moment.date().year() < 1970)
        moment = moment.addYears(100);
    return moment;
}

// The same key on every import of the same appointment.
QString contentKey(const Appointment& a) {
    // A version-5 UUID over start, end, subject and notes in a fixed namespace, so the same
    // appointment always gets the same key and a second import finds it in the store.
    static const QUuid space(QStringLiteral("{6c3f2a8e-0d4b-4f0e-9a57-1b2e8d9c4a10}"));
    const QString text = a.start.toString(Qt::ISODate) + QLatin1Char('\n') +
                         a.end.toString(Qt::ISODate) + QLatin1Char('\n') + a.subject +
                         QLatin1Char('\n') + a.notes;
    return QUuid::createUuidV5(space, text).toString(QUuid::WithBraces).toUpper();
}

} // namespace

IoResult appointmentsFromTableRows(const contacts::TableRows& table, PlannerStore::Kind kind,
                                   QVector<Appointment>& appointments, int* skipped) {
    appointments.clear();
    const QString keyName = PlannerStore::keyField(kind);
    // Every missing required column is named in one failure message rather than stopping at the
    // first.
    const QStringList needed = {QStringLiteral("STARTTIME"), QStringLiteral("ENDTIME"),
                                QStringLiteral("SUBJECT"), keyName};
    QStringList missing;
    for (const QString& name : needed)
        if (columnOf(table, name) < 0)
            missing << name;
    if (!missing.isEmpty())
        return IoResult::failure(QStringLiteral("Table %1 has no field %2.")
                                     .arg(PlannerStore::tableName(kind), missing.join(", ")));
    const int start = columnOf(table, needed[0]);
    const int end = columnOf(table, needed[1]);
    const int subject = columnOf(table, needed[2]);
    const int key = columnOf(table, keyName);
    const int notes = columnOf(table, QStringLiteral("NOTES"));
    const int color = columnOf(table, QStringLiteral("COLOR"));
    // Counts rows that Appointment::isValid rejects after parsing; they are left out of the
    // result.
    int left = 0;
    for (const QStringList& row : table.rows) {
        Appointment a;
        // row.value gives an empty string for a short row, which readMoment turns into an invalid
        // moment.
        a.start = readMoment(row.value(start));
        a.end = readMoment(row.value(end));
        if (!a.isValid()) {
            ++left;
            continue;
        }
        a.subject = row.value(subject);
        a.notes = notes < 0 ? QString() : row.value(notes);
        bool isNumber = false;
        // A missing or non-numeric colour sets isNumber to false, so the appointment keeps its
        // default colour.
        const int stored = color < 0 ? 0 : row.value(color).trimmed().toInt(&isNumber);
        // The day planner never wrote the colour; only the month table's is the user's.
        if (kind == PlannerStore::Kind::Month && isNumber)
            a.color = calendar::colorFromStoredInt(stored);
        a.key = row.value(key).trimmed();
        if (a.key.isEmpty())
            a.key = contentKey(a);
        appointments.append(std::move(a));
    }
    if (skipped)
        *skipped = left;
    return IoResult::success();
}

// A key already in the store, or already taken earlier in this batch, is skipped. Example: keys
// K1, K1, K2 with K2 stored gives added = 1. A failed lookup stops the call before anything is
// inserted.
IoResult appendNewAppointments(PlannerStore& store, QVector<Appointment> appointments, int& added) {
    QVector<Appointment> fresh;
    QSet<QString> seen;
    for (Appointment& a : appointments) {
        IoResult looked;
        const bool known = store.find(a.key, &looked).has_value();
        if (!looked)
            return looked;
        if (!known && !seen.contains(a.key)) {
            seen.insert(a.key);
            fresh.append(std::move(a));
        }
    }
    added = int(fresh.size());
    return fresh.isEmpty() ? IoResult::success() : store.insertMany(fresh);
}

void importPlannerDatabase(const QString& mdbPath, const QString& relative, PlannerStore::Kind kind,
                           FilePlacement& placement, ModuleReport& report) {
    contacts::TableRows rows;
    QVector<Appointment> appointments;
    int skipped = 0;
    IoResult read = contacts::readMdbTable(mdbPath, PlannerStore::tableName(kind), rows);
    if (read)
        read = appointmentsFromTableRows(rows, kind, appointments, &skipped);
    if (!read) {
        QString aside;
        const IoResult kept = placement.keepAside(relative, mdbPath, &aside);
        report.keptAside << QStringLiteral("%1: %2 (copy: %3)")
                                .arg(relative, read.message, kept ? aside : kept.message);
        return;
    }
    // The store is closed whether the open or the append succeeded or not.
    PlannerStore store(kind);
    int added = 0;
    IoResult stored = store.open(placement.target().path(PlannerStore::fileName(kind)));
    if (stored)
        stored = appendNewAppointments(store, appointments, added);
    store.close();
    if (!stored) {
        report.notBroughtIn << QStringLiteral("%1: %2").arg(relative, stored.message);
        return;
    }
    ++report.files;
    report.records += added;
    // The difference counts appointments skipped because their key was already in the store or
    // repeated in the file.
    if (added < appointments.size())
        report.notes << QStringLiteral("%1: %2 appointment(s) were already in the planner")
                            .arg(relative)
                            .arg(appointments.size() - added);
    if (skipped > 0)
        report.notes << QStringLiteral("%1: %2 record(s) without a readable start and end were "
                                       "left out (the file is kept under Imported/original)")
                            .arg(relative)
                            .arg(skipped);
    if (IoResult kept = placement.keepOriginal(relative, mdbPath); !kept)
        report.notes << kept.message;
}

} // namespace norvane::migration
