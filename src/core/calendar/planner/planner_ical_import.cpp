/*
 * Imports an iCalendar file into both planner stores, with one transaction open on each.
 * importPlannerICalendar reads and expands the file, then Importer::take handles each event. find
 * looks the event up by its import UID in either store, then by the key an exported UID stands
 * for. add inserts a new appointment, update rewrites or moves an existing one, and both record
 * the event's id for the next import. Any failure or cancel rolls both stores back and resets the
 * counts.
 */
#include "calendar/planner/planner_ical_import.h"

#include "calendar/planner/planner_ical_mapping.h"
#include "calendar/planner/planner_store.h"
#include "interchange/ical/icalendar_reader.h"
#include "storage/file_text.h"

#include <QFileInfo>

namespace norvane::calendar {

using interchange::ICalEvent;
using storage::IoResult;

QString PlannerImportResult::countsText() const {
    return QStringLiteral("%1 added, %2 updated, %3 skipped, %4 unreadable")
        .arg(added)
        .arg(updated)
        .arg(skipped)
        .arg(unreadable);
}

namespace {

bool isLaterRevision(const ICalEvent& event, const InterchangeId& stored) {
    // A different SEQUENCE decides first. With equal sequences, only a valid LAST-MODIFIED later
    // than the stored one wins. So stored sequence 1 against event sequence 2 updates, while equal
    // sequences with no LAST-MODIFIED in the file are skipped.
    if (event.sequence != stored.sequence)
        return event.sequence > stored.sequence;
    return event.lastModified.isValid() &&
           (!stored.modified.isValid() || event.lastModified > stored.modified);
}

// Where an event already is: its store, the appointment and the id it was kept under.
struct Match {
    PlannerStore* store = nullptr;
    Appointment appointment;
    InterchangeId id;
};

class Importer {
public:
    Importer(PlannerStore& dayWeek, PlannerStore& month, PlannerImportResult& result)
        : m_dayWeek(dayWeek), m_month(month), m_result(result) {}

    IoResult take(const ICalEvent& event) {
        IoResult r;
        const QString uid = importUid(event);
        // A store error leaves r failed, which ends this event and, through the loop's condition,
        // the whole import.
        Match match = find(uid, &r);
        if (!r)
            return r;
        const InterchangeId id{uid, event.sequence, event.lastModified};
        if (!match.store)
            return add(event, id);
        // A match found through the exported key carries a default id, so it is compared as if it
        // had never been imported.
        if (!isLaterRevision(event, match.id)) {
            ++m_result.skipped;
            return r;
        }
        return update(event, id, match);
    }

private:
    PlannerStore& storeOf(PlannerStore::Kind kind) {
        return kind == PlannerStore::Kind::DayWeek ? m_dayWeek : m_month;
    }

    Match find(const QString& uid, IoResult* r) {
        Match m;
        for (PlannerStore* store : {&m_dayWeek, &m_month}) {
            if (auto a = store->findByInterchangeUid(uid, &m.id, r)) {
                m.store = store;
                m.appointment = *a;
                return m;
            }
            if (!*r)
                return m;
        }
        // A file we exported names our own appointments by their keys.
        const QString key = keyFromExportUid(uid);
        if (key.isEmpty())
            return m;
        for (PlannerStore* store : {&m_dayWeek, &m_month}) {
            if (auto a = store->find(key, r)) {
                m.store = store;
                m.appointment = *a;
                m.id = {};
                return m;
            }
            if (!*r)
                return m;
        }
        return m;
    }

    IoResult add(const ICalEvent& event, const InterchangeId& id) {
        const PlannerStore::Kind kind = storeForEvent(event);
        Appointment a;
        applyEvent(event, kind, a);
        IoResult r = storeOf(kind).insert(a);
        if (r)
            r = storeOf(kind).setInterchangeId(a.key, id);
        if (r)
            ++m_result.added;
        return r;
    }

    IoResult update(const ICalEvent& event, const InterchangeId& id, Match& match) {
        const PlannerStore::Kind kind = storeForEvent(event);
        Appointment& a = match.appointment;
        applyEvent(event, kind, a);
        IoResult r;
        // Comparing store addresses tells whether the event still belongs in the store it was
        // found in.
        if (&storeOf(kind) == match.store) {
            r = match.store->update(a);
        } else {
            // The event changed its shape: it moves to the store of the new shape, same key.
            r = match.store->remove(a.key);
            if (r)
                r = storeOf(kind).insert(a);
        }
        if (r)
            r = storeOf(kind).setInterchangeId(a.key, id);
        if (r)
            ++m_result.updated;
        return r;
    }

    PlannerStore& m_dayWeek;
    PlannerStore& m_month;
    PlannerImportResult& m_result;
};

IoResult beginBoth(PlannerStore& a, PlannerStore& b) {
    // If the second transaction cannot start, the first is rolled back, so on failure neither
    // store is left in a transaction.
    IoResult r = a.beginTransaction();
    if (!r)
        return r;
    r = b.beginTransaction();
    if (!r)
        a.rollbackTransaction();
    return r;
}

} // namespace

PlannerImportResult importPlannerICalendar(PlannerStore& dayWeek, PlannerStore& month,
                                           const QString& path, const QDate& from, const QDate& to,
                                           const PlannerImportProgress& progress) {
    PlannerImportResult result;
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    if (const IoResult read = storage::readFileBytes(path, bytes); !read) {
        result.message = read.message;
        return result;
    }
    interchange::ICalendarReadOptions options;
    options.strict = true;
    options.expand = true;
    // Without a chosen range, repeats are laid out from a year back to two years ahead.
    const QDate today = QDate::currentDate();
    options.from = QDateTime(from.isValid() ? from : today.addYears(-1), QTime(0, 0));
    // The upper bound is the midnight after the last day, so occurrences on that day are laid out
    // too.
    options.to = QDateTime((to.isValid() ? to : today.addYears(2)).addDays(1), QTime(0, 0));
    const interchange::ICalendarReadResult read = interchange::readICalendar(bytes, options);
    if (!read.ok) {
        // At least 1 is reported even when the reader counted no bad component, so a failed read
        // never shows 0 unreadable.
        result.unreadable = qMax(1, read.badComponents);
        result.message = QStringLiteral("\"%1\" cannot be imported. %2").arg(name, read.error);
        return result;
    }
    result.skipped = read.otherComponents + read.cutOccurrences;
    if (const IoResult begun = beginBoth(dayWeek, month); !begun) {
        result.message = begun.message;
        return result;
    }
    Importer importer(dayWeek, month, result);
    const int total = int(read.events.size());
    IoResult r;
    for (int i = 0; i < total && r; ++i) {
        r = importer.take(read.events[i]);
        // Progress is reported after the first event, every 50th and the last, so 120 events
        // report done as 1, 51, 101 and 120. A false return becomes a failure like any store
        // error.
        if (r && progress && (i % 50 == 0 || i + 1 == total) && !progress(i + 1, total))
            r = IoResult::failure(QStringLiteral("The import was cancelled; nothing was added."));
    }
    if (r)
        r = dayWeek.commitTransaction();
    if (r)
        r = month.commitTransaction();
    // Rolling back both stores means a partial import adds nothing. The counts are reset to match,
    // keeping only the skipped components found in the file.
    if (!r) {
        dayWeek.rollbackTransaction();
        month.rollbackTransaction();
        const int skippedBefore = read.otherComponents + read.cutOccurrences;
        result = PlannerImportResult{};
        result.skipped = skippedBefore;
        result.message = r.message;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace norvane::calendar
