/*
 * Keeps timestamped copies of data files before they are overwritten, at most one per file in each
 * run, and prunes older copies to a set count. A process-wide instance is published through
 * install() and read through installed(). beforeOverwrite maps the path under the data root and
 * skips anything outside it or inside the backup folder. Under the mutex it copies the current
 * bytes into the mirrored backup tree, then dropOldVersions removes the surplus.
 */
#include "storage/file_backups.h"

#include "storage/file_text.h"

#include <QAtomicPointer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace norvane::storage {

namespace {

// Release and acquire ordering means a thread that sees the pointer also sees the finished object.
// Nothing here deletes it.
QAtomicPointer<FileBackups> g_installed;

QString cleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// "<name>.20261213-040506" or, for a second version within the same second, "...-040506-2".
bool isVersionOf(const QString& candidate, const QString& fileName) {
    // The dot check rejects longer names that share the prefix, such as "Contacts.dat2.<stamp>".
    // The pattern then requires eight digits, a dash and six digits, with an optional dash and a
    // number.
    static const QRegularExpression stamp(QStringLiteral("^\\d{8}-\\d{6}(-\\d+)?$"));
    if (candidate.size() <= fileName.size() + 1 || !candidate.startsWith(fileName) ||
        candidate.at(fileName.size()) != QLatin1Char('.'))
        return false;
    return stamp.match(QStringView(candidate).sliced(fileName.size() + 1)).hasMatch();
}

} // namespace

// A keep count below 1 becomes 1, so the newest version always stays.
FileBackups::FileBackups(QString dataRoot, QString backupRoot, int keep)
    : m_dataRoot(cleanAbsolute(dataRoot)), m_backupRoot(cleanAbsolute(backupRoot)),
      m_keep(qMax(1, keep)) {}

void FileBackups::install(FileBackups* backups) {
    g_installed.storeRelease(backups);
}

FileBackups* FileBackups::installed() {
    return g_installed.loadAcquire();
}

// Returns empty for paths outside the data root, for the root itself, and for the backup folder
// and anything inside it, so backups are never backed up. With root /d, "/d/Contacts/Contacts.dat"
// gives "Contacts/Contacts.dat".
QString FileBackups::relativePath(const QString& path) const {
    const QString absolute = cleanAbsolute(path);
    const QString root = m_dataRoot + QLatin1Char('/');
    if (!absolute.startsWith(root) || absolute == m_backupRoot ||
        absolute.startsWith(m_backupRoot + QLatin1Char('/')))
        return {};
    return absolute.mid(root.size());
}

bool FileBackups::covers(const QString& path) const {
    return !relativePath(path).isEmpty();
}

IoResult FileBackups::beforeOverwrite(const QString& path) {
    const QString relative = relativePath(path);
    if (relative.isEmpty())
        return IoResult::success();
    QMutexLocker lock(&m_mutex);
    // Later saves in the same run overwrite without a new copy, so the kept version is the file as
    // it was before this run first wrote it.
    if (m_keptThisRun.contains(relative))
        return IoResult::success();
    if (!QFileInfo(path).isFile()) {
        // Nothing to keep yet: the first version this run writes is new.
        m_keptThisRun.insert(relative);
        return IoResult::success();
    }
    // A failed copy leaves the path unmarked, so the next save tries again.
    IoResult kept = keepVersion(path, relative);
    if (kept)
        m_keptThisRun.insert(relative);
    return kept;
}

IoResult FileBackups::keepVersion(const QString& path, const QString& relative) {
    QByteArray bytes;
    if (IoResult read = readFileBytes(path, bytes); !read)
        return IoResult::failure(
            QStringLiteral("Cannot keep a backup of \"%1\": %2").arg(path, read.message));
    const QString base = m_backupRoot + QLatin1Char('/') + relative;
    if (!QDir().mkpath(QFileInfo(base).absolutePath()))
        return IoResult::failure(QStringLiteral("Cannot keep a backup of \"%1\": cannot create "
                                                "folder \"%2\".")
                                     .arg(path, QFileInfo(base).absolutePath()));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base + QLatin1Char('.') + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral(".%1-%2").arg(stamp).arg(n);
    // The copy is as private as the original from its first byte (card numbers, mail accounts).
    QSaveFile file(target);
    // The permissions are set before any bytes are written. commit() puts the file in place only
    // when every earlier step succeeded.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::permissions(path)) ||
        file.write(bytes) != bytes.size() || !file.commit())
        return IoResult::failure(QStringLiteral("Cannot keep a backup of \"%1\" as \"%2\": %3")
                                     .arg(path, target, file.errorString()));
    dropOldVersions(relative);
    return IoResult::success();
}

QStringList FileBackups::versionsOf(const QString& path) const {
    const QString relative = relativePath(path);
    if (relative.isEmpty())
        return {};
    const QFileInfo base(m_backupRoot + QLatin1Char('/') + relative);
    const QString fileName = base.fileName();
    QStringList out;
    const QDir folder(base.absolutePath());
    // No name filter: a file name may hold wildcard characters.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (isVersionOf(name, fileName))
            out << folder.filePath(name);
    return out;
}

void FileBackups::dropOldVersions(const QString& relative) const {
    QStringList versions = versionsOf(m_dataRoot + QLatin1Char('/') + relative);
    // Name order puts earlier stamps first, so takeFirst drops the oldest versions until only
    // m_keep remain.
    while (versions.size() > m_keep)
        QFile::remove(versions.takeFirst());
}

} // namespace norvane::storage
