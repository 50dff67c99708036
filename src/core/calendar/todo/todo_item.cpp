/*
 * Converts between the file's day-count doubles and QDateTime, and gives English text for
 * priorities, statuses and list dates. Both date directions count whole days from the same epoch
 * day and carry the time of day as the size of the fraction. Because of that, toTodoDate and
 * fromTodoDate invert each other to the millisecond for dates in range.
 */
#include "calendar/todo/todo_item.h"

#include <QLocale>
#include <cmath>

namespace norvane::calendar {

namespace {

const QDate& epoch() {
    static const QDate day(1899, 12, 30);
    return day;
}

constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;

} // namespace

double toTodoDate(const QDateTime& when) {
    if (!when.isValid())
        return 0.0;
    const double days = double(epoch().daysTo(when.date()));
    const double fraction = double(when.time().msecsSinceStartOfDay()) / double(msPerDay);
    // Days before the epoch keep the time as a positive fraction after the minus sign.
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime fromTodoDate(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return {};
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(fraction * double(msPerDay)));
    qint64 dayOffset = qint64(whole);
    // Rounding can reach a whole day: 2.9999999999 rounds to 86,400,000 ms, which carries one day
    // away from the epoch and gives day 3 at midnight.
    if (ms >= msPerDay) {
        ms -= msPerDay;
        dayOffset += days < 0 ? -1 : 1;
    }
    return QDateTime(epoch().addDays(dayOffset), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool isNullTodoDate(double days) {
    return days == 0.0;
}

QString priorityText(std::uint8_t priority) {
    static const char* const names[] = {"Lowest", "Low", "Normal", "High", "Highest"};
    // The table is indexed only below its size; a value such as 7 is shown as "7".
    return priority < 5 ? QString::fromLatin1(names[priority]) : QString::number(priority);
}

QString statusText(std::uint8_t status) {
    static const char* const names[] = {"Not started", "Completed", "In progress", "Deferred"};
    return status < 4 ? QString::fromLatin1(names[status]) : QString::number(status);
}

QString todoListDateText(double days) {
    if (isNullTodoDate(days))
        return QStringLiteral("None");
    const QDateTime when = fromTodoDate(days);
    if (!when.isValid())
        return QStringLiteral("None");
    return QLocale(QLocale::English).toString(when.date(), QStringLiteral("ddd,MMM,d,yyyy"));
}

} // namespace norvane::calendar
