#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace norvane::test {

// A private dovecot on loopback (tests/support/pop3-test-server), with a plain port that offers
// STLS and a TLS port, or (started with offerStartTls false) only a plain port without STLS.
// Every user ("alice" ... "heidi") holds the same five messages; "empty" holds none; the
// password is "secret".
class Pop3TestServer {
public:
    // Whether a server can be tried at all; `why` says what is missing.
    static bool available(QString* why) {
        for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin"})
            if (QFileInfo(QString::fromLatin1(dir) + QStringLiteral("/dovecot")).isExecutable())
                return true;
        if (!QStandardPaths::findExecutable(QStringLiteral("dovecot")).isEmpty())
            return true;
        *why = QStringLiteral("dovecot is not installed (package dovecot-pop3d); POP3 server "
                              "tests cannot run");
        return false;
    }

    // Starts the server; false with the script's output when it did not come up.
    bool start(QString* error, bool offerStartTls = true) {
        m_dir = std::make_unique<QTemporaryDir>();
        QProcess script;
        QStringList args = {QStringLiteral("start"), m_dir->path()};
        if (!offerStartTls)
            args << QStringLiteral("no-stls");
        script.start(scriptPath(), args);
        if (!script.waitForFinished(60000) || script.exitCode() != 0) {
            *error = QStringLiteral("POP3 test server did not start: ") +
                     QString::fromLocal8Bit(script.readAllStandardError() +
                                            script.readAllStandardOutput());
            return false;
        }
        const QString out = QString::fromLocal8Bit(script.readAllStandardOutput());
        const auto match =
            QRegularExpression(QStringLiteral("plain=(\\d+) tls=(\\d+) cert=(\\S+)")).match(out);
        if (!match.hasMatch()) {
            *error = QStringLiteral("POP3 test server printed: ") + out;
            return false;
        }
        m_plainPort = match.captured(1).toInt();
        m_tlsPort = match.captured(2).toInt();
        m_cert = match.captured(3);
        m_running = true;
        return true;
    }

    void stop() {
        if (!m_running)
            return;
        QProcess::execute(scriptPath(), {QStringLiteral("stop"), m_dir->path()});
        m_running = false;
    }

    ~Pop3TestServer() { stop(); }

    int plainPort() const { return m_plainPort; }
    int tlsPort() const { return m_tlsPort; }
    QString certificate() const { return m_cert; }
    QString folder() const { return m_dir ? m_dir->path() : QString(); }

    static QString scriptPath() {
        return QStringLiteral(NORVANE_SOURCE_DIR "/tests/support/pop3-test-server");
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_plainPort = 0;
    int m_tlsPort = 0;
    QString m_cert;
    bool m_running = false;
};

} // namespace norvane::test
