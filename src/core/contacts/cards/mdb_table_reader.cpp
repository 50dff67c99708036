/*
 * Reads one whole table of a Jet file through mdbtools into column names and rows of text. The
 * handle and the table definition are held in unique_ptrs with custom deleters, so every early
 * return releases them. Each column is bound to its own buffer, and each fetched row is copied out
 * of those buffers as UTF-8.
 */
#include "contacts/cards/mdb_table_reader.h"

// glib first: mdbtools.h uses its types without including it.
#include <QFile>
#include <QFileInfo>
#include <glib.h>
#include <mdbtools.h>
#include <memory>
#include <vector>

namespace norvane::contacts {

using storage::IoResult;

namespace {

struct MdbCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

IoResult failure(const QString& path, const QString& reason) {
    return IoResult::failure(
        QStringLiteral("Cannot read the Jet database %1: %2").arg(path, reason));
}

} // namespace

IoResult readMdbTable(const QString& path, const QString& table, TableRows& out) {
    // Cleared first, so on any failure the caller gets no columns and no rows.
    out = {};
    if (!QFileInfo(path).isFile())
        return failure(path, QStringLiteral("the file does not exist"));
    const QByteArray fileName = QFile::encodeName(path);
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(fileName.constData(), MDB_NOFLAGS));
    if (!mdb)
        return failure(path, QStringLiteral("it is not a Jet database"));
    // One date form whatever the locale: the planner import reads it back.
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    // The catalogue must be read before a table can be found by name.
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        return failure(path, QStringLiteral("its catalogue cannot be read"));
    QByteArray name = table.toUtf8();
    std::unique_ptr<MdbTableDef, TableFreer> def(
        mdb_read_table_by_name(mdb.get(), name.data(), MDB_TABLE));
    if (!def)
        return failure(path, QStringLiteral("it has no table %1").arg(table));
    // Reading the columns fills def->columns, which the binding loop below indexes. The rewind
    // makes fetching start at the first row.
    if (!mdb_read_columns(def.get()))
        return failure(path, QStringLiteral("the columns of table %1 cannot be read").arg(table));
    mdb_rewind_table(def.get());

    const int count = int(def->num_cols);
    const size_t bindSize = MDB_BIND_SIZE;
    // One buffer per column, one byte longer than MDB_BIND_SIZE.
    std::vector<std::vector<char>> values(size_t(count), std::vector<char>(bindSize + 1));
    std::vector<int> lengths(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, guint(i)));
        out.columns.append(QString::fromUtf8(column->name));
        // mdbtools numbers columns from 1, hence i + 1. Each fetch writes the column's text into
        // values[i] and its length into lengths[i].
        mdb_bind_column(def.get(), i + 1, values[size_t(i)].data(), &lengths[size_t(i)]);
    }
    while (mdb_fetch_row(def.get())) {
        QStringList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            // The length is clamped to the buffer size, so an out-of-range length never reads past
            // the buffer.
            const int length = qBound(0, lengths[size_t(i)], int(bindSize));
            row.append(QString::fromUtf8(values[size_t(i)].data(), length));
        }
        out.rows.append(std::move(row));
    }
    return IoResult::success();
}

} // namespace norvane::contacts
