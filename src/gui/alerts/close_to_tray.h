#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace norvane::gui {

// Closing the main window while the tray icon is there: the window only hides when the user
// chose "close to tray" (off until chosen), and the first close with an alarm still to come asks
// once and keeps the answer. Without a tray closing ends the program as always.
class CloseToTray : public QObject {
    Q_OBJECT
public:
    static bool isEnabled();
    static void setEnabled(bool enabled);

    CloseToTray(QWidget* window, std::function<bool()> trayAvailable,
                std::function<bool()> alarmPending, QObject* parent = nullptr);

    // While set, a close of the window goes on to the shutdown (Quit, the end of the session).
    void setQuitting(bool quitting) { m_quitting = quitting; }
    bool isQuitting() const { return m_quitting; }

Q_SIGNALS:
    void hiddenToTray();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepRunning();

    QPointer<QWidget> m_window;
    std::function<bool()> m_trayAvailable;
    std::function<bool()> m_alarmPending;
    bool m_quitting = false;
};

} // namespace norvane::gui
