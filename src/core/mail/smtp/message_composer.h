#pragma once

#include "mail/smtp/outgoing_mail.h"

#include <QByteArray>
#include <QString>

namespace norvane::mail {

// The message as it goes on the wire, or why it could not be built.
struct ComposedMessage {
    bool ok = false;
    QString message;    // the reason when !ok
    QByteArray bytes;   // CRLF line ends, ready for DATA
    QString messageId;  // without angle brackets
    QStringList rcptTo; // bare addresses of To and CC, in order
    QString envelopeFrom;
};

// Builds the MIME message with GMime: From, To, CC, Subject (encoded words where needed), Date,
// Message-ID; the text as text/plain UTF-8 (quoted-printable when it is not plain ASCII); the
// attachment, when given, as a base64 part named after the file. Refuses a mail without a
// recipient or with an entry that holds no address, and an attachment that cannot be read.
ComposedMessage composeMessage(const OutgoingMail& mail);

} // namespace norvane::mail
