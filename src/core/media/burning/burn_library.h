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
    // The most severe message queued since clearMessages(), or `fallback` when there is none.
    static QString takeMessage(const QString& fallback);
};

} // namespace norvane::media
