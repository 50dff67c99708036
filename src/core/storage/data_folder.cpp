#include "storage/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvane::storage {

namespace {

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

IoResult makeFolder(const QString& path, bool privateMode) {
    if (QFileInfo(path).isDir())
        return IoResult::success();
    if (!QDir().mkpath(path))
        return IoResult::failure(QStringLiteral("Cannot create folder \"%1\".").arg(path));
    if (privateMode)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    return IoResult::success();
}

IoResult copyFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to))
        return IoResult::success();
    if (auto made = makeFolder(QFileInfo(to).absolutePath(), false); !made)
        return made;
    if (!QFile::copy(from, to))
        return IoResult::failure(QStringLiteral("Cannot create file \"%1\".").arg(to));
    // Shipped files may be read-only in the install tree; the user's copy must be writable.
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return IoResult::success();
}

} // namespace

DataFolder::DataFolder(QString root) : m_root(withoutTrailingSlash(QDir::cleanPath(root))) {}

QString DataFolder::defaultRoot() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/norvane-organizer");
}

QString DataFolder::startingContentDir() {
    const QString overridden = qEnvironmentVariable("NORVANE_STARTING_CONTENT");
    if (!overridden.isEmpty())
        return overridden;
    if (QCoreApplication::instance()) {
        const QString besideProgram =
            QCoreApplication::applicationDirPath() +
            QStringLiteral("/../share/norvane-organizer/starting-content");
        if (QFileInfo(besideProgram).isDir())
            return QDir::cleanPath(besideProgram);
    }
    const QString installed = QStringLiteral(NORVANE_INSTALL_DATA_DIR);
    if (QFileInfo(installed).isDir())
        return installed;
    return QStringLiteral(NORVANE_SOURCE_DATA_DIR);
}

QString DataFolder::path(QStringView relative) const {
    QString rel = relative.toString();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return rel.isEmpty() ? m_root : m_root + QLatin1Char('/') + rel;
}

bool DataFolder::exists(QStringView relative) const {
    return QFileInfo::exists(path(relative));
}

IoResult DataFolder::prepare(const QString& startingContent, QStringList* created) const {
    if (auto made = makeFolder(m_root, true); !made)
        return made;
    QDirIterator it(startingContent, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(startingContent);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        const QString to = m_root + QLatin1Char('/') + rel;
        const bool isNew = !QFileInfo::exists(to);
        const IoResult done = it.fileInfo().isDir() ? makeFolder(to, false) : copyFile(from, to);
        if (!done)
            return done;
        if (isNew && created && !it.fileInfo().isDir())
            created->append(rel);
    }
    return IoResult::success();
}

IoResult DataFolder::restoreStartingFile(QStringView relative,
                                         const QString& startingContent) const {
    QString rel = relative.toString();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString from = startingContent + QLatin1Char('/') + rel;
    if (!QFileInfo::exists(from))
        return IoResult::failure(QStringLiteral("No starting content for \"%1\".").arg(rel));
    return copyFile(from, path(relative));
}

} // namespace norvane::storage
