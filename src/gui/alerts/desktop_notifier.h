#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace norvane::gui {

// The desktop's notification service (org.freedesktop.Notifications on the session bus): sends
// a notification with the Open, Snooze and Dismiss actions and passes on what the user chose.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    static QString serviceName() { return QStringLiteral("org.freedesktop.Notifications"); }
    static QString objectPath() { return QStringLiteral("/org/freedesktop/Notifications"); }
    // Action keys as the service reports them back.
    static QString openAction() { return QStringLiteral("open"); }
    static QString snoozeAction() { return QStringLiteral("snooze"); }
    static QString dismissAction() { return QStringLiteral("dismiss"); }

    explicit DesktopNotifier(QObject* parent = nullptr); // the session bus
    DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    // A bus is there and some program owns the service's name.
    bool isAvailable() const;
    // Sends one notification without waiting; `sent` gets its id, or 0 when no service answered.
    void notify(const QString& summary, const QString& body, std::function<void(uint id)> sent);
    void close(uint id);

Q_SIGNALS:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void listen();

    QDBusConnection m_bus;
};

} // namespace norvane::gui
