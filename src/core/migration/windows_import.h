#pragma once

#include "migration/file_placement.h"
#include "migration/import_report.h"
#include "records/secure_store/secure_box.h"
#include "storage/data_folder.h"

#include <atomic>
#include <functional>

namespace norvane::migration {

struct WindowsImportOptions {
    QString source; // the copied data folder of the Windows program; only ever read
    storage::DataFolder target{QString()};
    // Seals the plain password and card files; without it they are left out (and reported).
    QString password;
    ExistingFiles existing = ExistingFiles::KeepBoth;
    // The shipped starting files: ours that still equal them hold nothing of the user's.
    QString startingContent = storage::DataFolder::startingContentDir();
    records::KdfLimits limits = records::KdfLimits::interactive();
    // Called before each step (any thread): steps done, steps in all, the file at hand.
    std::function<void(int done, int total, const QString& file)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

// Brings every module's files of a Windows data folder into ours: tables and lists through our
// readers, the planner and card databases merged, the password and card files sealed, pictures
// and recordings copied. Nothing in the source folder is changed; nothing of ours is replaced
// without a copy kept (see ExistingFiles).
ImportReport importWindowsFolder(const WindowsImportOptions& options);

// Why the import cannot run from `source` into the data folder at `target` (a missing folder, or
// one the data folder lies in, which writing would change); empty when it can.
QString foldersProblem(const QString& source, const QString& target);

// Files of ours that hold records of their own and that the Windows folder has a version of:
// `existing` decides what becomes of them (relative paths as the catalogue names them).
QStringList filesWithOwnRecords(const WindowsImportOptions& options);

// Whether the folder holds files that need a password to be brought in (the plain password or
// card table), so a caller asks for one only then.
bool needsPassword(const QString& source);

} // namespace norvane::migration
