#include "mail/pop3/curl_pop3_client.h"

#include "mail/pop3/pop3_listing.h"

#include <curl/curl.h>
#include <mutex>
#include <sys/socket.h>

namespace norvane::mail {

struct CurlPop3Client::Transfer {
    QByteArray* body = nullptr;
    QString serverError;          // the last "-ERR ..." line of the server
    bool startTlsOffered = false; // "STLS" among the capabilities the server listed
    std::atomic<bool>* cancel = nullptr;
};

namespace {

CURL* handle(void* p) {
    return static_cast<CURL*>(p);
}

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlPop3Client::Transfer*>(user);
    if (transfer->cancel->load())
        return 0;
    if (transfer->body)
        transfer->body->append(data, qsizetype(size * count));
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<CurlPop3Client::Transfer*>(user);
    return transfer->cancel->load() ? 1 : 0;
}

// The library keeps the server's own words only in its trace; the error a server gives for a
// refused login or command is what the user needs to see.
int trace(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* transfer = static_cast<CurlPop3Client::Transfer*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.startsWith("-ERR"))
        transfer->serverError = QString::fromUtf8(line.mid(4)).trimmed();
    else if (line.compare("STLS", Qt::CaseInsensitive) == 0)
        transfer->startTlsOffered = true;
    return 0;
}

QString hostForUrl(const QString& host) {
    return host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
               ? QLatin1Char('[') + host + QLatin1Char(']')
               : host;
}

} // namespace

CurlPop3Client::CurlPop3Client() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlPop3Client::~CurlPop3Client() {
    // Ending the program must not purge marked messages: only an explicit quit() does that.
    drop();
}

void CurlPop3Client::drop() {
    if (!m_curl)
        return;
    // Shutting the socket first makes sure cleanup cannot send QUIT on it.
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(handle(m_curl), CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK &&
        socket != CURL_SOCKET_BAD)
        ::shutdown(socket, SHUT_RDWR);
    curl_easy_cleanup(handle(m_curl));
    m_curl = nullptr;
}

Pop3Result CurlPop3Client::open(const Pop3Settings& settings) {
    if (m_curl)
        quit();
    m_cancel = false;
    if (settings.security == Pop3Security::Tls) {
        m_encrypted = true;
        return connect(settings, CURLUSESSL_NONE);
    }
    // STLS is always demanded first, so the password never goes out in clear text on a server
    // that offered STLS, even when the upgrade is then refused or breaks.
    m_encrypted = true;
    Pop3Result result = connect(settings, CURLUSESSL_ALL);
    if (result || !m_lastStepNeededStartTls || m_startTlsOffered)
        return result;
    if (settings.security != Pop3Security::StartTlsIfOffered) {
        result.startTlsMissing = true;
        result.message = QStringLiteral("Could not log in to %1: the server offers no encrypted "
                                        "connection (STLS not supported), so the password was not "
                                        "sent.")
                             .arg(m_serverName);
        return result;
    }
    // The account allows a plain text login and the server offered no STLS at all.
    m_encrypted = false;
    return connect(settings, CURLUSESSL_NONE);
}

Pop3Result CurlPop3Client::connect(const Pop3Settings& settings, long useSsl) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return Pop3Result::failure(QStringLiteral("The mail library could not start."), true);
    m_curl = curl;
    const bool tls = settings.security == Pop3Security::Tls;
    m_serverName = QStringLiteral("%1:%2").arg(settings.host).arg(settings.port);
    m_baseUrl =
        QStringLiteral("%1://%2:%3/")
            .arg(tls ? QStringLiteral("pop3s") : QStringLiteral("pop3"), hostForUrl(settings.host))
            .arg(settings.port);
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.userName.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
    if (!tls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, useSsl);
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.toLocal8Bit().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // A stalled server ends the step instead of hanging the mailbox for ever.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    // The session must survive a user reading a long message; an idle limit would make curl
    // reconnect, and a new session has different message numbers.
    curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, 365L * 24 * 3600);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, trace);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    return perform(QStringLiteral("Could not connect to %1").arg(m_serverName), {}, "NOOP", true,
                   nullptr, Reuse::MayConnect);
}

