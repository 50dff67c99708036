/*
 * Runs the expenses group. eval prints the amount that one cell's text evaluates to, and totals
 * loads an expenses grid file and prints its recomputed totals as JSON. Both go through the
 * records library's evaluator and sheet. Argument errors print the usage and return 2, and
 * evaluation or load errors return 1.
 */
#include "cli/cli_command.h"
#include "cli/json_output.h"
#include "records/expenses/expense_evaluator.h"
#include "records/expenses/expense_sheet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace norvane::cli {

namespace {

void printUsage() {
    printError(QStringLiteral("usage: organizer-cli expenses eval TEXT\n"
                              "       organizer-cli expenses totals FILE"));
}

// The value of one cell's text, as the sheet would count it.
int evalCell(const QStringList& words) {
    // The remaining words are joined with single spaces, so "eval 3 + 4" reads as the text "3 + 4"
    // however the shell split it.
    const records::CellValue v = records::evaluateExpenseCell(words.join(QLatin1Char(' ')));
    if (!v.ok) {
        printError(QStringLiteral("error: ") + v.error);
        return 1;
    }
    std::printf("%s\n", qPrintable(records::formatExpenseAmount(v.value)));
    return 0;
}

// An expenses grid file's totals, recomputed: line rows to their year total, "92" to the
// footer's month totals and grand total.
int printTotals(const QString& path) {
    records::ExpenseSheet sheet;
    if (const auto read = sheet.load(path); !read) {
        printError(QStringLiteral("error: ") + read.message);
        return 1;
    }
    const auto& table = sheet.table();
    QJsonObject totals;
    // Rows run from 1 up to, but not including, the footer row; only rows that hasYearTotal
    // accepts get a key, named by the row number.
    for (int row = 1; row < records::ExpenseSheet::kFooterRow; ++row)
        if (records::ExpenseSheet::hasYearTotal(row))
            totals.insert(QString::number(row),
                          table.cell(records::ExpenseSheet::kTotalColumn, row));
    QJsonArray footer;
    // The footer array starts at column 1, so index 0 holds column 1 and the last element holds
    // the total column.
    for (int column = 1; column <= records::ExpenseSheet::kTotalColumn; ++column)
        footer.append(table.cell(column, records::ExpenseSheet::kFooterRow));
    totals.insert(QString::number(records::ExpenseSheet::kFooterRow), footer);
    printJson(totals);
    return 0;
}

} // namespace

int runExpensesCommand(const CommandInput& input) {
    const QStringList& args = input.arguments;
    if (args.size() >= 2 && args.first() == QLatin1String("eval"))
        return evalCell(args.mid(1));
    if (args.size() == 2 && args.first() == QLatin1String("totals"))
        return printTotals(args.at(1));
    printUsage();
    return 2;
}

} // namespace norvane::cli
