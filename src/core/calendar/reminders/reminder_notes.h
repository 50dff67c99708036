#pragma once

#include <QDateTime>
#include <QString>

namespace norvane::calendar {

// The start-up alert's message: "Date:  ", the date and time, "<br><br>", then the notes and
// "<br>" when the notes are not blank. The notes go in as they are: they may hold markup.
QString reminderAlertText(const QDateTime& now, const QString& notes);

// "Save" and "Save As" write the chosen name followed by ".txt" (unless it already ends so).
QString reminderSaveFileName(const QString& chosen);

} // namespace norvane::calendar
