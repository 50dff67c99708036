/*
 * Lays out and computes a fixed 14-column, 93-row expenses grid held in a RecordTable. Static
 * functions describe the layout by row number alone: labels, row kinds, computed cells, sizes and
 * fills. writeCaptions writes captions and labels. recalculate reads each month cell through
 * evaluateExpenseCell, notes unreadable ones, writes year totals into column 13 and month totals
 * and a grand total into row 92, then emits recalculated. load and clearAll both end by
 * recalculating, and load also sets up the guarded file that saveAtShutdown writes to.
 */
#include "records/expenses/expense_sheet.h"

#include "storage/grid_file.h"
#include "storage/stored_table.h"

#include <array>

namespace norvane::records {

using storage::IoResult;

namespace {

// Column 0 of rows 0 to 92, in row order.
const std::array<const char*, ExpenseSheet::kRows>& labels() {
    // The size comes from kRows, so these entries must stay in step with the row numbers used by
    // rowKind, isGroupRow and the nameable range 85 to 91.
    static const std::array<const char*, ExpenseSheet::kRows> rows = {
        "Personal Expenses",
        "INCOME",
        "Wages",
        "Interest/Dividends",
        "Commission",
        "Other $",
        "EXPENSES",
        "Home",
        "Mortgage/Rent",
        "Utilities",
        "Home/Business Telephone",
        "Cellular Telephone",
        "Home Repairs",
        "Home Improvement",
        "Home security",
        "Garden Supplies",
        "Other Exp.",
        "Daily Living",
        "Groceries ",
        "Child Care",
        "Dry Cleaning",
        "Dining Out",
        "Housecleaning Service",
        "Dog Walker",
        "Other Exp.",
        "Transportation",
        "Gas/Fuel",
        "Insurance",
        "Repairs",
        "Car Wash/Detailing Services",
        "Parking",
        "Public Transportation",
        "Other Exp.",
        "Entertainment",
        "Cable TV",
        "Video/DVD Rentals",
        "Movies/Plays",
        "Concerts/Clubs",
        "Other Exp.",
        "Health",
        "Health Club Dues",
        "Insurance",
        "Prescriptions",
        "Over-The-Counter Drugs",
        "Co-Payments/Out-Of-Pocket",
        "Veterinarians",
        "Life Insurance",
        "Other Exp.",
        "Vacations",
        "Plane Fare",
        "Accommodations",
        "Food",
        "Souvenirs",
        "Pet Boarding",
        "Rental car",
        "Other Exp.",
        "Recreation",
        "Gym Fees",
        "Sports Equipment",
        "Team Dues",
        "Toys/Child Gear",
        "Other Exp.",
        "Dues/Subscriptions",
        "Magazines",
        "Newspapers",
        "Internet Connection",
        "Public Radio",
        "Public Television",
        "Religious Organizations",
        "Charity",
        "Other Exp.",
        "Personal",
        "Clothing",
        "Gifts",
        "Salon/Barber",
        "Books",
        "Music (CDs, etc.",
        "Personal - Other Exp.",
        "Financial Obligations",
        "Retirement",
        "Credit Card Payments",
        "Income Tax (Additional)",
        "Other  $ Obligations",
        "Financial - Other Exp.",
        "Misc. Payments\t",
        "Other #1",
        "Other #2",
        "Other #3",
        "Other #4",
        "Other #5",
        "Other #6.",
        "Other #7.",
        "Monthly Grand Total",
    };
    return rows;
}

// Group headings inside the expense block; recalculate skips these rows, so they get no year total
// and add to no month total.
bool isGroupRow(int row) {
    switch (row) {
    case 17:
    case 25:
    case 33:
    case 39:
    case 48:
    case 56:
    case 62:
    case 71:
    case 78:
    case 84:
        return true;
    default:
        return false;
    }
}

} // namespace

// Checks run in order, so row 0 and anything below is Caption, 92 and up is Footer, 2 to 5 are
// income lines and 7 to 91 are expense lines unless isGroupRow picks them out. Example: row 84 is
// Group, row 85 ExpenseLine.
ExpenseSheet::RowKind ExpenseSheet::rowKind(int row) {
    if (row <= 0)
        return RowKind::Caption;
    if (row == 1)
        return RowKind::IncomeSection;
    if (row <= 5)
        return RowKind::IncomeLine;
    if (row == 6)
        return RowKind::ExpenseSection;
    if (row >= kFooterRow)
        return RowKind::Footer;
    return isGroupRow(row) ? RowKind::Group : RowKind::ExpenseLine;
}

// All of row 92 from column 1 on is computed; elsewhere only column 13 of an income or expense
// line is, so a group row's column 13 is not.
bool ExpenseSheet::isComputedCell(int column, int row) {
    if (row == kFooterRow)
        return column >= 1;
    return column == kTotalColumn && hasYearTotal(row);
}

QStringList ExpenseSheet::columnCaptions() {
    return {QStringLiteral("Personal Expenses"), QStringLiteral(" January"),
            QStringLiteral("February"),          QStringLiteral("  March"),
            QStringLiteral("   April"),          QStringLiteral("   May"),
            QStringLiteral("   June"),           QStringLiteral("   July"),
            QStringLiteral("  August"),          QStringLiteral("September"),
            QStringLiteral(" October"),          QStringLiteral("November"),
            QStringLiteral("December"),          QStringLiteral("   Year Total")};
}

QString ExpenseSheet::defaultLabel(int row) {
    if (row < 0 || row >= kRows)
        return {};
    return QString::fromLatin1(labels()[size_t(row)]);
}

QStringList ExpenseSheet::defaultNameableLabels() {
    QStringList names;
    for (int i = 1; i <= 7; ++i)
        names.append(QStringLiteral("Other #%1").arg(i));
    return names;
}

// Only columns 0, 9, 11, 12 and 13 get a width; writeCaptions skips the zeros and leaves the other
// columns at the grid's default.
int ExpenseSheet::columnWidth(int column) {
    switch (column) {
    case 0:
        return 170;
    case 9:
    case 11:
    case 12:
        return 65;
    case 13:
        return 100;
    default:
        return 0;
    }
}

int ExpenseSheet::rowHeight(int row) {
    if (row == 0 || row == 91)
        return 20;
    if (row == 1 || row == 6 || isGroupRow(row))
        return 25;
    return 0;
}

// One fill for the income heading, another for income lines, and a third shared by the expense
// heading and every group; captions, expense lines and the footer stay unfilled.
QColor ExpenseSheet::rowColour(int row) {
    switch (rowKind(row)) {
    case RowKind::IncomeSection:
        return QColor(238, 149, 21);
    case RowKind::IncomeLine:
        return QColor(251, 230, 148);
    case RowKind::ExpenseSection:
    case RowKind::Group:
        return QColor(182, 202, 234);
    default:
        return {};
    }
}

QColor ExpenseSheet::rowTextColour(int row) {
    return rowColour(row).isValid() ? QColor(Qt::black) : QColor();
}

// Twelve zeros let monthTotals() return twelve entries even before the first recalculate.
ExpenseSheet::ExpenseSheet(QObject* parent) : QObject(parent), m_table(kColumns, kRows) {
    m_table.setFixedRows(1);
    m_monthTotals.fill(0, 12);
}

void ExpenseSheet::writeCaptions() {
    const QStringList captions = columnCaptions();
    for (int c = 0; c < kColumns; ++c)
        m_table.setCell(c, 0, captions[c]);
    // Row 0 was just filled from the captions, so labels start at row 1. A nameable row keeps text
    // that is not blank after trimming; whitespace alone falls back to the default label.
    for (int r = 1; r < kRows; ++r) {
        const bool nameable = r >= kFirstNameableRow && r <= kLastNameableRow;
        if (nameable && !m_table.cell(0, r).trimmed().isEmpty())
            continue;
        m_table.setCell(0, r, defaultLabel(r));
    }
    for (int c = 0; c < kColumns; ++c)
        if (columnWidth(c) > 0)
            m_table.setColumnWidth(c, columnWidth(c));
}

// Cleared first so a cell fixed since the last run no longer shows as unreadable.
void ExpenseSheet::recalculate() {
    m_problems.clear();
    // A failed cell is noted under its position and counts as 0, so one bad entry cannot stop the
    // totals.
    auto cellValue = [this](int column, int row) {
        const CellValue v = evaluateExpenseCell(m_table.cell(column, row));
        if (!v.ok)
            m_problems.insert(QPoint(column, row), v.error);
        return v.ok ? v.value : 0.0;
    };
    QVector<double> months(12, 0.0);
    // Income and expense lines get year totals, but only expense lines feed the months. Example:
    // 100 in January of row 2 and 40 in January of row 8 give year totals "$100.00" and "$40.00"
    // and a January total of 40.00.
    for (int r = 1; r < kFooterRow; ++r) {
        if (!hasYearTotal(r))
            continue;
        double year = 0;
        for (int c = 1; c <= 12; ++c) {
            const double v = cellValue(c, r);
            year += v;
            if (isExpenseLine(r))
                months[c - 1] += v;
        }
        m_table.setCell(kTotalColumn, r, QLatin1Char('$') + formatExpenseAmount(year));
    }
    // The grand total adds the month totals as shown, so it always equals their sum on screen.
    double grand = 0;
    // Example: a month summing to 0.125 shows as "0.13", and 0.13, not 0.125, goes into the grand
    // total and monthTotals().
    for (int c = 1; c <= 12; ++c) {
        const QString shown = formatExpenseAmount(months[c - 1]);
        m_table.setCell(c, kFooterRow, shown);
        months[c - 1] = shown.toDouble();
        grand += months[c - 1];
    }
    // The grand total carries a "$" like the year totals; the footer's month cells do not.
    m_table.setCell(kTotalColumn, kFooterRow, QLatin1Char('$') + formatExpenseAmount(grand));
    m_monthTotals = months;
    m_grandTotal = grand;
    Q_EMIT recalculated();
}

QString ExpenseSheet::cellProblem(int column, int row) const {
    return m_problems.value(QPoint(column, row));
}

// Empties columns 1 to 13 of rows 1 to 92, footer included, inside one bulk change; labels and row
// 0 stay, and recalculate writes zero totals back.
void ExpenseSheet::clearAll() {
    m_table.beginBulkChange();
    for (int r = 1; r < kRows; ++r)
        for (int c = 1; c < kColumns; ++c)
            m_table.setCell(c, r, QString());
    m_table.endBulkChange();
    recalculate();
}

// Stops after row 91 or the last name, whichever comes first, so extra names are dropped; only
// labels change, so no recalculate follows.
void ExpenseSheet::addItems(const QStringList& names) {
    for (int i = 0; i < names.size() && kFirstNameableRow + i <= kLastNameableRow; ++i)
        m_table.setCell(0, kFirstNameableRow + i, names[i]);
}

ExpenseSheet::~ExpenseSheet() = default;

IoResult ExpenseSheet::load(const QString& path) {
    // The file read last is the one the shutdown save goes to; the user's own "Save Expenses"
    // writes past the guard on purpose.
    m_stored = std::make_unique<storage::StoredTable>(
        m_table, path, storage::StoredTable::Format::Grid,
        QStringLiteral("the expenses, or replace it with \"Save Expenses\""));
    // The result is returned only after the size is restored and totals recomputed, so even a
    // failed read leaves a full-size sheet with matching totals.
    const IoResult read = m_stored->load();
    // A file of another size must not shrink the sheet: every line and total has its row.
    m_table.setSize(kColumns, kRows);
    recalculate();
    return read;
}

IoResult ExpenseSheet::save(const QString& path) const {
    return storage::WriteGridFile(m_table, path);
}

// Before any load there is no guard, so the shutdown save writes the same way as save.
IoResult ExpenseSheet::saveAtShutdown(const QString& path) const {
    return m_stored ? m_stored->save(path) : save(path);
}

} // namespace norvane::records
