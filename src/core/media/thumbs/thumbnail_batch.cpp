/*
 * Makes thumbnails in parallel but writes them strictly in list order. run() first refuses the
 * batch if check() finds a problem. Worker threads take indices from OrderedResults, make the
 * JPEGs and put them back. The calling thread waits for each index in turn, writes it with
 * QSaveFile and reports the written count, which lets workers take further indices. An error, a
 * failed write or cancellation stops the writer, which then stops and joins the workers.
 */
#include "media/thumbs/thumbnail_batch.h"

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace norvane::media {

namespace {

// The same file under any spelling of its path.
QString identity(const QString& path) {
    // canonicalFilePath resolves links and dots but is empty for a file that does not exist yet,
    // as a thumbnail target often is; the absolute path is used then.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString writeThumbnail(const QString& target, const QByteArray& jpeg) {
    QSaveFile file(target);
    // With no direct-write fallback, commit either replaces the target whole or leaves it as it
    // was.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit())
        return QStringLiteral("Can not write the thumbnail %1: %2").arg(target, file.errorString());
    return QString();
}

// The pictures made by the workers, handed to the writer in list order. Workers stay at most
// `window` pictures ahead of the writer, so memory stays small however long the list is.
class OrderedResults {
public:
    OrderedResults(int count, int window) : m_results(size_t(count)), m_window(window) {}

    // The next index to work on, or -1 when the batch is over.
    int take() {
        std::unique_lock lock(m_mutex);
        // A worker blocks while it is `window` indices ahead of the writer. With window 8 and 3
        // written, indices up to 10 may be taken.
        m_changed.wait(lock, [&] { return m_stop || m_next < m_written + m_window; });
        // -1 ends the worker's loop, both on stop and once every index has been handed out.
        if (m_stop || m_next >= int(m_results.size()))
            return -1;
        return m_next++;
    }
    void put(int index, QByteArray jpeg, QString error) {
        {
            const std::lock_guard lock(m_mutex);
            m_results[size_t(index)] = Made{std::move(jpeg), std::move(error)};
        }
        m_changed.notify_all();
    }
    // Waits a little for picture `index`; empty while it is not made yet.
    bool waitFor(int index, QByteArray& jpeg, QString& error) {
        std::unique_lock lock(m_mutex);
        // The 50 ms limit returns control to the writer, so it can notice cancellation while a
        // picture is still being made.
        m_changed.wait_for(lock, std::chrono::milliseconds(50),
                           [&] { return m_results[size_t(index)].has_value(); });
        auto& made = m_results[size_t(index)];
        if (!made)
            return false;
        jpeg = std::move(made->jpeg);
        error = std::move(made->error);
        // Emptying the slot frees the picture's memory as soon as the writer has it.
        made.reset();
        return true;
    }
    void written(int count) {
        {
            const std::lock_guard lock(m_mutex);
            m_written = count;
        }
        m_changed.notify_all();
    }
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
    }

private:
    struct Made {
        QByteArray jpeg;
        QString error;
    };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Made>> m_results;
    int m_window;
    int m_next = 0;
    int m_written = 0;
    bool m_stop = false;
};

} // namespace

QString ThumbnailBatch::check() const {
    if (m_settings.width <= 0)
        return QStringLiteral("Invalid Width");
    if (m_settings.height <= 0)
        return QStringLiteral("Invalid Height");
    // Keyed by identity, so two spellings of one path count once; the value kept is the last
    // spelling listed.
    QHash<QString, QString> sources;
    for (const QString& source : m_sources)
        sources.insert(identity(source), source);
    for (const QString& source : m_sources) {
        const auto hit =
            sources.constFind(identity(ThumbnailMaker::targetPath(source, m_settings)));
        if (hit == sources.cend())
            continue;
        // The same spelling means the target is the source itself; otherwise it is another picture
        // of the list.
        if (*hit == source)
            return QStringLiteral("The thumbnail of %1 would replace the picture itself: give a "
                                  "prefix or another output directory")
                .arg(source);
        return QStringLiteral("The thumbnail of %1 would replace %2, which is one of the pictures")
            .arg(source, *hit);
    }
    return QString();
}

ThumbnailBatchResult ThumbnailBatch::run(const ThumbnailProgress& progress,
                                         const std::atomic_bool* cancel, int threads) const {
    ThumbnailBatchResult result;
    result.error = check();
    if (!result.error.isEmpty() || m_sources.isEmpty())
        return result;
    const int total = int(m_sources.size());
    // At least one worker and never more than there are pictures; 3 pictures on 8 cores gives 3
    // workers.
    const int workers = qBound(1, threads > 0 ? threads : QThread::idealThreadCount(), total);
    // A window of two pictures per worker keeps every worker busy while the writer is on disc.
    OrderedResults results(total, 2 * workers);
    const auto cancelled = [&] { return cancel && cancel->load(); };

    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // Workers also stop taking indices once cancelled, but finish the picture in hand.
            for (int i = results.take(); i >= 0 && !cancelled(); i = results.take()) {
                QString error;
                QByteArray jpeg = ThumbnailMaker::makeJpeg(m_sources[i], m_settings, &error);
                results.put(i, std::move(jpeg), std::move(error));
            }
        });

    for (int i = 0; i < total && result.error.isEmpty();) {
        if (cancelled()) {
            result.cancelled = true;
            break;
        }
        QByteArray jpeg;
        QString error;
        // Nothing is ready yet: the loop runs again without advancing i, rechecking cancellation
        // first.
        if (!results.waitFor(i, jpeg, error))
            continue;
        const QString target = ThumbnailMaker::targetPath(m_sources[i], m_settings);
        // A worker's error takes precedence over writing. Either kind of error ends the batch,
        // leaving only the thumbnails before i on disc.
        result.error = error.isEmpty() ? writeThumbnail(target, jpeg) : error;
        if (!result.error.isEmpty())
            break;
        result.written.append(target);
        // Raising the written count frees workers that the window is holding back.
        results.written(++i);
        if (progress)
            progress(i, total);
    }
    // stop wakes workers blocked in take however the loop ended, so the joins return.
    results.stop();
    for (std::thread& t : pool)
        t.join();
    return result;
}

} // namespace norvane::media
