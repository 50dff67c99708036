#pragma once

#include "storage/io_result.h"

#include <QByteArrayView>

namespace norvane::storage {

// What every table reader refuses. The program's tables hold hundreds to a few thousand rows of
// under a hundred columns; the largest spreadsheets hold 16,384 columns and 1,048,576 rows. A file
// past these limits is damaged or not a table at all, and reading it would cost gigabytes.
constexpr int kMostTableColumns = 16384;
constexpr int kMostTableRows = 1048576;
// Columns times rows: every cell, empty or not, is shown, dumped and written back.
constexpr qint64 kMostTableCells = qint64(1) << 26;
constexpr qsizetype kMostCellBytes = qsizetype(16) << 20;

// Where a file's text ends: at its first NUL byte, or at its end. A file may be padded with NUL
// bytes (a crash can leave zeros behind the data); anything else after the first NUL is text the
// readers would drop, so such a file gives -1: it must be refused, never read short and saved
// over.
qsizetype nulPaddedTextEnd(QByteArrayView bytes);

// "Cannot read file "PATH". REASON. ..." for a file refused by one of the rules above; the caller's
// failure policy then keeps the file aside instead of saving over it.
QString unreadableFileMessage(const QString& path, const QString& reason);
IoResult unreadableFile(const QString& path, const QString& reason);
// The reason for a file whose NUL is followed by other bytes.
QString textAfterNulReason();

// Checks a table size against the limits above.
IoResult checkTableSize(qint64 columns, qint64 rows, const QString& path);
// The reason for a cell longer than kMostCellBytes.
QString cellTooLongReason(int column, int row);

} // namespace norvane::storage
