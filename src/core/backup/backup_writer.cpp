/*
 * Writes a data folder into a zstd-compressed tar archive followed by a manifest of each archived
 * file's size and SHA-256. listFiles picks regular files in path order, BackupRun streams each
 * through readConsistently into ArchiveWriter while hashing and reporting progress, and
 * createBackup builds the manifest from what was actually written. The archive is built in a
 * QSaveFile, so it takes its final name only after the manifest is written and commit succeeds; a
 * failure or cancel returns before commit.
 */
#include "backup/backup_writer.h"

#include "backup/consistent_file_read.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace norvane::backup {

namespace {

using ArchivePtr = std::unique_ptr<archive, decltype(&archive_write_free)>;

// A file found by listFiles: its path below the data folder, its absolute path, and the size and
// modification time in seconds seen when listed.
struct Candidate {
    QString relative;
    QString absolute;
    qint64 size = 0;
    qint64 modified = 0;
};

// A database's journal belongs to a transaction in progress: the database is read whole under a
// read lock instead, and a journal restored beside that copy would roll it back to older pages.
bool isDatabaseJournal(const QFileInfo& info) {
    for (const QLatin1String suffix :
         {QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")}) {
        const QString name = info.filePath();
        // Example: "plan.db-wal" is skipped only when "plan.db" beside it is an SQLite database; a
        // file of that name beside anything else is kept.
        if (name.endsWith(suffix) && isSqliteDatabase(name.chopped(suffix.size())))
            return true;
    }
    return false;
}

// Regular files below the folder in path order; links and special files are listed apart.
QVector<Candidate> listFiles(const QString& folder, const QString& skip, QStringList* leftOut) {
    QVector<Candidate> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = root.relativeFilePath(info.filePath());
        // Symlinks and special files are reported in leftOut rather than followed; folders pass
        // this test and are dropped just below.
        if (info.isSymLink() || (!info.isFile() && !info.isDir())) {
            leftOut->append(relative);
            continue;
        }
        // The archive being written is skipped in case it lies inside the data folder; names
        // failing isSafeRelativePath are dropped without a report.
        if (!info.isFile() || info.absoluteFilePath() == skip || !isSafeRelativePath(relative) ||
            isDatabaseJournal(info))
            continue;
        files.append({relative, info.absoluteFilePath(), info.size(),
                      info.lastModified().toSecsSinceEpoch()});
    }
    // Sorting makes the archive order, and so the manifest, independent of the directory iteration
    // order.
    std::sort(files.begin(), files.end(),
              [](const Candidate& a, const Candidate& b) { return a.relative < b.relative; });
    return files;
}

class ArchiveWriter {
public:
    // Writes to an already open descriptor in pax format, with names as raw UTF-8 bytes.
    explicit ArchiveWriter(int fd) : m_archive(archive_write_new(), &archive_write_free) {
        archive_write_add_filter_zstd(m_archive.get());
        archive_write_set_format_pax_restricted(m_archive.get());
        // Names go in as the UTF-8 bytes they are, whatever the locale.
        archive_write_set_options(m_archive.get(), "hdrcharset=BINARY");
        m_ok = archive_write_open_fd(m_archive.get(), fd) == ARCHIVE_OK;
    }
    bool ok() const { return m_ok; }
    QString error() const { return QString::fromUtf8(archive_error_string(m_archive.get())); }

    bool beginFile(const QString& name, qint64 size, qint64 modified) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                            &archive_entry_free);
        const QByteArray path = name.toUtf8();
        archive_entry_set_pathname(entry.get(), path.constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        // Every member is stored as a plain file readable only by its owner, whatever its
        // permissions on disc.
        archive_entry_set_perm(entry.get(), 0600);
        archive_entry_set_size(entry.get(), size);
        archive_entry_set_mtime(entry.get(), modified, 0);
        return archive_write_header(m_archive.get(), entry.get()) == ARCHIVE_OK;
    }
    bool write(const char* data, qint64 length) {
        // A short write counts as failure.
        return archive_write_data(m_archive.get(), data, static_cast<size_t>(length)) == length;
    }
    bool close() { return archive_write_close(m_archive.get()) == ARCHIVE_OK; }

private:
    ArchivePtr m_archive;
    bool m_ok = false;
};

