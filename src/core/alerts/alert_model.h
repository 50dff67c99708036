#pragma once

#include "alerts/alert.h"
#include "alerts/alert_state_table.h"
#include "storage/io_result.h"

#include <QDate>
#include <functional>

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::alerts {

// What is due across the program: the day/week planner's alarm moments, the unpaid bills of the
// day and the reminder notes of the day, each handed out once. Snoozing arms an alert again five
// minutes on; dismissing keeps it quiet. Both are written to the planner's database at once, so
// they hold across a restart.
class AlertModel {
public:
    static constexpr int kSnoozeSeconds = 5 * 60;

    using BillSource = std::function<const storage::RecordTable*()>;
    using NotesSource = std::function<QString()>;

    explicit AlertModel(calendar::PlannerStore* dayStore);

    // The bill tracker's table, asked at each check; null while there is none.
    void setBillSource(BillSource source) { m_bills = std::move(source); }
    // The reminder notes; they come due at the first check of each day the program runs.
    void setNotesSource(NotesSource source) { m_notes = std::move(source); }

    // The alerts due at `now`, marked rung. Alarm moments earlier than `staleBefore` (the program
    // was closed) are dropped without being handed out.
    QVector<Alert> takeDue(const QDateTime& now, const QDateTime& staleBefore,
                           storage::IoResult* result = nullptr);
    storage::IoResult snooze(const Alert& alert, const QDateTime& now);
    storage::IoResult dismiss(const Alert& alert, const QDateTime& now);
    // The next `count` alerts still to ring after `now` (alarm moments and snoozed alerts).
    QVector<Alert> upcoming(const QDateTime& now, int count,
                            storage::IoResult* result = nullptr) const;

private:
    bool hasOtherSources() const { return bool(m_bills) || bool(m_notes); }
    storage::IoResult openStates() const;
    QVector<Alert> freshCandidates(const QDate& today);
    void takeOthers(const QDateTime& now, QVector<Alert>& out, storage::IoResult* result);

    calendar::PlannerStore* m_store;
    mutable AlertStateTable m_states;
    mutable QString m_statesPath;
    BillSource m_bills;
    NotesSource m_notes;
    QDate m_notesDay;
    QDate m_forgottenOn;
};

} // namespace norvane::alerts
