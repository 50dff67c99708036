#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace norvane::test {

// A private SMTP server (aiosmtpd, tests/support/smtp-test-server) on loopback. It keeps every
// accepted message as it arrived; mail-summary reads one back with Python's mail parser, so the
// tests check our messages against a parser that is not ours.
class SmtpTestServer {
public:
    enum Security { Plain, StartTls, Tls };

    // False with the reason when the server did not come up (aiosmtpd missing, for one).
    bool start(Security security, const QString& auth, QString* error) {
        m_dir = std::make_unique<QTemporaryDir>();
        QStringList args = {script(QStringLiteral("smtp-test-server")), m_dir->path()};
        if (security == StartTls)
            args << QStringLiteral("--starttls");
        if (security == Tls)
            args << QStringLiteral("--tls");
        if (!auth.isEmpty())
            args << QStringLiteral("--auth") << auth;
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        m_process->start(QStringLiteral("/usr/bin/python3"), args);
        if (!m_process->waitForStarted(10000)) {
            *error = QStringLiteral("cannot start /usr/bin/python3");
            return false;
        }
        QByteArray out;
        while (!out.contains('\n') && m_process->waitForReadyRead(30000))
            out += m_process->readAllStandardOutput();
        const auto match = QRegularExpression(QStringLiteral("port=(\\d+) cert=(\\S+)"))
                               .match(QString::fromUtf8(out));
        if (!match.hasMatch()) {
            *error = QStringLiteral("SMTP test server: ") + QString::fromUtf8(out) +
                     QString::fromUtf8(m_process->readAllStandardError());
            return false;
        }
        m_port = match.captured(1).toInt();
        m_cert = match.captured(2);
        return true;
    }

    ~SmtpTestServer() {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->closeWriteChannel();
            if (!m_process->waitForFinished(10000))
                m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

    int port() const { return m_port; }
    QString certificate() const { return m_cert; }
    QString url(const char* scheme = "smtp") const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(m_port);
    }
    // Paths of the stored messages, first first.
    QStringList messages() const {
        QStringList paths;
        for (int i = 1; QFile::exists(messagePath(i)); ++i)
            paths << messagePath(i);
        return paths;
    }
    QJsonObject envelope(int number) const {
        QFile file(m_dir->path() + QStringLiteral("/mail/%1.json").arg(number));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    // What Python's mail parser reads from a message file.
    static QJsonObject summary(const QString& path) {
        QProcess parser;
        parser.start(QStringLiteral("/usr/bin/python3"),
                     {script(QStringLiteral("mail-summary")), path});
        parser.waitForFinished(30000);
        return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
    }

    static QString script(const QString& name) {
        return QStringLiteral(NORVANE_SOURCE_DIR "/tests/support/") + name;
    }

private:
    QString messagePath(int i) const {
        return m_dir->path() + QStringLiteral("/mail/%1.eml").arg(i);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_cert;
};

} // namespace norvane::test
