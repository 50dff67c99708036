/*
 * Builds the budget page: a RecordTableView over the BillTracker's table with an overdue-colouring
 * delegate, a total label, and a BillEntryPanel whose signals drive the tracker's add, edit,
 * delete and pick-list calls. Failed tracker results are shown as error boxes. List changes from
 * the tracker refill the panel's pick lists, and table resets, cell changes and narrowing each
 * recompute the total of the visible amounts. The constructor registers the table and both pick
 * lists as stored files with the shell, and adds the table to the search engine, whose hits reopen
 * a bill by its row.
 */
#include "gui/records/budget/budget_page.h"

#include "gui/records/budget/bill_entry_panel.h"
#include "gui/records/budget/bill_row_delegate.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "records/budget/bill_tracker.h"
#include "records/expenses/expense_evaluator.h"
#include "search/record_table_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace norvane::gui {

using records::BillTracker;
using PickList = BillTracker::PickList;

namespace {

// Empty by default; once set through setInputBoxForTests, addListItem calls it instead of showing
// a QInputDialog.
BudgetPage::InputBox g_inputBox;

PickList pickListOf(int column) {
    return column == BillTracker::Payee ? PickList::Payees : PickList::Categories;
}

void showFailure(QWidget* parent, const storage::IoResult& result) {
    // Successful results show nothing.
    if (!result)
        showError(parent, result.message);
}

} // namespace

void BudgetPage::setInputBoxForTests(InputBox box) {
    g_inputBox = std::move(box);
}

BudgetPage::BudgetPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_tracker(new BillTracker(this)) {
    const auto& folder = shell.dataFolder();
    // The three paths are set on the tracker before the load and save entries are registered
    // below.
    m_tracker->setTablePath(folder.path(storage::relativePath(storage::DataFile::Budget)));
    m_tracker->setListPath(PickList::Payees,
                           folder.path(storage::relativePath(storage::DataFile::Payees)));
    m_tracker->setListPath(PickList::Categories,
                           folder.path(storage::relativePath(storage::DataFile::Categories)));

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("Budget_Stringgrid"));
    m_view->setToolTip(QStringLiteral("Right Click to clear all"));
    m_view->setRecordTable(&m_tracker->table());
    m_view->setItemDelegate(new BillRowDelegate(*m_tracker, m_view));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Cells cannot be edited in place; bills change only through the entry panel's buttons.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left->addWidget(m_view, 1);
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("Budget_Total"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    left->addWidget(m_total);
    layout->addLayout(left, 1);
    m_fields = new BillEntryPanel(this);
    layout->addWidget(m_fields);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupClearBudget"));
    QAction* clear = m_menu->addAction(QStringLiteral("Clear All"));
    clear->setObjectName(QStringLiteral("ClearAll5"));
    // Clear All calls the tracker directly, with no confirmation.
    connect(clear, &QAction::triggered, m_tracker, &BillTracker::clearAll);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_view->viewport()->mapToGlobal(at)); });

    connect(m_view, &RecordTableView::recordClicked, this, &BudgetPage::pickBill);
    connect(m_fields, &BillEntryPanel::addClicked, this, &BudgetPage::addBill);
    connect(m_fields, &BillEntryPanel::editClicked, this, &BudgetPage::editBill);
    connect(m_fields, &BillEntryPanel::deleteClicked, this, &BudgetPage::deleteBill);
    connect(m_fields, &BillEntryPanel::addPayeeClicked, this,
            [this] { addListItem(BillTracker::Payee); });
    connect(m_fields, &BillEntryPanel::addCategoryClicked, this,
            [this] { addListItem(BillTracker::Category); });
    connect(m_fields, &BillEntryPanel::deletePayeeClicked, this,
            [this] { deleteListItem(BillTracker::Payee); });
    connect(m_fields, &BillEntryPanel::deleteCategoryClicked, this,
            [this] { deleteListItem(BillTracker::Category); });
    // The default selectIndex keeps whatever text the user had typed in that pick list.
    connect(m_tracker, &BillTracker::listChanged, this, [this](PickList which) {
        m_fields->setPickList(which == PickList::Payees ? BillTracker::Payee
                                                        : BillTracker::Category,
                              m_tracker->list(which));
    });

    const auto& table = m_tracker->table();
    // Any of these three changes can alter which amounts are shown, so each one recomputes the
    // total.
    connect(&table, &storage::RecordTable::reset, this, &BudgetPage::updateTotal);
    connect(&table, &storage::RecordTable::cellChanged, this, &BudgetPage::updateTotal);
    connect(&table, &storage::RecordTable::narrowingChanged, this, &BudgetPage::updateTotal);

    // Each stored file pairs a relative path with load and save closures that forward to the
    // tracker.
    auto add = [&shell](storage::DataFile file,
                        std::function<storage::IoResult(const QString&)> load,
                        std::function<storage::IoResult(const QString&)> save) {
        shell.addStoredFile({storage::relativePath(file), std::move(load), std::move(save)});
    };
    add(
        storage::DataFile::Budget, [this](const QString& p) { return m_tracker->loadTable(p); },
        [this](const QString& p) { return m_tracker->saveTable(p); });
    add(
        storage::DataFile::Payees,
        [this](const QString& p) { return m_tracker->loadList(PickList::Payees, p); },
        [this](const QString& p) { return m_tracker->saveList(PickList::Payees, p); });
    add(
        storage::DataFile::Categories,
        [this](const QString& p) { return m_tracker->loadList(PickList::Categories, p); },
        [this](const QString& p) { return m_tracker->saveList(PickList::Categories, p); });

    updateTotal();
    joinSearch();
}

void BudgetPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    if (!engine)
        return;
    // A bill is known by its payee; its category, notes, amount and dates are found too.
    engine->add(std::make_shared<search::RecordTableSearch>(
                    m_tracker->table(),
                    search::RecordTableSearch::Description{
                        QStringLiteral("Budget"),
                        QStringLiteral("Bills"),
                        {BillTracker::Payee},
                        {BillTracker::Category, BillTracker::Notes, BillTracker::Amount,
                         BillTracker::DueDate, BillTracker::DatePaid},
                        {}}),
                [page = QPointer<BudgetPage>(this)](const search::SearchHit& hit) {
                    if (page)
                        page->openBill(hit.record);
                });
}

void BudgetPage::openBill(int row) {
    m_shell.showPage(QStringLiteral("Budget"));
    // The fields take a row through a cell that holds text; a bill may have no payee.
    const storage::RecordTable& table = m_tracker->table();
    // Starts at Payee and, while the current column's cell is empty, moves to column 0, 1 and so
    // on, stopping at the first non-empty cell. For example, an empty payee with a due date in
    // column 0 picks column 0. If every cell is empty, the last column is used.
    int column = BillTracker::Payee;
    for (int c = 0; c < BillTracker::ColumnCount && table.cell(column, row).isEmpty(); ++c)
        column = c;
    m_tracker->table().setCurrentCell(column, row);
    pickBill(column, row);
}

void BudgetPage::addBill() {
    showFailure(this, m_tracker->addBill(m_fields->fields()));
}

void BudgetPage::editBill() {
    showFailure(this, m_tracker->editBill(m_fields->fields()));
}

void BudgetPage::deleteBill() {
    // Checked before the delete so the fields are cleared only when a bill was actually removed;
    // the result is reported afterwards either way.
    const bool hadBill = m_tracker->hasCurrentBill();
    const storage::IoResult result = m_tracker->deleteBill();
    if (hadBill)
        m_fields->clearDatesAndNotes();
    showFailure(this, result);
}

void BudgetPage::pickBill(int column, int row) {
    // Fields are filled only when the tracker returns a bill for that cell.
    if (const auto fields = m_tracker->pickBill(column, row))
        m_fields->setFields(*fields);
}

void BudgetPage::addListItem(int column) {
    const QString item =
        g_inputBox ? g_inputBox(this)
                   : QInputDialog::getText(this, QStringLiteral("Add Item"),
                                           QStringLiteral("What item would you like to add to "
                                                          "the list"));
    bool added = false;
    const PickList which = pickListOf(column);
    const storage::IoResult result = m_tracker->addListItem(which, item, &added);
    // Selects the last entry of the refreshed list; for example, three items after the add selects
    // index 2.
    if (added)
        m_fields->setPickList(column, m_tracker->list(which),
                              int(m_tracker->list(which).size()) - 1);
    showFailure(this, result);
}

void BudgetPage::deleteListItem(int column) {
    const QComboBox* box =
        column == BillTracker::Payee ? m_fields->payees() : m_fields->categories();
    const int index = box->currentIndex();
    // With only typed text and no item selected, there is nothing to delete.
    if (index < 0)
        return;
    // Stays -1 unless the tracker sets it, which setPickList treats as select nothing with a blank
    // text.
    int next = -1;
    const PickList which = pickListOf(column);
    const storage::IoResult result = m_tracker->deleteListItem(which, index, &next);
    // The list is refilled even when the delete reports a failure.
    m_fields->setPickList(column, m_tracker->list(which), next);
    showFailure(this, result);
}

void BudgetPage::updateTotal() {
    const auto& table = m_tracker->table();
    QVector<int> rows;
    // Skips the fixed header rows and sums only visible rows, so a narrowed table totals just what
    // is shown.
    for (int r = table.fixedRows(); r < table.rowCount(); ++r)
        if (table.isRowVisible(r))
            rows.append(r);
    int unreadable = 0;
    const double sum = m_tracker->sumAmounts(rows, &unreadable);
    QString text =
        QStringLiteral("Total of the amounts shown: $") + records::formatExpenseAmount(sum);
    // Cells the tracker could not read as amounts are counted and noted with singular or plural
    // wording, for example "(3 amounts could not be read)".
    if (unreadable == 1)
        text += QStringLiteral(" (1 amount could not be read)");
    else if (unreadable > 1)
        text += QStringLiteral(" (%1 amounts could not be read)").arg(unreadable);
    m_total->setText(text);
}

QWidget* createBudgetPage(ShellContext& shell, QWidget* parent) {
    return new BudgetPage(shell, parent);
}

} // namespace norvane::gui
