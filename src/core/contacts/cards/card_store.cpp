/*
 * Keeps contact cards in one SQLite table, one row of text fields per card keyed by its rowid, and
 * defines the order in which cards are listed. ContactCardStore registers a named Qt SQL
 * connection when a file opens. Every query method looks that connection up by name, so holding a
 * name is what being open means, and close unregisters it. readAll fetches every row and sorts it
 * in memory with cardLess, the same comparison the table model uses to place a new card, so both
 * agree on positions. Writes reach the file at once, and appendAll groups many appends in one
 * transaction.
 */
#include "contacts/cards/card_store.h"

#include <QAtomicInt>
#include <QCollator>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace norvane::contacts {

using storage::IoResult;

const QString ContactCardStore::TableName = QStringLiteral("Contact_2013");

namespace {

// Qt keeps connections in a process-wide registry keyed by name, so each connection takes a fresh
// number. fetchAndAddOrdered returns the old value, so the first open is named "cards-0", and
// stores in other threads never get the same name.
QAtomicInt g_connectionCounter;

// Quoted field columns in cardFields() order. readAll and append rely on this order when they pair
// result column i + 1 (after rowid) or bind value i with field i.
QString columnList() {
    QStringList columns;
    for (const CardFieldInfo& info : cardFields())
        columns.append(QLatin1Char('"') + QLatin1String(info.column) + QLatin1Char('"'));
    return columns.join(QLatin1String(", "));
}

QString createTableStatement() {
    // In SQLite an INTEGER PRIMARY KEY column is the rowid itself, which is why the queries select
    // and match on rowid. AUTOINCREMENT keeps the keys of deleted cards from being handed out
    // again.
    QStringList columns = {QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const CardFieldInfo& info : cardFields())
        columns.append(QLatin1Char('"') + QLatin1String(info.column) +
                       QLatin1String("\" TEXT NOT NULL DEFAULT ''"));
    return QStringLiteral("CREATE TABLE \"Contact_2013\" (%1)").arg(columns.join(", "));
}

QSqlDatabase openConnection(const QString& name, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
    return db;
}

} // namespace

CardOrder CardOrder::defaultOrder() {
    return {{{CardField::FirstName, true}, {CardField::LastName, false}}};
}

CardOrder CardOrder::ascendingBy(CardField field) {
    return {{{field, true}}};
}

// Each key becomes its column followed by ASC or DESC, joined by commas. operator== compares these
// strings, so two orders are equal when their key lists match.
QString CardOrder::indexFieldList() const {
    QStringList parts;
    for (const Key& key : keys)
        parts.append(cardColumn(key.field) +
                     (key.ascending ? QLatin1String(" ASC") : QLatin1String(" DESC")));
    return parts.join(QLatin1String(", "));
}

bool cardLess(const CardRecord& a, const CardRecord& b, const CardOrder& order) {
    // Built once per thread and reused; it compares text without regard to letter case.
    static thread_local const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // The first key whose values differ decides. With the default order, a = ("anna", "Berg") and
    // b = ("Anna", "Adams") tie on FirstName. "Berg" sorts after "Adams", and LastName is
    // descending, so c > 0 puts a first.
    for (const CardOrder::Key& key : order.keys) {
        const int c = collator.compare(a.value(key.field), b.value(key.field));
        if (c != 0)
            return key.ascending ? c < 0 : c > 0;
    }
    // On a tie on every key the lower id comes first, so two distinct cards never compare equal
    // and a sort always gives the same list.
    return a.id < b.id;
}

void sortCards(QVector<CardRecord>& cards, const CardOrder& order) {
    std::sort(cards.begin(), cards.end(),
              [&](const CardRecord& a, const CardRecord& b) { return cardLess(a, b, order); });
}

ContactCardStore::ContactCardStore() = default;

ContactCardStore::~ContactCardStore() {
    close();
}

