// A raw message as RETR and TOP deliver it, through the message and header readers and on to
// what the mailbox page makes of it: the text written to "Mail.html" and the attachment names
// offered for saving.
#include "mail/pop3/attachment_name.h"
#include "mail/pop3/mail_html.h"
#include "mail/pop3/mime_parser.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace norvane::mail;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MailMessage message = parseMailMessage(bytes);
    check(message.priority >= 1 && message.priority <= 5);
    mailHtmlLines(message.text, message.textIsHtml);
    for (const MailAttachment& attachment : message.attachments) {
        const QString safe = safeAttachmentName(attachment.fileName);
        check(!safe.isEmpty());
        check(!safe.contains(QLatin1Char('/')) && !safe.startsWith(QLatin1Char('.')));
    }
    MessageHeader header;
    header.number = 1;
    parseMessageHeader(bytes, header);
    check(header.number == 1);
    return 0;
}
