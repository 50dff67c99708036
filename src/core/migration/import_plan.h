#pragma once

#include <QString>
#include <QVector>

namespace norvane::migration {

// How a file of the Windows program's data folder is brought in.
enum class ImportKind {
    Grid,          // grid file, read and written by our table reader/writer
    Csv,           // comma-separated file, likewise
    TextList,      // lines of a memo or list
    Todo,          // binary to-do list file
    DayPlanner,    // Jet database "Calendar.mdb", merged into our day/week store
    MonthPlanner,  // Jet database "dbplanner.mdb", merged into our month store
    Passwords,     // plain grid file, sealed into the vault
    CreditCards,   // plain grid file, sealed into the card store
    PlainPassword, // the Windows program's plain password files: never carried over
    CardDatabase,  // "Load.dat": names the Jet card database, merged into ours
    Copy,          // kept as it is (pictures, pages)
};

struct ImportItem {
    const char* relativePath; // as the Windows program names it: "Contacts\\Contacts.dat"
    ImportKind kind;
    const char* module; // the module the report lists it under
};

// Every file of the Windows program's data folder the import knows, in the order it brings
// them in. Files not listed here that lie in the data folder's sub-folders (pictures,
// recordings) are copied as they are.
const QVector<ImportItem>& importPlan();
const ImportItem* findImportItem(const QString& relativePath);

// Module names of the report for the records that do not come from one listed file.
inline constexpr char kOtherFilesModule[] = "Pictures and other files";

} // namespace norvane::migration
