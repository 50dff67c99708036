/*
 * Turns catalogue paths into real paths under one root and fills a new data folder from the
 * shipped starting content. The constructor normalises the root, and path() maps backslash paths
 * onto it. prepare() makes the private root, then the fixed sub-folders, then copies each missing
 * starting file through copyFile, which writes atomically. restoreStartingFile() reuses that copy
 * for a single file, and keepUnreadableCopy() sets aside a file that could not be read.
 */
#include "storage/data_folder.h"

#include "storage/file_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvane::storage {

namespace {

// Stops at one character, so a root of "/" is not chopped to empty.
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// An existing folder returns at once, so the owner-only permissions are set only on a folder this
// call creates. Parents made by mkpath keep the default permissions.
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

// An existing target counts as success and is never overwritten. This is what keeps the user's own
// files untouched.
IoResult copyFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to))
        return IoResult::success();
    if (auto made = makeFolder(QFileInfo(to).absolutePath(), false); !made)
        return made;
    QByteArray bytes;
    if (auto read = readFileBytes(from, bytes); !read)
        return read;
    // Written whole or not at all, and private to the user (the install tree may be read-only).
    return saveFileAtomically(to, bytes, int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

} // namespace

// Built once, on the first call. The entries use forward slashes and are joined to the root as
// they are.
const QStringList& DataFolder::subFolders() {
    static const QStringList folders = {
        QStringLiteral("photo/photo1"),
        QStringLiteral("photo/image"),
        QStringLiteral("Contacts"),
        QStringLiteral("Books/Books1"),
        QStringLiteral("Music/Music1"),
        QStringLiteral("ToDoList"),
        QStringLiteral("Car"),
        QStringLiteral("Budget"),
        QStringLiteral("Diary"),
        QStringLiteral("Food"),
        QStringLiteral("Games"),
        QStringLiteral("Software"),
        QStringLiteral("inventory"),
        QStringLiteral("Album"),
        QStringLiteral("Voice"),
        QStringLiteral("MP3"),
        QStringLiteral("vCard"),
        QStringLiteral("Card_Photos/photos"),
        QStringLiteral("Cal_Maker/Cal1"),
        QStringLiteral("norvane_photo"),
    };
    return folders;
}

DataFolder::DataFolder(QString root) : m_root(withoutTrailingSlash(QDir::cleanPath(root))) {}

// An empty variable is treated like an unset one.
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
    // applicationDirPath needs an application object, so without one the installed copy is not
    // looked for.
    if (QCoreApplication::instance()) {
        const QString besideProgram =
            QCoreApplication::applicationDirPath() +
            QStringLiteral("/../share/norvane-organizer/starting-content");
        if (QFileInfo(besideProgram).isDir())
            return QDir::cleanPath(besideProgram);
    }
    // A program run from its build tree uses the source's data/ (an older installed copy must
    // not shadow it); an installed one that moved finds the copy of its configured prefix.
    const QString source = QStringLiteral(NORVANE_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return source;
    return QStringLiteral(NORVANE_INSTALL_DATA_DIR);
}

// For example, "\\photo\\photo1\\Movie.dat" becomes "photo/photo1/Movie.dat" once the backslashes
// are replaced and the leading slashes stripped. An empty result gives the root itself.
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

// The first failure returns at once and leaves in place whatever was already made.
IoResult DataFolder::prepare(const QString& startingContent, QStringList* created) const {
    if (auto made = makeFolder(m_root, true); !made)
        return made;
    for (const QString& folder : subFolders())
        if (auto made = makeFolder(m_root + QLatin1Char('/') + folder, false); !made)
            return made;
    QDirIterator it(startingContent, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(startingContent);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        // Placeholder ".keep" files are not copied. Their folders are still made, because
        // directories are walked as entries too.
        if (it.fileName() == QLatin1String(".keep"))
            continue;
        const QString to = m_root + QLatin1Char('/') + rel;
        // Checked before the copy, because copyFile also succeeds on a target that already exists.
        // Only files that were absent are listed as created.
        const bool isNew = !QFileInfo::exists(to);
        const IoResult done = it.fileInfo().isDir() ? makeFolder(to, false) : copyFile(from, to);
        if (!done)
            return done;
        if (isNew && created && !it.fileInfo().isDir())
            created->append(rel);
    }
    return IoResult::success();
}

// Fails with a message when the starting content has no such file. A target that already exists is
// left as it is.
IoResult DataFolder::restoreStartingFile(QStringView relative,
                                         const QString& startingContent) const {
    QString rel = relative.toString();
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString from = startingContent + QLatin1Char('/') + rel;
    if (!QFileInfo::exists(from))
        return IoResult::failure(QStringLiteral("No starting content for \"%1\".").arg(rel));
    return copyFile(from, path(relative));
}

// The name carries the current local time to the second. When that name is taken, "-2", "-3" and
// so on are tried until one is free, as in "<name>.unreadable-<stamp>-2".
QString keepUnreadableCopy(const QString& path, QString* copyPath) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    // On failure the sentence names both paths and `copyPath` is left unchanged.
    if (!QFile::copy(path, copy))
        return QStringLiteral("Could not keep a copy of \"%1\" as \"%2\".").arg(path, copy);
    if (copyPath)
        *copyPath = copy;
    return QStringLiteral("It was left as it is; a copy was kept as \"%1\".")
        .arg(QFileInfo(copy).fileName());
}

} // namespace norvane::storage
