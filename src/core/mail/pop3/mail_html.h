#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace norvane::mail {

// The lines of "Mail.html" for the shown text: an HTML body as it stands, plain text escaped
// into a preformatted block so it reads as it was written. Both get a UTF-8 declaration first,
// because the file is written in UTF-8 whatever charset the message had.
QStringList mailHtmlLines(const QString& text, bool textIsHtml);

// Whether the message view may load this address: only local content (the page itself, inline
// data). Everything else, such as tracking pictures, stays unloaded.
bool isMailViewUrlAllowed(const QUrl& url);

} // namespace norvane::mail
