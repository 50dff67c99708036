/*
 * Copies one file to a caller's FileReader as a single consistent version. readConsistently checks
 * the header for SQLite: a database is copied while a SqliteReadLock holds a read transaction on a
 * separate read-only connection, and any other file is simply streamed. readWhole does the
 * streaming, giving begin the size first, then passing fixed chunks to sink, and turning a size
 * mismatch into an error.
 */
#include "backup/consistent_file_read.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace norvane::backup {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

QString readWhole(const QString& path, const FileReader& reader) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    if (!reader.begin(size))
        return QStringLiteral("stopped");
    // One buffer is reused for every chunk, and each read asks only for what is left of the
    // announced size, so a 2.5 MiB file goes out as 1, 1 and 0.5 MiB.
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    while (total < size) {
        const qint64 got = file.read(chunk.data(), std::min(ChunkSize, size - total));
        if (got < 0)
            return file.errorString();
        if (got == 0)
            break;
        if (!reader.sink(chunk.constData(), got))
            return QStringLiteral("stopped");
        total += got;
    }
    // A short read (the file shrank) leaves total below size, and bytes left after size mean it
    // grew; either way the copy is not one version of the file.
    if (total != size || !file.atEnd())
        return QStringLiteral("it was changed in place while it was read");
    return {};
}

// Holds a SQLite read transaction on the database for as long as it lives.
class SqliteReadLock {
public:
    explicit SqliteReadLock(const QString& path)
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            m_error = db.lastError().text();
            return;
        }
        QSqlQuery begin(db);
        QSqlQuery touch(db);
        // In SQLite a plain BEGIN takes no lock; the first read inside it takes the shared lock,
        // and next() makes sure the query really ran.
        if (!begin.exec(QStringLiteral("BEGIN")) ||
            !touch.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !touch.next())
            m_error = touch.lastError().text();
    }
    ~SqliteReadLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    const QString& error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
};

} // namespace

bool isSqliteDatabase(const QString& path) {
    QFile file(path);
    static const QByteArray magic("SQLite format 3\0", 16);
    return file.open(QIODevice::ReadOnly) && file.read(magic.size()) == magic;
}

QString readConsistently(const QString& path, const FileReader& reader) {
    if (!isSqliteDatabase(path))
        return readWhole(path, reader);
    const SqliteReadLock lock(path);
    if (!lock.error().isEmpty())
        return lock.error();
    return readWhole(path, reader);
}

} // namespace norvane::backup
