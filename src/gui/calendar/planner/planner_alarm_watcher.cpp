/*
 * Checks the alert model on a timer. Each check takes the alerts due between a cut-off
 * kStaleSeconds back and now, emits alarmShown for each, offers it to the delivery function, and
 * shows the program's own box when nothing took it. m_showing stops a tick that arrives while a
 * modal box is open from starting a second check.
 */
#include "gui/calendar/planner/planner_alarm_watcher.h"

#include "calendar/planner/planner_store.h"
#include "gui/widgets/message_boxes.h"

#include <QTimer>

namespace norvane::gui {

// The clock defaults to the current time and setClock can replace it; the timer is a child of this
// object.
PlannerAlarmWatcher::PlannerAlarmWatcher(calendar::PlannerStore* store, QWidget* boxParent,
                                         QObject* parent)
    : QObject(parent), m_store(store), m_model(store), m_boxParent(boxParent),
      m_clock([] { return QDateTime::currentDateTime(); }), m_timer(new QTimer(this)) {
    connect(m_timer, &QTimer::timeout, this, &PlannerAlarmWatcher::checkNow);
}

void PlannerAlarmWatcher::start(int intervalMs) {
    m_timer->start(intervalMs);
}

void PlannerAlarmWatcher::stop() {
    m_timer->stop();
}

int PlannerAlarmWatcher::checkNow() {
    // A box is modal and the timer keeps ticking under it: one check at a time.
    if (m_showing || !m_store || !m_store->isOpen())
        return 0;
    const QDateTime now = m_clock();
    storage::IoResult result;
    // With now at 10:00, the cut-off passed is 9:45.
    const QVector<alerts::Alert> due = m_model.takeDue(now, now.addSecs(-kStaleSeconds), &result);
    // Set before any box opens, so the error box is covered by the guard too.
    m_showing = true;
    if (!result)
        showError(m_boxParent, result.message);
    for (const alerts::Alert& alert : due) {
        Q_EMIT alarmShown(alert.text);
        // With no delivery set, or when it answers false, the alert falls back to the program's
        // box.
        if (!m_delivery || !m_delivery(alert))
            showBox(alert);
    }
    m_showing = false;
    return int(due.size());
}

void PlannerAlarmWatcher::showBox(const alerts::Alert& alert) {
    switch (alert.kind) {
    case alerts::AlertKind::Appointment:
        showConfirmation(m_boxParent, alert.text);
        break;
    case alerts::AlertKind::Bill:
        showConfirmation(m_boxParent, alert.title + QStringLiteral(": ") + alert.text);
        break;
    case alerts::AlertKind::Reminder:
        // The start-up alert window already shows the notes.
        break;
    }
}

} // namespace norvane::gui
