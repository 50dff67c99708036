/*
 * Wraps libburn's drive scan and grab in an owner that hands the drive back on release or
 * destruction, and turns a failed grab into a message through BurnLibrary.
 */
#include "media/burning/drive_grab.h"

#include "media/burning/burn_library.h"

#include <libburn/libburn.h>

namespace norvane::media {

DriveGrab::~DriveGrab() {
    release();
}

bool DriveGrab::grab(const QString& address, QString* error) {
    // Releasing first means a second grab on the same object gives back the drive it held before.
    release();
    QByteArray adr = address.toUtf8();
    // The address has to fit into libburn's fixed address buffer together with its terminating
    // zero, so a string of BURN_DRIVE_ADR_LEN bytes or more is refused, as is an empty one.
    if (adr.isEmpty() || adr.size() >= BURN_DRIVE_ADR_LEN) {
        *error = QStringLiteral("No recorder is chosen.");
        return false;
    }
    const int ret = burn::burn_drive_scan_and_grab(&m_infos, adr.data(), 1);
    if (ret <= 0) {
        // A failed scan may still have filled the list, so it is freed here and not left for
        // release().
        if (m_infos)
            burn::burn_drive_info_free(m_infos);
        m_infos = nullptr;
        *error = BurnLibrary::takeMessage(
            QStringLiteral("The recorder %1 cannot be used.").arg(address));
        return false;
    }
    m_drive = m_infos[0].drive;
    return true;
}

void DriveGrab::release() {
    if (m_drive)
        burn::burn_drive_release(m_drive, m_eject ? 1 : 0);
    if (m_infos)
        burn::burn_drive_info_free(m_infos);
    m_drive = nullptr;
    m_infos = nullptr;
    // The eject wish holds for one grab only; the next drive is not ejected unless asked again.
    m_eject = false;
}

} // namespace norvane::media
