#include "calendar/reminders/reminder_notes.h"

#include <QLocale>

namespace norvane::calendar {

QString reminderAlertText(const QDateTime& now, const QString& notes) {
    const QLocale english(QLocale::English);
    QString text = QStringLiteral("Date:  ") +
                   english.toString(now, QStringLiteral(" dddd, MMMM d, yyyy,  hh:mm AP")) +
                   QStringLiteral("<br><br>");
    if (!notes.trimmed().isEmpty())
        text += notes + QStringLiteral("<br>");
    return text;
}

QString reminderSaveFileName(const QString& chosen) {
    // A name that already ends in ".txt" is not given a second one.
    if (chosen.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".txt");
}

} // namespace norvane::calendar
