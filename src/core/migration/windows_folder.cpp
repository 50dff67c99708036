/*
 * Indexes a folder copied from the Windows program once, at construction, and answers later
 * look-ups from that index without reading the disk again. Each file's relative path is kept in a
 * sorted list, and also under a key with forward slashes, no leading slash and folded case, so
 * find and relativeOfWindowsPath ignore letter case and separator. relativeOfWindowsPath also
 * records each file it resolves in a mutable set, which referencedFiles returns sorted.
 */
#include "migration/windows_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace norvane::migration {

WindowsFolder::WindowsFolder(QString root) : m_root(QDir::cleanPath(std::move(root))) {
    const QFileInfo info(m_root);
    m_exists = info.isDir();
    if (!m_exists)
        return;
    const QDir base(m_root);
    // Links are not followed: a link in the copy must not lead the import out of it.
    QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            continue;
        // Stored as found, relative to the root and with '/'.
        m_files.append(base.relativeFilePath(it.filePath()));
    }
    m_files.sort();
    // If two files fold to the same key, the later one in sort order replaces the earlier.
    for (const QString& file : std::as_const(m_files))
        m_byKey.insert(key(file), file);
}

QString WindowsFolder::key(QStringView relative) {
    QString text = relative.toString();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    return text.toCaseFolded();
}

QString WindowsFolder::find(QStringView relative) const {
    const auto it = m_byKey.constFind(key(relative));
    return it == m_byKey.constEnd() ? QString() : m_root + QLatin1Char('/') + *it;
}

QString WindowsFolder::relativeOfWindowsPath(QStringView text) const {
    // Only text beginning with a drive letter and backslash, or with two backslashes, is treated
    // as a Windows path.
    static const QRegularExpression absolute(QStringLiteral("^[A-Za-z]:\\\\|^\\\\\\\\"));
    const QString path = text.trimmed().toString();
    if (!absolute.match(path).hasMatch())
        return {};
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // The longest tail of the path that names a file of the copy.
    for (int first = 1; first < parts.size(); ++first) {
        const auto it = m_byKey.constFind(key(parts.mid(first).join(QLatin1Char('/'))));
        if (it != m_byKey.constEnd()) {
            m_referenced.insert(*it);
            return *it;
        }
    }
    return {};
}

QStringList WindowsFolder::referencedFiles() const {
    QStringList files(m_referenced.cbegin(), m_referenced.cend());
    files.sort();
    return files;
}

} // namespace norvane::migration
