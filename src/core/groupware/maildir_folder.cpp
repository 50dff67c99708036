/*
 * Reads and writes Maildir folders with GMime. readMaildirMessage parses one message's bytes into
 * subject, sender, date and text. It prefers the first plain text part and otherwise uses the
 * first HTML part with its markup stripped by withoutMarkup. MaildirFolder::entries runs it over
 * every file of new/ and cur/ and sorts the results newest first. store writes a message under a
 * unique name from storedName into tmp/, then renames it into cur/.
 */
#include "groupware/maildir_folder.h"

#include "mail/gmime_support.h"
#include "storage/file_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <gmime/gmime.h>
#include <unistd.h>

namespace norvane::groupware {

namespace {

// The decoded text of a part in its own charset (UTF-8, else Windows-1252, when it names none or
// one the system does not know).
QString partText(GMimePart* part) {
    // Writing the data wrapper undoes the transfer encoding, so the memory stream holds the part's
    // bytes in its own charset.
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GMimeStream* stream = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(content, stream);
    GByteArray* array = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    // The bytes are copied before the stream is released, because the array belongs to the stream.
    const QByteArray bytes(reinterpret_cast<const char*>(array->data), qsizetype(array->len));
    g_object_unref(stream);
    const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
    // A part without a charset, or with one the system has no decoder for, falls through to
    // decodeFileText.
    if (charset) {
        QStringDecoder decoder(charset);
        if (decoder.isValid())
            return QString(decoder.decode(bytes));
    }
    return storage::decodeFileText(bytes);
}

QString withoutMarkup(QString html) {
    static const QRegularExpression hidden(
        QStringLiteral("<(script|style|head)[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression breaks(QStringLiteral("<(br|/p|/div|/tr|/li)[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Hidden blocks go first, so script and style text never reach the output; breaks become
    // newlines before all other tags are dropped, which keeps paragraphs on separate lines.
    html.remove(hidden).replace(breaks, QStringLiteral("\n")).remove(tags);
    // &amp; is turned back last: "&amp;lt;" becomes "&lt;" and stays that way instead of turning
    // into "<".
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.trimmed();
}

struct TextParts {
    QString plain;
    QString html;
    bool hasPlain = false;
    bool hasHtml = false;
};

// Called for each part GMime visits. It keeps only the first plain text and the first HTML leaf
// that is not an attachment, so later parts of the same type never replace them. Containers fail
// the GMIME_IS_PART test and are skipped.
void collectText(GMimeObject*, GMimeObject* part, gpointer data) {
    auto* found = static_cast<TextParts*>(data);
    if (!GMIME_IS_PART(part) || g_mime_part_is_attachment(GMIME_PART(part)))
        return;
    GMimeContentType* type = g_mime_object_get_content_type(part);
    if (!found->hasPlain && g_mime_content_type_is_type(type, "text", "plain")) {
        found->plain = partText(GMIME_PART(part));
        found->hasPlain = true;
    } else if (!found->hasHtml && g_mime_content_type_is_type(type, "text", "html")) {
        found->html = partText(GMIME_PART(part));
        found->hasHtml = true;
    }
}

// Builds the Maildir file name: seconds since the epoch, then P with the process id, Q with a
// per-process counter and R with twelve characters of a fresh UUID, then the host name. The atomic
// counter keeps apart two names made by one process in the same second.
QString storedName() {
    static std::atomic<int> counter{0};
    QString host = QHostInfo::localHostName();
    // "/" would split the path and ":" starts the Maildir info suffix, so both are written as
    // backslash octal escapes.
    host.replace(QLatin1Char('/'), QStringLiteral("\\057"))
        .replace(QLatin1Char(':'), QStringLiteral("\\072"));
    return QStringLiteral("%1.P%2Q%3R%4.%5")
        .arg(QDateTime::currentSecsSinceEpoch())
        .arg(::getpid())
        .arg(++counter)
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(12), host);
}

} // namespace

MaildirEntry readMaildirMessage(const QByteArray& bytes) {
    // GMime must be set up before any parser is made.
    mail::ensureGMime();
    MaildirEntry entry;
    GMimeStream* stream =
        g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size()));
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    // The parser holds its own reference to the stream, so this one can be dropped at once.
    g_object_unref(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    // An unparsable message gives an entry with empty fields and an invalid date, which entries
    // then replaces with the file's time.
    if (!message)
        return entry;
    entry.subject = QString::fromUtf8(
        g_mime_message_get_subject(message) ? g_mime_message_get_subject(message) : "");
    if (InternetAddressList* from = g_mime_message_get_from(message))
        entry.from = mail::takeGString(internet_address_list_to_string(from, nullptr, FALSE));
    if (GDateTime* date = g_mime_message_get_date(message))
        entry.date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date));
    TextParts parts;
    if (GMimeObject* body = g_mime_message_get_mime_part(message)) {
        // g_mime_multipart_foreach also walks nested multiparts, so text inside an alternative
        // nested in a mixed part is still found; a single-part body is checked directly.
        if (GMIME_IS_MULTIPART(body))
            g_mime_multipart_foreach(GMIME_MULTIPART(body), collectText, &parts);
        else
            collectText(nullptr, body, &parts);
    }
    // With neither kind of text part, html is empty, and so is the text.
    entry.text = parts.hasPlain ? parts.plain : withoutMarkup(parts.html);
    entry.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    g_object_unref(message);
    return entry;
}

