#pragma once

#include "calendar/planner/appointment.h"

#include <QDate>
#include <QDateTime>
#include <QVector>

namespace norvane::gui {

// Wall-clock seconds: comparing these is far cheaper than comparing local QDateTimes, which
// matters when a week holds many appointments.
inline qint64 wallSeconds(const QDateTime& t) {
    return t.date().toJulianDay() * 86400 + t.time().msecsSinceStartOfDay() / 1000;
}

inline qint64 wallSeconds(const QDate& d) {
    return d.toJulianDay() * 86400;
}

// An appointment's start and end in wall-clock seconds.
struct WallSpan {
    qint64 start;
    qint64 end;
};

inline QVector<WallSpan> wallSpansOf(const QVector<calendar::Appointment>& items) {
    QVector<WallSpan> out;
    out.reserve(items.size());
    for (const auto& a : items)
        out.append({wallSeconds(a.start), wallSeconds(a.end)});
    return out;
}

} // namespace norvane::gui
