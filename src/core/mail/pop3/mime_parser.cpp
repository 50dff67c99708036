/*
 * Turns raw message bytes into a MailMessage, or fills a MessageHeader, using GMime.
 * constructMessage parses the bytes through a memory stream and returns a message the caller must
 * unref. parseMailMessage reads the sender, recipients, subject, date, receipt, organization and
 * priority headers. It then walks the MIME tree with collectParts, depth first, numbering each
 * node through a shared position counter. The last inline text part becomes the shown text and
 * every other leaf becomes an attachment. parseMessageHeader fills only sender, subject and date.
 * Bytes that GMime cannot parse as a message become a plain-text body.
 */
#include "mail/pop3/mime_parser.h"

#include "mail/gmime_support.h"

#include <gmime/gmime.h>

namespace norvane::mail {

namespace {

// GMime returns header values as they stand; encoded words ("=?iso-8859-1?Q?...?=") still need
// decoding.
QString headerText(GMimeObject* object, const char* name) {
    // A missing header gives an empty string. Present values have their encoded words decoded with
    // default options and are trimmed.
    const char* raw = g_mime_object_get_header(object, name);
    if (!raw)
        return {};
    return takeGString(g_mime_utils_header_decode_text(nullptr, raw)).trimmed();
}

QStringList addressTexts(InternetAddressList* list) {
    QStringList texts;
    if (!list)
        return texts;
    for (int i = 0; i < internet_address_list_length(list); ++i)
        texts << takeGString(
            internet_address_to_string(internet_address_list_get_address(list, i), nullptr, FALSE));
    return texts;
}

QString firstAddress(InternetAddressList* list) {
    if (!list || internet_address_list_length(list) == 0)
        return {};
    InternetAddress* address = internet_address_list_get_address(list, 0);
    // Only the first address is checked. If it is a group rather than a mailbox, the result is
    // empty.
    if (INTERNET_ADDRESS_IS_MAILBOX(address))
        return QString::fromUtf8(
            internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
    return {};
}

QDateTime messageDate(GMimeMessage* message) {
    GDateTime* date = g_mime_message_get_date(message);
    if (!date)
        return {};
    // The sender's UTC offset is kept so the time shows as it was written. For example, a +02:00
    // date gives an offset of 7200 seconds.
    const qint64 seconds = g_date_time_to_unix(date);
    const int offset = int(g_date_time_get_utc_offset(date) / G_TIME_SPAN_SECOND);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, offset);
}

// X-Priority "1 (Highest)" .. "5 (Lowest)"; else Importance or Priority words; else normal.
int messagePriority(GMimeObject* object) {
    const QString xPriority = headerText(object, "X-Priority");
    // Only the first character counts, so "2 (High)" gives 2. A leading "0" or "9" is out of range
    // and falls through to the words.
    if (!xPriority.isEmpty() && xPriority.at(0).isDigit()) {
        const int value = xPriority.at(0).digitValue();
        if (value >= 1 && value <= 5)
            return value;
    }
    const QString word =
        (headerText(object, "Importance") + headerText(object, "Priority")).toLower();
    // The Importance and Priority values are joined and searched together. "non-urgent" also
    // contains "urgent", so it is checked inside that branch: "non-urgent" gives 5 and "High"
    // gives 1.
    if (word.contains(QLatin1String("high")) || word.contains(QLatin1String("urgent")))
        return word.contains(QLatin1String("non-urgent")) ? 5 : 1;
    if (word.contains(QLatin1String("low")))
        return 5;
    return 3;
}

QByteArray decodedContent(GMimePart* part) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GMimeStream* stream = g_mime_stream_mem_new();
    // The data wrapper writes the content with its transfer encoding undone. The bytes belong to
    // the stream, so they are copied into the QByteArray before the stream is released.
    g_mime_data_wrapper_write_to_stream(content, stream);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    QByteArray result(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
    g_object_unref(stream);
    return result;
}

QString mimeType(GMimeObject* object) {
    GMimeContentType* type = g_mime_object_get_content_type(object);
    // A part without a content type is treated as text/plain.
    return type ? takeGString(g_mime_content_type_get_mime_type(type)).toLower()
                : QStringLiteral("text/plain");
}

// A part without a name of its own still gets one, so it can be listed and saved.
QString fallbackName(const QString& type, int position) {
    // For example, "image/png" at position 3 gives "part3.png" and "message/rfc822" gives "eml".
    // "vnd.ms-excel" contains a dot, so it becomes "bin".
    const QString subtype = type.section(QLatin1Char('/'), 1);
    QString extension = subtype == QLatin1String("rfc822") ? QStringLiteral("eml") : subtype;
    if (extension.isEmpty() || extension.size() > 8 || extension.contains(QLatin1Char('.')))
        extension = QStringLiteral("bin");
    return QStringLiteral("part%1.%2").arg(position).arg(extension);
}

void collectParts(GMimeObject* object, MailMessage& message, int& position) {
    // Every node counts, multiparts included. The caller starts at -1, so the root is 0: a
    // multipart root with two leaves numbers them 1 and 2.
    ++position;
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
            collectParts(g_mime_multipart_get_part(multipart, i), message, position);
        return;
    }
    const QString type = mimeType(object);
    if (GMIME_IS_MESSAGE_PART(object)) {
        // A forwarded message is offered as a file, as mail programs do.
        MailAttachment attachment;
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        // If there is no inner message, the attachment is still listed, with empty data.
        if (inner) {
            GMimeStream* stream = g_mime_stream_mem_new();
            g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, stream);
            GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
            attachment.data =
                QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len));
            g_object_unref(stream);
        }
        const char* name = g_mime_object_get_content_disposition_parameter(object, "filename");
        attachment.fileName = name ? QString::fromUtf8(name) : fallbackName(type, position);
        attachment.contentType = type;
        message.attachments.append(attachment);
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    GMimePart* part = GMIME_PART(object);
    const bool isText = GMIME_IS_TEXT_PART(object) && type.startsWith(QLatin1String("text/"));
    if (isText && !g_mime_part_is_attachment(part)) {
        // Each text part replaces the one before, so the last one is what is shown.
        message.text = takeGString(g_mime_text_part_get_text(GMIME_TEXT_PART(part)))
                           .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        message.textIsHtml = type == QLatin1String("text/html");
        return;
    }
    MailAttachment attachment;
    const char* name = g_mime_part_get_filename(part);
    attachment.fileName = name && *name ? QString::fromUtf8(name) : fallbackName(type, position);
    attachment.contentType = type;
    attachment.data = decodedContent(part);
    message.attachments.append(attachment);
}

