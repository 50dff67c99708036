#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QSplitter;
class QToolButton;

namespace norvane::records {
class ExpenseSheet;
}

namespace norvane::gui {

class ShellContext;
class ExpenseSheetModel;
class ExpenseMonthChart;
class ExpenseNamesPanel;
class RecordTableView;

// The "Expenses" page: the one-year expenses sheet with its totals, popup menu, names panel and
// a chart of the month totals.
class ExpensesPage : public QWidget {
    Q_OBJECT
public:
    ExpensesPage(ShellContext& shell, QWidget* parent = nullptr);

    records::ExpenseSheet& sheet() { return *m_sheet; }

    // Tests answer the "save as HTML" file question instead of a dialog; an empty answer cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    static void setHtmlFileChooserForTests(FileChooser chooser);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeChart();
    void showChart(bool shown);
    void applyLayout();
    void saveExpenses();
    void htmlConvert();
    void printPreview();
    void showNamesPanel();
    void joinSearch();
    // Shows the sheet with the cell of a label current.
    void openLabel(int column, int row);

    ShellContext& m_shell;
    records::ExpenseSheet* m_sheet;
    ExpenseSheetModel* m_model;
    RecordTableView* m_view;
    RecordTableView* m_footer;
    ExpenseMonthChart* m_chart;
    ExpenseNamesPanel* m_namesPanel;
    QLabel* m_dateLabel;
    QMenu* m_menu;
    QSplitter* m_split;
    QToolButton* m_chartButton;
    bool m_chartPlaced = false;
};

QWidget* createExpensesPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
