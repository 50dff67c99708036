/*
 * Renames each given file to a name built from a pattern, keeping it in its own folder.
 * newFileName() builds the new name from the pattern and the old name. apply() checks that name,
 * renames without replacing and tallies each outcome into one Result.
 */
#include "media/mp3/mp3_pattern_rename.h"

#include "media/rename/no_replace_rename.h"

#include <QDir>
#include <QFileInfo>

namespace norvane::media {

QString Mp3PatternRename::newFileName(const QString& pattern, const QString& fileName) {
    // The last dot splits off the extension: "a.b.mp3" with pattern "x-*" gives base "a.b",
    // extension ".mp3" and "x-a.b.mp3". A name without a dot keeps no extension.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    QString name;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            name += base;
        else
            name += c;
    }
    return name + extension;
}

Mp3PatternRename::Result Mp3PatternRename::apply(const QStringList& paths, const QString& pattern) {
    Result result;
    if (paths.isEmpty() || pattern.isEmpty())
        return result;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString name = newFileName(pattern, info.fileName());
        const QString target = info.dir().filePath(name);
        const bool usable = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                            name != QLatin1String(".") && name != QLatin1String("..");
        bool ok = false;
        // A name that does not change is not renamed but counts as renamed when the file exists;
        // it is left out of `done`.
        if (usable && name == info.fileName())
            ok = info.exists();
        else if (usable)
            ok = renameWithoutReplacing(path, target);
        if (ok && name != info.fileName())
            result.done.append({path, target});
        ok ? ++result.renamed : ++result.failed;
    }
    if (result.failed == 0)
        result.message = QStringLiteral("all files were renamed");
    else if (result.renamed > 0)
        result.message = QStringLiteral("some files count not be renamed");
    else
        result.message = QStringLiteral("none of the files count be renamed");
    return result;
}

} // namespace norvane::media
