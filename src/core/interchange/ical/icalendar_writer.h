#pragma once

#include "interchange/ical/ical_event.h"

#include <QByteArray>
#include <QDateTime>
#include <memory>

namespace norvane::interchange {

// Writes events as one VCALENDAR (PRODID, VERSION:2.0). Times are written with the TZID of the
// zone given and its VTIMEZONE, or in UTC when no zone is given or libical does not know it;
// all-day events as dates.
class ICalendarWriter {
public:
    explicit ICalendarWriter(const QByteArray& zoneId = {});
    ~ICalendarWriter();
    ICalendarWriter(const ICalendarWriter&) = delete;
    ICalendarWriter& operator=(const ICalendarWriter&) = delete;

    // The zone of this computer when it has a name libical knows ("Europe/Berlin"); empty for UTC.
    static QByteArray localZoneId();
    // The DTSTAMP of every event; now when not set.
    void setStamp(const QDateTime& stamp);
    const QByteArray& zoneId() const { return m_zoneId; }

    void add(const ICalEvent& event);
    int count() const { return m_count; }
    QByteArray toBytes() const;

private:
    struct Calendar;
    std::unique_ptr<Calendar> m_calendar;
    QByteArray m_zoneId;
    QDateTime m_stamp;
    QDateTime m_earliest;
    int m_count = 0;
};

} // namespace norvane::interchange
