#pragma once

#include "alerts/alert_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

// The program's alarm check: a timer that asks the alert model what has come due (the day/week
// store's alarm moments, and bills and reminder notes once their sources are set) and hands each
// alert to the desktop's notifications when someone set a delivery, or else shows its text in an
// information box, once per moment.
class PlannerAlarmWatcher : public QObject {
    Q_OBJECT
public:
    // Moments missed by more than this (the program was closed) are dropped without a box.
    static constexpr int kStaleSeconds = 15 * 60;
    // Takes an alert and says whether it was taken; a false answer shows the program's own box.
    using Delivery = std::function<bool(const alerts::Alert&)>;

    PlannerAlarmWatcher(calendar::PlannerStore* store, QWidget* boxParent,
                        QObject* parent = nullptr);

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock(); }
    void setDelivery(Delivery delivery) { m_delivery = std::move(delivery); }
    alerts::AlertModel& model() { return m_model; }
    void start(int intervalMs = 1000);
    void stop();
    // One check now; returns how many alerts came due.
    int checkNow();
    // The program's own box for an alert (also where a notification could not be sent).
    void showBox(const alerts::Alert& alert);

Q_SIGNALS:
    void alarmShown(const QString& text);

private:
    calendar::PlannerStore* m_store;
    alerts::AlertModel m_model;
    QPointer<QWidget> m_boxParent;
    std::function<QDateTime()> m_clock;
    Delivery m_delivery;
    QTimer* m_timer;
    bool m_showing = false;
};

} // namespace norvane::gui
