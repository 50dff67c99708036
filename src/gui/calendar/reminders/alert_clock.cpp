/*
 * Supplies the program's AlertClock. Each timer it creates wraps a QTimer with the given interval
 * and single-shot setting, connected to the callback. eventLoop returns one function-local static
 * clock that every caller shares.
 */
#include "gui/calendar/reminders/alert_clock.h"

#include <QTimer>

namespace norvane::gui {

namespace {

class EventLoopTimer final : public AlertClock::Timer {
public:
    EventLoopTimer(int intervalMs, bool singleShot, std::function<void()> timeout) {
        m_timer.setInterval(intervalMs);
        m_timer.setSingleShot(singleShot);
        // The QTimer itself is the connection's context, so destroying the wrapper also
        // disconnects the callback.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(timeout));
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

class EventLoopClock final : public AlertClock {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs, bool singleShot,
                                       std::function<void()> timeout) override {
        return std::make_unique<EventLoopTimer>(intervalMs, singleShot, std::move(timeout));
    }
};

} // namespace

AlertClock& AlertClock::eventLoop() {
    static EventLoopClock clock;
    return clock;
}

} // namespace norvane::gui
