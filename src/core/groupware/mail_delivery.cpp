/*
 * Composes one outgoing message, sends it through the given CurlSmtpSender and, once the server
 * accepts it, stores the same bytes in the Sent Maildir. A step that fails returns at once, with
 * sent still false and its reason in message. A copy that fails only adds a line to the message of
 * a mail that was sent.
 */
#include "groupware/mail_delivery.h"

#include "groupware/maildir_folder.h"
#include "mail/smtp/message_composer.h"

namespace norvane::groupware {

DeliveryResult deliverMail(const mail::OutgoingMail& mail, const mail::SmtpSettings& settings,
                           const QString& sentFolder, mail::CurlSmtpSender& sender,
                           const mail::SendProgress& progress) {
    DeliveryResult result;
    const mail::ComposedMessage composed = mail::composeMessage(mail);
    // A message that cannot be composed never reaches the server, and messageId stays empty.
    if (!composed.ok) {
        result.message = composed.message;
        return result;
    }
    result.messageId = composed.messageId;
    const mail::SendResult sent =
        sender.send(settings, composed.envelopeFrom, composed.rcptTo, composed.bytes, progress);
    if (!sent) {
        result.message = sent.message;
        return result;
    }
    result.sent = true;
    result.message = QStringLiteral("The mail has been sent!");
    // An empty Sent folder path keeps no copy and leaves sentCopy empty.
    if (sentFolder.isEmpty())
        return result;
    // Stores composed.bytes, the exact bytes sent; store fills sentCopy only when it succeeds.
    if (auto stored = MaildirFolder(sentFolder).store(composed.bytes, &result.sentCopy); !stored)
        result.message += QStringLiteral("\nNo copy was kept in Sent: ") + stored.message;
    return result;
}

} // namespace norvane::groupware
