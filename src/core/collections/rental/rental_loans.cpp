/*
 * Keeps the rental loan list in a RecordTable and mirrors it to a CSV file through a StoredTable
 * bound to that table. The constructor and setDesignState set the caption row and the column
 * widths. load replaces the rows with those of the file, and each add, update or delete changes
 * the table and then saves at once. m_table is declared before m_store, so the table already
 * exists when the store is built around it.
 */
#include "collections/rental/rental_loans.h"

#include "storage/csv_file.h"
#include "storage/date_format.h"

#include <QFileInfo>
#include <QLocale>

namespace norvane::collections {

using storage::IoResult;

RentalLoans::RentalLoans(QString file)
    : m_table(ColumnCount, 1), m_store(m_table, std::move(file), storage::StoredTable::Format::Csv,
                                       QStringLiteral("the loans")) {
    m_table.setObjectName(QStringLiteral("StringGrid9"));
    m_table.setFixedRows(1);
    m_table.setFixedColumns(0);
    setDesignState();
}

void RentalLoans::setDesignState() {
    m_table.beginBulkChange();
    m_table.setRowCells(0, {QStringLiteral("Name"), QStringLiteral("Movie Title"),
                            QStringLiteral("Date Loaned"), QStringLiteral("Cover")});
    m_table.setColumnWidth(Name, 140);
    m_table.setColumnWidth(MovieTitle, 220);
    m_table.setColumnWidth(DateLoaned, 130);
    // Width 0 keeps the cover path in each row without showing it.
    m_table.setColumnWidth(Cover, 0);
    m_table.endBulkChange();
}

IoResult RentalLoans::load() {
    if (!QFileInfo::exists(file())) {
        // Records the missing file as a successful read, so a later save may create it. The list
        // then goes back to the caption row alone.
        m_store.noteRead(file(), IoResult::success());
        m_table.setRowCount(1);
        setDesignState();
        return IoResult::success();
    }
    // Read into a scratch table so a failed read leaves the shown list as it was, and cells of
    // the old list never mix into the file's rows.
    storage::RecordTable scratch(ColumnCount, 1);
    const IoResult result = m_store.noteRead(file(), storage::ReadCsvFile(scratch, file()));
    // On failure the error is returned as it is, and the table keeps its old rows.
    if (!result)
        return result;
    m_table.beginBulkChange();
    // The table widens to the file's column count when the file has more than four columns, so
    // extra CSV columns are kept rather than cut. For example, a six-column file gives a
    // six-column table.
    m_table.setSize(std::max<int>(ColumnCount, scratch.columnCount()), 1);
    m_table.setRowCount(scratch.rowCount());
    for (int r = 0; r < scratch.rowCount(); ++r)
        m_table.setRowCells(r, scratch.rowCells(r));
    // The width is set again after the resize, so the cover column stays hidden.
    m_table.setColumnWidth(Cover, 0);
    m_table.endBulkChange();
    return result;
}

IoResult RentalLoans::save() const {
    return m_store.save();
}

IoResult RentalLoans::addLoan(const QStringList& values) {
    m_table.AppendRecord(values);
    // Selects column 0 of the new last row.
    m_table.setCurrentCell(0, m_table.rowCount() - 1);
    return save();
}

IoResult RentalLoans::updateLoan(int row, const QStringList& values) {
    // The caption row is not a loan.
    if (row < m_table.fixedRows() || row >= m_table.rowCount())
        return IoResult::failure(QStringLiteral("Choose a loan in the list first."));
    m_table.beginBulkChange();
    // Only the first four values are written. value(c) turns a missing value into an empty string,
    // and any values past the fourth are ignored.
    for (int c = 0; c < ColumnCount; ++c)
        m_table.setCell(c, row, values.value(c));
    m_table.endBulkChange();
    return save();
}

IoResult RentalLoans::deleteLoan(int row) {
    if (row < m_table.fixedRows() || row >= m_table.rowCount())
        return IoResult::failure(QStringLiteral("Choose a loan in the list first."));
    // DeleteCurrentRecord acts on the current cell, so the row has to be selected first.
    m_table.setCurrentCell(0, row);
    m_table.DeleteCurrentRecord();
    if (const IoResult r = save(); !r)
        return r;
    return {true, QStringLiteral("Delete Entry")};
}

QString RentalLoans::loanDateText(const QDate& date) {
    // An invalid or null date gives an empty text.
    if (!date.isValid())
        return {};
    // The English locale keeps month names in English whatever the system locale is. With "-" as
    // the separator, 7 March 2024 gives "March-07-2024".
    const QString sep = storage::processDateSeparator();
    return QLocale(QLocale::English)
        .toString(date, QStringLiteral("MMMM") + sep + QStringLiteral("dd") + sep +
                            QStringLiteral("yyyy"));
}

} // namespace norvane::collections