QVector<MaildirEntry> MaildirFolder::entries() const {
    QVector<MaildirEntry> result;
    // new/ is read before cur/, and a missing subfolder lists no files.
    for (const char* sub : {"new", "cur"}) {
        const QDir dir(QDir(m_path).filePath(QLatin1String(sub)));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            // Names with a leading dot are skipped, and so are files that cannot be read, with no
            // report.
            if (file.fileName().startsWith(QLatin1Char('.')))
                continue;
            QByteArray bytes;
            if (!storage::readFileBytes(file.filePath(), bytes))
                continue;
            MaildirEntry entry = readMaildirMessage(bytes);
            if (!entry.date.isValid())
                entry.date = file.lastModified();
            entry.path = file.filePath();
            result << entry;
        }
    }
    // Sorts by date, descending. The sort is stable, so equal dates keep new/ before cur/ and the
    // directory's listing order.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    return result;
}

storage::IoResult MaildirFolder::store(const QByteArray& message, QString* filePath) const {
    // All three subfolders are made first, so storing into a new path also sets up the Maildir.
    for (const char* sub : {"tmp", "new", "cur"})
        if (!QDir().mkpath(QDir(m_path).filePath(QLatin1String(sub))))
            return storage::IoResult::failure(storage::cannotCreateMessage(
                m_path, QStringLiteral("the Maildir folders cannot be made")));
    const QString name = storedName();
    const QString temporary = QDir(m_path).filePath(QStringLiteral("tmp/") + name);
    // ":2," begins the Maildir flags, and "S" marks the message as seen.
    const QString final =
        QDir(m_path).filePath(QStringLiteral("cur/") + name + QStringLiteral(":2,S"));
    QFile file(temporary);
    // The bytes are synced to disk in tmp/ before the rename, so the file that appears in cur/ is
    // already complete. A short write or a failed sync removes the partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size() ||
        !file.flush() || ::fsync(file.handle()) != 0) {
        file.remove();
        return storage::IoResult::failure(
            storage::cannotCreateMessage(temporary, file.errorString()));
    }
    file.close();
    // The rename makes the finished file appear in cur/ in one step; if it fails, the tmp/ file is
    // removed so none is left behind.
    if (!QFile::rename(temporary, final)) {
        QFile::remove(temporary);
        return storage::IoResult::failure(
            storage::cannotCreateMessage(final, QStringLiteral("the message cannot be moved")));
    }
    // filePath is set only after the rename succeeded.
    if (filePath)
        *filePath = final;
    return storage::IoResult::success();
}

} // namespace norvane::groupware
