/*
 * Turns a close of the watched window into hiding it in the tray. The constructor installs this
 * object as the window's event filter. Each Close event checks the tray callback and then
 * keepRunning. keepRunning reads the stored choice, and only while none was stored and an alarm is
 * pending does it ask once and store the answer. While setQuitting(true) holds, every close goes
 * through.
 */
#include "gui/alerts/close_to_tray.h"

#include "gui/widgets/message_boxes.h"
#include "storage/program_settings.h"

#include <QCloseEvent>
#include <QWidget>

namespace norvane::gui {

namespace {

const QString kEnabledKey = QStringLiteral("Alerts/closeToTray");
const QString kAskedKey = QStringLiteral("Alerts/closeToTrayAsked");

} // namespace

bool CloseToTray::isEnabled() {
    return storage::openProgramSettings()->value(kEnabledKey, false).toBool();
}

void CloseToTray::setEnabled(bool enabled) {
    auto settings = storage::openProgramSettings();
    settings->setValue(kEnabledKey, enabled);
    // A choice made in the settings counts as the answer.
    settings->setValue(kAskedKey, true);
    settings->sync();
}

CloseToTray::CloseToTray(QWidget* window, std::function<bool()> trayAvailable,
                         std::function<bool()> alarmPending, QObject* parent)
    : QObject(parent), m_window(window), m_trayAvailable(std::move(trayAvailable)),
      m_alarmPending(std::move(alarmPending)) {
    if (m_window)
        m_window->installEventFilter(this);
}

bool CloseToTray::keepRunning() {
    auto settings = storage::openProgramSettings();
    if (settings->value(kEnabledKey, false).toBool())
        return true;
    // Once the question was answered, or with no alarm pending, nothing is asked and the window
    // closes.
    if (settings->value(kAskedKey, false).toBool() || !m_alarmPending || !m_alarmPending())
        return false;
    const bool keep = askYesNo(
        m_window, QStringLiteral("Norvane OrganiZer"),
        QStringLiteral("An alarm is still to come. Keep running in the tray when the window is "
                       "closed, so that it can remind you?"));
    // The handle is dropped before setEnabled opens its own to write and sync.
    settings.reset();
    setEnabled(keep);
    return keep;
}

bool CloseToTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::Close || m_quitting)
        return false;
    if (!m_trayAvailable || !m_trayAvailable() || !keepRunning())
        return false;
    // Ignoring the event keeps the window open, and returning true keeps the close from reaching
    // it.
    event->ignore();
    m_window->hide();
    Q_EMIT hiddenToTray();
    return true;
}

} // namespace norvane::gui
