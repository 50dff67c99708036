/*
 * Two threads keep writing while the main thread makes twelve backups, restores each into its own
 * folder and checks what came back. One thread rewrites a 1 MiB file through saveFileAtomically,
 * each time filled with a single letter; the other moves one unit between two database rows in one
 * transaction. A restored file must therefore be one letter throughout, and the restored database
 * must pass SQLite's integrity check with its rows summing to 100.
 */
#include "backup/backup_reader.h"
#include "backup_fixture.h"
#include "storage/file_text.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

// Backups taken while the program saves: every archived file is one whole version, the old or
// the new, never a mix. Real threads write through the program's own save path and a real
// SQLite database while the backups run.

using namespace norvane::backup;
using namespace backup_fixture;

namespace {

constexpr int Size = 1 << 20;
constexpr int Rounds = 12;

class Database {
public:
    // Each thread opens its own connection under a fresh UUID name, since a Qt SQL connection
    // belongs to the thread that made it.
    explicit Database(const QString& path) : m_name(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(path);
        // A writer that meets a lock retries for up to 10,000 ms instead of failing at once.
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
        db.open();
    }
    ~Database() {
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Each call looks the connection up by name, so a Database is used only on the thread that
    // built it.
    bool exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }
    QString text(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name));
        return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
    }
    qint64 value(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(m_name));
        // -1 on failure, so a failed query can never match the expected sum of 100.
        return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
    }

private:
    QString m_name;
};

} // namespace

TEST(BackupWhileSaving, HoldsOnlyWholeVersionsOfFilesAndDatabases) {
    QTemporaryDir dir;
    const QString data = dir.path() + "/data";
    const QString file = data + "/Album/list.dat";
    writeFile(file, QByteArray(Size, 'a'));
    {
        Database db(data + "/Calendar.sqlite");
        ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, amount INTEGER)"));
        // Row 1 holds 100 and row 2 holds 0, so every committed state sums to 100.
        ASSERT_TRUE(db.exec("INSERT INTO t (amount) VALUES (100), (0)"));
    }

    std::atomic<bool> stop{false};
    // Moves money between two rows in transactions: the sum is 100 in every whole version.
    std::thread databaseWriter([&] {
        Database db(data + "/Calendar.sqlite");
        while (!stop) {
            // IMMEDIATE takes the write lock at the start, so both updates commit together or not
            // at all.
            db.exec("BEGIN IMMEDIATE");
            db.exec("UPDATE t SET amount = amount - 1 WHERE id = 1");
            // Yielding between the two updates widens the window in which a half-done transaction
            // could be copied, which would show a sum of 99.
            std::this_thread::yield();
            db.exec("UPDATE t SET amount = amount + 1 WHERE id = 2");
            db.exec("COMMIT");
        }
    });
    std::thread fileWriter([&] {
        // The letters run from b to z and then wrap to a, and each save writes the whole file in
        // one letter.
        for (char fill = 'b'; !stop; fill = fill == 'z' ? 'a' : char(fill + 1))
            norvane::storage::saveFileAtomically(file, QByteArray(Size, fill));
    });

    int checked = 0;
    for (int round = 0; round < Rounds; ++round) {
        const QString archive = dir.path() + QStringLiteral("/round%1.tar.zst").arg(round);
        const QString restored = dir.path() + QStringLiteral("/restored%1").arg(round);
        const BackupResult made = createBackup(data, archive);
        // A failure breaks out of the loop instead of returning, so the stop flag and the joins
        // below still run.
        if (!made.ok) {
            ADD_FAILURE() << made.message.toStdString();
            break;
        }
        ASSERT_TRUE(restoreBackup(archive, restored).ok);
        const QByteArray bytes = readFolder(restored).value("Album/list.dat");
        ASSERT_EQ(bytes.size(), Size);
        // When every byte equals the first one, the file is one whole save.
        EXPECT_EQ(bytes.count(bytes.front()), Size) << "a mix of two saves";
        Database copy(restored + "/Calendar.sqlite");
        EXPECT_EQ(copy.text("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(copy.value("SELECT sum(amount) FROM t"), 100) << "half a transaction";
        ++checked;
    }
    stop = true;
    databaseWriter.join();
    fileWriter.join();
    // Twelve checked rounds show the loop never broke off early.
    EXPECT_EQ(checked, Rounds);
}
