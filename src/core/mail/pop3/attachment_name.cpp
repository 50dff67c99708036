#include "mail/pop3/attachment_name.h"

#include <QDir>
#include <QFileInfo>

namespace norvane::mail {

QString safeAttachmentName(const QString& name) {
    QString base = name;
    // Both separators: a name from a Windows mailer uses backslashes.
    base = base.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString clean;
    clean.reserve(base.size());
    for (const QChar c : std::as_const(base)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format)
            continue;
        clean.append(c);
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char(' ')))
        clean.remove(0, 1);
    if (clean.isEmpty())
        return QStringLiteral("attachment");
    // Most file systems stop at 255 bytes; keep the extension when shortening.
    while (clean.toUtf8().size() > 200) {
        const int dot = clean.lastIndexOf(QLatin1Char('.'));
        const int cut = dot > 0 && clean.size() - dot <= 10 ? dot - 1 : clean.size() - 1;
        clean.remove(cut, 1);
    }
    return clean;
}

QString freeFilePath(const QString& folder, const QString& name) {
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    if (!QFileInfo::exists(candidate))
        return candidate;
    const QFileInfo info(name);
    const QString suffix = info.completeSuffix();
    const QString stem = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    for (int i = 2;; ++i) {
        candidate = dir.filePath(suffix.isEmpty()
                                     ? QStringLiteral("%1 (%2)").arg(stem).arg(i)
                                     : QStringLiteral("%1 (%2).%3").arg(stem).arg(i).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace norvane::mail
