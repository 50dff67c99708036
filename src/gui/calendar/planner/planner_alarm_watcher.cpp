#include "gui/calendar/planner/planner_alarm_watcher.h"

#include "calendar/planner/planner_store.h"
#include "gui/widgets/message_boxes.h"

#include <QTimer>

namespace norvane::gui {

PlannerAlarmWatcher::PlannerAlarmWatcher(calendar::PlannerStore* store, QWidget* boxParent,
                                         QObject* parent)
    : QObject(parent), m_store(store), m_boxParent(boxParent),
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
    const QVector<calendar::DueAlarm> due =
        m_store->takeDueAlarms(now, now.addSecs(-kStaleSeconds), &result);
    m_showing = true;
    if (!result)
        showError(m_boxParent, result.message);
    for (const calendar::DueAlarm& alarm : due) {
        Q_EMIT alarmShown(alarm.text);
        showConfirmation(m_boxParent, alarm.text);
    }
    m_showing = false;
    return int(due.size());
}

} // namespace norvane::gui
