/*
 * Turns an OutgoingMail into wire-ready bytes with GMime. composeMessage checks the sender and
 * recipients and reads the attachment. It then builds the headers and a UTF-8 text part, wrapped
 * with the attachment in multipart/mixed when there is one. Finally it encodes the message for
 * 7-bit transport and writes it out with CRLF line ends. Each helper builds one piece; GRef and
 * explicit unrefs release each local GObject reference once the container holds its own. The
 * envelope sender and the bare recipient addresses come back with the bytes for the SMTP step.
 */
#include "mail/smtp/message_composer.h"

#include "mail/gmime_support.h"
#include "mail/smtp/address_list.h"
#include "storage/file_text.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>
#include <gmime/gmime.h>

namespace norvane::mail {

namespace {

// Owns one GObject reference.
template <typename T> struct GRef {
    T* p = nullptr;
    // Takes over the reference it is given; copying is deleted so that reference is released
    // exactly once.
    explicit GRef(T* object) : p(object) {}
    ~GRef() {
        if (p)
            g_object_unref(p);
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// Adds each entry; false with the entry that holds no deliverable address.
bool addRecipients(GMimeMessage* message, GMimeAddressType type, const QStringList& entries,
                   QStringList& rcpt, QString* bad) {
    for (const QString& entry : entries) {
        const QString address = bareAddress(entry);
        // The first bad entry stops the loop; mailboxes already added stay in the message, which
        // the caller discards on refusal.
        if (address.isEmpty()) {
            *bad = entry;
            return false;
        }
        QString name = entry.trimmed();
        const qsizetype open = name.lastIndexOf(QLatin1Char('<'));
        name = open >= 0 ? name.left(open).trimmed().remove(QLatin1Char('"')) : QString();
        g_mime_message_add_mailbox(message, type, name.isEmpty() ? nullptr : utf8(name).constData(),
                                   utf8(address).constData());
        rcpt << address;
    }
    return true;
}

GMimeDataWrapper* wrap(const QByteArray& data) {
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(data.constData(), size_t(data.size()));
    GMimeDataWrapper* content =
        g_mime_data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT);
    // The data wrapper holds its own reference to the stream, so the local one is released at
    // once.
    g_object_unref(stream);
    return content;
}

// The bytes go in as UTF-8 and stay UTF-8: letting GMime pick a "best" charset would send
// Latin-1 to readers that then have to guess.
GMimeObject* textPart(const QString& text) {
    GMimeTextPart* part = g_mime_text_part_new_with_subtype("plain");
    QString canonical = text;
    // Line ends become LF here, and serialise then writes each of them as CRLF.
    canonical.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    GMimeDataWrapper* content = wrap(utf8(canonical));
    g_mime_part_set_content(GMIME_PART(part), content);
    g_object_unref(content);
    g_mime_text_part_set_charset(part, "utf-8");
    return GMIME_OBJECT(part);
}

GMimeObject* attachmentPart(const QString& path, const QByteArray& data) {
    // The type comes from the file name and the content, e.g. "report.pdf" gives application/pdf,
    // split into "application" and "pdf".
    const QString type = QMimeDatabase().mimeTypeForFileNameAndData(path, data).name();
    const QByteArray major = utf8(type.section(QLatin1Char('/'), 0, 0));
    const QByteArray minor = utf8(type.section(QLatin1Char('/'), 1));
    GMimePart* part = g_mime_part_new_with_type(major.constData(), minor.constData());
    // Only the file name, never its directory, goes into the part.
    g_mime_part_set_filename(part, utf8(QFileInfo(path).fileName()).constData());
    GMimeDataWrapper* content = wrap(data);
    g_mime_part_set_content(part, content);
    g_object_unref(content);
    // Base64 for every attachment, whatever its type.
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    return GMIME_OBJECT(part);
}

QString newMessageId(const QString& fromAddress) {
    QString domain = fromAddress.section(QLatin1Char('@'), -1);
    if (domain.isEmpty() || !fromAddress.contains(QLatin1Char('@')))
        domain = QStringLiteral("localhost");
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('@') + domain;
}

QByteArray serialise(GMimeMessage* message) {
    GMimeStream* stream = g_mime_stream_mem_new();
    GMimeFormatOptions* options = g_mime_format_options_new();
    // DOS newlines give the CRLF line ends ComposedMessage promises for DATA.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    g_mime_object_write_to_stream(GMIME_OBJECT(message), options, stream);
    g_mime_format_options_free(options);
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    // Copied out before the stream, which owns the byte array, is released.
    QByteArray bytes(reinterpret_cast<const char*>(array->data), qsizetype(array->len));
    g_object_unref(stream);
    return bytes;
}

ComposedMessage refuse(QString text) {
    ComposedMessage result;
    result.message = std::move(text);
    return result;
}

} // namespace

ComposedMessage composeMessage(const OutgoingMail& mail) {
    // GMime must be set up before any of its objects are made.
    ensureGMime();
    const QString from = bareAddress(mail.fromAddress);
    if (from.isEmpty())
        return refuse(QStringLiteral("The sender address \"%1\" is not an e-mail address. Enter "
                                     "it in the mail settings.")
                          .arg(mail.fromAddress));
    // Only To is required; CC entries alone are refused.
    if (mail.to.isEmpty())
        return refuse(QStringLiteral("Enter at least one address in To."));

    QByteArray attachment;
    if (!mail.attachmentPath.isEmpty()) {
        // Read before any GMime object exists, so a failed read needs no cleanup.
        if (auto read = storage::readFileBytes(mail.attachmentPath, attachment); !read)
            return refuse(read.message);
    }

    // GRef releases the message on every return below, including the refusal after a bad
    // recipient.
    GRef<GMimeMessage> message(g_mime_message_new(TRUE));
    ComposedMessage result;
    result.envelopeFrom = from;
    QString bad;
    // To addresses enter rcptTo first, then CC, in the order given.
    if (!addRecipients(message.p, GMIME_ADDRESS_TYPE_TO, mail.to, result.rcptTo, &bad) ||
        !addRecipients(message.p, GMIME_ADDRESS_TYPE_CC, mail.cc, result.rcptTo, &bad))
        return refuse(QStringLiteral("\"%1\" is not an e-mail address.").arg(bad));
    g_mime_message_add_mailbox(message.p, GMIME_ADDRESS_TYPE_FROM,
                               mail.fromName.isEmpty() ? nullptr : utf8(mail.fromName).constData(),
                               utf8(from).constData());
    g_mime_message_set_subject(message.p, utf8(mail.subject).constData(), "utf-8");

    const QDateTime date = mail.date.isValid() ? mail.date : QDateTime::currentDateTime();
    // Whole seconds in the local zone, so the Date header carries the local offset.
    GDateTime* when = g_date_time_new_from_unix_local(date.toSecsSinceEpoch());
    g_mime_message_set_date(message.p, when);
    g_date_time_unref(when);
    // A messageId given by the caller is used unchanged.
    result.messageId = mail.messageId.isEmpty() ? newMessageId(from) : mail.messageId;
    g_mime_message_set_message_id(message.p, utf8(result.messageId).constData());

    GMimeObject* body = textPart(mail.text);
    if (mail.attachmentPath.isEmpty()) {
        g_mime_message_set_mime_part(message.p, body);
    } else {
        GMimeMultipart* mixed = g_mime_multipart_new_with_subtype("mixed");
        g_mime_multipart_add(mixed, body);
        GMimeObject* file = attachmentPart(mail.attachmentPath, attachment);
        g_mime_multipart_add(mixed, file);
        // multipart_add takes its own reference, so after these unrefs the parts are held only by
        // their containers.
        g_object_unref(file);
        g_mime_message_set_mime_part(message.p, GMIME_OBJECT(mixed));
        g_object_unref(mixed);
    }
    // Released in both branches; the message or the multipart now holds the body.
    g_object_unref(body);
    // Chooses quoted-printable or base64 where a part is not 7-bit clean, so no server has to
    // carry 8-bit data.
    g_mime_object_encode(GMIME_OBJECT(message.p), GMIME_ENCODING_CONSTRAINT_7BIT);
    result.bytes = serialise(message.p);
    result.ok = true;
    return result;
}

} // namespace norvane::mail
