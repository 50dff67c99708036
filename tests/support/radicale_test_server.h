/*
 * Runs a Radicale CalDAV/CardDAV server as a child Python process on a loopback port, configured
 * from files written into a temporary directory, and sets up one user's collections with curl
 * requests. available checks the prerequisites. start picks a port, writes the user and config
 * files, launches the server, waits until it accepts connections, then creates the collections.
 * put and items let tests change and inspect what the server stores, and the destructor stops the
 * process. State lives in the temporary directory, the process and the chosen port.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace norvane::test {

// A private Radicale (CalDAV/CardDAV) on loopback for the synchronisation tests, with one user
// "test" (password "x") who owns an address book "contacts" and a calendar "calendar".
class RadicaleTestServer {
public:
    // Both checks go through external programs: python3 must exit 0 after importing radicale, and
    // curl must be on PATH. why is written only on failure, so it must be non-null then.
    static bool available(QString* why) {
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QStringLiteral("import radicale")}) != 0) {
            *why = QStringLiteral("Radicale is not installed (package radicale)");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
            *why = QStringLiteral("curl is not installed");
            return false;
        }
        return true;
    }

    bool start(QString* error) {
        {
            // The listener closes when the block ends, which frees the port it was given for
            // Radicale to bind.
            QTcpServer probe; // a free port, given back at once
            probe.listen(QHostAddress::LocalHost);
            m_port = probe.serverPort();
        }
        write(QStringLiteral("users"), "test:x\n");
        write(QStringLiteral("radicale.conf"),
              QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n[auth]\ntype = htpasswd\n"
                             "htpasswd_filename = %2/users\nhtpasswd_encryption = plain\n"
                             "[storage]\nfilesystem_folder = %2/collections\n[logging]\n"
                             "level = warning\n")
                  .arg(m_port)
                  .arg(m_dir.path())
                  .toUtf8());
        // Merging the channels lets readAll return both stdout and stderr for the startup error
        // message.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-m"), QStringLiteral("radicale"),
                         QStringLiteral("--config"),
                         m_dir.filePath(QStringLiteral("radicale.conf"))});
        // Polls for up to 20 s, and each attempt waits up to 200 ms for a TCP connect. Success
        // only shows the port accepts connections, not that the collections exist.
        const bool up = QTest::qWaitFor(
            [this] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
                return socket.waitForConnected(200);
            },
            20000);
        if (!up) {
            *error =
                QStringLiteral("Radicale did not start: ") + QString::fromUtf8(m_process.readAll());
            return false;
        }
        // The principal comes into being on first access; then the two collections.
        return request({QStringLiteral("-X"), QStringLiteral("PROPFIND"), url(QString())}, error) &&
               request({QStringLiteral("-X"), QStringLiteral("MKCOL"), QStringLiteral("-H"),
                        QStringLiteral("Content-Type: application/xml"), QStringLiteral("--data"),
                        QStringLiteral("<?xml version=\"1.0\"?><mkcol xmlns=\"DAV:\" "
                                       "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><set><prop>"
                                       "<resourcetype><collection/><C:addressbook/>"
                                       "</resourcetype></prop></set></mkcol>"),
                        url(QStringLiteral("contacts/"))},
                       error) &&
               request({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"),
                        url(QStringLiteral("calendar/"))},
                       error);
    }

    // Asks for a graceful stop first, kills after 5 s, then waits again. The body runs before the
    // members are destroyed, so the process has ended before m_dir removes its files.
    ~RadicaleTestServer() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    // "http://127.0.0.1:PORT/test/<path>"
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1/test/%2").arg(m_port).arg(path);
    }
    // Files the server keeps for one collection ("contacts"), by name.
    QStringList items(const QString& collection) const {
        // Reads Radicale's on-disk layout directly. A collection folder that does not exist gives
        // an empty list.
        return QDir(
                   m_dir.filePath(QStringLiteral("collections/collection-root/test/") + collection))
            .entryList(QDir::Files, QDir::Name);
    }
    // Stores an item on the server as another client would.
    bool put(const QString& path, const QByteArray& bytes, const QString& type, QString* error) {
        // The body goes through a file sent with --data-binary, so curl passes the bytes
        // unchanged. Each put overwrites the same upload file.
        write(QStringLiteral("upload"), bytes);
        return request({QStringLiteral("-X"), QStringLiteral("PUT"), QStringLiteral("-H"),
                        QStringLiteral("Content-Type: ") + type, QStringLiteral("--data-binary"),
                        QLatin1Char('@') + m_dir.filePath(QStringLiteral("upload")), url(path)},
                       error);
    }

private:
    // An open failure writes nothing and is not reported to the caller.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // With -f, an HTTP status of 400 or above gives a nonzero curl exit and so counts as failure.
    // -s hides progress output, and -o /dev/null discards the response body.
    bool request(QStringList args, QString* error) {
        QProcess curl;
        args.prepend(QStringLiteral("test:x"));
        args.prepend(QStringLiteral("-u"));
        args << QStringLiteral("-s") << QStringLiteral("-f") << QStringLiteral("-o")
             << QStringLiteral("/dev/null");
        curl.start(QStringLiteral("curl"), args);
        // Success needs curl to finish within 20 s with exit code 0. On failure, error holds the
        // full argument list and curl's stderr.
        if (curl.waitForFinished(20000) && curl.exitCode() == 0)
            return true;
        *error =
            QStringLiteral("curl %1 failed: %2")
                .arg(args.join(QLatin1Char(' ')), QString::fromUtf8(curl.readAllStandardError()));
        return false;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace norvane::test
