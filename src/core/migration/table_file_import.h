#pragma once

#include "migration/file_placement.h"
#include "migration/import_plan.h"
#include "migration/import_report.h"
#include "migration/windows_folder.h"

#include <QByteArray>

namespace norvane {
namespace storage {
class RecordTable;
}

namespace migration {

// A file of the Windows program turned into what our program writes for it.
struct ConvertedFile {
    bool ok = false;
    QString problem; // why it could not be read
    QByteArray bytes;
    int records = 0;
    int pathsRewritten = 0;
};

// Reads a grid, comma-separated, text list or to-do file of the Windows program (cp1252 text,
// CR LF) with our readers and writes it again as our program does (UTF-8). Cells naming a file of
// the Windows folder by its Windows path are pointed at the same file in our data folder.
ConvertedFile convertWindowsFile(ImportKind kind, const QByteArray& bytes, const QString& path,
                                 const WindowsFolder& source, const storage::DataFolder& target);

// Rewrites the Windows paths in a table's cells (see above); returns how many were.
int rewriteWindowsPaths(storage::RecordTable& table, const WindowsFolder& source,
                        const storage::DataFolder& target);

// Brings one file in: converted, placed (merged for to-do lists), the original kept under
// "Imported/original"; an unreadable file is copied aside. The outcome goes into `report`.
// `targetRelative` names our file when it differs from the Windows one.
void importTableFile(const ImportItem& item, const QString& sourcePath, const WindowsFolder& source,
                     FilePlacement& placement, ModuleReport& report,
                     const QString& targetRelative = {});

} // namespace migration
} // namespace norvane