Pop3Result CurlPop3Client::perform(const QString& what, const QString& path, const char* command,
                                   bool noBody, QByteArray* body, Reuse reuse) {
    if (!m_curl)
        return Pop3Result::failure(
            QStringLiteral("%1: not connected to the server. Press Get Mail first.").arg(what),
            true);
    CURL* curl = handle(m_curl);
    Transfer transfer;
    transfer.body = body;
    transfer.cancel = &m_cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, (m_baseUrl + path).toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command);
    curl_easy_setopt(curl, CURLOPT_NOBODY, noBody ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    m_lastStepNeededStartTls = code == CURLE_USE_SSL_FAILED;
    m_startTlsOffered = transfer.startTlsOffered;
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, nullptr);

    if (code != CURLE_OK) {
        // A failed step leaves the library without a usable session: it closed the connection
        // without QUIT, so nothing marked is removed.
        drop();
        if (m_cancel.exchange(false))
            return Pop3Result::failure(QStringLiteral("%1: cancelled.").arg(what), true);
        QString text = errorText[0] ? QString::fromUtf8(errorText)
                                    : QString::fromUtf8(curl_easy_strerror(code));
        if (!transfer.serverError.isEmpty())
            text = QStringLiteral("%1 (%2)").arg(transfer.serverError, text);
        return Pop3Result::failure(QStringLiteral("%1: %2").arg(what, text), true);
    }
    long connects = 0;
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
    if (reuse == Reuse::MustReuse && connects > 0) {
        // The old session was gone and the library logged in anew: message numbers and marks of
        // the old session mean nothing here.
        drop();
        return Pop3Result::failure(
            QStringLiteral("%1: the connection to the server was lost. Messages marked for "
                           "deletion stay on the server; press Get Mail to list the mailbox again.")
                .arg(what),
            true);
    }
    return Pop3Result::success();
}

Pop3Result CurlPop3Client::checkSession(const QString& what) {
    return perform(what, {}, "NOOP", true, nullptr, Reuse::MustReuse);
}

Pop3Result CurlPop3Client::list(QVector<Pop3ListEntry>& entries) {
    entries.clear();
    QByteArray body;
    const QString what = QStringLiteral("Could not list the messages on %1").arg(m_serverName);
    if (auto r = perform(what, {}, nullptr, false, &body, Reuse::MustReuse); !r)
        return r;
    entries = parseListResponse(body);
    return Pop3Result::success();
}

Pop3Result CurlPop3Client::uidl(QVector<Pop3UidlEntry>& entries) {
    entries.clear();
    QByteArray body;
    const QString what = QStringLiteral("Could not read the message ids on %1").arg(m_serverName);
    if (auto r = perform(what, {}, "UIDL", false, &body, Reuse::MustReuse); !r)
        return r;
    entries = parseUidlResponse(body);
    return Pop3Result::success();
}

Pop3Result CurlPop3Client::top(int number, int lines, QByteArray& bytes) {
    bytes.clear();
    const QByteArray command =
        "TOP " + QByteArray::number(number) + ' ' + QByteArray::number(lines);
    return perform(QStringLiteral("Could not read the header of message %1").arg(number), {},
                   command.constData(), false, &bytes, Reuse::MustReuse);
}

Pop3Result CurlPop3Client::retrieve(int number, QByteArray& bytes) {
    bytes.clear();
    const QString what = QStringLiteral("Could not retrieve message %1").arg(number);
    if (auto r = checkSession(what); !r)
        return r;
    return perform(what, QString::number(number), nullptr, false, &bytes, Reuse::MustReuse);
}

Pop3Result CurlPop3Client::markDeleted(int number) {
    const QString what = QStringLiteral("Could not mark message %1 for deletion").arg(number);
    // DELE must reach the session whose numbers the list shows, never a fresh one.
    if (auto r = checkSession(what); !r)
        return r;
    const QByteArray command = "DELE " + QByteArray::number(number);
    return perform(what, {}, command.constData(), true, nullptr, Reuse::MustReuse);
}

Pop3Result CurlPop3Client::reset() {
    return perform(QStringLiteral("Could not reset the session"), {}, "RSET", true, nullptr,
                   Reuse::MustReuse);
}

Pop3Result CurlPop3Client::quit() {
    if (!m_curl)
        return Pop3Result::success();
    // The library sends QUIT when the handle goes, on the session it still holds.
    curl_easy_cleanup(handle(m_curl));
    m_curl = nullptr;
    return Pop3Result::success();
}

} // namespace norvane::mail
