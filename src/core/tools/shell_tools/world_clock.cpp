/*
 * Builds world-clock rows from a list of cities and their IANA zone names. rowsAt converts one
 * moment into each city's zone, formats the local time in US English and the UTC offset through
 * offsetText. The default constructor supplies the city list. A zone missing from the system's
 * time zone data is skipped, so there can be fewer rows than cities.
 */
#include "tools/shell_tools/world_clock.h"

#include <QLocale>
#include <QTimeZone>
#include <cstdlib>

namespace norvane::tools {

// Ordered by standard offset, from Honolulu's UTC-10:00 to Auckland's UTC+12:00; rowsAt keeps this
// order, and New Delhi and Kathmandu give half- and quarter-hour offsets.
WorldClock::WorldClock()
    : m_cities({{QStringLiteral("Honolulu"), "Pacific/Honolulu"},
                {QStringLiteral("Anchorage"), "America/Anchorage"},
                {QStringLiteral("Los Angeles"), "America/Los_Angeles"},
                {QStringLiteral("Denver"), "America/Denver"},
                {QStringLiteral("Chicago"), "America/Chicago"},
                {QStringLiteral("New York"), "America/New_York"},
                {QStringLiteral("São Paulo"), "America/Sao_Paulo"},
                {QStringLiteral("Reykjavik"), "Atlantic/Reykjavik"},
                {QStringLiteral("London"), "Europe/London"},
                {QStringLiteral("Paris"), "Europe/Paris"},
                {QStringLiteral("Berlin"), "Europe/Berlin"},
                {QStringLiteral("Cairo"), "Africa/Cairo"},
                {QStringLiteral("Johannesburg"), "Africa/Johannesburg"},
                {QStringLiteral("Moscow"), "Europe/Moscow"},
                {QStringLiteral("Dubai"), "Asia/Dubai"},
                {QStringLiteral("New Delhi"), "Asia/Kolkata"},
                {QStringLiteral("Kathmandu"), "Asia/Kathmandu"},
                {QStringLiteral("Bangkok"), "Asia/Bangkok"},
                {QStringLiteral("Beijing"), "Asia/Shanghai"},
                {QStringLiteral("Tokyo"), "Asia/Tokyo"},
                {QStringLiteral("Sydney"), "Australia/Sydney"},
                {QStringLiteral("Auckland"), "Pacific/Auckland"}}) {}

QString WorldClock::offsetText(int seconds) {
    // Sign and size are handled apart, so the hours and minutes come out non-negative: 19800 s
    // gives 330 min, "UTC+05:30"; -12600 gives "UTC-03:30". Seconds below a whole minute are
    // dropped.
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QVector<WorldClock::Row> WorldClock::rowsAt(const QDateTime& moment) const {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QVector<Row> rows;
    for (const City& city : m_cities) {
        const QTimeZone zone(city.zone);
        if (!zone.isValid())
            continue;
        const QDateTime local = moment.toTimeZone(zone);
        Row row;
        row.city = city.name;
        // The offset is taken at the given moment, so it follows daylight saving: New York gives
        // UTC-04:00 in July and UTC-05:00 in January.
        row.offsetSeconds = zone.offsetFromUtc(moment);
        row.offset = offsetText(row.offsetSeconds);
        // A fixed US English locale keeps weekday names and the AM/PM marker in English whatever
        // the user's locale, e.g. "Monday  2:05:09 PM", with two spaces between day and time.
        row.localTime = english.toString(local, QStringLiteral("dddd  h:mm:ss AP"));
        rows.append(row);
    }
    return rows;
}

} // namespace norvane::tools
