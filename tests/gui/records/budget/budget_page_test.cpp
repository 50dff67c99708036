/*
 * Drives the budget page through its named controls: bills are added, edited and deleted, pick
 * lists are kept, overdue rows are marked and a total is shown, and Clear All empties the table.
 * Each test makes a Fixture over a fresh temporary folder, which builds the shell and page. Saving
 * and reloading of the stored CSV files goes through Fixture::run. Messages the page would show
 * are collected by test::MessageLog, which init empties before each test.
 */
#include "gui/records/budget/bill_row_delegate.h"
#include "gui/records/budget/budget_page.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "records/budget/bill_tracker.h"
#include "storage/csv_file.h"
#include "storage/record_table.h"
#include "support/message_log.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
using records::BillTracker;

namespace {

// Writing a 1x1 table to a throwaway folder tells whether the CSV writer works in this build; the
// folder is removed on return.
bool csvAvailable() {
    QTemporaryDir dir;
    storage::RecordTable t(1, 1);
    return storage::WriteCsvFile(t, dir.filePath("probe.csv")).ok;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives a marker that no written file holds, so "missing" and
    // "empty" stay distinct in comparisons.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// One page over a temporary data folder with its "Budget" folder.
struct Fixture {
    // The Budget folder must exist before the page is built and before anything is saved into it.
    explicit Fixture(const QString& root) : shell(storage::DataFolder(root)) {
        QDir(root).mkpath("Budget");
        page = new gui::BudgetPage(shell);
        page->resize(1000, 600);
        view = page->findChild<gui::RecordTableView*>("Budget_Stringgrid");
    }
    ~Fixture() { delete page; }
    // Loads or saves the first file the shell keeps under `relative`. With none registered,
    // value(0) yields a default-constructed entry.
    storage::IoResult run(const char* relative, bool load) {
        const auto files = shell.storedFiles(QString::fromLatin1(relative));
        const QString path = shell.dataFolder().path(QString::fromLatin1(relative));
        return load ? files.value(0).load(path) : files.value(0).save(path);
    }
    template <typename T> T* find(const char* name) const {
        T* w = page->findChild<T*>(name);
        // A renamed control ends the run at once, with its name, instead of crashing on a null
        // pointer.
        if (!w)
            qFatal("missing control %s", name);
        return w;
    }
    void click(const char* button) {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    void fill(const QDate& due, const QString& payee, const QString& amount,
              const QString& category, const QString& notes) {
        find<QDateEdit>("b1")->setDate(due);
        find<QComboBox>("b2")->setEditText(payee);
        auto* money = find<QLineEdit>("b3");
        // The amount is typed into the edit after a selectAll, so it replaces "0.00". Focus is
        // then moved to the notes, and leaving the edit is what reformats the amount, as "80"
        // becoming "80.00" shows.
        money->setFocus();
        money->selectAll();
        QTest::keyClicks(money, amount);
        find<QComboBox>("b4")->setEditText(category);
        find<QPlainTextEdit>("b6")->setPlainText(notes);
        find<QPlainTextEdit>("b6")->setFocus(); // leaves the money edit
    }
    void clickCell(int column, int tableRow) {
        const auto* model = view->recordModel();
        // Table rows and view rows can differ, so the record's row is mapped through modelRow
        // before the click.
        const QModelIndex index = model->index(model->modelRow(tableRow), column);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    storage::RecordTable& table() { return page->tracker().table(); }

    gui::BasicShellContext shell;
    gui::BudgetPage* page = nullptr;
    gui::RecordTableView* view = nullptr;
};

} // namespace

class BudgetPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::MessageLog::install(); }
    void init() {
        test::MessageLog::lines().clear();
        m_dir.reset(new QTemporaryDir);
    }

    void buildsTheControlsByName() {
        Fixture f(m_dir->path());
        QVERIFY(f.view);
        QCOMPARE(f.view->toolTip(), QString("Right Click to clear all"));
        // The notes column stays hidden in the grid even though it is stored.
        QVERIFY(f.view->isColumnHidden(BillTracker::Notes));
        QCOMPARE(f.view->columnWidth(0), 103);
        QCOMPARE(f.find<QPushButton>("budget_1")->text(), QString("&Add"));
        QCOMPARE(f.find<QPushButton>("budget_2")->toolTip(),
                 QString("Edit or Chage Information on this Payee"));
        QCOMPARE(f.find<QPushButton>("budget_3")->toolTip(), QString("Delete Current Payee"));
        QCOMPARE(f.find<QToolButton>("SpeedButton10")->toolTip(), QString("Add Payee"));
        QCOMPARE(f.find<QToolButton>("SpeedButton11")->toolTip(), QString("Add Category"));
        QCOMPARE(f.find<QToolButton>("Budget_Delete1")->toolTip(), QString("Delete Payee"));
        QCOMPARE(f.find<QToolButton>("Budget_Delete2")->toolTip(), QString("Delete Category"));
        QCOMPARE(f.find<QLineEdit>("b3")->text(), QString("0.00"));
        QVERIFY(f.find<QComboBox>("b2")->isEditable());
        QVERIFY(f.page->findChild<QAction*>("ClearAll5"));
        // The date pickers start today and write month/day/year.
        QCOMPARE(f.find<QDateEdit>("b1")->date(), QDate::currentDate());
        QCOMPARE(f.find<QDateEdit>("b5")->date(), QDate::currentDate());
        // Each of the page's three files must be registered with the shell exactly once.
        const QStringList stored = {"Budget\\Budget.csv", "Budget\\Payee.csv",
                                    "Budget\\Category.csv"};
        for (const QString& relative : stored)
            QCOMPARE(f.shell.storedFiles(relative).size(), 1);
    }

    void addEditDeleteBills() {
        Fixture f(m_dir->path());
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        f.fill(QDate(2026, 1, 5), "Power Co", "80", "Utilities", "first line\nsecond line");
        QCOMPARE(f.find<QLineEdit>("b3")->text(), QString("80.00"));
        f.click("budget_1");
        f.fill(QDate(2026, 2, 5), "Water, Inc", "20.5", "Utilities", "");
        f.click("b5_clear"); // not paid yet
        f.click("budget_1");
        // Row 0 holds the captions, so two bills make three rows. Dates are written month/day/year
        // without leading zeros, Date Paid defaults to today, and notes are stored with CRLF line
        // ends.
        QCOMPARE(f.table().rowCount(), 3);
        QCOMPARE(f.table().rowCells(1), QStringList({"1/5/2026", "Power Co", "80.00", "Utilities",
                                                     BillTracker::dateText(QDate::currentDate()),
                                                     "first line\r\nsecond line"}));
        // b5_clear before the second Add left its Date Paid empty.
        QCOMPARE(f.table().cell(BillTracker::DatePaid, 2), QString());

        // A click on the first bill brings it back into the fields, notes whole.
        f.clickCell(BillTracker::Payee, 1);
        QCOMPARE(f.find<QComboBox>("b2")->currentText(), QString("Power Co"));
        QCOMPARE(f.find<QPlainTextEdit>("b6")->toPlainText(), QString("first line\nsecond line"));
        QCOMPARE(f.find<QDateEdit>("b1")->date(), QDate(2026, 1, 5));
        // Edit rewrites the selected row in place; the row count stays at three.
        f.find<QLineEdit>("b3")->setText("81.00");
        f.click("budget_2");
        QCOMPARE(f.table().cell(BillTracker::Amount, 1), QString("81.00"));
        QCOMPARE(f.table().rowCount(), 3);

        // An empty cell leaves the fields as they are.
        f.clickCell(BillTracker::DatePaid, 2);
        QCOMPARE(f.find<QComboBox>("b2")->currentText(), QString("Power Co"));

        f.clickCell(BillTracker::Payee, 1);
        f.click("budget_3");
        QCOMPARE(f.table().rowCount(), 2);
        QCOMPARE(f.table().cell(BillTracker::Payee, 1), QString("Water, Inc"));
        QCOMPARE(f.find<QPlainTextEdit>("b6")->toPlainText(), QString());
        // After Delete the entry fields are cleared, and the due date picker shows blank text.
        QCOMPARE(f.find<QDateEdit>("b1")->text().trimmed(), QString());

        // The message check and reload are skipped as a whole when CSV writing is unavailable,
        // since saves would log errors.
        if (!csvAvailable())
            QSKIP("CSV files are not available in this build yet: saving not checked");
        QVERIFY2(test::MessageLog::lines().isEmpty(),
                 qPrintable(test::MessageLog::lines().join('\n')));
        Fixture reloaded(m_dir->path());
        QVERIFY(reloaded.run("Budget\\Budget.csv", true).ok);
        QCOMPARE(reloaded.table().rowCount(), 2);
        QCOMPARE(reloaded.table().cell(BillTracker::Payee, 1), QString("Water, Inc"));
        // The "20.5" typed earlier comes back normalised to two decimals.
        QCOMPARE(reloaded.table().cell(BillTracker::Amount, 1), QString("20.50"));
    }

    void editWithoutASelectedBillSaysSo() {
        Fixture f(m_dir->path());
        f.click("budget_2");
        f.click("budget_3");
        QCOMPARE(test::MessageLog::lines().size(), 2);
        QVERIFY(test::MessageLog::lines()[0].startsWith("error:Choose the bill"));
        // Neither button changed the table: only the caption row is there.
        QCOMPARE(f.table().rowCells(0), BillTracker::columnCaptions());
    }

    void pickListsAddAndDelete() {
        Fixture f(m_dir->path());
        const QString payees = m_dir->filePath("Budget/Payee.csv");
        QStringList answers = {"", "Bank", "Phone"};
        // Each Add Payee click takes the next answer. The first answer is empty, which cancels, so
        // nothing is added and no file is written.
        gui::BudgetPage::setInputBoxForTests([&](QWidget*) { return answers.takeFirst(); });
        f.click("SpeedButton10"); // cancelled: nothing written
        QCOMPARE(f.find<QComboBox>("b2")->count(), 0);
        QVERIFY(!QFile::exists(payees));
        f.click("SpeedButton10");
        f.click("SpeedButton10");
        gui::BudgetPage::setInputBoxForTests({});
        auto* box = f.find<QComboBox>("b2");
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), QString("Phone"));
        // Each entry is saved as its own CRLF-terminated line, in the order added.
        QCOMPARE(fileBytes(payees), QByteArray("Bank\r\nPhone\r\n"));

