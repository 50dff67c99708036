#pragma once

#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QWidget;

namespace norvane::gui {

class AlertTrayMenu;
class CloseToTray;
class DesktopAlerts;
class DesktopNotifier;
class ShellContext;

// What the alerts add to the running program once the main window is built: desktop
// notifications for the alarm check, the tray icon with its menu, closing to the tray, and the
// settings behind the window menu's "Notifications and Tray…".
class AlertsModule : public QObject {
    Q_OBJECT
public:
    AlertsModule(ShellContext& shell, QWidget* window, QObject* parent = nullptr);
    ~AlertsModule() override;

    // The next close of the window ends the program (Quit, Close Application, the session's end).
    void allowQuit();
    void quit();
    void openSettings();

    DesktopAlerts* alerts() const { return m_alerts; }
    DesktopNotifier* notifier() const { return m_notifier; }
    AlertTrayMenu* trayMenu() const { return m_menu; }
    CloseToTray* closeToTray() const { return m_closeToTray; }
    QSystemTrayIcon* trayIcon() const { return m_tray; } // null without a tray

private:
    void feedAlarmCheck();
    void createTrayIcon();

    ShellContext& m_shell;
    QPointer<QWidget> m_window;
    DesktopNotifier* m_notifier = nullptr;
    DesktopAlerts* m_alerts = nullptr;
    AlertTrayMenu* m_menu = nullptr;
    CloseToTray* m_closeToTray = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
};

} // namespace norvane::gui
