/*
 * Parses the fetched text. The first non-blank line must be a version, either alone or after
 * "version=" or "version:", with an optional "v"; everything after that line becomes the notes.
 */
#include "tools/shell_tools/version_file.h"

#include <QRegularExpression>

namespace norvane::tools {

namespace {

constexpr int kLongestFile = 64 * 1024; // a version file is a few lines

} // namespace

VersionFile VersionFile::parse(const QByteArray& bytes) {
    VersionFile file;
    const QString text = QString::fromUtf8(bytes.left(kLongestFile));
    // Splits on any of the three line endings, so files written on any platform parse alike.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size())
        return file;
    // Up to four numeric parts of at most six digits: "Version: v1.2.3" gives 1.2.3, while "1.2
    // beta" or a five-part number gives a null version.
    static const QRegularExpression versionLine(
        QStringLiteral("^\\s*(?:version\\s*[=:]\\s*)?v?(\\d{1,6}(?:\\.\\d{1,6}){0,3})\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = versionLine.match(lines[first]);
    if (!m.hasMatch())
        return file;
    file.version = QVersionNumber::fromString(m.captured(1));
    file.notes = lines.mid(first + 1).join(QLatin1Char('\n')).trimmed();
    return file;
}

} // namespace norvane::tools
