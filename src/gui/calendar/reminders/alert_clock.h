#pragma once

#include <functional>
#include <memory>

namespace norvane::gui {

// The time the alert window's fades and its stay on screen run on. The program's clock is the
// event loop's; a test hands in a clock of its own and moves it forward, so the fades and the
// seconds on screen pass at once instead of being waited out.
class AlertClock {
public:
    // A timer of the clock: stopped until started, and silent once destroyed.
    class Timer {
    public:
        virtual ~Timer() = default;
        virtual void start() = 0; // counts from now, also when already running
        virtual void stop() = 0;
    };

    virtual ~AlertClock() = default;
    // A timer calling `timeout` every `intervalMs` while it runs, or once when `singleShot`.
    virtual std::unique_ptr<Timer> createTimer(int intervalMs, bool singleShot,
                                               std::function<void()> timeout) = 0;

    // The event loop's clock (QTimer).
    static AlertClock& eventLoop();
};

} // namespace norvane::gui
