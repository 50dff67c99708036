/*
 * Replaces text in a file name for the rename table.
 */
#include "media/rename/name_replace.h"

namespace norvane::media {

QString replaceInName(const QString& name, const QString& search, const QString& by,
                      bool caseSensitive) {
    if (search.isEmpty())
        return name;
    // Replaces in a copy, leaving `name` untouched.
    return QString(name).replace(search, by,
                                 caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace norvane::media
