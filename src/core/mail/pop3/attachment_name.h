#pragma once

#include <QString>

namespace norvane::mail {

// A name a message gives its attachment, made fit to be a file name in a folder the user chose:
// no folder parts, no "..", no leading dot (no hidden or dot files), no control characters.
QString safeAttachmentName(const QString& name);

// `folder`/`name`, or "name (2).ext" and so on when that file exists already.
QString freeFilePath(const QString& folder, const QString& name);

} // namespace norvane::mail