IoResult ContactCardStore::createDatabase(const QString& path) {
    if (QFileInfo::exists(path))
        return IoResult::failure(QStringLiteral("The file %1 already exists.").arg(path));
    const QString name =
        QStringLiteral("cards-create-%1").arg(g_connectionCounter.fetchAndAddOrdered(1));
    QString error;
    {
        QSqlDatabase db = openConnection(name, path);
        QSqlQuery query(db);
        if (!db.isOpen())
            error = db.lastError().text();
        else if (!query.exec(createTableStatement()))
            error = query.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (error.isEmpty())
        return IoResult::success();
    return IoResult::failure(
        QStringLiteral("Cannot create the contact card database %1: %2").arg(path, error));
}

IoResult ContactCardStore::open(const QString& path) {
    // Whatever was open is released first. m_path is set before any check, so every failure
    // message names the file that was asked for.
    close();
    m_path = path;
    if (!QFileInfo(path).isFile())
        return failure(QStringLiteral("open"), QStringLiteral("the file does not exist"));
    m_connection = QStringLiteral("cards-%1").arg(g_connectionCounter.fetchAndAddOrdered(1));
    QSqlDatabase db = openConnection(m_connection, path);
    QString error = db.isOpen() ? QString() : db.lastError().text();
    if (error.isEmpty()) {
        QSqlQuery probe(db);
        // LIMIT 0 reads no rows but still makes SQLite resolve the table and every field column. A
        // file that lacks any of them fails here rather than on the first read.
        if (!probe.exec(
                QStringLiteral("SELECT rowid, %1 FROM \"Contact_2013\" LIMIT 0").arg(columnList())))
            error = probe.lastError().text();
    }
    if (error.isEmpty())
        return IoResult::success();
    // This handle is dropped before close() unregisters the connection, for the same reason as in
    // createDatabase. Afterwards m_connection is empty, so the store reports closed.
    db = QSqlDatabase();
    close();
    m_path = path;
    return failure(QStringLiteral("open"), error);
}

void ContactCardStore::close() {
    if (m_connection.isEmpty())
        return;
    // Passing false looks the connection up without reopening it.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

IoResult ContactCardStore::failure(const QString& what, const QString& reason) const {
    // For example, "add a card to" with no file open gives "Cannot add a card to the contact card
    // database <path>: no database is open".
    return IoResult::failure(
        QStringLiteral("Cannot %1 the contact card database %2: %3").arg(what, m_path, reason));
}

IoResult ContactCardStore::readAll(QVector<CardRecord>& cards, const CardOrder& order) const {
    cards.clear();
    // With nothing open, the list is empty and that counts as success. A failed query also leaves
    // the list empty.
    if (!isOpen())
        return IoResult::success();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT rowid, %1 FROM \"Contact_2013\"").arg(columnList())))
        return failure(QStringLiteral("read"), query.lastError().text());
    while (query.next()) {
        CardRecord card;
        card.id = query.value(0).toLongLong();
        for (int i = 0; i < CardFieldCount; ++i)
            card.values[std::size_t(i)] = query.value(i + 1).toString();
        cards.append(std::move(card));
    }
    // Sorting here rather than in SQL keeps the order identical to cardLess, including the case
    // handling and the id tie-break.
    sortCards(cards, order);
    return IoResult::success();
}

int ContactCardStore::recordCount() const {
    if (!isOpen())
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A closed store, a failed query and an empty table all give 0.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM \"Contact_2013\"")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

IoResult ContactCardStore::append(CardRecord& card) {
    if (!isOpen())
        return failure(QStringLiteral("add a card to"), QStringLiteral("no database is open"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    QStringList marks;
    for (int i = 0; i < CardFieldCount; ++i)
        marks.append(QStringLiteral("?"));
    query.prepare(QStringLiteral("INSERT INTO \"Contact_2013\" (%1) VALUES (%2)")
                      .arg(columnList(), marks.join(", ")));
    for (const QString& value : card.values)
        query.addBindValue(value.isNull() ? QStringLiteral("") : value);
    if (!query.exec())
        return failure(QStringLiteral("add a card to"), query.lastError().text());
    card.id = query.lastInsertId().toLongLong();
    return IoResult::success();
}

IoResult ContactCardStore::appendAll(QVector<CardRecord>& cards) {
    if (!isOpen())
        return failure(QStringLiteral("add cards to"), QStringLiteral("no database is open"));
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Every append shares this transaction, so nothing reaches the file before the commit. The
    // first failing append rolls back all cards added before it and returns its own message.
    db.transaction();
    for (CardRecord& card : cards)
        if (IoResult result = append(card); !result) {
            db.rollback();
            return result;
        }
    if (!db.commit())
        return failure(QStringLiteral("add cards to"), db.lastError().text());
    return IoResult::success();
}

IoResult ContactCardStore::update(qint64 id, CardField field, const QString& value) {
    if (!isOpen())
        return failure(QStringLiteral("change"), QStringLiteral("no database is open"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Only the column name from cardColumn is spliced into the SQL text; the value and the key are
    // bound. An id that matches no row changes nothing and still succeeds.
    query.prepare(QStringLiteral("UPDATE \"Contact_2013\" SET \"%1\" = ? WHERE rowid = ?")
                      .arg(cardColumn(field)));
    query.addBindValue(value.isNull() ? QStringLiteral("") : value);
    query.addBindValue(id);
    if (!query.exec())
        return failure(QStringLiteral("change"), query.lastError().text());
    return IoResult::success();
}

IoResult ContactCardStore::remove(qint64 id) {
    if (!isOpen())
        return failure(QStringLiteral("delete a card from"), QStringLiteral("no database is open"));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Deleting an id that is not in the table affects no row and is still a success.
    query.prepare(QStringLiteral("DELETE FROM \"Contact_2013\" WHERE rowid = ?"));
    query.addBindValue(id);
    if (!query.exec())
        return failure(QStringLiteral("delete a card from"), query.lastError().text());
    return IoResult::success();
}

} // namespace norvane::contacts
