/*
 * Owns a BurnWorker moved to its own QThread and re-emits the worker's drive list, progress and
 * result signals from the runner. Requests reach the worker as queued calls, so they run there one
 * after another in the order given. An atomic cancel flag shared by both threads lets a cancel
 * reach a burn that is still queued as well as one already running.
 */
#include "gui/media/burn/burn_runner.h"

#include "media/burning/burn_worker.h"

namespace norvane::gui {

using media::BurnWorker;

BurnRunner::BurnRunner(QObject* parent) : QObject(parent), m_worker(new BurnWorker) {
    m_thread.setObjectName(QStringLiteral("BurnWorker"));
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &BurnWorker::drivesListed, this, &BurnRunner::drivesListed);
    connect(m_worker, &BurnWorker::progress, this, &BurnRunner::progress);
    connect(m_worker, &BurnWorker::finished, this, &BurnRunner::finished);
    // Runs on the worker thread with each progress report and passes a pending cancel on to the
    // worker again.
    connect(
        m_worker, &BurnWorker::progress, m_worker,
        [this] {
            if (m_cancelRequested.load())
                m_worker->cancel();
        },
        Qt::DirectConnection);
    m_thread.start();
}

BurnRunner::~BurnRunner() {
    cancel();
    m_thread.quit();
    m_thread.wait();
    // The thread has ended, so nothing else can be touching the worker now.
    delete m_worker;
}

void BurnRunner::listDrives() {
    QMetaObject::invokeMethod(m_worker, &BurnWorker::listDrives, Qt::QueuedConnection);
}

void BurnRunner::write(const media::WriteRequest& request) {
    // Cleared before queuing so that a cancel aimed at an earlier burn does not stop this one.
    m_cancelRequested.store(false);
    QMetaObject::invokeMethod(
        m_worker, [this, request] { startBurn(request); }, Qt::QueuedConnection);
}

void BurnRunner::startBurn(const media::WriteRequest& request) {
    // Runs on the worker thread; if a cancel came while the job waited in the queue, the burn
    // never starts and a cancelled result is posted back to the runner's thread instead.
    if (!m_cancelRequested.load()) {
        m_worker->write(request);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT finished(media::BurnResult::cancelled()); }, Qt::QueuedConnection);
}

void BurnRunner::blank(const media::BlankRequest& request) {
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, request] { worker->blank(request); }, Qt::QueuedConnection);
}

void BurnRunner::cancel() {
    m_cancelRequested.store(true);
    m_worker->cancel();
}

void BurnRunner::finishCurrentJob() {
    cancel();
    m_thread.quit();
    m_thread.wait();
    m_thread.start();
}

} // namespace norvane::gui
