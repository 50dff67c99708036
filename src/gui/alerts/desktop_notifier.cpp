/*
 * Talks to the freedesktop notification service over one D-Bus connection. The constructor
 * subscribes to the service's ActionInvoked and NotificationClosed signals, which the private
 * slots re-emit. notify and close send method calls without waiting, and notify hands the new id
 * to its callback when the reply comes. With no connected bus, the signals are never subscribed
 * and notify calls back with 0 at once.
 */
#include "gui/alerts/desktop_notifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace norvane::gui {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A notification service that does not answer within this is taken as absent.
constexpr int kCallTimeoutMs = 3000;

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent)
    : DesktopNotifier(QDBusConnection::sessionBus(), parent) {}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
    listen();
}

void DesktopNotifier::listen() {
    if (!m_bus.isConnected())
        return;
    m_bus.connect(serviceName(), objectPath(), kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(serviceName(), objectPath(), kInterface, QStringLiteral("NotificationClosed"),
                  this, SLOT(onNotificationClosed(uint, uint)));
}

bool DesktopNotifier::isAvailable() const {
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    // A synchronous question to the bus daemon; an invalid reply counts as absent.
    const QDBusReply<bool> owned = m_bus.interface()->isServiceRegistered(serviceName());
    return owned.isValid() && owned.value();
}

void DesktopNotifier::notify(const QString& summary, const QString& body,
                             std::function<void(uint id)> sent) {
    if (!m_bus.isConnected()) {
        sent(0);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath(), kInterface,
                                                       QStringLiteral("Notify"));
    // Keys alternate with their labels, and only the keys come back in ActionInvoked.
    const QStringList actions = {openAction(),    QStringLiteral("Open"),
                                 snoozeAction(),  QStringLiteral("Snooze 5 min"),
                                 dismissAction(), QStringLiteral("Dismiss")};
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("norvane-organizer"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2))); // critical: stays up
    hints.insert(QStringLiteral("category"), QStringLiteral("x-norvane.alarm"));
    // Notify arguments in order: application name, replaces id 0 for a new notification, icon,
    // summary, body, actions, hints and timeout 0, which the specification treats as never
    // expiring.
    call << QStringLiteral("Norvane OrganiZer") << uint(0) << QStringLiteral("norvane-organizer")
         << summary << body << actions << hints << int(0);
    // The watcher is a child of this object and is deleted by the finished handler below.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [sent = std::move(sent)](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                // A timeout after 3000 ms, an error or a missing service gives an invalid reply,
                // which is reported as 0.
                sent(reply.isValid() ? reply.value() : 0);
            });
}

void DesktopNotifier::close(uint id) {
    // Id 0 is what notify reports on failure, so there is nothing to close.
    if (!m_bus.isConnected() || id == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName(), objectPath(), kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    m_bus.asyncCall(call, kCallTimeoutMs);
}

void DesktopNotifier::onActionInvoked(uint id, const QString& actionKey) {
    Q_EMIT actionInvoked(id, actionKey);
}

void DesktopNotifier::onNotificationClosed(uint id, uint reason) {
    Q_EMIT notificationClosed(id, reason);
}

} // namespace norvane::gui
