#pragma once

#include "contacts/cards/card_fields.h"
#include "storage/io_result.h"

#include <QString>
#include <QVector>

namespace norvane::contacts {

// The card list's order: fields with their direction, like an index-field list.
struct CardOrder {
    struct Key {
        CardField field;
        bool ascending;
    };
    QVector<Key> keys;

    // "FirstName ASC, LastName DESC": the order a database opens with.
    static CardOrder defaultOrder();
    // "Company ASC": the order the sort drop-down chooses.
    static CardOrder ascendingBy(CardField field);
    QString indexFieldList() const;
    bool operator==(const CardOrder& other) const {
        return indexFieldList() == other.indexFieldList();
    }
};

// Orders cards as the list shows them: letters compared without regard to case or accents, cards
// with equal keys in the order they were added.
void sortCards(QVector<CardRecord>& cards, const CardOrder& order);
bool cardLess(const CardRecord& a, const CardRecord& b, const CardOrder& order);

// The contact card database: table "Contact_2013" of an SQLite file, thirteen text fields and an
// integer key. Every change is written to the file at once.
class ContactCardStore {
public:
    static const QString TableName; // "Contact_2013"

    ContactCardStore();
    ~ContactCardStore();
    ContactCardStore(const ContactCardStore&) = delete;
    ContactCardStore& operator=(const ContactCardStore&) = delete;

    // A new database file with the empty table; fails when the file exists.
    static storage::IoResult createDatabase(const QString& path);

    // Opens an existing file that has the table (closing what was open). On failure the store
    // stays closed and the message names the file and the reason.
    storage::IoResult open(const QString& path);
    void close();
    bool isOpen() const { return !m_connection.isEmpty(); }
    const QString& path() const { return m_path; }

    // Every card, in `order`.
    storage::IoResult readAll(QVector<CardRecord>& cards, const CardOrder& order) const;
    int recordCount() const;

    // Stores a new card; its key is set.
    storage::IoResult append(CardRecord& card);
    // Stores many new cards in one transaction (an import); all or none.
    storage::IoResult appendAll(QVector<CardRecord>& cards);
    storage::IoResult update(qint64 id, CardField field, const QString& value);
    storage::IoResult remove(qint64 id);

private:
    storage::IoResult failure(const QString& what, const QString& reason) const;

    QString m_connection;
    QString m_path;
};

} // namespace norvane::contacts
