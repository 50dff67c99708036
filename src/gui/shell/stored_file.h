#pragma once

#include "storage/io_result.h"

#include <QString>
#include <functional>

namespace norvane::gui {

// A data-folder file that a module hands to the shell: the start-up sequence calls `load` at the
// file's place in the order, the shutdown sequence calls `save` at its place. Either may be empty.
// Both get the real path; the relative path is the file catalogue's ("Contacts\\Contacts.dat").
struct StoredFile {
    QString relativePath;
    std::function<storage::IoResult(const QString& path)> load;
    std::function<storage::IoResult(const QString& path)> save;
    // A missing file is first restored from the starting content; when there is none, `load` is
    // skipped unless this is set (the module then handles the missing file itself).
    bool loadWhenMissing = false;
};

} // namespace norvane::gui
