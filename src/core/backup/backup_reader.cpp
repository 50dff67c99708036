/*
 * Verifies and restores backup archives: zstd-compressed tar files holding data files under the
 * data prefix plus a JSON manifest. ArchivePass streams every member once, hashing each data file
 * and buffering the manifest, while optional callbacks receive each file's start and bytes;
 * compare then matches the gathered sizes and hashes against the manifest. verifyBackup runs one
 * pass that writes nothing; restoreBackup verifies, runs a second pass through FolderWriter into a
 * private staging folder beside the target, compares again and renames the staging folder into
 * place. Progress and cancellation come from the shared BackupOptions.
 */
#include "backup/backup_reader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace norvane::backup {

namespace {

// The manifest is the only member held in memory, so it is capped at 256 MiB; a larger one stops
// the pass with an error.
constexpr qint64 ManifestLimit = 256 << 20;

// A CheckResult with ok false and no files, carrying only the message.
CheckResult failure(QString message) {
    CheckResult result;
    result.message = std::move(message);
    return result;
}

QString damaged(const QString& file, const QString& why) {
    return QStringLiteral("The backup is damaged at \"%1\": %2").arg(file, why);
}

// What to do with the bytes of each data file while the archive is read.
using FileSink = std::function<QString(const QString& path, qint64 size)>;
using ChunkSink = std::function<bool(const char* data, qint64 length)>;

class ArchiveReader {
public:
    // Only zstd-compressed tar is accepted, read in 64 KiB blocks; a failed open is kept for
    // isOpen instead of being raised.
    explicit ArchiveReader(const QString& path)
        : m_archive(archive_read_new(), &archive_read_free) {
        archive_read_support_filter_zstd(m_archive.get());
        archive_read_support_format_tar(m_archive.get());
        const QByteArray name = QFile::encodeName(path);
        m_open =
            archive_read_open_filename(m_archive.get(), name.constData(), 1 << 16) == ARCHIVE_OK;
    }
    bool isOpen() const { return m_open; }
    QString error() const {
        const char* text = archive_error_string(m_archive.get());
        // libarchive may have no message to give, hence the fallback text.
        return text ? QString::fromUtf8(text) : QStringLiteral("unreadable archive");
    }
    archive* get() const { return m_archive.get(); }

private:
    std::unique_ptr<archive, decltype(&archive_read_free)> m_archive;
    bool m_open = false;
};

// Size and SHA-256 of one data file as actually read, kept in m_seen under its path.
struct Seen {
    qint64 size = 0;
    QByteArray sha256;
};

// One pass over the archive: every data file's bytes go to `chunks` (when given), and their
// sizes and hashes are gathered for the comparison with the manifest.
class ArchivePass {
public:
    ArchivePass(const BackupOptions& options) : m_options(options) {}

