/*
 * Loads and saves the calendar page's caption and footer files in the data folder. Reading first
 * restores a missing file from its starting content, then reads it as a text list and joins its
 * lines with LF. Writing flattens the text to one line.
 */
#include "tools/calendar_maker/calendar_texts.h"

#include "storage/text_list.h"

#include <QDir>
#include <QFileInfo>

namespace norvane::tools {

storage::IoResult readCalendarText(const storage::DataFolder& folder, const QString& relative,
                                   const QString& startingContent, QString* text) {
    text->clear();
    const QString path = folder.path(relative);
    if (!QFileInfo::exists(path)) {
        // The parent folder is made first, since a pruned data folder may lack it too.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const storage::IoResult restored = folder.restoreStartingFile(relative, startingContent);
        if (!restored)
            return restored;
    }
    QStringList lines;
    const storage::IoResult result = storage::ReadTextList(lines, path);
    if (result)
        *text = lines.join(QLatin1Char('\n'));
    return result;
}

storage::IoResult writeCalendarText(const storage::DataFolder& folder, const QString& relative,
                                    const QString& text) {
    QString line = text;
    // CR LF is replaced before lone CR and LF, so each break becomes one space: "a\r\nb" gives "a
    // b", not "a  b".
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Only a text that is empty after flattening is skipped; a text of spaces is still written.
    if (line.isEmpty())
        return storage::IoResult::success();
    const QString path = folder.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return storage::WriteTextList({line}, path);
}

} // namespace norvane::tools
