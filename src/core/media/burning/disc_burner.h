#pragma once

#include "media/burning/burn_types.h"

#include <QVector>

namespace norvane::media {

// Lists recorders, burns a folder or a file as an ISO 9660 disc with Rock Ridge and Joliet, and
// erases rewritable discs, through libburn, libisofs and libisoburn. Every call blocks until the
// job ends, so it runs on a worker thread; cancel() may be called from any thread. Drives are
// released on every way out, and the tray opens after a successful burn.
class DiscBurner {
public:
    // Every recorder the scan finds; a drive whose address cannot be read is left out, and a
    // machine without recorders gives an empty list.
    static QVector<DriveInfo> listDrives(QString* error = nullptr);

    BurnResult write(const WriteRequest& request, const BurnProgressSink& sink);
    BurnResult blank(const BlankRequest& request, const BurnProgressSink& sink);

    // Stops a burn while its image is prepared or written; erasing is never interrupted, as a
    // half-erased disc is of no use.
    void cancel() { m_cancel.store(true); }

private:
    CancelFlag m_cancel{false};
};

} // namespace norvane::media