    // A header error names the last member read, so the message points near the damage.
    // Cancellation is checked only between members, so a large file is read whole first.
    QString run(const QString& archivePath, const FileSink& onFile, const ChunkSink& chunks) {
        ArchiveReader reader(archivePath);
        if (!reader.isOpen())
            return QStringLiteral("\"%1\" cannot be read: %2").arg(archivePath, reader.error());
        archive_entry* entry = nullptr;
        for (;;) {
            const int status = archive_read_next_header(reader.get(), &entry);
            if (status == ARCHIVE_EOF)
                break;
            if (status != ARCHIVE_OK)
                return damaged(m_last.isEmpty() ? QStringLiteral("its start") : m_last,
                               reader.error());
            const QString problem = readEntry(reader, entry, onFile, chunks);
            if (!problem.isEmpty())
                return problem;
            if (m_options.cancel && m_options.cancel->load())
                return QStringLiteral("The check was cancelled.");
        }
        return {};
    }
    const QHash<QString, Seen>& seen() const { return m_seen; }
    const QByteArray& manifest() const { return m_manifest; }
    bool hasManifest() const { return m_hasManifest; }

private:
    QString readEntry(ArchiveReader& reader, archive_entry* entry, const FileSink& onFile,
                      const ChunkSink& chunks) {
        const char* raw = archive_entry_pathname(entry); // UTF-8 bytes as written
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        m_last = name;
        // The manifest may sit anywhere in the archive; it is matched by exact name before the
        // data-prefix check.
        if (name == QLatin1String(ManifestName))
            return readManifest(reader);
        const QString prefix = QString::fromLatin1(DataPrefix);
        // Example: "data/notes/a.db" gives "notes/a.db"; a name without the prefix is refused by
        // startsWith whatever mid returns.
        const QString path = name.mid(prefix.size());
        // Directories, links and other member types are refused, as is any path that could leave
        // the restore folder.
        if (!name.startsWith(prefix) || !isSafeRelativePath(path) ||
            archive_entry_filetype(entry) != AE_IFREG)
            return damaged(name, QStringLiteral("not a data file of this program"));
        // A second copy of a path would overwrite the first on restore after the first was already
        // hashed.
        if (m_seen.contains(path))
            return damaged(name, QStringLiteral("the file is in the archive twice"));
        // The header's size only goes to onFile; the size recorded is the count of bytes actually
        // read.
        const qint64 size = archive_entry_size(entry);
        // onFile lets the restore open the output file before bytes arrive; its error text is
        // returned as it is.
        if (onFile) {
            const QString problem = onFile(path, size);
            if (!problem.isEmpty())
                return problem;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 total = 0;
        // Progress is reported with 0 as the total because the archive's total is not known while
        // reading.
        const QString problem = readData(reader, [&](const char* data, qint64 length) {
            hash.addData(QByteArrayView(data, length));
            total += length;
            m_done += length;
            if (m_options.progress)
                m_options.progress(m_done, 0, path);
            // Without a chunk sink, as in verify, every chunk is accepted; a refusal becomes the
            // generic "could not be written" message.
            return !chunks || chunks(data, length);
        });
        if (!problem.isEmpty())
            return damaged(path, problem);
        m_seen.insert(path, {total, hash.result()});
        return {};
    }

    QString readManifest(ArchiveReader& reader) {
        // Clearing the buffer means a second manifest member replaces the first.
        m_hasManifest = true;
        m_manifest.clear();
        return readData(reader, [this](const char* data, qint64 length) {
            m_manifest.append(data, length);
            // Returning false once the buffer passes the limit ends the read with an error.
            return m_manifest.size() <= ManifestLimit;
        });
    }

    // Returns empty text at end of data, libarchive's error on a read failure, or a fixed message
    // when the sink refuses a chunk.
    static QString readData(ArchiveReader& reader, const ChunkSink& sink) {
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer, sizeof buffer);
            if (got < 0)
                return reader.error();
            if (got == 0)
                return {};
            if (!sink(buffer, got))
                return QStringLiteral("it could not be written");
        }
    }

    const BackupOptions& m_options;
    QHash<QString, Seen> m_seen;
    QByteArray m_manifest;
    bool m_hasManifest = false;
    QString m_last;
    qint64 m_done = 0;
};

// Compares what was read with the manifest.
CheckResult compare(const ArchivePass& pass) {
    // A missing manifest fails even when every data file read cleanly.
    if (!pass.hasManifest())
        return failure(damaged(QString::fromLatin1(ManifestName), QStringLiteral("it is missing")));
    const auto manifest = manifestFromJson(pass.manifest());
    if (!manifest)
        return failure(
            damaged(QString::fromLatin1(ManifestName), QStringLiteral("it is unreadable")));
    // Every listed file must have been read with the same size and hash.
    for (const ManifestEntry& file : *manifest) {
        const auto seen = pass.seen().constFind(file.path);
        if (seen == pass.seen().cend())
            return failure(damaged(file.path, QStringLiteral("the file is missing")));
        if (seen->size != file.size || seen->sha256 != file.sha256)
            return failure(
                damaged(file.path, QStringLiteral("its contents differ from the manifest")));
    }
    // Only when the counts differ is each read file looked up in the manifest, naming the first
    // one it does not list.
    if (pass.seen().size() != manifest->size())
        for (auto it = pass.seen().cbegin(); it != pass.seen().cend(); ++it)
            if (std::none_of(manifest->cbegin(), manifest->cend(),
                             [&](const ManifestEntry& file) { return file.path == it.key(); }))
                return failure(damaged(it.key(), QStringLiteral("the manifest does not list it")));
    CheckResult result;
    result.ok = true;
    // On success the manifest's own list is returned as the file list.
    result.files = *manifest;
    return result;
}

