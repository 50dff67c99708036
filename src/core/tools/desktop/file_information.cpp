/*
 * Builds the lines of a file information panel. Five location lines come first and are given even
 * for a missing path. For an existing file that is not a folder, these are followed by its
 * attribute, times, size and name. Times are shown in UTC, and the mount point is found by walking
 * up to the nearest existing folder.
 */
#include "tools/desktop/file_information.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace norvane::tools {

namespace {

// The mount point of the path's file system; for a missing path that of its nearest folder.
QString mountPoint(const QFileInfo& info) {
    QString at = info.absoluteFilePath();
    // The climb stops at the root, and an invalid storage result also falls back to the root.
    while (!QFileInfo::exists(at) && at != QDir::rootPath())
        at = QFileInfo(at).absolutePath();
    const QStorageInfo storage(at);
    return storage.isValid() ? storage.rootPath() : QDir::rootPath();
}

QString attributeLine(const QFileInfo& info) {
    // Read only means the owner lacks write permission; hidden means the name starts with a dot.
    const bool readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    const bool hidden = info.fileName().startsWith(QLatin1Char('.'));
    // A file with both is a combination, which has no line of its own.
    if (readOnly && !hidden)
        return QStringLiteral("Attribute - Read only file");
    if (hidden && !readOnly)
        return QStringLiteral("Attribute - File is hidden");
    return {};
}

QString creationLine(const QFileInfo& info) {
    const auto format = [](const QDateTime& t) {
        // Day, month, hour and minute take no leading zeros, and two spaces part the date from the
        // time.
        return t.toUTC().toString(QStringLiteral("d.M.yyyy  h:m"));
    };
    const QDateTime birth = info.birthTime();
    // When the file system gives a birth time, it is shown without the status change note.
    if (birth.isValid())
        return QStringLiteral("Time Creation - ") + format(birth);
    // Not every file system keeps a birth time; the status change time is the nearest there is.
    return QStringLiteral("Time Creation - ") + format(info.metadataChangeTime()) +
           QStringLiteral(" (status change; no creation time kept)");
}

} // namespace

QStringList fileInformationLines(const QString& path, bool fromWindow) {
    const QFileInfo info(path);
    QString folder = info.absolutePath();
    // A slash is added only when missing, so the root, already "/", is not doubled.
    QString withSlash = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString suffix = info.suffix();
    QStringList lines = {
        QStringLiteral("Directory - ") + folder,
        QStringLiteral("Drive - ") + mountPoint(info),
        QStringLiteral("Extension - ") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix),
        QStringLiteral("File name - ") + info.fileName(),
        QStringLiteral("Path - ") + withSlash,
    };
    // The blank line comes before the "File not found" line too.
    if (fromWindow)
        lines.append(QString());
    // An empty path, a missing path and a folder all end with "File not found" after the location
    // lines.
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        lines.append(QStringLiteral("File not found"));
        return lines;
    }
    if (const QString attribute = attributeLine(info); !attribute.isEmpty())
        lines.append(attribute);
    lines.append(creationLine(info));
    // Only the date of the last access is shown, without a time.
    lines.append(QStringLiteral("Last time access - ") +
                 info.lastRead().toUTC().toString(QStringLiteral("d.M.yyyy")));
    // The size is in bytes, as a plain number without separators.
    lines.append(QStringLiteral("Size - ") + QString::number(info.size()));
    lines.append(QStringLiteral("Alternate name - ") + info.fileName());
    return lines;
}

} // namespace norvane::tools
