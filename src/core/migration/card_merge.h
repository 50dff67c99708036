#pragma once

#include "contacts/cards/card_fields.h"
#include "migration/file_placement.h"
#include "migration/import_report.h"
#include "migration/windows_folder.h"

#include <QVector>

namespace norvane::migration {

// Adds to the card database at `sqlitePath` (made when missing) the cards it does not hold yet,
// field for field; `added` counts them.
storage::IoResult mergeCards(const QString& sqlitePath, const QVector<contacts::CardRecord>& cards,
                             int& added);

// The Jet card database the Windows folder's "Load.dat" names (its default name when the file
// is missing or empty), as a real path in the copy; empty when the copy has no such file.
QString windowsCardDatabase(const WindowsFolder& source, QString* named = nullptr);

// Brings the Windows program's contact cards into the card database our "Load.dat" names.
void importContactCards(const WindowsFolder& source, FilePlacement& placement,
                        ModuleReport& report);

} // namespace norvane::migration
