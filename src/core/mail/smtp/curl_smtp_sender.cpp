/*
 * Sends one composed message through libcurl's SMTP support. send builds a Transfer shared by the
 * three callbacks, sets the connection and envelope options, performs the transfer and turns the
 * outcome into a SendResult. readMessage feeds the bytes from the current offset, reportProgress
 * passes upload counts on, and trace keeps the server's last error reply. cancel sets m_cancel,
 * which the read and progress callbacks check to abort; send clears it before each transfer and
 * again when it reports a cancelled one. libcurl's global setup runs once per process, from the
 * constructor.
 */
#include "mail/smtp/curl_smtp_sender.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace norvane::mail {

// State shared by the callbacks of one send; its pointers refer to send's locals and to m_cancel,
// so it is only valid within that call.
struct CurlSmtpSender::Transfer {
    const QByteArray* message = nullptr;
    qint64 offset = 0;
    QString lastReply; // the server's last 4xx/5xx line
    const SendProgress* progress = nullptr;
    std::atomic<bool>* cancel = nullptr;
};

namespace {

size_t readMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlSmtpSender::Transfer*>(user);
    // Aborting makes curl_easy_perform fail instead of sending a truncated message.
    if (t->cancel->load())
        return CURL_READFUNC_ABORT;
    const qint64 left = t->message->size() - t->offset;
    // For example, 10,000 bytes through a 4,096 byte buffer read as 4,096, 4,096 and 1,808, then
    // 0, which ends the upload.
    const qint64 n = std::min<qint64>(left, qint64(size * count));
    std::memcpy(buffer, t->message->constData() + t->offset, size_t(n));
    t->offset += n;
    return size_t(n);
}

int reportProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto* t = static_cast<CurlSmtpSender::Transfer*>(user);
    // A non-zero return makes libcurl abort the transfer.
    if (t->cancel->load())
        return 1;
    if (t->progress && *t->progress)
        (*t->progress)(qint64(uploaded), t->message->size());
    return 0;
}

// The library's error text says only that a step failed; the server's reply says why.
int trace(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // Only lines the server sent are looked at; each reply starting with 4 or 5 replaces the one
    // before, so the last refusal is kept.
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* t = static_cast<CurlSmtpSender::Transfer*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.size() >= 3 && (line[0] == '4' || line[0] == '5'))
        t->lastReply = QString::fromUtf8(line);
    return 0;
}

// Frees the recipient list when send returns, on every path after it was built.
struct SList {
    curl_slist* list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    // curl_slist_append copies the string, so the temporary UTF-8 buffer may go away.
    void add(const QString& text) { list = curl_slist_append(list, text.toUtf8().constData()); }
};

void setConnection(CURL* curl, const SmtpSettings& settings) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Tls relies on the smtps scheme in the URL. The other two modes ask for STARTTLS: ALL fails
    // when the server does not offer it, TRY goes on unencrypted.
    if (settings.security != SmtpSecurity::Tls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL,
                         settings.security == SmtpSecurity::StartTlsRequired
                             ? long(CURLUSESSL_ALL)
                             : long(CURLUSESSL_TRY));
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.toLocal8Bit().constData());
    // libcurl copies string options, so the temporary buffers suffice; with no user name no AUTH
    // is attempted.
    if (!settings.userName.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.userName.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(settings.timeoutSeconds));
    // Under 1 byte per second for timeoutSeconds aborts a stalled transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(settings.timeoutSeconds));
    // Keeps libcurl from using signals for its timeouts, since send runs on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

} // namespace

CurlSmtpSender::CurlSmtpSender() {
    static std::once_flag once;
    // curl_global_init is not thread-safe, so call_once runs it a single time for all senders.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

SendResult CurlSmtpSender::send(const SmtpSettings& settings, const QString& envelopeFrom,
                                const QStringList& recipients, const QByteArray& message,
                                const SendProgress& progress) {
    SendResult result;
    const QString server = QStringLiteral("%1:%2").arg(settings.host).arg(settings.port);
    // Checked before any connection is made: no recipient means no session at all.
    if (recipients.isEmpty()) {
        result.message = QStringLiteral("The message has no recipient.");
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.message = QStringLiteral("The mail library could not start.");
        return result;
    }
    // Cleared per call, so a cancel left over from an earlier send does not abort this one.
    m_cancel = false;
    Transfer transfer;
    transfer.message = &message;
    transfer.progress = &progress;
    transfer.cancel = &m_cancel;
    SList rcpt;
    for (const QString& address : recipients)
        rcpt.add(QLatin1Char('<') + address + QLatin1Char('>'));
    char errorText[CURL_ERROR_SIZE] = {};

    setConnection(curl, settings);
    curl_easy_setopt(curl, CURLOPT_URL, settings.url().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM,
                     (QLatin1Char('<') + envelopeFrom + QLatin1Char('>')).toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt.list);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    // Progress calls are off by default; without this reportProgress never runs and cancelling can
    // only happen in readMessage.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, trace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &transfer);
    // The debug callback is only called in verbose mode, so trace needs this to see the server's
    // replies.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        // The library's last progress call may come before the final chunk was counted.
        if (progress)
            progress(message.size(), message.size());
        result.ok = true;
        return result;
    }
    // exchange both reports the cancel and clears the flag.
    if (m_cancel.exchange(false)) {
        result.message = QStringLiteral("Sending was cancelled; the message was not sent.");
        return result;
    }
    // The error buffer holds libcurl's more specific text when it was filled; otherwise the
    // generic text for the code is used.
    QString text =
        errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_USE_SSL_FAILED)
        text = QStringLiteral("the server offers no encrypted connection (STARTTLS), so nothing "
                              "was sent (%1)")
                   .arg(text);
    if (!transfer.lastReply.isEmpty())
        text = QStringLiteral("%1 (%2)").arg(transfer.lastReply, text);
    result.message = QStringLiteral("The mail was not sent through %1: %2").arg(server, text);
    return result;
}

} // namespace norvane::mail
