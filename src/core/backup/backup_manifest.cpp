/*
 * Serialises the backup's file list to JSON and parses it back, rejecting any document whose
 * format tag, version, paths, sizes or hashes differ from what manifestToJson produces.
 * isSafeRelativePath is the path check that the parser applies here and the archive reader applies
 * again to each member name.
 */
#include "backup/backup_manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace norvane::backup {

namespace {
constexpr int Sha256Size = 32;
constexpr char Format[] = "norvane-organizer-backup";
constexpr int Version = 1;
} // namespace

// Hashes are stored as hex text because JSON has no byte type; sizes become JSON numbers.
QByteArray manifestToJson(const QVector<ManifestEntry>& entries) {
    QJsonArray files;
    for (const ManifestEntry& entry : entries)
        files.append(QJsonObject{{"path", entry.path},
                                 {"size", entry.size},
                                 {"sha256", QString::fromLatin1(entry.sha256.toHex())}});
    const QJsonObject root{{"format", Format}, {"version", Version}, {"files", files}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QVector<ManifestEntry>> manifestFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value("format").toString() != Format ||
        root.value("version").toInt() != Version || !root.value("files").isArray())
        return std::nullopt;
    QVector<ManifestEntry> entries;
    for (const QJsonValue& value : root.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        // A missing or non-numeric size reads as -1 and a missing hash decodes empty, so both fail
        // the checks below.
        ManifestEntry entry{file.value("path").toString(),
                            static_cast<qint64>(file.value("size").toDouble(-1)),
                            QByteArray::fromHex(file.value("sha256").toString().toLatin1())};
        // One bad entry rejects the whole manifest rather than being skipped.
        if (!isSafeRelativePath(entry.path) || entry.size < 0 || entry.sha256.size() != Sha256Size)
            return std::nullopt;
        entries.append(entry);
    }
    return entries;
}

bool isSafeRelativePath(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar()))
        return false;
    // Splitting on '/' turns a trailing slash or "a//b" into an empty part, which is rejected like
    // "." and "..".
    for (const QStringView part : QStringView(path).split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    return true;
}

} // namespace norvane::backup
