#pragma once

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

// The planner's alarm check: a timer that looks at the whole day/week store and shows the text of
// each due alarm moment in an information box, once per moment.
class PlannerAlarmWatcher : public QObject {
    Q_OBJECT
public:
    // Moments missed by more than this (the program was closed) are dropped without a box.
    static constexpr int kStaleSeconds = 15 * 60;

    PlannerAlarmWatcher(calendar::PlannerStore* store, QWidget* boxParent,
                        QObject* parent = nullptr);

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void start(int intervalMs = 1000);
    void stop();
    // One check now; returns how many boxes were shown.
    int checkNow();

Q_SIGNALS:
    void alarmShown(const QString& text);

private:
    calendar::PlannerStore* m_store;
    QPointer<QWidget> m_boxParent;
    std::function<QDateTime()> m_clock;
    QTimer* m_timer;
    bool m_showing = false;
};

} // namespace norvane::gui
