// An iCalendar file as the calendar folder reader gets it: every event read, written back with
// libical and read again.
#include "groupware/calendar_folder.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace norvane::groupware;
    // libical reads a C string: the text ends at the first zero byte, as it would from a file.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QVector<CalendarEvent> events;
    if (!eventsFromICalendar(bytes, events, nullptr))
        return 0;
    for (const CalendarEvent& event : events) {
        QVector<CalendarEvent> again;
        check(eventsFromICalendar(eventToICalendar(event), again, nullptr));
        check(again.size() == 1);
    }
    return 0;
}
