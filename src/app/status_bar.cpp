/*
 * Builds a status bar of six fixed label panels: network state, site link, date and time, Num
 * Lock, version and a stretching caption. A one-second timer refreshes the clock and Num Lock
 * panels. A five-second timer, plus one deferred call, refreshes the online panel through a
 * replaceable probe. By default the probe asks Qt's network information backend and falls back to
 * scanning the network interfaces.
 */
#include "app/status_bar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QStyle>
#include <QTimer>

namespace norvane::app {

namespace {

// The refresh interval of the online panel, in milliseconds.
constexpr int kOnlineIntervalMs = 5000;

// Any interface that is up, running and not the loopback one, with an address.
bool interfaceOnline() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), m_probe(&StatusBar::systemOnline) {
    setObjectName(QStringLiteral("AdvOfficeStatusBar1"));
    setSizeGripEnabled(false);
    struct Panel {
        int width;
        const char* text;
        const char* hint;
    };
    const Panel panels[] = {
        {100, "", "Online/Offline"},
        {185, "<a href=\"site\">Norvane OrganiZer</a>",
         "Click here to go to the website of Norvane OrganiZer"},
        {235, "", "Date/Time"},
        {40, "NUM", "NUM Lock or unLock"},
        {75, "  Version 1.1  ", "Current Version"},
        {40, "Launcher Shorcut ( Alt + A)     Norvane OrganiZer", ""},
    };
    for (const Panel& p : panels) {
        auto* label = new QLabel(QString::fromUtf8(p.text), this);
        // The names run from StatusPanel0 to StatusPanel5 in table order, because the size is read
        // before the label is appended.
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(m_panels.size()));
        label->setMinimumWidth(p.width);
        label->setToolTip(QString::fromUtf8(p.hint));
        m_panels.append(label);
        // After the append a size of 6 means the last panel, which alone gets stretch 1 and takes
        // the bar's spare width.
        addPermanentWidget(label, m_panels.size() == 6 ? 1 : 0);
    }
    connect(m_panels[1], &QLabel::linkActivated, this, &StatusBar::siteLinkClicked);
    // Bold italic as designed, in the bar's own text colour so it reads on every style.
    QFont bold = m_panels[5]->font();
    bold.setBold(true);
    bold.setItalic(true);
    m_panels[5]->setFont(bold);
    m_panels[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &StatusBar::tick);
    clock->start(1000);
    tick();
    m_onlineTimer = new QTimer(this);
    m_onlineTimer->setInterval(kOnlineIntervalMs);
    connect(m_onlineTimer, &QTimer::timeout, this, &StatusBar::refreshOnline);
    m_onlineTimer->start();
    // The first answer waits for the event loop: the system's network service may take a moment.
    QTimer::singleShot(0, this, &StatusBar::refreshOnline);
}

void StatusBar::setOnlineProbe(OnlineProbe probe) {
    m_probe = std::move(probe);
    // The new probe is asked at once, so the panel does not wait up to five seconds for its first
    // answer.
    refreshOnline();
}

void StatusBar::refreshOnline() {
    // A probe with no answer counts as offline.
    const bool online = m_probe().value_or(false);
    QLabel* indicator = m_panels[0];
    indicator->setText(online ? QStringLiteral("Connected") : QStringLiteral(" Disconnected"));
    // The accessible name drops the leading space of " Disconnected".
    indicator->setAccessibleName(indicator->text().trimmed());
}

std::optional<bool> StatusBar::systemOnline() {
    // A backend load is tried on each call until one is loaded. While none is, the interface scan
    // answers.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation* info = QNetworkInformation::instance()) {
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Online:
            return true;
        case QNetworkInformation::Reachability::Disconnected:
        // Local-only and site-only reachability count as offline.
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
            return false;
        case QNetworkInformation::Reachability::Unknown:
            // Unknown falls through to the interface scan, just as a missing backend does.
            break;
        }
    }
    return interfaceOnline();
}

std::optional<bool> StatusBar::numLockOn() {
    const QDir leds(QStringLiteral("/sys/class/leds"));
    // These are Linux sysfs LED directories whose names contain "numlock", and the first one
    // listed is used. Without such a directory, or when it cannot be read, the answer is nullopt.
    const QStringList names =
        leds.entryList({QStringLiteral("*numlock*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    if (names.isEmpty())
        return std::nullopt;
    QFile brightness(leds.filePath(names.first() + QStringLiteral("/brightness")));
    if (!brightness.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Any brightness other than "0" counts as on.
    return brightness.readAll().trimmed() != "0";
}

void StatusBar::tick() {
    // The day and month names are English whatever the system locale, and the spaces in the format
    // pad the text inside the panel.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    m_panels[2]->setText(english.toString(
        QDateTime::currentDateTime(), QStringLiteral("      dddd, MMMM, d, yyyy        hh:mm AP")));
    const std::optional<bool> num = numLockOn();
    // Greyed while the system does not say; blank while the lock is off.
    m_panels[3]->setEnabled(num.has_value());
    m_panels[3]->setText(num.value_or(true) ? QStringLiteral("NUM") : QString());
}

} // namespace norvane::app
