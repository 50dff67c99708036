/*
 * Builds the lines of the message page, and decides which URLs the message view may load.
 */
#include "mail/pop3/mail_html.h"

#include "storage/text_list.h"

namespace norvane::mail {

QStringList mailHtmlLines(const QString& text, bool textIsHtml) {
    QStringList lines{QStringLiteral("<meta charset=\"utf-8\">")};
    if (textIsHtml) {
        // HTML bodies are passed through without escaping, after the charset line.
        lines += storage::splitFileLines(text);
        return lines;
    }
    lines << QStringLiteral("<pre style=\"white-space: pre-wrap; font-family: sans-serif\">");
    const QStringList body = storage::splitFileLines(text);
    for (const QString& line : body)
        lines << line.toHtmlEscaped();
    // The closing tag is appended to the last line. The list always holds at least the meta and
    // pre lines, so last() is valid even for empty text.
    lines.last() += QStringLiteral("</pre>");
    return lines;
}

bool isMailViewUrlAllowed(const QUrl& url) {
    // The scheme is lower-cased, so "FILE:" passes too. A URL with no scheme has an empty scheme
    // and is refused.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("about") || scheme == QLatin1String("blob");
}

} // namespace norvane::mail
