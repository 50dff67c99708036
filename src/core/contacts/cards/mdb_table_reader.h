#pragma once

#include "storage/io_result.h"

#include <QStringList>
#include <QVector>

namespace norvane::contacts {

// A table as read from a Jet file: its column names and every row's values as text, in the
// columns' order (a NULL reads as an empty text).
struct TableRows {
    QStringList columns;
    QVector<QStringList> rows;
};

// Reads one table of a Jet (.mdb) file through mdbtools, read-only: the file is never changed.
storage::IoResult readMdbTable(const QString& path, const QString& table, TableRows& out);

} // namespace norvane::contacts
