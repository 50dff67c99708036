#pragma once

#include "migration/file_placement.h"
#include "migration/import_plan.h"
#include "migration/import_report.h"
#include "records/secure_store/secure_box.h"

namespace norvane {
namespace storage {
class RecordTable;
}

namespace migration {

// Adds to `target` the data rows of `source` it does not hold yet (cell for cell), after its last
// filled row; returns how many.
int appendMissingRows(storage::RecordTable& target, const storage::RecordTable& source);

// Seals the Windows program's plain "Passwords.dat" or "CreditCard.dat" into our encrypted store
// under `password`: a new store when we have none, else ours opened with that password and the
// missing rows added. Our store is never replaced, and nothing of the plain file is written in
// plain text except a copy of a file that cannot be read (owner-only, under Imported/unreadable).
void importSecureTable(ImportKind kind, const QString& sourcePath, const QString& relative,
                       const QString& password, const records::KdfLimits& limits,
                       FilePlacement& placement, ModuleReport& report);

} // namespace migration
} // namespace norvane
