#pragma once

#include "media/thumbs/thumbnail_batch.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

namespace norvane::media {

// Runs a thumbnail batch on a thread of its own so the page stays responsive: progress() after
// each thumbnail and finished() at the end arrive on the thread that owns the job (the page's).
class ThumbnailJob : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailJob(QObject* parent = nullptr) : QObject(parent) {}
    // Cancels a running batch and waits for it: a page can be closed at any time.
    ~ThumbnailJob() override;

    // False, and nothing started, while a batch is still running.
    bool start(const QStringList& sources, const ThumbnailSettings& settings);
    // Stops after the thumbnail being written; finished() then reports `cancelled`.
    void cancel() { m_cancel = true; }
    bool isRunning() const { return m_thread && m_thread->isRunning(); }

Q_SIGNALS:
    void progress(int done, int total);
    void finished(const norvane::media::ThumbnailBatchResult& result);

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic_bool m_cancel = false;
};

} // namespace norvane::media
