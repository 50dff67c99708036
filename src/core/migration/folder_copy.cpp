/*
 * Copies a whole data folder into a folder that must not exist yet. filesOf lists every regular
 * file, hidden ones included, relative to the source and leaving out symbolic links. copyFiles
 * copies them one by one, reporting progress and checking for a cancel before each file. If
 * anything fails, copyDataFolder deletes the partial target.
 */
#include "migration/folder_copy.h"

#include "storage/file_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace norvane::migration {

using storage::IoResult;

namespace {

QStringList filesOf(const QString& root) {
    QStringList files;
    const QDir base(root);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Symbolic links are skipped, so no link is recreated in the copy.
        if (!it.fileInfo().isSymLink())
            files << base.relativeFilePath(it.filePath());
    }
    return files;
}

IoResult copyFiles(const QString& from, const QString& to, const QStringList& files,
                   const std::function<void(qint64, qint64, const QString&)>& progress,
                   const std::atomic<bool>* cancel) {
    qint64 done = 0;
    for (const QString& file : files) {
        // Cancelling is checked only between files, so a file already being copied is finished
        // first.
        if (cancel && cancel->load())
            return IoResult::failure(QStringLiteral("Cancelled."));
        if (progress)
            progress(done++, files.size(), file);
        const QString target = to + QLatin1Char('/') + file;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return IoResult::failure(
                storage::cannotCreateMessage(target, QStringLiteral("no folder")));
        QFile source(from + QLatin1Char('/') + file);
        // QFile::copy does not overwrite an existing target; the target folder is new, so an
        // existing target means a clash.
        if (!source.copy(target))
            return IoResult::failure(storage::cannotCreateMessage(target, source.errorString()));
    }
    return IoResult::success();
}

} // namespace

IoResult copyDataFolder(const QString& from, const QString& to,
                        const std::function<void(qint64, qint64, const QString&)>& progress,
                        const std::atomic<bool>* cancel) {
    // An existing target is refused outright, so the cleanup below can never delete anything the
    // user had before.
    if (QFileInfo::exists(to))
        return IoResult::failure(QStringLiteral("The folder %1 exists already.").arg(to));
    if (!QDir().mkpath(to))
        return IoResult::failure(storage::cannotCreateMessage(to, QStringLiteral("no folder")));
    // Only the top folder takes the source's permissions here; files get theirs from QFile::copy.
    QFile::setPermissions(to, QFileInfo(from).permissions());
    const IoResult copied = copyFiles(from, to, filesOf(from), progress, cancel);
    if (!copied)
        QDir(to).removeRecursively();
    return copied;
}

} // namespace norvane::migration
