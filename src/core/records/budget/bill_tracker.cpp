/*
 * Keeps a table of bills and two pick lists, one of payees and one of categories, each loaded from
 * and saved to a file. The table has due date, payee, amount, category and paid-date columns, plus
 * a Notes column of zero width. Loads remember their paths, so each edit saves at once through
 * saveTableNow or saveListNow, which do nothing until a path is known. A file that existed but
 * could not be read is marked unreadable. The next save to that path first copies it aside, and
 * refuses to write if the copy fails. The overdue check and amount sums read rows below the
 * caption row.
 */
#include "records/budget/bill_tracker.h"

#include "records/expenses/expense_evaluator.h"
#include "storage/csv_file.h"
#include "storage/text_list.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace norvane::records {

using storage::IoResult;

namespace {

// Keeps a file that could not be read beside it ("Budget.csv.unreadable", then ".unreadable-2"
// ...) so that saving the table afresh never destroys what the user had.
IoResult keepUnreadableCopy(const QString& path) {
    // A missing or empty file holds nothing to lose, so no copy is made.
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return IoResult::success(); // nothing in it to lose
    QString copy = path + QStringLiteral(".unreadable");
    // Takes the first free name: ".unreadable", then ".unreadable-2", "-3" and so on.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".unreadable-%1").arg(n);
    if (!QFile::copy(path, copy))
        return IoResult::failure(
            QStringLiteral("%1 could not be read and could not be kept as %2, so it was not "
                           "replaced.")
                .arg(path, copy));
    return IoResult::success();
}

} // namespace

QStringList BillTracker::columnCaptions() {
    return {QStringLiteral("Due Date"), QStringLiteral("Payees"),    QStringLiteral("Amount"),
            QStringLiteral("Category"), QStringLiteral("Date Paid"), QString()};
}

// Invalid dates give empty text; valid ones are written month/day/year with no leading zeros and a
// four-digit year.
QString BillTracker::dateText(const QDate& date) {
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("M/d/yyyy")) : QString();
}

// Expects exactly three slash-separated integers. A year of one or two digits gets 2000 added, so
// "24" becomes 2024. Parts out of range give an invalid QDate.
QDate BillTracker::parseDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = parts[0].toInt(&okMonth);
    const int day = parts[1].toInt(&okDay);
    int year = parts[2].toInt(&okYear);
    if (!okMonth || !okDay || !okYear)
        return {};
    if (parts[2].size() <= 2)
        year += 2000;
    return QDate(year, month, day);
}

// Starts with a single caption row and the full column count.
BillTracker::BillTracker(QObject* parent) : QObject(parent), m_table(ColumnCount, 1) {
    normaliseTable();
}

// Row 0 is the fixed caption row. Captions fill only empty caption cells, so captions read from a
// file are kept. Columns are widened to ColumnCount but never narrowed.
void BillTracker::normaliseTable() {
    m_table.setFixedRows(1);
    m_table.setFixedColumns(0);
    if (m_table.columnCount() < ColumnCount)
        m_table.setColumnCount(ColumnCount);
    const QStringList captions = columnCaptions();
    for (int c = 0; c < ColumnCount; ++c) {
        if (m_table.cell(c, 0).isEmpty())
            m_table.setCell(c, 0, captions[c]);
        m_table.setColumnWidth(c, c == Notes ? 0 : kColumnWidth);
    }
}

const QStringList& BillTracker::list(PickList which) const {
    return which == PickList::Payees ? m_payees : m_categories;
}

QStringList& BillTracker::listRef(PickList which) {
    return which == PickList::Payees ? m_payees : m_categories;
}

void BillTracker::setListPath(PickList which, const QString& path) {
    (which == PickList::Payees ? m_payeePath : m_categoryPath) = path;
}

// The path is kept before reading, so later saves go there even after a failure. The table is
// normalised either way. A missing file is not marked unreadable, since there is nothing in it to
// keep.
IoResult BillTracker::loadTable(const QString& path) {
    m_tablePath = path;
    const bool existed = QFileInfo::exists(path);
    const IoResult read = storage::ReadCsvFile(m_table, path);
    if (!read && existed && !m_unreadable.contains(path))
        m_unreadable.append(path);
    normaliseTable();
    return read;
}

// The unreadable copy is made once; the path then leaves the list, so later saves write directly.
IoResult BillTracker::saveTable(const QString& path) {
    if (m_unreadable.contains(path)) {
        if (IoResult kept = keepUnreadableCopy(path); !kept)
            return kept;
        m_unreadable.removeAll(path);
    }
    return storage::WriteCsvFile(m_table, path);
}

