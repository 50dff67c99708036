#pragma once

#include <QStatusBar>
#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace norvane::app {

// The status bar with its six panels: the online indicator (asked every 5 seconds), the link to
// the program's web site, the clock, the NUM lock state, the version and the launcher shortcut.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // Whether the computer is online; nothing when the system cannot tell.
    using OnlineProbe = std::function<std::optional<bool>()>;

    explicit StatusBar(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return m_panels.value(index); }
    // The system's answer by default (QNetworkInformation, else the network interfaces).
    void setOnlineProbe(OnlineProbe probe);
    void refreshOnline();
    QTimer* onlineTimer() const { return m_onlineTimer; }

    static std::optional<bool> systemOnline();
    // The NUM lock light as the kernel reports it; nothing where it does not.
    static std::optional<bool> numLockOn();

Q_SIGNALS:
    void siteLinkClicked();

private:
    void tick();

    QVector<QLabel*> m_panels;
    OnlineProbe m_probe;
    QTimer* m_onlineTimer = nullptr;
};

} // namespace norvane::app
