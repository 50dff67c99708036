#pragma once

#include "mail/smtp/smtp_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace norvane::mail {

// Outcome of one delivery to the server.
struct SendResult {
    bool ok = false;
    // On failure: what went wrong, with the server's own reply when it gave one.
    QString message;
    explicit operator bool() const { return ok; }
};

// Bytes handed over so far and the whole message size.
using SendProgress = std::function<void(qint64 sent, qint64 total)>;

// Hands one finished message to an SMTP server over libcurl: TLS or STARTTLS as the settings
// say, AUTH when a user name is set, the certificate checked against the system's store or the
// given file. Success means the server accepted the message after DATA. One call is one
// session; it blocks, so callers run it off the user interface thread. cancel() may be called
// from another thread.
class CurlSmtpSender {
public:
    CurlSmtpSender();

    SendResult send(const SmtpSettings& settings, const QString& envelopeFrom,
                    const QStringList& recipients, const QByteArray& message,
                    const SendProgress& progress = {});
    void cancel() { m_cancel = true; }

    struct Transfer;

private:
    std::atomic<bool> m_cancel{false};
};

} // namespace norvane::mail
