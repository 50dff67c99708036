/*
 * Renders a span of planner days as a standalone HTML page and writes it to disk. weekHtml first
 * clamps the day count and the slot length. It then builds a header row of day labels from
 * plannerDayHeader, and one row per slot labelled by plannerSideBarText. Each cell is filled by
 * testing every appointment against that slot's start and end. writeWeekHtml only encodes the page
 * as UTF-8 and hands it to storage::saveFileAtomically, and the options change only the table
 * width, the bolding and the tag placed before the table.
 */
#include "calendar/planner/week_html_export.h"

#include "storage/file_text.h"

#include <QLocale>

namespace norvane::calendar {

// The English locale is fixed, so day and month abbreviations do not follow the system language;
// the commas are literal separators in the pattern.
QString plannerDayHeader(const QDate& day) {
    return QLocale(QLocale::English).toString(day, QStringLiteral("ddd,MMM,dd,yyyy"));
}

QString plannerSideBarText(const QTime& time) {
    return QLocale(QLocale::English).toString(time, QStringLiteral("h:mm AP"));
}

namespace {

QString bold(const QString& text, bool on) {
    return on ? QStringLiteral("<B>") + text + QStringLiteral("</B>") : text;
}

} // namespace

QString weekHtml(const QVector<Appointment>& appointments, const QDate& firstDay, int days,
                 int slotMinutes, const WeekHtmlOptions& options) {
    // Clamping keeps the loops bounded: 0 days becomes 1 and 40 becomes 31, a slot under 5 minutes
    // becomes 5, and one longer than a day gives a single row.
    days = qBound(1, days, 31);
    slotMinutes = qBound(5, slotMinutes, 24 * 60);
    // Rounds up so a last partial slot still gets a row: 50-minute slots give (1440 + 49) / 50 =
    // 29 rows, the last starting at 11:20 PM and ending at 12:10 AM the next day.
    const int rows = (24 * 60 + slotMinutes - 1) / slotMinutes;
    const QLocale english(QLocale::English);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html += plannerDayHeader(firstDay).toHtmlEscaped();
    if (days > 1)
        html +=
            QStringLiteral(" - ") + plannerDayHeader(firstDay.addDays(days - 1)).toHtmlEscaped();
    html += QStringLiteral("</title>\n<style>table{border-collapse:collapse}td,th{border:1px solid "
                           "#999;padding:2px 4px;vertical-align:top;font-family:sans-serif;"
                           "font-size:10pt}td.busy{background:#dfe8f6}</style>\n</head>\n<body>\n");
    // The prefix tag is inserted as given, without escaping, so it may be any markup; only a
    // <CENTER> prefix, in any case, gets a closing tag after the table.
    html += options.prefixTag + QLatin1Char('\n');
    html += QStringLiteral("<table width=\"%1%\">\n<tr><th></th>").arg(options.widthPercent);
    for (int d = 0; d < days; ++d)
        html += QStringLiteral("<th>") +
                bold(plannerDayHeader(firstDay.addDays(d)).toHtmlEscaped(), options.boldHeader) +
                QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (int r = 0; r < rows; ++r) {
        // r * slotMinutes stays below 1440 for every row, so the row time never wraps past
        // midnight.
        const QTime rowTime = QTime(0, 0).addSecs(r * slotMinutes * 60);
        html += QStringLiteral("<tr><td>") +
                bold(plannerSideBarText(rowTime).toHtmlEscaped(), options.boldSideBar) +
                QStringLiteral("</td>");
        for (int d = 0; d < days; ++d) {
            const QDateTime slotStart(firstDay.addDays(d), rowTime);
            const QDateTime slotEnd = slotStart.addSecs(slotMinutes * 60);
            QStringList texts;
            bool busy = false;
            for (const Appointment& a : appointments) {
                // startsHere also catches an appointment whose end is not after its start, for
                // example a zero-length one at the slot's start, which covers alone would miss.
                const bool startsHere = a.start >= slotStart && a.start < slotEnd;
                const bool covers = a.start < slotEnd && a.end > slotStart;
                if (!startsHere && !covers)
                    continue;
                busy = true;
                // Text goes only in the slot where the appointment starts; one that began earlier,
                // such as on a previous day, is labelled again in the first row of each day it
                // covers, and every other covered slot is only shaded.
                if (startsHere || (r == 0 && covers))
                    texts << english.toString(a.start.time(), QStringLiteral("h:mm AP")) +
                                 QStringLiteral(" - ") +
                                 english.toString(a.end.time(), QStringLiteral("h:mm AP")) +
                                 QStringLiteral(" ") + a.subject.toHtmlEscaped();
            }
            html += busy ? QStringLiteral("<td class=\"busy\">") : QStringLiteral("<td>");
            html += texts.join(QStringLiteral("<br>"));
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    if (options.prefixTag.compare(QStringLiteral("<CENTER>"), Qt::CaseInsensitive) == 0)
        html += QStringLiteral("</CENTER>\n");
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

storage::IoResult writeWeekHtml(const QString& path, const QVector<Appointment>& appointments,
                                const QDate& firstDay, int days, int slotMinutes,
                                const WeekHtmlOptions& options) {
    return storage::saveFileAtomically(
        path, weekHtml(appointments, firstDay, days, slotMinutes, options).toUtf8());
}

} // namespace norvane::calendar
