/*
 * Connects the alert features to the main window: a DesktopNotifier and DesktopAlerts built on the
 * planner's alarm watcher, the tray menu fed by DesktopAlerts::upcoming, CloseToTray, a tray icon
 * when the desktop has one, and two shell actions. The constructor's order matters: m_alerts must
 * exist before the menu's and CloseToTray's callbacks can run, and the menu must exist before
 * createTrayIcon attaches it. quit() and allowQuit() switch CloseToTray into quitting, so the next
 * window close ends the program instead of hiding it.
 */
#include "gui/alerts/alerts_module.h"

#include "gui/alerts/alert_settings_dialog.h"
#include "gui/alerts/alert_tray_menu.h"
#include "gui/alerts/close_to_tray.h"
#include "gui/alerts/desktop_alerts.h"
#include "gui/alerts/desktop_notifier.h"
#include "gui/calendar/planner/planner_alarm_watcher.h"
#include "gui/calendar/reminders/reminder_editor.h"
#include "gui/calendar/reminders/reminder_panel.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "records/budget/bill_tracker.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>

namespace norvane::gui {

AlertsModule::AlertsModule(ShellContext& shell, QWidget* window, QObject* parent)
    : QObject(parent), m_shell(shell), m_window(window) {
    m_notifier = new DesktopNotifier(this);
    // The watcher from service() may be null; feedAlarmCheck tests for that, while DesktopAlerts
    // receives it as it is.
    m_alerts = new DesktopAlerts(shell, shell.service<PlannerAlarmWatcher>(), m_notifier, this);
    feedAlarmCheck();
    // The callback captures this, so the menu must not outlive the module; the destructor deletes
    // it.
    m_menu = new AlertTrayMenu(window, [this](int count) { return m_alerts->upcoming(count); });
    connect(m_menu, &AlertTrayMenu::openRequested, m_alerts, &DesktopAlerts::open);
    connect(m_menu, &AlertTrayMenu::quitRequested, this, &AlertsModule::quit);
    // CloseToTray gets two callbacks: whether a visible tray icon exists, and whether any alarm is
    // pending (upcoming(1) not empty).
    m_closeToTray = new CloseToTray(
        window, [this] { return m_tray && m_tray->isVisible(); },
        [this] { return !m_alerts->upcoming(1).isEmpty(); }, this);
    // Without a tray, m_tray stays null: the settings dialog disables its tray box and
    // CloseToTray's first callback answers false.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        createTrayIcon();
    shell.registerAction(QString::fromLatin1(actions::AlertSettings),
                         [this](const QVariant&) { openSettings(); });
    // "Close Application" means it: the program ends even when closing keeps it in the tray.
    shell.registerAction(QString::fromLatin1(actions::CloseApplication),
                         [this](const QVariant&) { quit(); });
}

AlertsModule::~AlertsModule() {
    // Deleted explicitly before QObject's child cleanup, so the icon is gone before the menu it
    // points to.
    delete m_tray;
    delete m_menu; // a tray menu has no parent widget
}

void AlertsModule::feedAlarmCheck() {
    auto* watcher = m_shell.service<PlannerAlarmWatcher>();
    if (!watcher)
        return;
    // The lambda holds the shell context, not this module, and asks for the BillTracker on each
    // call, so a tracker missing now can still be found later; with no tracker it returns nullptr.
    ShellContext* shell = &m_shell;
    watcher->model().setBillSource([shell]() -> const storage::RecordTable* {
        auto* bills = shell->service<records::BillTracker>();
        return bills ? &bills->table() : nullptr;
    });
    // The notes come due once they are read: when the window is first on screen, like the
    // start-up alert.
    QPointer<PlannerAlarmWatcher> guarded(watcher);
    // guarded turns null if the watcher is destroyed before the window shows, and the lambda then
    // does nothing.
    connect(shell, &ShellContext::mainWindowShown, this, [shell, guarded] {
        if (!guarded)
            return;
        // The notes source rereads the reminder panel's editor lines on each call, joined with
        // newlines; with no panel it gives an empty string.
        guarded->model().setNotesSource([shell] {
            ReminderPanel* panel = reminderPanel(*shell);
            return panel ? panel->editor()->lines().join(QLatin1Char('\n')) : QString();
        });
    });
}

void AlertsModule::createTrayIcon() {
    // Icon fallback order: the theme's program icon, then the window's icon, then the theme's
    // generic calendar icon.
    QIcon icon = QIcon::fromTheme(QStringLiteral("norvane-organizer"));
    if (icon.isNull() && m_window)
        icon = m_window->windowIcon();
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    m_tray = new QSystemTrayIcon(icon, this);
    m_tray->setToolTip(QStringLiteral("Norvane OrganiZer"));
    m_tray->setContextMenu(m_menu);
    // Only a plain click (Trigger) toggles the window; other activations are left to the tray
    // icon, which shows m_menu as its context menu.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            m_menu->toggleWindow();
    });
    m_tray->show();
}

void AlertsModule::allowQuit() {
    m_closeToTray->setQuitting(true);
}

void AlertsModule::quit() {
    if (!m_window)
        return;
    // Quitting is set before close() so CloseToTray lets this close through instead of hiding the
    // window in the tray.
    m_closeToTray->setQuitting(true);
    // The shutdown may keep the window open (a file could not be written); then it shows.
    if (!m_window->close()) {
        // Quitting is reset, so a later ordinary close hides to the tray again.
        m_closeToTray->setQuitting(false);
        m_window->show();
    }
}

void AlertsModule::openSettings() {
    // The dialog gets whether a tray icon was created and the program's own path for the autostart
    // entry.
    AlertSettingsDialog dialog(m_tray != nullptr, QCoreApplication::applicationFilePath(),
                               m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // apply() runs only after OK; a non-empty result is a failure message and is shown as an
    // error.
    const QString problem = dialog.apply();
    if (!problem.isEmpty())
        showError(m_window, problem);
}

} // namespace norvane::gui