        box->setCurrentIndex(0);
        f.click("Budget_Delete1");
        QCOMPARE(box->count(), 1);
        // After deleting index 0 the selection stays at that index, which "Phone" now holds.
        // Deleting the last entry leaves no selection (-1) and an empty file.
        QCOMPARE(box->currentIndex(), 0); // "Phone" now has that index
        f.click("Budget_Delete1");
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->currentIndex(), -1); // the last one: none selected
        QCOMPARE(fileBytes(payees), QByteArray(""));
        f.click("Budget_Delete1"); // nothing selected: nothing happens
        QVERIFY(test::MessageLog::lines().isEmpty());

        gui::BudgetPage::setInputBoxForTests([](QWidget*) { return QString("Rent"); });
        f.click("SpeedButton11");
        gui::BudgetPage::setInputBoxForTests({});
        QCOMPARE(fileBytes(m_dir->filePath("Budget/Category.csv")), QByteArray("Rent\r\n"));

        // The lists come back at the next start.
        Fixture again(m_dir->path());
        QVERIFY(again.run("Budget\\Category.csv", true).ok);
        QCOMPARE(again.find<QComboBox>("b4")->count(), 1);
        QCOMPARE(again.find<QComboBox>("b4")->itemText(0), QString("Rent"));
    }

    void overdueBillsAreHighlightedAndTheTotalIsShown() {
        Fixture f(m_dir->path());
        const QDate today = QDate::currentDate();
        // Row 1 is due three days ago and unpaid; row 2 is equally old but paid; row 3 is due in
        // five days with an unreadable amount.
        f.table().AppendRecord({BillTracker::dateText(today.addDays(-3)), "Late", "10.50", "", ""});
        f.table().AppendRecord({BillTracker::dateText(today.addDays(-3)), "Paid", "$1,200", "",
                                BillTracker::dateText(today)});
        f.table().AppendRecord({BillTracker::dateText(today.addDays(5)), "Later", "oops", "", ""});
        auto* delegate = qobject_cast<gui::BillRowDelegate*>(f.view->itemDelegate());
        QVERIFY(delegate);
        const auto* model = f.view->recordModel();
        // An overdue bill is marked in any column; column 3 of row 1 is the one checked.
        QVERIFY(delegate->isOverdue(model->index(model->modelRow(1), 3)));
        QVERIFY(!delegate->isOverdue(model->index(model->modelRow(2), 0)));
        QVERIFY(!delegate->isOverdue(model->index(model->modelRow(3), 0)));
        // "$1,200" is read despite its dollar sign and comma, so 10.50 + 1200 = 1210.50, and
        // "oops" is counted as the one amount that could not be read.
        QCOMPARE(f.find<QLabel>("Budget_Total")->text(),
                 QString("Total of the amounts shown: $1210.50 (1 amount could not be read)"));
    }

    void clearAllEmptiesTheTableWithoutSaving() {
        Fixture f(m_dir->path());
        f.table().AppendRecord({"1/1/2026", "A", "1.00"});
        f.page->findChild<QAction*>("ClearAll5")->trigger();
        // Clear All leaves an empty record after the captions and does not save, so no Budget.csv
        // appears.
        QVERIFY(f.table().isRowEmpty(1));
        QCOMPARE(f.table().rowCells(0), BillTracker::columnCaptions());
        QVERIFY(!QFile::exists(m_dir->filePath("Budget/Budget.csv")));
        QCOMPARE(f.find<QLabel>("Budget_Total")->text(),
                 QString("Total of the amounts shown: $0.00"));
    }

private:
    // Replaced in init, so each test writes into a folder of its own.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_MAIN(BudgetPageTest)
#include "budget_page_test.moc"
