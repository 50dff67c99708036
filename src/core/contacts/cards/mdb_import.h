#pragma once

#include "contacts/cards/card_fields.h"
#include "contacts/cards/mdb_table_reader.h"
#include "storage/io_result.h"

#include <QVector>

namespace norvane::contacts {

// The cards of a "Contact_2013" table read from a Jet file: columns are matched to the thirteen
// fields by name (any letter case, any order); other columns are left out. Fails, naming them,
// when fields are missing.
storage::IoResult cardsFromTableRows(const TableRows& table, QVector<CardRecord>& cards);

// Brings the cards of a Jet file into a new card database at `sqlitePath`. The Jet file is only
// read; the new file appears whole or not at all.
storage::IoResult importMdbCards(const QString& mdbPath, const QString& sqlitePath);
// Writes cards into a new card database (the import's second half).
storage::IoResult writeCardDatabase(const QVector<CardRecord>& cards, const QString& sqlitePath);

} // namespace norvane::contacts
