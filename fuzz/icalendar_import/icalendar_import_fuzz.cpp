// An iCalendar file as the planner's import reads it: checked line by line, every event read and
// its repeats laid out over a year; what was read is written back and must read again the same.
#include "interchange/ical/icalendar_reader.h"
#include "interchange/ical/icalendar_writer.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace norvane::interchange;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ICalendarReadOptions options;
    options.strict = true;
    options.expand = true;
    options.from = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    options.to = QDateTime(QDate(2028, 1, 1), QTime(0, 0));
    options.maxOccurrences = 200;
    const ICalendarReadResult read = readICalendar(bytes, options);
    if (!read.ok) {
        check(!read.error.isEmpty());
        return 0;
    }
    check(read.events.size() <= 200 * qsizetype(size));
    ICalendarWriter writer("Europe/Berlin");
    writer.setStamp(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
    for (const ICalEvent& event : read.events)
        writer.add(event);
    ICalendarReadOptions again;
    again.strict = true;
    const ICalendarReadResult back = readICalendar(writer.toBytes(), again);
    check(back.ok);
    check(back.events.size() == read.events.size());
    return 0;
}
