#pragma once

#include <QString>
#include <QStringView>

namespace norvane::records {

// What one expenses cell reads as. A cell that cannot be read counts as 0 and says why.
struct CellValue {
    double value = 0;
    bool ok = true;
    bool empty = false; // blank cell: 0, nothing to mark
    QString error;      // why the cell could not be read, for tooltips and the command line

    static CellValue failure(QString why) { return {0, false, false, std::move(why)}; }
};

// Reads one cell of the expenses sheet: numbers with "." (blanks between digits are skipped, so
// 1 200 is 1200), an optional "$" before a number, "," between groups of three digits, the
// operators + - * /, unary signs and brackets. Empty cells are 0.
CellValue evaluateExpenseCell(QStringView text);

// Amounts from here on show as "too large".
inline constexpr double kLargestShownAmount = 1e18;

// A total as the sheet shows it: two decimals, "." always, no thousands separator, "-" when
// negative, halves rounded away from zero.
QString formatExpenseAmount(double value);

} // namespace norvane::records
