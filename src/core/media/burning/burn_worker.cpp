/*
 * Adapts DiscBurner to Qt threads: each slot runs a blocking burner call on the worker's thread
 * and turns its progress callbacks and result into signals.
 */
#include "media/burning/burn_worker.h"

namespace norvane::media {

BurnWorker::BurnWorker(QObject* parent) : QObject(parent) {
    // Registration lets these types travel through queued connections between threads.
    qRegisterMetaType<BurnProgress>();
    qRegisterMetaType<BurnResult>();
    qRegisterMetaType<WriteRequest>();
    qRegisterMetaType<BlankRequest>();
    qRegisterMetaType<QVector<DriveInfo>>();
}

void BurnWorker::listDrives() {
    QString error;
    const QVector<DriveInfo> drives = DiscBurner::listDrives(&error);
    Q_EMIT drivesListed(drives, error);
}

void BurnWorker::write(const WriteRequest& request) {
    const BurnResult result =
        m_burner.write(request, [this](const BurnProgress& p) { Q_EMIT progress(p); });
    Q_EMIT finished(result);
}

void BurnWorker::blank(const BlankRequest& request) {
    const BurnResult result =
        m_burner.blank(request, [this](const BurnProgress& p) { Q_EMIT progress(p); });
    Q_EMIT finished(result);
}

} // namespace norvane::media
