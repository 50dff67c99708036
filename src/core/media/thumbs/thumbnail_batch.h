#pragma once

#include "media/thumbs/thumbnail_maker.h"

#include <QStringList>
#include <atomic>
#include <functional>

namespace norvane::media {

struct ThumbnailBatchResult {
    QStringList written; // the thumbnails on disc, in list order
    QString error;       // why the batch stopped (or was refused before it began)
    bool cancelled = false;
    bool ok() const { return error.isEmpty() && !cancelled; }
};

// Called after each thumbnail is on disc, on the thread that runs the batch.
using ThumbnailProgress = std::function<void(int done, int total)>;

// Makes the thumbnails of a list of pictures. Pictures are decoded and encoded on every core at
// once, but thumbnails reach the disc in list order: a failure stops the batch with its message
// and leaves exactly the thumbnails of the pictures before it. A thumbnail never replaces a
// picture of the list (its own source above all): such a batch is refused before it begins.
//
// run() blocks; a page calls it from a worker thread (QtConcurrent::run or a QThread), forwards
// the progress callback to its progress bar through a queued signal and sets `cancel` from its
// Cancel button.
class ThumbnailBatch {
public:
    ThumbnailBatch(QStringList sources, ThumbnailSettings settings)
        : m_sources(std::move(sources)), m_settings(std::move(settings)) {}

    // The reason the batch may not run, or empty.
    QString check() const;
    ThumbnailBatchResult run(const ThumbnailProgress& progress = {},
                             const std::atomic_bool* cancel = nullptr, int threads = 0) const;

private:
    QStringList m_sources;
    ThumbnailSettings m_settings;
};

} // namespace norvane::media
