/*
 * Writes imported files into our data folder under the ExistingFiles policy. place compares the
 * incoming bytes with the file on disk and with the shipped starting content to decide among
 * skipping, writing beside, or overwriting. An overwrite of user data first goes through
 * FileBackups, which is created on the first backup and then reused for every later one. copyInto
 * keeps Windows originals and unreadable files under "Imported/<folder>/<relative>" with
 * owner-only permissions.
 */
#include "migration/file_placement.h"

#include "storage/file_text.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace norvane::migration {

using storage::IoResult;

namespace {

// Imported copies may hold passwords and card numbers of the Windows program's plain files.
constexpr int kOwnerOnly = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// Gives an empty array when the file cannot be read.
QByteArray bytesOf(const QString& path) {
    QByteArray bytes;
    return storage::readFileBytes(path, bytes) ? bytes : QByteArray();
}

} // namespace

QString slashed(const QString& relative) {
    QString text = relative;
    return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

FilePlacement::FilePlacement(storage::DataFolder target, QString startingContent,
                             ExistingFiles existing)
    : m_target(std::move(target)), m_startingContent(std::move(startingContent)),
      m_existing(existing) {}

FilePlacement::~FilePlacement() = default;

// A missing file counts as untouched. With no starting-content folder, every existing file counts
// as the user's. Otherwise the file must match the shipped copy byte for byte.
bool FilePlacement::isUntouched(const QString& relative) const {
    const QString path = m_target.path(slashed(relative));
    if (!QFileInfo::exists(path))
        return true;
    if (m_startingContent.isEmpty())
        return false;
    const QString shipped = m_startingContent + QLatin1Char('/') + slashed(relative);
    return QFileInfo::exists(shipped) && bytesOf(shipped) == bytesOf(path);
}

// The order of checks matters. Identical content returns AlreadyThere before anything is written.
// A touched file under KeepBoth gets the incoming bytes under Imported/kept-beside/<relative>.
// Every other case overwrites the file, backing it up first when it is touched. Example: under
// Replace, a file the user edited is backed up and then replaced; under KeepBoth it is left alone
// and the beside path is returned.
FilePlacement::Result FilePlacement::place(const QString& relative, const QByteArray& bytes,
                                           int permissions) {
    const QString rel = slashed(relative);
    const QString path = m_target.path(rel);
    if (QFileInfo::exists(path) && bytesOf(path) == bytes)
        return {Placed::AlreadyThere, {}};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {Placed::Failed, storage::cannotCreateMessage(path, QStringLiteral("no folder"))};
    if (!isUntouched(rel)) {
        if (m_existing == ExistingFiles::KeepBoth) {
            const QString beside =
                m_target.path(importedFolder() + QStringLiteral("/kept-beside/") + rel);
            // A kept-beside copy is always written owner-only, whatever permissions the caller
            // passed.
            QDir().mkpath(QFileInfo(beside).absolutePath());
            if (IoResult saved = storage::saveFileAtomically(beside, bytes, kOwnerOnly); !saved)
                return {Placed::Failed, saved.message};
            return {Placed::KeptBeside, beside};
        }
    }
    return write(path, bytes, permissions, !isUntouched(rel));
}

FilePlacement::Result FilePlacement::replaceMerged(const QString& relative,
                                                   const QByteArray& bytes) {
    const QString path = m_target.path(slashed(relative));
    if (QFileInfo::exists(path) && bytesOf(path) == bytes)
        return {Placed::AlreadyThere, {}};
    // Any existing file is backed up here, whether or not it still matches the starting content.
    return write(path, bytes, 0, QFileInfo::exists(path));
}

FilePlacement::Result FilePlacement::write(const QString& path, const QByteArray& bytes,
                                           int permissions, bool backUp) {
    if (backUp) {
        // The backup helper is built on the first overwrite that needs it, and is rooted at the
        // data folder and its backup folder.
        if (!m_backups)
            m_backups =
                std::make_unique<storage::FileBackups>(m_target.root(), m_target.backupFolder());
        if (IoResult kept = m_backups->beforeOverwrite(path); !kept)
            return {Placed::Failed, kept.message};
    }
    if (IoResult saved = storage::saveFileAtomically(path, bytes, permissions); !saved)
        return {Placed::Failed, saved.message};
    return {Placed::Written, {}};
}

IoResult FilePlacement::copyInto(const QString& folder, const QString& relative,
                                 const QString& sourcePath, QString* copied) {
    // The path is reported through copied before the read, so the caller has it even when the copy
    // fails.
    const QString path = m_target.path(importedFolder() + QLatin1Char('/') + folder +
                                       QLatin1Char('/') + slashed(relative));
    if (copied)
        *copied = path;
    QByteArray bytes;
    if (IoResult read = storage::readFileBytes(sourcePath, bytes); !read)
        return read;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return IoResult::failure(storage::cannotCreateMessage(path, QStringLiteral("no folder")));
    return storage::saveFileAtomically(path, bytes, kOwnerOnly);
}

IoResult FilePlacement::keepOriginal(const QString& relative, const QString& sourcePath) {
    return copyInto(QStringLiteral("original"), relative, sourcePath, nullptr);
}

IoResult FilePlacement::keepAside(const QString& relative, const QString& sourcePath,
                                  QString* aside) {
    return copyInto(QStringLiteral("unreadable"), relative, sourcePath, aside);
}

} // namespace norvane::migration
