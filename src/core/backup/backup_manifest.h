#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace norvane::backup {

// One file of a backup: its path below the data folder ('/' separated), size and SHA-256.
struct ManifestEntry {
    QString path;
    qint64 size = 0;
    QByteArray sha256; // raw 32 bytes

    bool operator==(const ManifestEntry&) const = default;
};

// The archive member that lists every file; it is written last, after the files it describes.
inline constexpr char ManifestName[] = "norvane-backup-manifest.json";
// Every data file sits below this folder inside the archive.
inline constexpr char DataPrefix[] = "data/";

QByteArray manifestToJson(const QVector<ManifestEntry>& entries);
// Empty optional when the text is not a manifest of this program (wrong shape, bad hash, bad path).
std::optional<QVector<ManifestEntry>> manifestFromJson(const QByteArray& json);

// A relative path that stays inside the folder it is restored into: no absolute path, no "..",
// no empty or "." parts, no backslashes or NUL.
bool isSafeRelativePath(const QString& path);

} // namespace norvane::backup
