#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::media {

// The MP3 page's rename of every listed file by a pattern: each "*" of the pattern stands for
// the file's name without its extension, which is then put back ("* (live)" turns "Song.mp3"
// into "Song (live).mp3"). A rename that would replace an existing file, or a new name that is
// empty or holds "/", counts as a failure; the other files are still tried.
class Mp3PatternRename {
public:
    struct Result {
        int renamed = 0;
        int failed = 0;
        QVector<QStringList> done; // {old path, new path} of each rename, in order
        QString message; // "all files were renamed" / "some ..." / "none ..."; empty if not run
    };

    // The new file name (no folder) for `fileName`.
    static QString newFileName(const QString& pattern, const QString& fileName);
    // Nothing happens for an empty list or an empty pattern.
    static Result apply(const QStringList& paths, const QString& pattern);
};

} // namespace norvane::media
