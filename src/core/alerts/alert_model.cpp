/*
 * Gathers what is due from the planner and from optional bill and notes sources. Planner alarm
 * moments are taken from calendar::PlannerStore, which keeps their rung state itself. Bills and
 * notes are tracked in an AlertStateTable opened on the planner's own database file. takeDue()
 * first drains the planner's alarms. When a bill or notes source is set, it then replays snoozed
 * alerts whose time has come and adds new candidates that have no state row yet. snooze() and
 * dismiss() send appointments to the planner and everything else to the state table. Each result
 * out-parameter keeps only the first failure.
 */
#include "alerts/alert_model.h"

#include "calendar/planner/planner_store.h"

#include <algorithm>

namespace norvane::alerts {

using storage::IoResult;

namespace {

// What rang this long ago is forgotten: a bill rings on its due day only.
constexpr int kForgetDays = 40;

// A write happens only while `*result` still holds success, so later failures never overwrite the
// first. A null `result` discards all failures.
void keepFirstFailure(IoResult* result, const IoResult& r) {
    if (result && *result && !r)
        *result = r;
}

} // namespace

AlertModel::AlertModel(calendar::PlannerStore* dayStore) : m_store(dayStore) {}

// The path comparison reopens the table when the planner has been switched to another file. The
// method is const because the table and its path are mutable.
IoResult AlertModel::openStates() const {
    if (!m_store || !m_store->isOpen())
        return IoResult::failure(QStringLiteral("The planner database is not open"));
    if (m_states.isOpen() && m_statesPath == m_store->path())
        return IoResult::success();
    m_statesPath = m_store->path();
    return m_states.open(m_statesPath);
}

QVector<Alert> AlertModel::freshCandidates(const QDate& today) {
    QVector<Alert> out;
    if (m_bills)
        if (const storage::RecordTable* table = m_bills())
            out << billsDueOn(*table, today);
    // m_notesDay lives in memory only. After a restart the notes are offered again, but the state
    // row written under the day's key stops them from ringing twice. m_notesDay is set even when
    // the notes are blank, so notes typed later the same day are not offered until the next day.
    if (m_notes && m_notesDay != today) {
        m_notesDay = today;
        out << reminderNotesOn(m_notes(), today);
    }
    return out;
}

void AlertModel::takeOthers(const QDateTime& now, QVector<Alert>& out, IoResult* result) {
    const IoResult opened = openStates();
    if (!opened) {
        keepFirstFailure(result, opened);
        return;
    }
    // Old rows are cleaned up once per calendar day of `now`. Rows rung more than kForgetDays (40)
    // days before `now` are deleted.
    if (m_forgottenOn != now.date()) {
        m_forgottenOn = now.date();
        keepFirstFailure(result, m_states.forgetRungBefore(now.addDays(-kForgetDays)));
    }
    const QVector<Alert> fresh = freshCandidates(now.date());
    // A snoozed bill is shown again only if today's unpaid bills still contain its key. Other
    // kinds are always shown, and so are bills when there is no table to check.
    auto stillDue = [&](const Alert& snoozed) {
        if (snoozed.kind != AlertKind::Bill)
            return true;
        // Paid (or moved) while it slept: nothing to remind of any more.
        const storage::RecordTable* table = m_bills ? m_bills() : nullptr;
        if (!table)
            return true;
        const QVector<Alert> due = billsDueOn(*table, now.date());
        return std::any_of(due.begin(), due.end(),
                           [&](const Alert& a) { return a.key == snoozed.key; });
    };
    IoResult r;
    // snoozed() comes back ordered by snooze end, so the loop stops at the first alert still in
    // the future. markRung clears the snooze before the due check, so a bill paid while it was
    // snoozed is dropped for good rather than checked again.
    for (Alert a : m_states.snoozed(&r)) {
        if (a.moment > now)
            break;
        keepFirstFailure(result, m_states.markRung(a, now));
        if (stillDue(a))
            out.append(a);
    }
    keepFirstFailure(result, r);
    for (const Alert& a : fresh) {
        IoResult found;
        // Any existing row, rung or snoozed, means the alert has been handled already. A failed
        // lookup also skips the alert and records the failure.
        if (m_states.state(a.key, &found) || !found) {
            keepFirstFailure(result, found);
            continue;
        }
        const IoResult marked = m_states.markRung(a, now);
        keepFirstFailure(result, marked);
        // The alert is handed out only after its rung mark is stored. Without the mark, it would
        // come back at every check.
        if (marked)
            out.append(a);
    }
}

// An unopened planner gives an empty list with a success result. An open planner with no bill or
// notes source gives only appointment alerts.
QVector<Alert> AlertModel::takeDue(const QDateTime& now, const QDateTime& staleBefore,
                                   IoResult* result) {
    QVector<Alert> out;
    if (result)
        *result = IoResult::success();
    if (!m_store || !m_store->isOpen())
        return out;
    IoResult r;
    for (const calendar::DueAlarm& alarm : m_store->takeDueAlarms(now, staleBefore, &r))
        out.append(appointmentAlert(alarm));
    keepFirstFailure(result, r);
    if (hasOtherSources())
        takeOthers(now, out, result);
    return out;
}

// Appointments are snoozed by re-arming their planner alarm kOnSnoozeSeconds on. Every other kind
// gets a state row whose snooze end is `until` and whose rung time is null.
IoResult AlertModel::snooze(const Alert& alert, const QDateTime& now) {
    const QDateTime until = now.addSecs(kSnoozeSeconds);
    if (alert.kind == AlertKind::Appointment)
        return m_store ? m_store->rearmAlarm(alert.item, alert.atEnd, until)
                       : IoResult::failure(QStringLiteral("The planner database is not open"));
    const IoResult opened = openStates();
    return opened ? m_states.snooze(alert, until) : opened;
}

// For bills and notes, marking the alert rung overwrites the whole row, which also clears any
// pending snooze.
IoResult AlertModel::dismiss(const Alert& alert, const QDateTime& now) {
    // An alarm moment is marked rung in the planner as it is handed out; nothing more to keep.
    if (alert.kind == AlertKind::Appointment)
        return IoResult::success();
    const IoResult opened = openStates();
    return opened ? m_states.markRung(alert, now) : opened;
}

// Up to `count` pending alarms are merged with every future snooze, sorted by moment and cut back
// to `count`. For example, with count 3, three alarms and two snoozes make five alerts, of which
// the first three are kept. The stable sort keeps alarms ahead of snoozes at the same moment. If
// the state table can't be opened, only the alarms are listed.
QVector<Alert> AlertModel::upcoming(const QDateTime& now, int count, IoResult* result) const {
    QVector<Alert> out;
    if (result)
        *result = IoResult::success();
    if (!m_store || !m_store->isOpen() || count <= 0)
        return out;
    IoResult r;
    for (const calendar::DueAlarm& alarm : m_store->pendingAlarms(now, count, &r))
        out.append(appointmentAlert(alarm));
    keepFirstFailure(result, r);
    if (openStates()) {
        for (const Alert& a : m_states.snoozed(&r))
            if (a.moment > now)
                out.append(a);
        keepFirstFailure(result, r);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Alert& a, const Alert& b) { return a.moment < b.moment; });
    if (out.size() > count)
        out.resize(count);
    return out;
}

} // namespace norvane::alerts
