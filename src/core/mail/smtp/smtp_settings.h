#pragma once

#include <QString>

namespace norvane::mail {

// How the connection to the SMTP server is protected.
enum class SmtpSecurity {
    Tls,              // TLS from the first byte (smtps, usually port 465)
    StartTlsRequired, // STARTTLS must succeed before anything else is said
    // STARTTLS when the server offers it, otherwise the whole session (password included) goes in
    // clear text. Only for servers on loopback or accounts whose owner chose it.
    StartTlsIfOffered,
};

// Where and how to send.
struct SmtpSettings {
    QString host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTlsRequired;
    QString userName; // empty: no AUTH
    QString password;
    QString caFile; // trusted certificate file; empty: the system's store
    int timeoutSeconds = 60;

    // "smtps://host:465" or "smtp://host:587"; what libcurl is given.
    QString url() const;
};

// Reads "smtp://HOST[:PORT]" or "smtps://HOST[:PORT]" into host, port and security: smtps is
// TLS, smtp is STARTTLS (required when a user name is set, unless `allowPlain`). False with a
// message for anything else.
bool parseSmtpUrl(const QString& url, bool hasUser, bool allowPlain, SmtpSettings& settings,
                  QString* error);

} // namespace norvane::mail
