/*
 * Builds, reads and removes the desktop entry that launches the program when the desktop session
 * starts. autostartFolder and path locate the file, contents renders the entry with the program's
 * absolute path escaped by execArgument, enable writes it through QSaveFile, isEnabled reads it
 * back as an INI file, and disable deletes it. No state is kept beyond the program path and app id
 * given at construction.
 */
#include "alerts/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace norvane::alerts {

using storage::IoResult;

QString AutostartEntry::autostartFolder() {
    // An unset or relative XDG_CONFIG_HOME falls back to ~/.config; cleanPath folds doubled or
    // trailing separators, so "/cfg/" gives "/cfg/autostart".
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Only an absolute path counts; anything else falls back to the default.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/autostart"));
}

QString AutostartEntry::execArgument(const QString& program) {
    // Any one of these characters makes the whole argument quoted; a plain path such as
    // /usr/bin/app passes through unquoted.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : program)
        quote = quote || kReserved.contains(c);
    QString arg = program;
    // Field codes start with "%"; a literal one is doubled.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Inside the quotes only the double quote, backtick, dollar and backslash get a backslash.
    // Example: "/opt/my app$" becomes "/opt/my app\$" in quotes here, and "/opt/my app\\$" after
    // the final doubling of backslashes.
    if (quote) {
        QString quoted;
        for (const QChar c : arg) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        arg = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // The desktop file's own string escape comes last.
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return arg;
}

AutostartEntry::AutostartEntry(QString program, QString appId)
    : m_program(std::move(program)), m_appId(std::move(appId)) {}

QString AutostartEntry::path() const {
    // Reads the environment at each call, so a changed XDG_CONFIG_HOME moves the file every other
    // method looks at.
    return autostartFolder() + QLatin1Char('/') + m_appId + QStringLiteral(".desktop");
}

QString AutostartEntry::contents() const {
    // The program path is made absolute against the current directory before escaping, and the app
    // id also serves as the icon name.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Norvane OrganiZer\n"
                          "Comment=Starts Norvane OrganiZer with the desktop session\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(QFileInfo(m_program).absoluteFilePath()), m_appId);
}

bool AutostartEntry::isEnabled() const {
    if (!QFileInfo(path()).isFile())
        return false;
    // Missing keys read as empty strings and so count as enabled; only Hidden=true or the GNOME
    // enabled flag set to false turn an existing file off.
    QSettings entry(path(), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    return entry.value(QStringLiteral("Hidden")).toString() != QLatin1String("true") &&
           entry.value(QStringLiteral("X-GNOME-Autostart-enabled")).toString() !=
               QLatin1String("false");
}

IoResult AutostartEntry::enable() const {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(autostartFolder()))
        return IoResult::failure(
            QStringLiteral("Cannot create the folder \"%1\"").arg(autostartFolder()));
    // QSaveFile writes a temporary file and renames it on commit, so a failed write leaves any
    // earlier entry untouched.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return IoResult::failure(
            QStringLiteral("Cannot write \"%1\": %2").arg(path(), file.errorString()));
    // The write's result is not checked; a write error makes commit fail below.
    file.write(contents().toUtf8());
    if (!file.commit())
        return IoResult::failure(
            QStringLiteral("Cannot write \"%1\": %2").arg(path(), file.errorString()));
    return IoResult::success();
}

IoResult AutostartEntry::disable() const {
    QFile file(path());
    // A missing file counts as success, so disabling twice gives no error.
    if (!file.exists() || file.remove())
        return IoResult::success();
    return IoResult::failure(
        QStringLiteral("Cannot remove \"%1\": %2").arg(path(), file.errorString()));
}

} // namespace norvane::alerts
