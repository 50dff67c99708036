#pragma once

#include "mail/smtp/curl_smtp_sender.h"
#include "mail/smtp/outgoing_mail.h"

namespace norvane::groupware {

// What became of one message.
struct DeliveryResult {
    bool sent = false;
    QString message; // "The mail has been sent!", or why not
    QString messageId;
    QString sentCopy; // the copy's file in the Sent folder; empty when none was kept
};

// Builds the message, hands it to the server and keeps a copy in the Sent Maildir once the server
// accepted it. A copy that cannot be written does not undo the sending; the message says so.
DeliveryResult deliverMail(const mail::OutgoingMail& mail, const mail::SmtpSettings& settings,
                           const QString& sentFolder, mail::CurlSmtpSender& sender,
                           const mail::SendProgress& progress = {});

} // namespace norvane::groupware
