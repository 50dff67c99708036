/*
 * Runs outside command-line programs against this program's folders inside a private temporary
 * home, so that no real user's settings or caches are read or changed. The constructor builds the
 * config, data, cache and runtime folders. configureKhard and configureKhal write config files
 * that point at a given folder, so they must come before the run that reads them. run sets the
 * home, the XDG folders, UTC time and a C.UTF-8 locale, then keeps the last standard error for
 * lastError. Everything is removed with the temporary folder when the object is destroyed.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace norvane::test {

// The Linux programs that read our groupware folders (khard, khal, neomutt, vdirsyncer), run in a
// private home so no setting or cache of the machine's user is read or touched.
class GroupwarePeers {
public:
    GroupwarePeers() {
        for (const char* sub :
             {"home/.config/khard", "home/.config/khal", "home/.local/share", "home/.cache", "run"})
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        // The runtime folder is owner-only (0700), as the XDG base directory spec requires of
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Searches PATH only, so a program outside PATH counts as not installed.
    static bool installed(const char* program) {
        return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
    }

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    // Relative to the temporary folder, not to the home inside it.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // One address book named "ours". Both editors are /bin/true, so any edit the program starts
    // ends at once without touching a file.
    void configureKhard(const QString& contactsFolder) {
        write(
            QStringLiteral("home/.config/khard/khard.conf"),
            QStringLiteral("[addressbooks]\n[[ours]]\npath = %1\n[general]\n"
                           "default_action = list\neditor = /bin/true\nmerge_editor = /bin/true\n")
                .arg(contactsFolder));
    }

    // Times are fixed formats in UTC, so output can be compared as text. The sqlite cache sits in
    // the private home.
    void configureKhal(const QString& calendarFolder) {
        write(QStringLiteral("home/.config/khal/config"),
              QStringLiteral("[calendars]\n[[ours]]\npath = %1\ntype = calendar\n[locale]\n"
                             "timeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                             "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                             "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = UTC\n"
                             "default_timezone = UTC\n[sqlite]\npath = %2/khal.db\n")
                  .arg(calendarFolder, home()));
    }

    // Runs a program in the private home; its standard output, or "" with `ok` false.
    QString run(const QString& program, const QStringList& args, bool* ok = nullptr,
                const QByteArray& input = {}) const {
        QProcess process;
        // Starts from the system environment so PATH and the like stay; only the listed variables
        // are overridden.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(program, args);
        // The channel is closed after the input is written, so a program reading standard input
        // sees its end; with no input it sees the end at once.
        process.write(input);
        process.closeWriteChannel();
        // Waits at most 120 s. ok is false on a timeout, a crash or a nonzero exit code.
        const bool finished = process.waitForFinished(120000);
        if (ok)
            *ok =
                finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        // Standard error is kept even on success. The field is mutable because run is const.
        m_lastError = QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    const QString& lastError() const { return m_lastError; }

    // Parent folders are made first; if the file cannot be opened, nothing is written.
    void write(const QString& relative, const QString& text) {
        QFile file(m_dir.filePath(relative));
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

private:
    QTemporaryDir m_dir;
    mutable QString m_lastError;
};

} // namespace norvane::test
