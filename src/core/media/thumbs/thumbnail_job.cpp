#include "media/thumbs/thumbnail_job.h"

namespace norvane::media {

ThumbnailJob::~ThumbnailJob() {
    m_cancel = true;
    if (m_thread)
        m_thread->wait();
}

bool ThumbnailJob::start(const QStringList& sources, const ThumbnailSettings& settings) {
    if (isRunning())
        return false;
    if (m_thread)
        m_thread->wait();
    m_cancel = false;
    // Signals emitted on the worker reach the job's receivers queued, on their own thread.
    m_thread.reset(QThread::create([this, sources, settings] {
        const ThumbnailBatchResult result =
            ThumbnailBatch(sources, settings)
                .run([this](int done, int total) { Q_EMIT progress(done, total); }, &m_cancel);
        Q_EMIT finished(result);
    }));
    m_thread->start();
    return true;
}

} // namespace norvane::media