// Writes the files of one pass below a folder, each through a temporary name.
class FolderWriter {
public:
    // Holds at most one open QSaveFile: begin commits the previous file before opening the next,
    // and the destructor commits whatever is still open.
    explicit FolderWriter(const QString& root) : m_root(root) {}
    ~FolderWriter() { finishFile(); }

    // The size is not used; parent folders are created as needed, so nested paths work.
    QString begin(const QString& path, qint64) {
        if (const QString problem = finishFile(); !problem.isEmpty())
            return problem;
        const QString target = m_root + u'/' + path;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return QStringLiteral("Cannot make the folder for \"%1\".").arg(path);
        m_file = std::make_unique<QSaveFile>(target);
        m_path = path;
        if (!m_file->open(QIODevice::WriteOnly))
            return QStringLiteral("Cannot write \"%1\": %2").arg(path, m_file->errorString());
        return {};
    }
    bool write(const char* data, qint64 length) {
        // A write before any begin, or a short write, returns false and stops the pass.
        return m_file && m_file->write(data, length) == length;
    }
    QString finishFile() {
        if (!m_file)
            return {};
        // The error text is read before reset because the QSaveFile is destroyed there.
        const bool committed = m_file->commit();
        const QString error = m_file->errorString();
        m_file.reset();
        return committed ? QString() : QStringLiteral("Cannot write \"%1\": %2").arg(m_path, error);
    }

private:
    QString m_root;
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
};

// Hidden and system entries count, so a folder holding only a dotfile is not empty; an existing
// plain file is neither missing nor an empty folder.
bool isEmptyOrMissing(const QString& folder) {
    const QFileInfo info(folder);
    return !info.exists() ||
           (info.isDir() && QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot));
}

} // namespace

// A pass with no sinks only hashes, so nothing is written.
CheckResult verifyBackup(const QString& archivePath, const BackupOptions& options) {
    ArchivePass pass(options);
    if (const QString problem = pass.run(archivePath, {}, {}); !problem.isEmpty())
        return failure(problem);
    return compare(pass);
}

CheckResult restoreBackup(const QString& archivePath, const QString& targetFolder,
                          const BackupOptions& options) {
    // Made absolute so a bare name such as "restore" still has a parent folder to stage beside.
    const QString target = QFileInfo(targetFolder).absoluteFilePath();
    if (!isEmptyOrMissing(target))
        return failure(QStringLiteral("\"%1\" is not empty; choose a new folder to restore into.")
                           .arg(targetFolder));
    // The first full pass keeps a damaged archive from creating anything on disc.
    const CheckResult checked = verifyBackup(archivePath, options);
    if (!checked.ok)
        return checked;

    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return failure(QStringLiteral("Cannot make the folder \"%1\".").arg(parent));
    // The staging folder shares the target's parent so the final rename stays within one folder;
    // QTemporaryDir replaces the XXXXXX with random characters.
    QTemporaryDir staging(parent + QStringLiteral("/.norvane-restore-XXXXXX"));
    if (!staging.isValid())
        return failure(
            QStringLiteral("Cannot write into \"%1\": %2").arg(parent, staging.errorString()));
    // The staging folder is limited to its owner while the restored data is written into it.
    QFile::setPermissions(staging.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ArchivePass pass(options);
    {
        // On an early return QTemporaryDir removes the staging folder along with anything written
        // to it.
        FolderWriter writer(staging.path());
        QString problem = pass.run(
            archivePath, [&](const QString& path, qint64 size) { return writer.begin(path, size); },
            [&](const char* data, qint64 length) { return writer.write(data, length); });
        if (problem.isEmpty())
            problem = writer.finishFile();
        if (!problem.isEmpty())
            return failure(problem);
    }
    // The archive could have been replaced between the two passes: check what was written.
    CheckResult written = compare(pass);
    if (!written.ok)
        return written;
    // rmdir only succeeds on an empty folder, so a target that gained files in the meantime stops
    // the restore instead of being deleted.
    if (QFileInfo::exists(target) && !QDir().rmdir(target))
        return failure(QStringLiteral("Cannot replace the empty folder \"%1\".").arg(targetFolder));
    if (!QDir().rename(staging.path(), target))
        return failure(
            QStringLiteral("Cannot move the restored files to \"%1\".").arg(targetFolder));
    // Auto-removal is turned off once the folder has been moved, so the destructor leaves the
    // restored files alone.
    staging.setAutoRemove(false);
    return written;
}

} // namespace norvane::backup
