/*
 * Imports a delimited or fixed-width text file into a record table by reading it into a scratch
 * table first, then copying the scratch rows over the target inside one bulk change. The target is
 * touched only after the whole file has been read successfully, so every early failure leaves it
 * as it was. The caption row is either taken from the file or kept from the table, depending on
 * the options.
 */
#include "storage/table_import.h"

#include "storage/csv_file.h"
#include "storage/file_text.h"
#include "storage/record_table.h"

#include <QRegularExpression>
#include <algorithm>

namespace norvane::storage {

namespace {

// Text after the first NUL character is dropped. Lines split on CRLF, CR or LF, and the empty
// piece left by a final line break is removed, so "a\nb\n" gives two lines.
QStringList splitLines(const QString& text) {
    QString cut = text;
    const qsizetype nul = cut.indexOf(QChar(0));
    if (nul >= 0)
        cut.truncate(nul);
    QStringList lines = cut.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Breaks at or below 0 are dropped, then sorted and deduplicated, so {10, 0, 5, 10} becomes {5,
// 10}: three columns covering characters 0–4, 5–9 and 10 to the end of the line. The table is
// widened when needed but never narrowed, and gets one row per line.
void readFixedWidth(RecordTable& into, const QStringList& lines, QVector<int> breaks) {
    breaks.removeIf([](int b) { return b <= 0; });
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    const int columns = int(breaks.size()) + 1;
    into.setSize(std::max(columns, into.columnCount()), int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        int from = 0;
        for (int c = 0; c < columns; ++c) {
            // The last column runs to the end of each line. On a line shorter than a break, mid
            // past the end gives an empty cell, and std::max keeps the length from going negative.
            const int to = c < breaks.size() ? breaks[c] : int(lines[r].size());
            into.setCell(c, r, lines[r].mid(from, std::max(0, to - from)).trimmed());
            from = to;
        }
    }
}

} // namespace

QStringList previewLines(const QString& path, int maxLines) {
    QByteArray bytes;
    if (!readFileBytes(path, bytes))
        return {};
    return splitLines(decodeFileText(bytes)).mid(0, maxLines);
}

IoResult importTableFile(RecordTable& table, const QString& path,
                         const TableImportOptions& options) {
    QByteArray bytes;
    if (IoResult r = readFileBytes(path, bytes); !r)
        return r;

    // The file is read into a scratch table first: the readers keep cells that a line does not
    // mention, which must not mix old records into imported ones.
    RecordTable scratch(table.columnCount(), 1);
    if (options.fixedWidth) {
        const QStringList lines = splitLines(decodeFileText(bytes));
        if (lines.isEmpty())
            return IoResult::failure(QStringLiteral("File is empty"));
        readFixedWidth(scratch, lines, options.columnBreaks);
    } else if (IoResult r = readCsvBytes(scratch, bytes); !r) {
        return r;
    }

    // Taking the wider of the two means an import never removes columns from the table.
    const int columns = std::max(table.columnCount(), scratch.columnCount());
    const int fileRows = scratch.rowCount();
    // Without headers, every file line goes below the kept caption row, so one extra row is
    // needed.
    const int rows = options.firstRowHeaders ? fileRows : fileRows + 1;
    table.beginBulkChange();
    // The captions are copied before the resize so they can be put back into row 0 when the file
    // has no header line.
    const QStringList captions = table.rowCells(0);
    table.setSize(columns, 1);
    // At least the caption row always remains.
    table.setSize(columns, std::max(rows, 1));
    if (options.firstRowHeaders) {
        for (int r = 0; r < fileRows; ++r)
            table.setRowCells(r, scratch.rowCells(r));
    } else {
        table.setRowCells(0, captions);
        for (int r = 0; r < fileRows; ++r)
            table.setRowCells(r + 1, scratch.rowCells(r));
    }
    // The current column is kept and the cursor moves to the first data row, or to the last row
    // when the table has no data rows.
    table.setCurrentCell(table.currentColumn(), std::min(table.fixedRows(), table.rowCount() - 1));
    table.endBulkChange();
    return IoResult::success();
}

} // namespace norvane::storage
