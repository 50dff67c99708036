#pragma once

#include <QMutex>
#include <QString>

namespace norvane::media {

// libburn, libisofs and libisoburn keep one drive list and one message queue per process. This is
// the one door to that state: start the libraries once, take turns on the drives, read messages.
class BurnLibrary {
public:
    // Starts the libraries on first use; false with the reason when they cannot start.
    static bool start(QString* error);
    // Held during a drive scan, a burn or an erase: libburn refuses to scan while a drive is held.
    static QMutex& driveMutex();
    // Drops messages left from an earlier operation.
    static void clearMessages();
    // The most severe message queued since clearMessages(), or `fallback` when there is none;
    static QString takeMessage(const QString& fallback);
    // Waits (at most a few seconds) until libburn has no job thread left: the thread of a
    // cancelled burn outlives the drive's idle state for a moment, and libburn refuses every new
    // scan or burn meanwhile. Call with driveMutex() held.
    static void waitUntilIdle();
};

} // namespace norvane::media
