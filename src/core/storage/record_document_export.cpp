/*
 * Builds a QTextDocument from a record table and writes it as OpenDocument Text. The document has
 * a level-1 title, then a level-2 heading and a caption/value table for each data row that is not
 * empty. The helpers share one cursor, and each leaves it at the document's end, so the pieces
 * follow each other in order. The document is serialised into memory first, and only a successful
 * serialisation is saved to the path atomically.
 */
#include "storage/record_document_export.h"

#include "storage/file_text.h"
#include "storage/record_table.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

namespace norvane::storage {

namespace {

// A record counts as empty only when every column is blank, its running-number column included.
bool isEmptyRecord(const RecordTable& table, int row) {
    for (int c = 0; c < table.columnCount(); ++c)
        if (!table.cell(c, row).isEmpty())
            return false;
    return true;
}

void insertHeading(QTextCursor& cursor, const QString& text, int level) {
    QTextBlockFormat block;
    block.setHeadingLevel(level);
    // The title gets no space above it; record headings get 12 to set them apart from the table
    // before them.
    block.setTopMargin(level == 1 ? 0 : 12);
    block.setBottomMargin(6);
    QTextCharFormat chars;
    chars.setFontWeight(QFont::Bold);
    chars.setFontPointSize(level == 1 ? 16 : 13);
    cursor.insertBlock(block, chars);
    cursor.insertText(text);
}

void insertRecordTable(QTextCursor& cursor, const RecordTable& table, int row) {
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 35),
                                      QTextLength(QTextLength::PercentageLength, 65)});
    // One table row per column of the record, with the captions from row 0 on the left and the
    // record's values on the right.
    QTextTable* sheet = cursor.insertTable(table.columnCount(), 2, format);
    QTextCharFormat caption;
    caption.setFontWeight(QFont::Bold);
    for (int c = 0; c < table.columnCount(); ++c) {
        sheet->cellAt(c, 0).firstCursorPosition().insertText(table.cell(c, 0), caption);
        QString value = table.cell(c, row);
        // Memo text kept with CR LF line breaks becomes single line breaks.
        value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        sheet->cellAt(c, 1).firstCursorPosition().insertText(value);
    }
    // The cursor is moved out past the table so the next heading goes below it and not into its
    // last cell.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

IoResult ExportRecordDocument(const RecordTable& table, const QString& path, const QString& title) {
    QTextDocument document;
    QTextCursor cursor(&document);
    insertHeading(cursor, title, 1);
    int number = 0;
    // Data starts after the fixed rows and never at row 0, which holds the captions even when no
    // rows are fixed.
    for (int row = std::max(table.fixedRows(), 1); row < table.rowCount(); ++row) {
        if (isEmptyRecord(table, row))
            continue;
        ++number;
        const QString first = table.cell(0, row);
        // Only non-empty records are counted, so the third such record with a blank first cell is
        // headed "Record 3".
        insertHeading(cursor, first.isEmpty() ? QStringLiteral("Record %1").arg(number) : first, 2);
        insertRecordTable(cursor, table, row);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    // A failed conversion returns before anything is saved, so an existing file at the path stays
    // as it was.
    if (!writer.write(&document))
        return IoResult::failure(
            cannotCreateMessage(path, QStringLiteral("The document could not be written.")));
    return saveFileAtomically(path, buffer.data());
}

} // namespace norvane::storage
