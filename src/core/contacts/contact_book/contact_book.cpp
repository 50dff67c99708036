/*
 * Keeps the contact book in a RecordTable grid whose row 0 holds the captions and whose Id column
 * numbers the rows, and stores it through a StoredTable. Adding, editing and deleting run between
 * beginBulkChange and endBulkChange, reapply the ID layout, renumber and then write the whole
 * table. Each returns a RecordOutcome with a confirmation or the error. The table's reset and
 * cellChanged signals mark the book as changed and of unknown order, which saveIfChanged and
 * sortedOnFirstName read.
 */
#include "contacts/contact_book/contact_book.h"

#include "contacts/contact_book/contact_fields.h"
#include "contacts/contact_book/contact_import.h"
#include "storage/csv_file.h"
#include "storage/record_rows.h"
#include "storage/text_list.h"

#include <QFileInfo>
#include <algorithm>

namespace norvane::contacts {

using storage::IoResult;
using storage::RecordOutcome;

namespace {

// The Id and Title columns get this narrow width; every other column starts at kDefaultWidth.
constexpr int kIdWidth = 50;
constexpr int kDefaultWidth = 200;
// fewFieldsCaption appends the contact count, so three contact rows give this text followed by
// "3".
const QString kCountPrefix = QStringLiteral("Few Contact Fields - Total Contacts  - ");

} // namespace

ContactBook::ContactBook(QString contactsFile)
    : m_table(ContactColumnCount, 2),
      m_store(m_table, std::move(contactsFile), storage::StoredTable::Format::Grid,
              QStringLiteral("the contacts")) {
    m_table.setObjectName(QStringLiteral("StringGrid12"));
    m_table.setFixedRows(1);
    m_table.setFixedColumns(1);
    m_table.beginBulkChange();
    for (int c = 0; c < ContactColumnCount; ++c)
        m_table.setColumnWidth(c, kDefaultWidth);
    m_table.setRowCells(0, ContactFields::captions());
    m_table.endBulkChange();
    applyIdLayout();
    // Any reset or cell change means the file may differ from the table and the first-name order
    // is no longer known. The table is the connections' context, so they end with it.
    const auto changed = [this] {
        m_changedSinceSave = true;
        m_knownSorted = false;
    };
    QObject::connect(&m_table, &storage::RecordTable::reset, &m_table, changed);
    QObject::connect(&m_table, &storage::RecordTable::cellChanged, &m_table, changed);
}

int ContactBook::contactCount() const {
    // The caption row is not counted, and a table without rows gives 0 rather than -1.
    return std::max(0, m_table.rowCount() - 1);
}

QString ContactBook::fewFieldsCaption() const {
    return kCountPrefix + QString::number(contactCount());
}

void ContactBook::applyIdLayout() {
    // Loads, imports and row changes can overwrite widths and the caption row. This runs again
    // after each of them to restore the narrow Id and Title columns and the "ID:" caption.
    m_table.beginBulkChange();
    m_table.setColumnWidth(Id, kIdWidth);
    m_table.setColumnWidth(Title, kIdWidth);
    m_table.setCell(Id, 0, QStringLiteral("ID:"));
    m_table.endBulkChange();
}

void ContactBook::renumber() {
    storage::renumberRows(m_table);
}

bool ContactBook::sortedOnFirstName() const {
    // After an add, m_knownSorted is true and the scan is skipped; any later change clears it.
    return m_knownSorted || storage::isSortedOn(m_table, FirstName);
}

IoResult ContactBook::loadFile(const QString& path) {
    applyIdLayout();
    const IoResult result = m_store.load(path);
    if (result) {
        // The loaded table becomes the baseline that saveIfChanged compares against.
        m_changedSinceSave = false;
        m_savedWidths = m_table.columnWidths();
    }
    return result;
}

bool ContactBook::contactsFileUnreadable() const {
    return m_store.fileUnreadable();
}

IoResult ContactBook::saveFile(const QString& path) const {
    const IoResult result = m_store.save(path);
    // Only a write to the contacts file itself resets the baseline; saving a copy elsewhere leaves
    // it as it was.
    if (result && path == contactsFile()) {
        m_changedSinceSave = false;
        m_savedWidths = m_table.columnWidths();
    }
    return result;
}

IoResult ContactBook::saveIfChanged() {
    // A row click saves the table; when neither a cell nor a width changed since the last
    // write the file already holds exactly this, and a large book stays quick to click through.
    if (!m_changedSinceSave && m_savedWidths == m_table.columnWidths() &&
        QFileInfo::exists(contactsFile()))
        return IoResult::success();
    // A missing contacts file is always written, even when nothing changed.
    return saveFile(contactsFile());
}

IoResult ContactBook::loadNotes(const QString& path) {
    QStringList lines;
    const IoResult result = storage::ReadTextList(lines, path);
    if (result)
        m_notes = lines;
    return result;
}

IoResult ContactBook::saveNotes(const QString& path) const {
    return storage::WriteTextList(m_notes, path);
}

RecordOutcome ContactBook::saveWith(const QString& confirmation, int row) {
    return RecordOutcome::afterSave(saveFile(contactsFile()), confirmation, row);
}

RecordOutcome ContactBook::addContact(const QStringList& values) {
    const bool sorted = sortedOnFirstName();
    m_table.beginBulkChange();
    const int row = storage::appendSorted(m_table, values, FirstName, sorted);
    applyIdLayout();
    renumber();
    m_table.setCurrentCell(FirstName, row);
    m_table.endBulkChange();
    m_knownSorted = true;
    return saveWith(QStringLiteral("Confirmation, You have Added your Contact info"), row);
}

RecordOutcome ContactBook::addContacts(const QVector<QStringList>& contacts,
                                       const QString& confirmation) {
    // This is the same call search makes with an empty text. It is made before the snapshot, so
    // the snapshot and the restore below see the table in the same state.
    m_table.NarrowRows(QString(), -1);
    // A copy of every row, caption row included, to put back if the save fails.
    QVector<QStringList> before(m_table.rowCount());
    for (int r = 0; r < m_table.rowCount(); ++r)
        before[r] = m_table.rowCells(r);
    bool sorted = sortedOnFirstName();
    m_table.beginBulkChange();
    int row = -1;
    for (const QStringList& values : contacts) {
        row = storage::appendSorted(m_table, values, FirstName, sorted);
        // Each later append is told the table is sorted. row ends as the last contact's row, or -1
        // for an empty batch.
        sorted = true;
    }
    applyIdLayout();
    renumber();
    m_table.endBulkChange();
    m_knownSorted = true;
    const IoResult saved = saveFile(contactsFile());
    if (saved)
        return RecordOutcome::confirmed(confirmation, row);
    // Nothing of a batch that did not reach the file stays behind in the table either.
    m_table.beginBulkChange();
    m_table.setRowCount(before.size());
    for (int r = 0; r < before.size(); ++r)
        m_table.setRowCells(r, before[r]);
    m_table.endBulkChange();
    return RecordOutcome::failed(saved.message);
}

RecordOutcome ContactBook::editContact(int row, const QStringList& values) {
    // The caption row is not a contact: the grid's first data row is current until a click.
    if (row < 1)
        row = 1;
    m_table.beginBulkChange();
    if (row >= m_table.rowCount())
        m_table.setRowCount(row + 1);
    for (int c = 1; c < m_table.columnCount(); ++c)
        m_table.setCell(c, row, values.value(c - 1));
    applyIdLayout();
    renumber();
    m_table.endBulkChange();
    return saveWith(QStringLiteral("Confirmation, You have changed your Contact info"), row);
}

RecordOutcome ContactBook::deleteContact(int row) {
    if (row < 1 || row >= m_table.rowCount())
        return {{}, QStringLiteral("Choose a contact in the list first."), -1};
    m_table.beginBulkChange();
    m_table.removeRow(row);
    applyIdLayout();
    // The remaining rows are put back in ID order before renumber() runs.
    m_table.SortOnColumn(Id);
    renumber();
    m_table.endBulkChange();
    return saveWith({}, -1);
}

RecordOutcome ContactBook::deleteRows(int topRow, int bottomRow) {
    // The range is clamped to the contact rows: 0 to 99 in a five-row table becomes 1 to 4. Rows
    // are removed from the bottom up, so each removal leaves the rows still to remove in place.
    topRow = std::max(topRow, 1);
    bottomRow = std::min(bottomRow, m_table.rowCount() - 1);
    if (topRow > bottomRow)
        return {{}, QStringLiteral("Choose a contact in the list first."), -1};
    m_table.beginBulkChange();
    for (int r = bottomRow; r >= topRow; --r)
        m_table.removeRow(r);
    applyIdLayout();
    renumber();
    m_table.endBulkChange();
    return saveWith({}, -1);
}

void ContactBook::clearAllRows() {
    m_table.ClearDataRows();
}

void ContactBook::wipe() {
    m_table.beginBulkChange();
    // Every row is blanked, the caption row too, while the row count stays.
    for (int r = 0; r < m_table.rowCount(); ++r)
        m_table.setRowCells(r, {});
    m_table.endBulkChange();
}

void ContactBook::sortOn(int column) {
    if (column < 0 || column >= m_table.columnCount())
        return;
    m_table.SortOnColumn(column);
}

void ContactBook::search(const QString& text) {
    m_table.NarrowRows(text, -1);
}

RecordOutcome ContactBook::importFile(const QString& path,
                                      const storage::TableImportOptions& options, ImportForm form) {
    // The file goes into a separate table with its own caption row and ID column, so a failed read
    // leaves the book unchanged.
    storage::RecordTable imported(1, 1);
    imported.setFixedRows(1);
    imported.setFixedColumns(1);
    if (const IoResult r = storage::importTableFile(imported, path, options); !r)
        return {{}, r.message, -1};

    const ContactHeaderMap map = options.firstRowHeaders
                                     ? ContactHeaderMap::fromHeaders(imported.rowCells(0))
                                     : ContactHeaderMap();
    const int before = m_table.columnCount();
    m_table.NarrowRows(QString(), -1);
    m_table.beginBulkChange();
    if (map.isUsable()) {
        // At least two rows are kept, so the book has one contact row even for an empty file. Each
        // imported row is rearranged into the book's columns, and one column is added.
        m_table.setRowCount(std::max(2, imported.rowCount()));
        for (int r = 1; r < m_table.rowCount(); ++r)
            m_table.setRowCells(r, map.contactRow(imported.rowCells(r)));
        m_table.setColumnCount(before + 1);
    } else {
        // A raw copy is as wide as the wider of the two tables plus one: a book of 10 columns and
        // a file of 14 give 15. Row 1 is blanked when the file had no data row.
        const int columns = std::max(before, imported.columnCount()) + 1;
        m_table.setColumnCount(columns);
        m_table.setRowCount(std::max(2, imported.rowCount()));
        for (int r = 0; r < imported.rowCount(); ++r)
            m_table.setRowCells(r, imported.rowCells(r));
        if (imported.rowCount() < 2)
            m_table.setRowCells(1, {});
    }
    // Whatever the file called its columns, the book's columns keep their own captions.
    for (int c = 0; c < ContactColumnCount; ++c)
        m_table.setCell(c, 0, ContactFields::captions().at(c));
    // Only columns added by the import get the default width; existing columns keep theirs.
    for (int c = before; c < m_table.columnCount(); ++c)
        m_table.setColumnWidth(c, kDefaultWidth);
    applyIdLayout();
    // Only an import from the menu is sorted on the Id column.
    if (form == ImportForm::Menu)
        m_table.SortOnColumn(Id);
    renumber();
    m_table.endBulkChange();
    // An empty outcome carries no confirmation and no error. The imported rows are not saved here.
    return {};
}

RecordOutcome ContactBook::exportCsv(const QString& path) {
    m_table.NarrowRows(QString(), -1);
    if (const IoResult r = storage::WriteCsvFile(m_table, path); !r)
        return {{}, r.message, -1};
    return {QStringLiteral("You Have Saved Your Contact Information!"), {}, -1};
}

RecordOutcome ContactBook::exportHtml(const QString& path,
                                      const storage::HtmlSettings& settings) const {
    if (const IoResult r = storage::ExportHtmlPage(m_table, path, settings); !r)
        return {{}, r.message, -1};
    return {QStringLiteral("Confirmation, You have saved your file as HTML"), {}, -1};
}

RecordOutcome ContactBook::exportContactHtml(int row, const QString& path,
                                             const storage::HtmlSettings& settings) const {
    if (row < 1 || row >= m_table.rowCount())
        return {{}, QStringLiteral("Choose a contact in the list first."), -1};
    // Two columns, Field and Value, with one row per contact field after the caption row, so the
    // contact reads down the page.
    storage::RecordTable page(2, ContactColumnCount + 1);
    page.setCell(0, 0, QStringLiteral("Field"));
    page.setCell(1, 0, QStringLiteral("Value"));
    for (int c = 0; c < ContactColumnCount; ++c) {
        page.setCell(0, c + 1, ContactFields::detailCaptions().at(c));
        page.setCell(1, c + 1, m_table.cell(c, row));
    }
    if (const IoResult r = storage::ExportHtmlPage(page, path, settings); !r)
        return {{}, r.message, -1};
    return {QStringLiteral("Confirmation, You have saved your file as HTML"), {}, row};
}

QString ContactBook::summaryText(int row) const {
    const auto c = [this, row](int column) { return m_table.cell(column, row); };
    // The parts are separated by a carriage return, character 13.
    const QChar cr(13);
    return c(FirstName) + QLatin1Char(' ') + c(LastName) + cr + c(Company) + cr + c(JobTitle) + cr +
           c(BusinessStreet) + c(BusinessStreet2) + QStringLiteral(" , ") + c(BusinessCity) +
           QStringLiteral(" , ") + c(BusinessState) + QStringLiteral(" , ") +
           c(BusinessPostalCode) + cr + c(BusinessFax) + cr + c(BusinessPhone) + cr +
           c(MobilePhone) + cr + c(EmailAddress) + cr + c(WebPage);
}

QString ContactBook::headCaption(int row) const {
    return m_table.cell(FirstName, row) + QStringLiteral("  ") + m_table.cell(MiddleName, row);
}

QString ContactBook::cardTitle(int row) const {
    return m_table.cell(FirstName, row) + QLatin1Char(' ') + m_table.cell(LastName, row);
}

QStringList ContactBook::cardLabels(int row) const {
    static const int columns[] = {FirstName,     LastName,           Suffix,          Company,
                                  JobTitle,      BusinessStreet,     BusinessStreet2, BusinessCity,
                                  BusinessState, BusinessPostalCode, BusinessFax,     BusinessPhone,
                                  EmailAddress};
    QStringList out;
    for (int column : columns)
        out.append(m_table.cell(column, row));
    return out;
}

QStringList ContactBook::rowCells(int row) const {
    QStringList out;
    // Every column is included, the Id column too.
    for (int c = 0; c < ContactColumnCount; ++c)
        out.append(m_table.cell(c, row));
    return out;
}

} // namespace norvane::contacts
