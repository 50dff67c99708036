/*
 * Fills the tray menu anew each time it is about to show: Show or Hide, which calls toggleWindow,
 * up to kAlarmCount alarm entries from the Upcoming callback, and Quit. The entries only emit
 * openRequested or quitRequested, and the owner decides what they do. The window is held through a
 * QPointer, so once it is destroyed the menu offers Show and toggling does nothing.
 */
#include "gui/alerts/alert_tray_menu.h"

#include <QLocale>

namespace norvane::gui {

AlertTrayMenu::AlertTrayMenu(QWidget* window, Upcoming upcoming, QWidget* parent)
    : QMenu(parent), m_window(window), m_upcoming(std::move(upcoming)) {
    setObjectName(QStringLiteral("TrayMenu"));
    // Rebuilt on aboutToShow so the Show/Hide label and the alarms match the moment of opening;
    // the call below gives the menu its items before it is first shown.
    connect(this, &QMenu::aboutToShow, this, &AlertTrayMenu::rebuild);
    rebuild();
}

QString AlertTrayMenu::entryText(const alerts::Alert& alert, const QDate& today) {
    const QLocale locale;
    // The current locale's short time, with the date added only for another day, so an alarm
    // tomorrow reads like "Tue 4 Mar 10:30  Dentist".
    QString when = locale.toString(alert.moment.time(), QLocale::ShortFormat);
    if (alert.moment.date() != today)
        when = locale.toString(alert.moment.date(), QStringLiteral("ddd d MMM")) +
               QLatin1Char(' ') + when;
    QString text = when + QStringLiteral("  ") + alert.title;
    if (alert.atEnd)
        text += QStringLiteral(" (end)");
    // A "&" in a subject is text, not a mnemonic.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void AlertTrayMenu::rebuild() {
    clear();
    // Minimized counts as not shown, so the action then offers Show, the same test toggleWindow
    // uses.
    const bool shown = m_window && m_window->isVisible() && !m_window->isMinimized();
    QAction* showHide = addAction(shown ? QStringLiteral("Hide") : QStringLiteral("Show"));
    showHide->setObjectName(QStringLiteral("TrayShowHide"));
    connect(showHide, &QAction::triggered, this, &AlertTrayMenu::toggleWindow);
    addSeparator();
    const QVector<alerts::Alert> next =
        m_upcoming ? m_upcoming(kAlarmCount) : QVector<alerts::Alert>();
    if (next.isEmpty()) {
        QAction* none = addAction(QStringLiteral("No alarms pending"));
        none->setObjectName(QStringLiteral("TrayNoAlarms"));
        none->setEnabled(false);
    }
    const QDate today = QDate::currentDate();
    for (int i = 0; i < next.size() && i < kAlarmCount; ++i) {
        const alerts::Alert alert = next[i];
        QAction* entry = addAction(entryText(alert, today));
        entry->setObjectName(QStringLiteral("TrayAlarm%1").arg(i + 1));
        // The alert is copied into the lambda, so a click opens the alarm as it was listed when
        // the menu was built.
        connect(entry, &QAction::triggered, this, [this, alert] { Q_EMIT openRequested(alert); });
    }
    addSeparator();
    QAction* quit = addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("TrayQuit"));
    connect(quit, &QAction::triggered, this, &AlertTrayMenu::quitRequested);
}

void AlertTrayMenu::toggleWindow() {
    if (!m_window)
        return;
    if (m_window->isVisible() && !m_window->isMinimized()) {
        m_window->hide();
        return;
    }
    // showNormal also restores a minimized window; raise and activateWindow bring it to the front
    // and give it focus.
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace norvane::gui
