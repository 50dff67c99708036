/*
 * Runs the blocking SaneScanner calls on a private thread and reports back through lambdas queued
 * to the Scanner's own thread. m_busy is set before a job is posted and cleared only in the queued
 * completion lambda, so a second job is refused until the first has reported. A QPointer guards
 * every hop back, so results for a Scanner destroyed in the meantime are dropped.
 */
#include "media/scan/scanner.h"

#include "media/scan/sane_scanner.h"

#include <QMetaObject>
#include <QPointer>

namespace norvane::media {

Scanner::Scanner(QObject* parent) : QObject(parent) {
    m_thread.setObjectName(QStringLiteral("Scanner"));
    // A plain QObject that serves only as the thread-affinity target for invokeMethod; it is
    // deleted once the thread finishes.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

// quit takes effect only after the running job returns; cancel() shortens that wait for a scan.
Scanner::~Scanner() {
    cancel();
    m_thread.quit();
    m_thread.wait();
}

bool Scanner::listDevices() {
    if (m_busy)
        return false;
    m_busy = true;
    QPointer<Scanner> self(this);
    QMetaObject::invokeMethod(m_worker, [self] {
        QVector<ScanDevice> devices;
        QString error;
        SaneScanner::listDevices(&devices, &error);
        QMetaObject::invokeMethod(
            self.data(),
            [self, devices, error] {
                if (!self)
                    return;
                self->m_busy = false;
                Q_EMIT self->devicesListed(devices, error);
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool Scanner::scan(const ScanRequest& request) {
    if (m_busy)
        return false;
    m_busy = true;
    // A fresh flag for each scan, shared with the worker lambda, so cancel() reaches only the
    // current scan.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    QPointer<Scanner> self(this);
    QMetaObject::invokeMethod(m_worker, [self, request, cancel = m_cancel] {
        const ScanResult result = SaneScanner::scanPage(request, [self, cancel](int percent) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, percent] {
                    if (self)
                        Q_EMIT self->progressChanged(percent);
                },
                Qt::QueuedConnection);
            // Once cancel() has run, the callback returns false, and scanPage turns that into a
            // Cancelled result.
            return !cancel->load();
        });
        QMetaObject::invokeMethod(
            self.data(),
            [self, result] {
                if (!self)
                    return;
                self->m_busy = false;
                Q_EMIT self->scanFinished(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void Scanner::cancel() {
    if (m_cancel)
        m_cancel->store(true);
}

} // namespace norvane::media
