#pragma once

#include "storage/io_result.h"

#include <QString>
#include <atomic>
#include <functional>

namespace norvane::migration {

// Copies a whole data folder into a new folder (which must not exist yet), file modes kept and
// links left out. The source is only read. On failure or cancel the partial copy is removed.
storage::IoResult copyDataFolder(
    const QString& from, const QString& to,
    const std::function<void(qint64 done, qint64 total, const QString& file)>& progress = {},
    const std::atomic<bool>* cancel = nullptr);

} // namespace norvane::migration
