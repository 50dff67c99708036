/*
 * Implements the commands shared by every collection page over one RecordTable and the StoredTable
 * that reads and writes it. Each changing command wraps its edits in beginBulkChange and
 * endBulkChange. It then restores the "#", the caption and the hidden widths through finishChange,
 * or through writeCaptions and applyLayout. Most commands then save the whole table to the
 * collection's file through saved(), which turns the IoResult into a RecordOutcome. m_knownSorted
 * records that the rows are ordered on sortColumn: any reset or cell change of the table clears
 * it, and the commands that leave the rows ordered set it again as their last step.
 */
#include "collections/kit/record_collection.h"

#include "storage/csv_file.h"
#include "storage/record_rows.h"
#include "storage/workbook_export.h"

#include <algorithm>

namespace norvane::collections {

using storage::IoResult;
using storage::RecordOutcome;

// The table starts with two rows, the caption row plus one data row, the same shape clearRecords
// leaves. m_store is declared after m_table and m_rules, so both are built before it receives
// them; reordering the members would hand it unbuilt objects.
RecordCollection::RecordCollection(const storage::RecordDescription& description, QString file,
                                   CollectionRules rules)
    : m_description(description), m_rules(std::move(rules)), m_table(description.columnCount, 2),
      m_store(m_table, std::move(file), m_rules.format, m_rules.unreadableWhat) {
    m_table.setObjectName(description.tableName);
    m_table.setFixedRows(1);
    m_table.setFixedColumns(description.fixedColumns);
    // Multi-line cells are turned on when any field is a memo, such as the movie Cast and Synopsis
    // fields or the inventory Owner field.
    m_table.setMultiLine(std::any_of(description.fields.begin(), description.fields.end(),
                                     [](const storage::RecordField& f) { return f.isMemo(); }));
    // The design state the files are read over: cells a file does not name keep these captions.
    m_table.setRowCells(0, description.captions());
    if (m_rules.columnWidth > 0)
        for (int c = 0; c < m_table.columnCount(); ++c)
            m_table.setColumnWidth(c, m_rules.columnWidth);
    if (m_rules.numbered)
        m_table.setCell(0, 0, QStringLiteral("#"));
    applyLayout(m_rules.layout);
    // Every reset or cell change, including those the commands make themselves, marks the order
    // unknown. Using m_table as the connection context drops the connection with the table.
    const auto unknownOrder = [this] { m_knownSorted = false; };
    QObject::connect(&m_table, &storage::RecordTable::reset, &m_table, unknownOrder);
    QObject::connect(&m_table, &storage::RecordTable::cellChanged, &m_table, unknownOrder);
}

int RecordCollection::recordCount() const {
    return storage::recordCount(m_table);
}

// Inventory: captionColumn -1 and fixedColumns 0 give column 0. Movies: captionColumn Title gives
// column 1.
int RecordCollection::keyColumn() const {
    return m_rules.captionColumn >= 0 ? m_rules.captionColumn : m_description.fixedColumns;
}

// With no prefix this returns the caption column's own field caption, or empty when no field is
// found. With the movie prefix and 12 records it returns "Total Movies - 12".
QString RecordCollection::countCaption() const {
    if (m_rules.countPrefix.isEmpty()) {
        const storage::RecordField* f = m_description.fieldForColumn(m_rules.captionColumn);
        return f ? f->caption : QString();
    }
    return m_rules.countPrefix + QString::number(recordCount());
}

// For 12 records with the movie suffix this returns "12 - Total Movies Added".
QString RecordCollection::pagerCaption() const {
    return QString::number(recordCount()) + m_rules.pagerSuffix;
}

// An empty width list skips the compact layout. Hidden columns are zeroed after it so that no
// layout can leave them visible.
void RecordCollection::applyLayout(const QVector<int>& widths) {
    if (!widths.isEmpty())
        storage::applyCompactLayout(m_table, widths);
    for (int c : m_rules.hiddenColumns)
        m_table.setColumnWidth(c, 0);
}

// The tool-bar form writes the count caption and the menu form writes the field's own caption.
// With captionColumn -1 only the "#" is written.
void RecordCollection::writeCaptions(CommandForm form) {
    if (m_rules.numbered)
        m_table.setCell(0, 0, QStringLiteral("#"));
    if (m_rules.captionColumn < 0)
        return;
    const storage::RecordField* f = m_description.fieldForColumn(m_rules.captionColumn);
    m_table.setCell(m_rules.captionColumn, 0,
                    form == CommandForm::Toolbar ? countCaption() : (f ? f->caption : QString()));
}

IoResult RecordCollection::loadFile(const QString& path) {
    const IoResult result = m_store.load(path);
    // A count caption is the program's; any other caption stays as the file has it.
    if (m_rules.captionColumn >= 0 && !m_rules.countPrefix.isEmpty())
        m_table.setCell(m_rules.captionColumn, 0, countCaption());
    applyLayout(m_rules.layout);
    return result;
}

IoResult RecordCollection::saveFile(const QString& path) const {
    return m_store.save(path);
}

// True without a scan when there is no sort column or the cache says so; otherwise the table
// itself is checked.
bool RecordCollection::sortedKnown() const {
    return m_rules.sortColumn < 0 || m_knownSorted ||
           storage::isSortedOn(m_table, m_rules.sortColumn);
}

bool RecordCollection::isRecordRow(int row) const {
    // The caption row is not a record: writing a record there would overwrite the captions.
    return row >= m_table.fixedRows() && row < m_table.rowCount();
}

// A changedFrom of 0 renumbers every row. Callers pass 0 whenever the order was not known before
// the change.
void RecordCollection::finishChange(int changedFrom, CommandForm form) {
    writeCaptions(form);
    applyLayout(m_rules.layout);
    if (m_rules.numbered)
        storage::renumberRows(m_table, changedFrom);
}

// Always saves to the collection's own file, whatever path the last load or import used.
RecordOutcome RecordCollection::saved(const QString& confirmation, int row) {
    return RecordOutcome::afterSave(saveFile(file()), confirmation, row);
}

// Sortedness is read before the bulk change because the new row's cell changes clear the cache.
// Without a sort column the row goes at the bottom: with the caption row and 3 records, rowCount
// becomes 5 and the new row is 4.
RecordOutcome RecordCollection::addRecord(const QStringList& values) {
    const bool sorted = sortedKnown();
    const int key = m_rules.sortColumn;
    m_table.beginBulkChange();
    int row = 0;
    if (key >= 0) {
        row = storage::appendSorted(m_table, values, key, sorted);
    } else {
        m_table.AppendRecord(values);
        row = m_table.rowCount() - 1;
    }
    finishChange(sorted ? row : 0, CommandForm::Toolbar);
    m_table.setCurrentCell(keyColumn(), row);
    m_table.endBulkChange();
    // Set last, after the command's own cell changes have cleared it, because the command has left
    // the rows in order.
    m_knownSorted = true;
    return saved(m_rules.messages.added, row);
}

// replaceSorted may move the edited row, so renumbering starts at the smaller of the old and new
// rows: row 7 moved to row 3 renumbers from 3. Without a sort column, values.value gives an empty
// string for a missing value, so a short list blanks the remaining columns.
RecordOutcome RecordCollection::editRecord(int row, const QStringList& values) {
    if (!isRecordRow(row))
        return RecordOutcome::failed(m_rules.messages.noRecord);
    const bool sorted = sortedKnown();
    m_table.beginBulkChange();
    int placed = row;
    if (m_rules.sortColumn >= 0) {
        placed = storage::replaceSorted(m_table, row, values, m_rules.sortColumn, sorted);
    } else {
        for (int c = m_table.fixedColumns(); c < m_table.columnCount(); ++c)
            m_table.setCell(c, row, values.value(c - m_table.fixedColumns()));
    }
    finishChange(sorted ? std::min(row, placed) : 0, CommandForm::Toolbar);
    m_table.setCurrentCell(keyColumn(), placed);
    m_table.endBulkChange();
    m_knownSorted = true;
    return saved(m_rules.messages.edited, placed);
}

RecordOutcome RecordCollection::deleteRecord(int row, CommandForm form) {
    if (!isRecordRow(row))
        return RecordOutcome::failed(m_rules.messages.noRecord);
    const bool sorted = sortedKnown();
    m_table.beginBulkChange();
    // DeleteCurrentRecord removes the current row, so the row is made current first, keeping the
    // current column.
    m_table.setCurrentCell(m_table.currentColumn(), row);
    m_table.DeleteCurrentRecord();
    // Removing a row keeps a sorted list sorted; only a list that came unsorted needs the sort.
    if (!sorted)
        m_table.SortOnColumn(m_rules.sortColumn);
    finishChange(sorted ? row : 0, form);
    m_table.endBulkChange();
    m_knownSorted = true;
    // No row is passed after a delete. Only the menu form also carries the pager caption.
    RecordOutcome out = saved(m_rules.messages.deleted, -1);
    if (form == CommandForm::Menu)
        out.pagerCaption = pagerCaption();
    return out;
}

RecordOutcome RecordCollection::sortRecords(CommandForm form) {
    // Sorting on fresh numbers keeps the order, and with it what is known about it.
    const bool wasKnownSorted = m_knownSorted;
    m_table.beginBulkChange();
    storage::renumberRows(m_table);
    m_table.SortOnColumn(0);
    writeCaptions(form);
    applyLayout(m_rules.layout);
    m_table.endBulkChange();
    // Restored because the renumbering's own cell changes have just cleared it.
    m_knownSorted = wasKnownSorted;
    if (form == CommandForm::Toolbar)
        return saved(m_rules.messages.sorted, -1);
    // The menu form confirms before it saves, so a failed save follows the confirmation.
    RecordOutcome out = RecordOutcome::confirmed(m_rules.messages.sorted);
    out.pagerCaption = pagerCaption();
    // A failed save puts its message in the error field of an outcome that still carries the
    // confirmation.
    if (const IoResult r = saveFile(file()); !r)
        out.error = r.message;
    return out;
}

// An out-of-range column, such as -1 or columnCount, sorts on column 0. The cache stays cleared,
// so the next add or edit scans the order.
RecordOutcome RecordCollection::sortOnColumn(int column) {
    if (column < 0 || column >= m_table.columnCount())
        column = 0;
    m_table.beginBulkChange();
    m_table.SortOnColumn(column);
    finishChange(0, CommandForm::Toolbar);
    m_table.endBulkChange();
    return saved(m_rules.messages.sorted, -1);
}

RecordOutcome RecordCollection::saveRecords() {
    return saved(m_rules.savedMessage, -1);
}

// Leaves one empty data row under the caption row. When clearedCaption is set, it overwrites the
// count caption written just before it.
RecordOutcome RecordCollection::clearRecords() {
    m_table.beginBulkChange();
    m_table.ClearDataRows();
    m_table.setRowCount(m_table.fixedRows() + 1);
    writeCaptions(CommandForm::Toolbar);
    if (!m_rules.clearedCaption.isEmpty() && m_rules.captionColumn >= 0)
        m_table.setCell(m_rules.captionColumn, 0, m_rules.clearedCaption);
    applyLayout(m_rules.layout);
    m_table.endBulkChange();
    return saved(m_rules.messages.cleared, -1);
}

// Neither renumbers nor calls applyLayout, so hiddenColumns are zeroed again only at the next
// change. On success importedLayout sets the first widths; movies get 37 and 264 followed by nine
// zeros.
RecordOutcome RecordCollection::importFile(const QString& path,
                                           const storage::TableImportOptions& options,
                                           CommandForm form) {
    m_table.beginBulkChange();
    const IoResult r = storage::importTableFile(m_table, path, options);
    if (r) {
        for (int c = 0; c < m_rules.importedLayout.size(); ++c)
            m_table.setColumnWidth(c, m_rules.importedLayout[c]);
        writeCaptions(form);
    }
    m_table.endBulkChange();
    return r ? RecordOutcome() : RecordOutcome::failed(r.message);
}

// The exports write other files from the table as it stands and leave the collection's own file
// untouched. On failure, the failure message replaces the confirmation.
RecordOutcome RecordCollection::exportCsv(const QString& path) const {
    if (const IoResult r = storage::WriteCsvFile(m_table, path); !r)
        return RecordOutcome::failed(r.message);
    return RecordOutcome::confirmed(m_rules.messages.csvSaved);
}

RecordOutcome RecordCollection::exportHtml(const QString& path,
                                           const storage::HtmlSettings& settings) const {
    if (const IoResult r = storage::ExportHtmlPage(m_table, path, settings); !r)
        return RecordOutcome::failed(r.message);
    return RecordOutcome::confirmed(m_rules.messages.htmlSaved);
}

RecordOutcome RecordCollection::exportWorkbook(const QString& path,
                                               storage::HiddenColumns hidden) const {
    if (const IoResult r = storage::ExportWorkbook(m_table, path, hidden); !r)
        return RecordOutcome::failed(r.message);
    return RecordOutcome::confirmed(m_rules.workbookMessage);
}

// Passes the text to NarrowRows with -1 as its column argument; nothing is changed in the file.
void RecordCollection::search(const QString& text) {
    m_table.NarrowRows(text, -1);
}

} // namespace norvane::collections
