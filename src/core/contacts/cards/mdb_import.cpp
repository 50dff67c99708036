/*
 * Turns a Jet contact table into a new card database in three steps, each run only if the one
 * before succeeded. readMdbTable gets the rows as text, and cardsFromTableRows matches columns to
 * card fields by name. writeCardDatabase fills a new SQLite file under a ".part" name and then
 * renames it into place. The first failure's message is the one returned.
 */
#include "contacts/cards/mdb_import.h"

#include "contacts/cards/card_store.h"

#include <QFile>
#include <QFileInfo>

namespace norvane::contacts {

using storage::IoResult;

IoResult cardsFromTableRows(const TableRows& table, QVector<CardRecord>& cards) {
    cards.clear();
    // source[f] is the Jet column that feeds field f, or -1 while unmatched. When a name repeats,
    // the first matching column wins. For example, if Jet column 3 is the first to match field 0,
    // source[0] becomes 3.
    std::array<int, CardFieldCount> source;
    source.fill(-1);
    for (int i = 0; i < table.columns.size(); ++i) {
        CardField field;
        if (cardFieldOfColumn(table.columns.at(i), &field) && source[std::size_t(field)] < 0)
            source[std::size_t(field)] = i;
    }
    QStringList missing;
    for (const CardFieldInfo& info : cardFields())
        if (source[std::size_t(info.field)] < 0)
            missing.append(QLatin1String(info.column));
    if (!missing.isEmpty())
        return IoResult::failure(QStringLiteral("Table %1 has no field %2.")
                                     .arg(ContactCardStore::TableName, missing.join(", ")));
    cards.reserve(table.rows.size());
    for (const QStringList& row : table.rows) {
        CardRecord card;
        for (std::size_t f = 0; f < CardFieldCount; ++f)
            card.values[f] = row.value(source[f]);
        cards.append(std::move(card));
    }
    return IoResult::success();
}

IoResult writeCardDatabase(const QVector<CardRecord>& cards, const QString& sqlitePath) {
    // Built under a temporary name and renamed at the end, so a failed import leaves nothing
    // that would later open as a half-filled database.
    const QString part = sqlitePath + QLatin1String(".part");
    // createDatabase refuses an existing file, so a ".part" left behind by an earlier failed
    // import is removed first.
    QFile::remove(part);
    IoResult result = ContactCardStore::createDatabase(part);
    if (result) {
        ContactCardStore store;
        result = store.open(part);
        // appendAll sets the ids of the cards it is given, so it works on a copy of the const
        // input.
        QVector<CardRecord> rows = cards;
        if (result)
            result = store.appendAll(rows);
    }
    // The store has gone out of scope, closing its connection before the rename. QFile::rename
    // fails rather than replace an existing target.
    if (result && !QFile::rename(part, sqlitePath))
        result = IoResult::failure(
            QStringLiteral("Cannot create the contact card database %1.").arg(sqlitePath));
    if (!result)
        QFile::remove(part);
    return result;
}

IoResult importMdbCards(const QString& mdbPath, const QString& sqlitePath) {
    if (QFileInfo::exists(sqlitePath))
        return IoResult::failure(QStringLiteral("The file %1 already exists.").arg(sqlitePath));
    TableRows table;
    IoResult result = readMdbTable(mdbPath, ContactCardStore::TableName, table);
    QVector<CardRecord> cards;
    if (result)
        result = cardsFromTableRows(table, cards);
    if (result)
        result = writeCardDatabase(cards, sqlitePath);
    return result;
}

} // namespace norvane::contacts
