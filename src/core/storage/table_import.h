#pragma once

#include "storage/io_result.h"

#include <QStringList>
#include <QVector>

namespace norvane::storage {

class RecordTable;

// What the import dialog asks before a text file fills a record table.
struct TableImportOptions {
    bool fixedWidth = false;     // columns at fixed character positions instead of a delimiter
    QVector<int> columnBreaks;   // fixed width: the character positions where a new column starts
    bool firstRowHeaders = true; // the file's first line holds the captions (row 0)
};

// The first lines of a file, decoded, for the dialog's preview and delimiter detection.
QStringList previewLines(const QString& path, int maxLines = 20);

// Replaces the table's rows with the file's. Delimited files go through the comma-separated
// reader (delimiter detected from the first two lines). With firstRowHeaders the file's first
// line becomes the caption row; without it the captions stay and every line becomes a record.
// The table gets exactly the file's rows; no cell of the old content survives in them. On failure
// the table is left as it was.
IoResult importTableFile(RecordTable& table, const QString& path,
                         const TableImportOptions& options);

} // namespace norvane::storage
