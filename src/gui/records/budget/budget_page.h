#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QMenu;

namespace norvane::records {
class BillTracker;
}

namespace norvane::gui {

class ShellContext;
class RecordTableView;
class BillEntryPanel;
class BillRowDelegate;

// The "Budget" page: the bill tracker table, its entry fields and pick lists, overdue bills
// highlighted and the total of the amounts shown.
class BudgetPage : public QWidget {
    Q_OBJECT
public:
    BudgetPage(ShellContext& shell, QWidget* parent = nullptr);

    records::BillTracker& tracker() { return *m_tracker; }

    // Tests answer the "Add Item" input box; an empty answer stands for Cancel.
    using InputBox = std::function<QString(QWidget* parent)>;
    static void setInputBoxForTests(InputBox box);

private:
    void joinSearch();
    void addBill();
    void editBill();
    void deleteBill();
    void pickBill(int column, int row);
    void addListItem(int column);
    void deleteListItem(int column);
    void updateTotal();
    // Selects the bill of a table row and fills the fields with it, as a click on it does.
    void openBill(int row);

    ShellContext& m_shell;
    records::BillTracker* m_tracker;
    RecordTableView* m_view;
    BillEntryPanel* m_fields;
    QLabel* m_total;
    QMenu* m_menu;
};

QWidget* createBudgetPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
