/*
 * Maps SmtpSettings to an smtp or smtps URL and back. parseSmtpUrl picks the port and the security
 * mode from the scheme, whether a user logs in and whether a login without encryption is allowed.
 */
#include "mail/smtp/smtp_settings.h"

#include <QUrl>

namespace norvane::mail {

QString SmtpSettings::url() const {
    QUrl url;
    url.setScheme(security == SmtpSecurity::Tls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host);
    url.setPort(port);
    return url.toString(QUrl::FullyEncoded);
}

bool parseSmtpUrl(const QString& text, bool hasUser, bool allowPlain, SmtpSettings& settings,
                  QString* error) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool tls = scheme == QLatin1String("smtps");
    if (!url.isValid() || (!tls && scheme != QLatin1String("smtp")) || url.host().isEmpty() ||
        (!url.path().isEmpty() && url.path() != QLatin1String("/"))) {
        if (error)
            *error = QStringLiteral("%1 is not a mail server address of the form "
                                    "smtp://HOST:PORT or smtps://HOST:PORT")
                         .arg(text);
        return false;
    }
    settings.host = url.host();
    settings.port = url.port(tls ? 465 : 587);
    // A login not allowed in clear text must get STARTTLS; with no user, or with plain allowed,
    // STARTTLS is only used when offered.
    if (tls)
        settings.security = SmtpSecurity::Tls;
    else if (hasUser && !allowPlain)
        settings.security = SmtpSecurity::StartTlsRequired;
    else
        settings.security = SmtpSecurity::StartTlsIfOffered;
    return true;
}

} // namespace norvane::mail
