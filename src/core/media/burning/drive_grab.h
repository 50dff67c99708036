#pragma once

#include <QString>

namespace burn {
struct burn_drive;
struct burn_drive_info;
} // namespace burn

namespace norvane::media {

// Holds one drive grabbed through libburn and releases it when it goes out of scope, so every
// path out of a burn — done, failed, cancelled — gives the drive back.
class DriveGrab {
public:
    DriveGrab() = default;
    ~DriveGrab();
    DriveGrab(const DriveGrab&) = delete;
    DriveGrab& operator=(const DriveGrab&) = delete;

    // Grabs the drive at `address` ("/dev/sr0", "stdio:/path/image.iso"); false with the
    // library's message.
    bool grab(const QString& address, QString* error);
    // Opens the tray when the drive is released (after a successful burn).
    void ejectOnRelease() { m_eject = true; }
    void release();

    burn::burn_drive* drive() const { return m_drive; }

private:
    burn::burn_drive_info* m_infos = nullptr;
    burn::burn_drive* m_drive = nullptr;
    bool m_eject = false;
};

} // namespace norvane::media
