#pragma once

#include "records/expenses/expense_evaluator.h"
#include "storage/io_result.h"
#include "storage/record_table.h"
#include "storage/stored_table.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QVector>
#include <memory>

namespace norvane::records {

// The one-year expenses sheet: twelve month columns and a year-total column over fixed income
// and expense lines in named groups, with month totals in the footer row and a grand total.
class ExpenseSheet : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 14;
    static constexpr int kRows = 93;
    static constexpr int kTotalColumn = 13;
    static constexpr int kFooterRow = 92;
    static constexpr int kFirstNameableRow = 85;
    static constexpr int kLastNameableRow = 91;

    enum class RowKind {
        Caption,
        IncomeSection,
        IncomeLine,
        ExpenseSection,
        ExpenseLine,
        Group,
        Footer
    };
    static RowKind rowKind(int row);
    static bool isIncomeLine(int row) { return rowKind(row) == RowKind::IncomeLine; }
    static bool isExpenseLine(int row) { return rowKind(row) == RowKind::ExpenseLine; }
    // Rows that get a year total: every income and expense line.
    static bool hasYearTotal(int row) { return isIncomeLine(row) || isExpenseLine(row); }
    // Cells the program writes itself (year totals and the footer's totals).
    static bool isComputedCell(int column, int row);

    static QStringList columnCaptions();
    static QString defaultLabel(int row);
    static QStringList defaultNameableLabels(); // the seven "Other #n" texts of the names panel
    static int columnWidth(int column);         // 0 for the grid's default width
    static int rowHeight(int row);              // 0 for the grid's default height
    // The row's fill colour, or an invalid colour for rows drawn as usual.
    static QColor rowColour(int row);
    // The text colour on a filled row: fixed, since the fill does not change with the style (a
    // dark style's white text on pale yellow could not be read). Invalid for rows drawn as usual.
    static QColor rowTextColour(int row);

    explicit ExpenseSheet(QObject* parent = nullptr);
    ~ExpenseSheet() override;

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }

    // Writes the captions, the line labels and the column widths. Names given to rows 85 to 91
    // are kept; an empty one gets its default back.
    void writeCaptions();

    // Recomputes every year total, the month totals of row 92 and the grand total. Cells that
    // cannot be read count as 0 and are listed in cellProblems().
    void recalculate();
    // Why a cell could not be read ("division by zero"), or empty when it reads fine.
    QString cellProblem(int column, int row) const;
    const QHash<QPoint, QString>& cellProblems() const { return m_problems; }
    // Row 92's twelve month totals as numbers, as last computed.
    const QVector<double>& monthTotals() const { return m_monthTotals; }
    double grandTotal() const { return m_grandTotal; }

    // "Clear All": empties the months and totals of rows 1 to 92, labels stay; totals follow.
    void clearAll();
    // "Add Items": up to seven names into column 0 of rows 85 to 91.
    void addItems(const QStringList& names);

    // Reads the grid file; the sheet keeps its size and totals are recomputed at once.
    storage::IoResult load(const QString& path);
    // "Save Expenses": writes the whole sheet.
    storage::IoResult save(const QString& path) const;
    // The shutdown save: refuses to replace a file that exists but could not be read.
    storage::IoResult saveAtShutdown(const QString& path) const;

Q_SIGNALS:
    void recalculated();

private:
    storage::RecordTable m_table;
    QHash<QPoint, QString> m_problems;
    QVector<double> m_monthTotals;
    double m_grandTotal = 0;
    std::unique_ptr<storage::StoredTable> m_stored; // the file read last
};

} // namespace norvane::records
