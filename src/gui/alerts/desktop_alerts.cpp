/*
 * Sends the alarm watcher's due alerts as desktop notifications and acts on the chosen action. The
 * constructor makes deliver the watcher's delivery function. deliver sends without waiting; the
 * reply either stores the id in m_shown or falls back to the watcher's box. onAction acts only on
 * ids found in m_shown and then closes and forgets them, as a closed signal also does.
 */
#include "gui/alerts/desktop_alerts.h"

#include "gui/alerts/desktop_notifier.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"

#include <QWidget>

namespace norvane::gui {

DesktopAlerts::DesktopAlerts(ShellContext& shell, PlannerAlarmWatcher* watcher,
                             DesktopNotifier* notifier, QObject* parent)
    : QObject(parent), m_shell(shell), m_watcher(watcher), m_notifier(notifier) {
    connect(m_notifier, &DesktopNotifier::actionInvoked, this, &DesktopAlerts::onAction);
    connect(m_notifier, &DesktopNotifier::notificationClosed, this,
            [this](uint id, uint) { m_shown.remove(id); });
    if (m_watcher)
        m_watcher->setDelivery([this](const alerts::Alert& alert) { return deliver(alert); });
}

bool DesktopAlerts::deliver(const alerts::Alert& alert) {
    if (!m_notifier->isAvailable())
        return false;
    // The guarded pointer lets the later reply do nothing if this object is gone by then.
    QPointer<DesktopAlerts> self(this);
    m_notifier->notify(alert.title, alert.text, [self, alert](uint id) {
        if (!self)
            return;
        // deliver has already returned true, so the watcher will not show its box unless this
        // does.
        if (id == 0) {
            // The service went away or failed: the alert is shown as if there had been none.
            if (self->m_watcher)
                self->m_watcher->showBox(alert);
        } else {
            self->m_shown.insert(id, alert);
        }
        Q_EMIT self->notified(id, alert);
    });
    return true;
}

void DesktopAlerts::onAction(uint id, const QString& actionKey) {
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return; // another program's notification
    // Copied because the entry is removed from m_shown below.
    const alerts::Alert alert = *it;
    if (!m_watcher)
        return;
    const QDateTime now = m_watcher->now();
    if (actionKey == DesktopNotifier::snoozeAction())
        reportProblem(m_watcher->model().snooze(alert, now).message);
    else if (actionKey == DesktopNotifier::dismissAction())
        reportProblem(m_watcher->model().dismiss(alert, now).message);
    // A click on the notification itself ("default") opens it as well.
    else if (actionKey == DesktopNotifier::openAction() || actionKey == QLatin1String("default"))
        open(alert);
    // Any key that reaches here, known or not, ends with the notification closed and forgotten.
    m_notifier->close(id);
    m_shown.remove(id);
}

void DesktopAlerts::reportProblem(const QString& message) {
    if (!message.isEmpty())
        m_shell.reportError(message);
}

void DesktopAlerts::open(const alerts::Alert& alert) {
    if (QWidget* window = m_shell.mainWindow()) {
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        window->raise();
        window->activateWindow();
    }
    // An appointment opens through the registered action; when that reports false, the alert's
    // page is shown instead.
    if (alert.kind == alerts::AlertKind::Appointment &&
        m_shell.triggerAction(QString::fromLatin1(actions::OpenAppointment), alert.item))
        return;
    m_shell.showPage(alert.pageName);
}

QVector<alerts::Alert> DesktopAlerts::upcoming(int count) const {
    if (!m_watcher)
        return {};
    return m_watcher->model().upcoming(m_watcher->now(), count);
}

} // namespace norvane::gui
