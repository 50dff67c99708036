#include "mail/pop3/attachment_name.h"

#include <QDir>
#include <QFileInfo>

namespace norvane::mail {

namespace {

// Most file systems stop at 255 bytes; the extension is kept when shortening.
QString shortened(const QString& name) {
    constexpr qsizetype maxBytes = 200;
    if (name.toUtf8().size() <= maxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 && name.size() - dot <= 10 ? name.mid(dot) : QString();
    // Every UTF-16 unit is at least one UTF-8 byte: one cut brings a name of any length near
    // the limit, and the loop below only trims the last few characters.
    QString stem = name.left(std::min(name.size() - extension.size(), maxBytes));
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
        stem.chop(1);
    while (!stem.isEmpty() && (stem + extension).toUtf8().size() > maxBytes)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + extension;
}

} // namespace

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
    return shortened(clean);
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
