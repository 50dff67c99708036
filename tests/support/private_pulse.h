#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <csignal>

namespace norvane::test {

// A PulseAudio server of the test's own, in a folder of its own: a null sink as the default
// output and a 440 Hz sine source as the only input, so recording and playback run on a machine
// without a sound card. Start it before the QApplication (Qt reads the server address once);
// stop it only after every sound client of the process is gone.
class PrivatePulse {
public:
    static constexpr int kSineHz = 440;

    // Sets the environment for this process and its children; false (with `why`) when no
    // server could be started here.
    bool start(const QString& folder, QString* why) {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
            *why = QStringLiteral("pulseaudio is not installed");
            return false;
        }
        m_folder = folder;
        const QString run = folder + QStringLiteral("/run");
        for (const QString& d :
             {run, run + QStringLiteral("/pulse"), folder + QStringLiteral("/state"),
              folder + QStringLiteral("/home")}) {
            QDir().mkpath(d);
            QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString socket = run + QStringLiteral("/pulse/native");
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", (run + QStringLiteral("/pulse")).toLocal8Bit());
        qputenv("PULSE_STATE_PATH", (folder + QStringLiteral("/state")).toLocal8Bit());
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toLocal8Bit());
        qputenv("HOME", (folder + QStringLiteral("/home")).toLocal8Bit());
        const int code = QProcess::execute(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"),
             QStringLiteral("--use-pid-file=yes"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--disable-shm=yes"),
             QStringLiteral("--log-target=file:") + folder + QStringLiteral("/pulse.log"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
             QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=test_speaker rate=48000 channels=2"),
             QStringLiteral("-L"),
             QStringLiteral("module-sine-source source_name=test_mic rate=48000 frequency=%1")
                 .arg(kSineHz)});
        if (code != 0) {
            *why = QStringLiteral("pulseaudio did not start (see %1/pulse.log)").arg(folder);
            return false;
        }
        m_running = true;
        QProcess::execute(QStringLiteral("pactl"),
                          {QStringLiteral("set-default-sink"), QStringLiteral("test_speaker")});
        QProcess::execute(QStringLiteral("pactl"),
                          {QStringLiteral("set-default-source"), QStringLiteral("test_mic")});
        return true;
    }

    void stop() {
        if (!m_running)
            return;
        m_running = false;
        QFile pidFile(m_folder + QStringLiteral("/run/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const int pid = pidFile.readAll().trimmed().toInt();
            if (pid > 0)
                ::kill(pid, SIGTERM);
        }
    }

    ~PrivatePulse() { stop(); }

private:
    QString m_folder;
    bool m_running = false;
};

} // namespace norvane::test
