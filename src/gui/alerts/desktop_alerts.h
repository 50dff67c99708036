#pragma once

#include "alerts/alert.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace norvane::gui {

class DesktopNotifier;
class PlannerAlarmWatcher;
class ShellContext;

// Shows what the alarm check finds due as desktop notifications and carries out the user's
// answer: Open shows the item's page (the main window too, when hidden), Snooze arms the alert
// again five minutes on, Dismiss keeps it quiet. Where no notification service answers, the
// alarm check's own box is used.
class DesktopAlerts : public QObject {
    Q_OBJECT
public:
    DesktopAlerts(ShellContext& shell, PlannerAlarmWatcher* watcher, DesktopNotifier* notifier,
                  QObject* parent = nullptr);

    // Taken when a notification service is there; false lets the alarm check show its box.
    bool deliver(const alerts::Alert& alert);
    // Shows the alert's record: its page, the main window first.
    void open(const alerts::Alert& alert);
    QVector<alerts::Alert> upcoming(int count) const;
    int pendingNotifications() const { return int(m_shown.size()); }

Q_SIGNALS:
    // A notification was sent (id) or could not be and the own box came instead (0).
    void notified(uint id, const norvane::alerts::Alert& alert);

private:
    void onAction(uint id, const QString& actionKey);
    void reportProblem(const QString& message);

    ShellContext& m_shell;
    QPointer<PlannerAlarmWatcher> m_watcher;
    DesktopNotifier* m_notifier;
    QHash<uint, alerts::Alert> m_shown;
};

} // namespace norvane::gui
