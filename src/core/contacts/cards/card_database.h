#pragma once

#include "storage/data_folder.h"
#include "storage/io_result.h"

#include <QString>

namespace norvane::contacts {

class ContactCardStore;

// The card database a new data folder starts with, made on first use.
inline constexpr char DefaultCardDatabase[] = "Contact_2013.sqlite";
// The Windows program's name for it, which an old "Load.dat" may still hold.
inline constexpr char WindowsCardDatabase[] = "Contact_2013.mdb";

// The file a stored or typed path names: empty means the default database; a relative name or a
// path of the Windows program's folder ("C:\...\Contact_2013.mdb") means that name in the data
// folder; anything else is taken as it stands.
QString resolveCardDatabasePath(const storage::DataFolder& folder, const QString& text);

// Where the cards of a Jet file are brought in: the same name with ".sqlite", beside it.
QString importedDatabasePath(const QString& mdbPath);
bool isJetDatabasePath(const QString& path);

// Opens the card database at `path` (resolved as above) in `store`. A Jet file is imported first
// into its ".sqlite" twin, unless that exists already (it then holds the cards and every change
// made since). The default database is created when missing. `openedPath` gets the SQLite file
// opened.
storage::IoResult openCardDatabase(ContactCardStore& store, const storage::DataFolder& folder,
                                   const QString& path, QString* openedPath = nullptr);

} // namespace norvane::contacts