IoResult BillTracker::loadList(PickList which, const QString& path) {
    setListPath(which, path);
    QStringList lines;
    const bool existed = QFileInfo::exists(path);
    const IoResult read = storage::ReadTextList(lines, path);
    // On failure the list in memory stays as it was and no signal is emitted.
    if (!read) {
        if (existed && !m_unreadable.contains(path))
            m_unreadable.append(path);
        return read;
    }
    listRef(which) = lines;
    Q_EMIT listChanged(which);
    return read;
}

IoResult BillTracker::saveList(PickList which, const QString& path) {
    if (m_unreadable.contains(path)) {
        if (IoResult kept = keepUnreadableCopy(path); !kept)
            return kept;
        m_unreadable.removeAll(path);
    }
    return storage::WriteTextList(list(which), path);
}

IoResult BillTracker::saveTableNow() {
    if (m_tablePath.isEmpty())
        return IoResult::success();
    return saveTable(m_tablePath);
}

IoResult BillTracker::saveListNow(PickList which) {
    const QString& path = which == PickList::Payees ? m_payeePath : m_categoryPath;
    if (path.isEmpty())
        return IoResult::success();
    return saveList(which, path);
}

IoResult BillTracker::addBill(const QStringList& fields) {
    m_table.AppendRecord(fields.mid(0, ColumnCount));
    // The last row becomes current, keeping the current column.
    m_table.setCurrentCell(m_table.currentColumn(), m_table.rowCount() - 1);
    return saveTableNow();
}

bool BillTracker::hasCurrentBill() const {
    const int row = m_table.currentRow();
    // Rows before fixedRows hold captions, so only rows from there on count as bills.
    return row >= m_table.fixedRows() && row < m_table.rowCount();
}

IoResult BillTracker::editBill(const QStringList& fields) {
    if (!hasCurrentBill())
        return IoResult::failure(QStringLiteral("Choose the bill to change in the table first."));
    const int row = m_table.currentRow();
    // Fields beyond ColumnCount are ignored, and missing ones clear their cells.
    for (int c = 0; c < ColumnCount; ++c)
        m_table.setCell(c, row, c < fields.size() ? fields[c] : QString());
    return saveTableNow();
}

IoResult BillTracker::deleteBill() {
    if (!hasCurrentBill())
        return IoResult::failure(QStringLiteral("Choose the bill to delete in the table first."));
    m_table.DeleteCurrentRecord();
    return saveTableNow();
}

// A caption row or an empty cell yields no bill; otherwise the row's cells are cut to ColumnCount.
std::optional<QStringList> BillTracker::pickBill(int column, int row) const {
    if (row < m_table.fixedRows() || row >= m_table.rowCount() ||
        m_table.cell(column, row).isEmpty())
        return std::nullopt;
    return m_table.rowCells(row).mid(0, ColumnCount);
}

// Clears the data rows in memory only; nothing is saved here.
void BillTracker::clearAll() {
    m_table.ClearDataRows();
}

IoResult BillTracker::addListItem(PickList which, const QString& item, bool* added) {
    if (added)
        *added = false;
    // An empty item is ignored: `added` stays false and nothing is saved.
    if (item.isEmpty())
        return IoResult::success();
    listRef(which).append(item);
    if (added)
        *added = true;
    Q_EMIT listChanged(which);
    return saveListNow(which);
}

// An out-of-range index changes nothing. After a removal, nextIndex is the item that moved into
// the freed place, or -1 when the last item went. Removing index 2 of 3 items gives -1.
IoResult BillTracker::deleteListItem(PickList which, int index, int* nextIndex) {
    QStringList& items = listRef(which);
    if (index < 0 || index >= items.size()) {
        if (nextIndex)
            *nextIndex = -1;
        return IoResult::success();
    }
    items.removeAt(index);
    if (nextIndex)
        *nextIndex = index < items.size() ? index : -1;
    Q_EMIT listChanged(which);
    return saveListNow(which);
}

// A bill is overdue only when its paid date is blank and its due date parses to a day before
// today; an unparseable due date never counts.
bool BillTracker::isOverdue(int row, const QDate& today) const {
    if (row < m_table.fixedRows() || row >= m_table.rowCount())
        return false;
    if (!m_table.cell(DatePaid, row).trimmed().isEmpty())
        return false;
    const QDate due = parseDate(m_table.cell(DueDate, row));
    return due.isValid() && due < today;
}

// Rows outside the data range are skipped without being counted. Amounts the expense evaluator
// rejects are counted in `unreadable` and left out of the sum.
double BillTracker::sumAmounts(const QVector<int>& rows, int* unreadable) const {
    double sum = 0;
    int bad = 0;
    for (int row : rows) {
        if (row < m_table.fixedRows() || row >= m_table.rowCount())
            continue;
        const CellValue v = evaluateExpenseCell(m_table.cell(Amount, row));
        if (v.ok)
            sum += v.value;
        else
            ++bad;
    }
    if (unreadable)
        *unreadable = bad;
    return sum;
}

} // namespace norvane::records
