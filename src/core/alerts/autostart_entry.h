#pragma once

#include "storage/io_result.h"

#include <QString>

namespace norvane::alerts {

// The entry that starts the program with the desktop session: "<app id>.desktop" in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart), running the
// program file given here.
class AutostartEntry {
public:
    static QString defaultAppId() { return QStringLiteral("norvane-organizer"); }
    static QString autostartFolder();
    // A program path as one argument of a desktop entry's Exec line.
    static QString execArgument(const QString& program);

    explicit AutostartEntry(QString program, QString appId = defaultAppId());

    QString path() const;
    QString contents() const;
    // The file is there and not hidden by the user's desktop.
    bool isEnabled() const;
    storage::IoResult enable() const;
    // Removing an entry that is not there is no failure.
    storage::IoResult disable() const;
    storage::IoResult setEnabled(bool enabled) const { return enabled ? enable() : disable(); }

private:
    QString m_program;
    QString m_appId;
};

} // namespace norvane::alerts
