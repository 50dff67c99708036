/*
 * Fronts a RecordingWorker that lives on a thread of its own. The constructor moves the worker to
 * that thread and starts the thread, and start, togglePause and stop queue lambdas to the worker
 * so they return at once. The worker's started, progress and stopped signals are delivered back to
 * this object, where m_active and m_paused are kept. Only stopped clears them, so the recorder
 * stays active until the worker confirms. The destructor waits for the worker to stop before
 * quitting the thread, and the worker is deleted by deleteLater once the thread finishes.
 */
#include "gui/media/voice/wave_recorder.h"

#include "gui/media/voice/recording_worker.h"

#include <QMediaDevices>

namespace norvane::gui {

WaveRecorder::WaveRecorder(QObject* parent) : QObject(parent), m_worker(new RecordingWorker) {
    m_thread.setObjectName(QStringLiteral("VoiceRecorder"));
    m_worker->moveToThread(&m_thread);
    // The worker has no parent after the move, so this connection is what deletes it.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &RecordingWorker::started, this, [this](const QString& note) {
        if (!note.isEmpty())
            Q_EMIT converting(note);
    });
    // Progress that arrives after stopped has cleared m_active is dropped.
    connect(m_worker, &RecordingWorker::progress, this, [this](qint64 ms, int level) {
        if (m_active)
            Q_EMIT progress(ms, level);
    });
    connect(m_worker, &RecordingWorker::stopped, this, [this](const QString& error) {
        m_active = false;
        m_paused = false;
        Q_EMIT deactivated(error);
    });
    m_thread.start();
}

WaveRecorder::~WaveRecorder() {
    // The file is closed in the worker's thread before the thread ends.
    RecordingWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void WaveRecorder::start(const QString& path, const media::WaveFormat& format) {
    if (m_active)
        return;
    // The input device is chosen here and passed to the worker by value inside the queued lambda.
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        Q_EMIT deactivated(QStringLiteral("No sound input device was found. Connect a microphone "
                                          "(or choose an input in the sound settings) and press "
                                          "Record again."));
        return;
    }
    // Marked active before the worker has opened anything; a failure to start arrives later as
    // stopped with an error, which clears the flags.
    m_active = true;
    m_paused = false;
    Q_EMIT activated();
    RecordingWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, path, format, device] { worker->start(path, format, device); });
}

void WaveRecorder::togglePause() {
    if (!m_active)
        return;
    // The flag flips here at once, without waiting for the worker to apply it.
    m_paused = !m_paused;
    RecordingWorker* worker = m_worker;
    const bool paused = m_paused;
    QMetaObject::invokeMethod(worker, [worker, paused] { worker->setPaused(paused); });
}

void WaveRecorder::stop() {
    if (!m_active)
        return;
    RecordingWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->stop(); });
}

} // namespace norvane::gui