class BackupRun {
public:
    BackupRun(const BackupOptions& options, qint64 total) : m_options(options), m_total(total) {}

    // Archives one file; empty string on success, else why not.
    QString add(ArchiveWriter& writer, const Candidate& file, ManifestEntry* entry) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 written = 0;
        // The first callback records the size and writes the tar header; the second hashes, counts
        // and archives each chunk.
        const QString problem = readConsistently(
            file.absolute,
            {[&](qint64 size) {
                 // Setting the size marks the header as reached; createBackup reads a size still
                 // at -1 as a file that failed before this point.
                 entry->size = size;
                 return writer.beginFile(QString::fromLatin1(DataPrefix) + file.relative, size,
                                         file.modified);
             },
             [&](const char* data, qint64 length) {
                 hash.addData(QByteArrayView(data, length));
                 written += length;
                 report(file.relative, length);
                 // Returning false on cancel stops the read; add then returns empty text and the
                 // caller checks cancelled itself.
                 return !cancelled() && writer.write(data, length);
             }});
        if (!problem.isEmpty())
            return cancelled() ? QString() : problem;
        entry->path = file.relative;
        entry->sha256 = hash.result();
        return {};
    }
    bool cancelled() const { return m_options.cancel && m_options.cancel->load(); }

private:
    void report(const QString& file, qint64 length) {
        m_done += length;
        if (m_options.progress)
            m_options.progress(m_done, std::max(m_total, m_done), file);
    }

    const BackupOptions& m_options;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

BackupResult failure(QString message) {
    BackupResult result;
    result.message = std::move(message);
    return result;
}

} // namespace

// The sum of the recorded sizes of the archived files.
qint64 BackupResult::bytes() const {
    qint64 total = 0;
    for (const ManifestEntry& file : files)
        total += file.size;
    return total;
}

BackupResult createBackup(const QString& folder, const QString& archivePath,
                          const BackupOptions& options) {
    if (!QFileInfo(folder).isDir())
        return failure(QStringLiteral("The data folder \"%1\" does not exist.").arg(folder));
    BackupResult result;
    // The archive's own path is passed so an archive written inside the data folder does not
    // include itself.
    const QVector<Candidate> files =
        listFiles(folder, QFileInfo(archivePath).absoluteFilePath(), &result.leftOut);
    qint64 total = 0;
    for (const Candidate& file : files)
        total += file.size;

    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly))
        return failure(
            QStringLiteral("Cannot write \"%1\": %2").arg(archivePath, out.errorString()));
    // libarchive writes through the QSaveFile's descriptor, into its temporary file.
    ArchiveWriter writer(out.handle());
    if (!writer.ok())
        return failure(QStringLiteral("Cannot write \"%1\": %2").arg(archivePath, writer.error()));
    BackupRun run(options, total);
    for (const Candidate& file : files) {
        ManifestEntry entry;
        entry.size = -1; // until the file is open and its header written
        const QString problem = run.add(writer, file, &entry);
        if (run.cancelled())
            return failure(QStringLiteral("The backup was cancelled."));
        // A failure before the header on a file that no longer exists is taken as a deletion
        // during the backup, and the file is left out of the manifest.
        if (!problem.isEmpty() && entry.size < 0 && !QFileInfo::exists(file.absolute))
            continue; // deleted since the folder was listed: no longer part of it
        if (!problem.isEmpty())
            return failure(
                QStringLiteral("\"%1\" could not be backed up: %2")
                    .arg(file.relative, writer.error().isEmpty() ? problem : writer.error()));
        result.files.append(entry);
    }
    // The manifest lists only files actually archived, with the sizes and hashes of the bytes
    // written.
    const QByteArray manifest = manifestToJson(result.files);
    // Closing writes the archive's trailing data before commit moves the file into place; if any
    // step fails, the function returns before commit.
    if (!writer.beginFile(QString::fromLatin1(ManifestName), manifest.size(),
                          QDateTime::currentSecsSinceEpoch()) ||
        !writer.write(manifest.constData(), manifest.size()) || !writer.close() || !out.commit())
        return failure(
            QStringLiteral("Cannot write \"%1\": %2")
                .arg(archivePath, writer.error().isEmpty() ? out.errorString() : writer.error()));
    result.ok = true;
    return result;
}

} // namespace norvane::backup
