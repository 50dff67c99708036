#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace norvane::tools {

// A world clock drawn from the system's time zone data: one row per city with its local time
// and its offset from UTC at a given moment, daylight saving included.
class WorldClock {
public:
    struct City {
        QString name;
        QByteArray zone; // IANA name, "Asia/Kolkata"
    };
    struct Row {
        QString city;
        QString localTime; // "Monday 14:05"
        QString offset;    // "UTC+05:30"
        int offsetSeconds = 0;
    };

    WorldClock(); // a spread of cities round the world
    explicit WorldClock(QVector<City> cities) : m_cities(std::move(cities)) {}

    // Rows for the cities whose zone the system knows, in the order given.
    QVector<Row> rowsAt(const QDateTime& moment) const;
    const QVector<City>& cities() const { return m_cities; }

    static QString offsetText(int seconds);

private:
    QVector<City> m_cities;
};

} // namespace norvane::tools