GMimeMessage* constructMessage(const QByteArray& bytes) {
    // ensureGMime is called before any other GMime call. The parser and stream are released here,
    // and the returned message, which may be null, is the caller's to unref.
    ensureGMime();
    GMimeStream* stream =
        g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(stream);
    return message;
}

} // namespace

MailMessage parseMailMessage(const QByteArray& bytes) {
    MailMessage result;
    GMimeMessage* message = constructMessage(bytes);
    if (!message) {
        // Not a message at all: show what came, as text.
        result.text = QString::fromUtf8(bytes);
        return result;
    }
    InternetAddressList* from = g_mime_message_get_from(message);
    const QStringList senders = addressTexts(from);
    result.from = senders.join(QStringLiteral(", "));
    result.fromAddress = firstAddress(from);
    result.to = addressTexts(g_mime_message_get_addresses(message, GMIME_ADDRESS_TYPE_TO));
    result.cc = addressTexts(g_mime_message_get_addresses(message, GMIME_ADDRESS_TYPE_CC));
    result.subject = QString::fromUtf8(g_mime_message_get_subject(message));
    result.date = messageDate(message);
    result.receipt = headerText(GMIME_OBJECT(message), "Disposition-Notification-To");
    result.organization = headerText(GMIME_OBJECT(message), "Organization");
    result.priority = messagePriority(GMIME_OBJECT(message));
    if (GMimeObject* body = g_mime_message_get_mime_part(message)) {
        // Starting at -1 makes the root part position 0.
        int position = -1;
        collectParts(body, result, position);
    }
    g_object_unref(message);
    return result;
}

void parseMessageHeader(const QByteArray& bytes, MessageHeader& header) {
    GMimeMessage* message = constructMessage(bytes);
    // On a parse failure the header is left as it was. number, size and uidl are never set here.
    if (!message)
        return;
    InternetAddressList* from = g_mime_message_get_from(message);
    header.from = addressTexts(from).join(QStringLiteral(", "));
    header.fromAddress = firstAddress(from);
    header.subject = QString::fromUtf8(g_mime_message_get_subject(message));
    header.date = messageDate(message);
    g_object_unref(message);
}

} // namespace norvane::mail
