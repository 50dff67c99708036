/*
 * Tests the expenses sheet page, built directly over a temporary folder through a
 * BasicShellContext. Fixture constructs the page and finds the main grid, its footer grid and the
 * sheet model by object name. It loads and saves the shell's stored Expenses.dat, and type edits a
 * cell through the view's own editor. Cells are addressed as (column, table row) and mapped to
 * model rows with modelRow: column 0 holds labels, columns 1 to 12 the months, column 13 each
 * row's year total, and table row 92 the monthly grand totals. init clears the message log and
 * deletes Expenses.dat, so each test starts with no file.
 */
#include "gui/records/expenses/expense_month_chart.h"
#include "gui/records/expenses/expense_sheet_model.h"
#include "gui/records/expenses/expense_sheet_printer.h"
#include "gui/records/expenses/expenses_page.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/widgets/record_table_view.h"
#include "records/expenses/expense_sheet.h"
#include "storage/html_export.h"
#include "support/message_log.h"

#include <QAbstractAxis>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QChart>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
using records::ExpenseSheet;

namespace {

// One page over a temporary data folder, loaded the way the shell loads it.
struct Fixture {
    // The page gets no parent, so the destructor deletes it. view, footer and model are null if a
    // name or cast does not match, which buildsTheControlsByName checks.
    explicit Fixture(const QString& root) : shell(storage::DataFolder(root)) {
        page = new gui::ExpensesPage(shell);
        page->resize(1100, 700);
        view = page->findChild<gui::RecordTableView*>("StringGrid13_Expenses");
        footer = page->findChild<gui::RecordTableView*>("StringGrid13_Expenses_Footer");
        model = qobject_cast<gui::ExpenseSheetModel*>(view->model());
    }
    // The destructor body runs before members are destroyed, so the page goes before the shell it
    // was built over.
    ~Fixture() { delete page; }
    // Uses the first stored file the shell registers under Expenses.dat (buildsTheControlsByName
    // expects exactly one) and reads the file of that name in the data folder; shutdownSave writes
    // through the same entry.
    storage::IoResult load() {
        const auto files = shell.storedFiles("Expenses.dat");
        return files.value(0).load(shell.dataFolder().path(u"Expenses.dat"));
    }
    storage::IoResult shutdownSave() {
        const auto files = shell.storedFiles("Expenses.dat");
        return files.value(0).save(shell.dataFolder().path(u"Expenses.dat"));
    }
    // Maps a table row to the model's row; cell(13, 92), for example, is the year total column of
    // the grand total row.
    QModelIndex cell(int column, int tableRow) const {
        return model->index(model->modelRow(tableRow), column);
    }
    // The view needs the focus and a current cell so that the first key opens an editor on that
    // cell. "$1,200" sends "$" to the view and "1,200" to the editor. A failed QVERIFY here
    // records the failure and returns from this helper only.
    void type(int column, int tableRow, const QString& text) {
        view->setFocus();
        view->setCurrentIndex(cell(column, tableRow));
        // The first key opens the cell's editor, which then has the focus.
        QTest::keyClicks(view, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != view);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits through a queued call
    }
    void trigger(const char* action) {
        // Actions are looked up by object name among the page's children; a missing one fails with
        // its name.
        QAction* a = page->findChild<QAction*>(action);
        QVERIFY2(a, action);
        a->trigger();
    }
    const storage::RecordTable& table() const { return page->sheet().table(); }

    gui::BasicShellContext shell;
    gui::ExpensesPage* page = nullptr;
    gui::RecordTableView* view = nullptr;
    gui::RecordTableView* footer = nullptr;
    gui::ExpenseSheetModel* model = nullptr;
};

} // namespace

class ExpensesPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
    }
    // m_dir lives for the whole run, so the data file is removed before each test, and log lines
    // left by the previous test are dropped.
    void init() {
        test::MessageLog::lines().clear();
        QVERIFY(m_dir.isValid());
        QFile::remove(m_dir.filePath("Expenses.dat"));
    }

    void buildsTheControlsByName() {
        Fixture f(m_dir.path());
        QVERIFY(f.view && f.footer && f.model);
        QCOMPARE(f.shell.storedFiles("Expenses.dat").size(), 1);
        auto* date = f.page->findChild<QLabel*>("AdvSmoothLabel3");
        QVERIFY(date);
        // The date label holds three spaces and then the current year.
        QVERIFY(date->text().contains("   " + QString::number(QDate::currentDate().year())));
        QCOMPARE(f.model->headerData(1, Qt::Horizontal).toString(), QString(" January"));
        // Column 0 is 170 wide and column 13 is 100; table row 17 is 25 high. The names panel
        // starts hidden.
        QCOMPARE(f.view->columnWidth(0), 170);
        QCOMPARE(f.view->columnWidth(13), 100);
        QCOMPARE(f.view->rowHeight(f.model->modelRow(17)), 25);
        auto* panel = f.page->findChild<QWidget*>("AdvSmoothPanel2_Expenses");
        QVERIFY(panel && !panel->isVisible());
        for (const char* name :
             {"SaveExpenses1", "HTMLConvert1", "PrintPreview2", "DeleteSelectRow1", "AddTitle1"})
            QVERIFY2(f.page->findChild<QAction*>(name), name);
        // Row 92 is the footer: only there, never in the scrolling part.
        const int footerRow = f.model->modelRow(92);
        // The same model row is hidden in the scrolling view and shown in the footer, which hides
        // row 0 along with the rest.
        QVERIFY(f.view->isRowHidden(footerRow));
        QVERIFY(!f.footer->isRowHidden(footerRow));
        QVERIFY(f.footer->isRowHidden(0));
    }

    void rowColoursAndReadOnlyTotals() {
        Fixture f(m_dir.path());
        // The tester watches the model's signals while the sheet's table is changed, recalculated
        // and cleared, and fails the test on any inconsistent report.
        QAbstractItemModelTester tester(f.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.page->sheet().table().setCell(1, 8, "12");
        f.page->sheet().recalculate();
        f.page->sheet().clearAll();
        // Fills come per row or cell: row 1 gets 238,149,21; row 3 column 0 gets 251,230,148; row
        // 48 column 13 gets 182,202,234; and a plain amount cell gets none. Amounts are editable,
        // but column 13 and row 92 are not.
        QCOMPARE(f.model->data(f.cell(5, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(238, 149, 21));
        QCOMPARE(f.model->data(f.cell(0, 3), Qt::BackgroundRole).value<QColor>(),
                 QColor(251, 230, 148));
        QCOMPARE(f.model->data(f.cell(13, 48), Qt::BackgroundRole).value<QColor>(),
                 QColor(182, 202, 234));
        QVERIFY(!f.model->data(f.cell(3, 8), Qt::BackgroundRole).isValid());
        QVERIFY(f.model->flags(f.cell(3, 8)) & Qt::ItemIsEditable);
        QVERIFY(!(f.model->flags(f.cell(13, 8)) & Qt::ItemIsEditable));
        QVERIFY(!(f.model->flags(f.cell(4, 92)) & Qt::ItemIsEditable));
    }

    // Every text/background pair the sheet draws reads in every form style: the rows with a
    // fill of their own, the marked cells, the label column and the plain cells, both parts.
    void cellColoursReadInEveryStyle_data() {
        QTest::addColumn<QString>("style");
        for (const gui::FormStyleColours& s : gui::formStyles())
            QTest::addRow("%s", s.name) << QString::fromLatin1(s.name);
    }

    void cellColoursReadInEveryStyle() {
        QFETCH(QString, style);
        Fixture f(m_dir.path());
        gui::applyFormStyle(f.page, style);
        // "1/0" gives a marked cell and 250 an amount on an income line, so those colour pairs are
        // checked too.
        f.page->sheet().table().setCell(2, 8, "1/0"); // marked: counted as 0
        f.page->sheet().table().setCell(3, 3, "250"); // an amount on an income line
        f.page->sheet().recalculate();
        QVERIFY(!f.page->sheet().cellProblem(2, 8).isEmpty());
        QStringList unreadable;
        for (gui::RecordTableView* view : {f.view, f.footer}) {
            const QPalette p = view->palette();
            QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex i = model->index(r, c);
                    // Column 0 is drawn by the frozen part, in the style's header colours.
                    const QVariant fill = i.data(Qt::BackgroundRole);
                    const QVariant ink = i.data(Qt::ForegroundRole);
                    // Cells without role data take the palette's colours: column 0 the button
                    // pair, the rest base and text. A pair below 4.5:1 is listed; the first five
                    // are reported.
                    const QColor bg = fill.isValid() ? fill.value<QColor>()
                                      : c == 0       ? p.button().color()
                                                     : p.base().color();
                    const QColor fg = ink.isValid() ? ink.value<QColor>()
                                      : c == 0      ? p.buttonText().color()
                                                    : p.text().color();
                    const double ratio = gui::contrastRatio(fg, bg);
                    if (ratio < 4.5)
                        unreadable << QStringLiteral("%1 row %2 column %3: %4 on %5 (%6:1)")
                                          .arg(view->objectName())
                                          .arg(f.model->tableRow(r))
                                          .arg(c)
                                          .arg(fg.name(), bg.name())
                                          .arg(ratio, 0, 'f', 2);
                }
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.mid(0, 5).join(QLatin1Char('\n'))));
    }

    // The labels stay at the left while the months scroll; no month caption is cut.
    void labelColumnStaysWhileMonthsScroll() {
        Fixture f(m_dir.path());
        // At 700 pixels wide the month columns cannot all fit, so the scroll bar's maximum is
        // above zero. After moving to the end, the footer's bar follows to the same value and
        // column 1 lies left of the viewport.
        f.page->resize(700, 600);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        QHeaderView* header = f.view->horizontalHeader();
        for (int c = 0; c < f.model->columnCount(); ++c)
            QVERIFY2(f.view->columnWidth(c) >= header->sectionSizeHint(c),
                     qPrintable(f.model->headerData(c, Qt::Horizontal).toString()));
        QCOMPARE(f.view->columnWidth(0), 170);
        QScrollBar* bar = f.view->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(f.footer->horizontalScrollBar()->value(), bar->value());
        QVERIFY(f.view->columnViewportPosition(1) < 0);
        for (gui::RecordTableView* view : {f.view, f.footer}) {
            // Each view's frozen part is 170 wide, the label column's width, and starts where the
            // viewport starts.
            QTableView* labels = view->frozenColumnsView();
            QVERIFY(labels->isVisible());
            QCOMPARE(labels->width(), 170);
            QCOMPARE(labels->geometry().left(), view->viewport()->geometry().left());
        }
        // The rows line up on both sides, heading rows and the hidden footer row included.
        QTableView* labels = f.view->frozenColumnsView();
        // Table rows 1, 2, 17, 25 and 91 must sit at the same place and height on both sides; row
        // 92 stays hidden in the frozen part as in the view.
        for (int tableRow : {1, 2, 17, 25, 91}) {
            const int r = f.model->modelRow(tableRow);
            QCOMPARE(labels->rowViewportPosition(r), f.view->rowViewportPosition(r));
            QCOMPARE(labels->rowHeight(r), f.view->rowHeight(r));
        }
        QVERIFY(labels->isRowHidden(f.model->modelRow(92)));
        // A point 10 pixels in and 5 below the top of row 2 falls on the Wages label. In the
        // footer, whose only shown row is 92, the top left holds "Monthly Grand Total".
        const QPoint wages(10, f.view->rowViewportPosition(f.model->modelRow(2)) + 5);
        QCOMPARE(labels->indexAt(wages).data().toString(), QStringLiteral("Wages"));
        const QPoint total(10, 5);
        QCOMPARE(f.footer->frozenColumnsView()->indexAt(total).data().toString(),
                 QStringLiteral("Monthly Grand Total"));
    }

    // The chart takes no lines the sheet needs: in a low page it waits behind its button, in a
    // tall one it shows below at least sixteen lines of the sheet.
    void chartLeavesTheSheetItsLines_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("chartShown");
        QTest::addRow("default window") << QSize(860, 471) << false;
        QTest::addRow("tall window") << QSize(860, 1000) << true;
    }

    // The chart is visible exactly when its button is checked. In the tall case the sheet keeps at
    // least 16 lines of 22 pixels (352 pixels of viewport) with the chart at least 120 high. A
    // click flips the chart, and when it opens in the low window it still gets 120 pixels.
    void chartLeavesTheSheetItsLines() {
        QFETCH(QSize, size);
        QFETCH(bool, chartShown);
        Fixture f(m_dir.path());
        f.page->resize(size);
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        auto* chart = f.page->findChild<gui::ExpenseMonthChart*>("ExpensesChart");
        auto* button = f.page->findChild<QToolButton*>("ExpensesChartButton");
        QVERIFY(chart && button);
        QCOMPARE(chart->isVisible(), chartShown);
        QCOMPARE(button->isChecked(), chartShown);
        if (chartShown) {
            QVERIFY(chart->height() >= 120);
            QVERIFY(f.view->viewport()->height() >= 16 * 22);
        }
        button->click();
        QCOMPARE(chart->isVisible(), !chartShown);
        if (!chartShown)
            QVERIFY(chart->height() >= 120);
    }

    void chartFollowsTheStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addRow("light") << QStringLiteral("tsOffice2007Luna");
        QTest::addRow("dark") << QStringLiteral("tsOffice2010Black");
        QTest::addRow("terminal") << QStringLiteral("tsTerminal");
    }

    // The chart's background and title follow the style palette's base and text colours; axis
    // labels need 4.5:1 against the base.
    void chartFollowsTheStyle() {
        QFETCH(QString, style);
        Fixture f(m_dir.path());
        gui::applyFormStyle(f.page, style);
        auto* chart = f.page->findChild<gui::ExpenseMonthChart*>("ExpensesChart");
        QVERIFY(chart);
        const QPalette p = gui::formStylePalette(style);
        QCOMPARE(chart->chart()->backgroundBrush().color(), p.base().color());
        QCOMPARE(chart->chart()->titleBrush().color(), p.text().color());
        for (QAbstractAxis* axis : chart->chart()->axes())
            QVERIFY(gui::contrastRatio(axis->labelsBrush().color(), p.base().color()) >= 4.5);
    }

    // Each row types into one cell and expects its year total in column 13, the month's grand
    // total in row 92, and a tooltip when the input cannot be read. "(10+5)/3" gives 5 and
    // "$1,200" gives 1200. The income line on row 2 adds 3000 to its year total but nothing to the
    // month's grand total.
    void typingAmountsUpdatesTotalsAtOnce_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("yearTotal");
        QTest::addColumn<QString>("monthTotal");
        QTest::addColumn<QString>("problem");
        QTest::addRow("plain amount") << 1 << 8 << "100"
                                      << "$100.00"
                                      << "100.00"
                                      << "";
        QTest::addRow("formula") << 2 << 18 << "(10+5)/3"
                                 << "$5.00"
                                 << "5.00"
                                 << "";
        QTest::addRow("grouped dollars") << 3 << 26 << "$1,200"
                                         << "$1200.00"
                                         << "1200.00"
                                         << "";
        QTest::addRow("income line") << 1 << 2 << "3000"
                                     << "$3000.00"
                                     << "0.00"
                                     << "";
        QTest::addRow("division by zero") << 4 << 40 << "5/0"
                                          << "$0.00"
                                          << "0.00"
                                          << "Counted as 0: division by zero";
        QTest::addRow("words") << 5 << 41 << "ten"
                               << "$0.00"
                               << "0.00"
                               << "Counted as 0: unexpected \"t\"";
        // 101 minus signs before the 1 go past the 100-deep limit, so the cell counts as 0.
        QTest::addRow("nested too deep") << 6 << 42 << QString(101, QLatin1Char('-')) + "1"
                                         << "$0.00"
                                         << "0.00"
                                         << "Counted as 0: brackets and signs nested more than "
                                            "100 deep";
        QTest::addRow("large amount") << 7 << 43 << "99999999"
                                      << "$99999999.00"
                                      << "99999999.00"
                                      << "";
    }
    // The cell keeps the text as typed, while totals hold computed values, year totals with a
    // dollar sign and grand totals without. The chart's month list starts at 0, so column c maps
    // to index c - 1.
    void typingAmountsUpdatesTotalsAtOnce() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, typed);
        Fixture f(m_dir.path());
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        f.type(column, row, typed);
        QCOMPARE(f.table().cell(column, row), typed);
        QTEST(f.table().cell(13, row), "yearTotal");
        QTEST(f.table().cell(column, 92), "monthTotal");
        QFETCH(QString, problem);
        const QModelIndex index = f.cell(column, row);
        if (problem.isEmpty()) {
            QVERIFY(f.model->data(index, Qt::BackgroundRole) !=
                    QVariant(gui::ExpenseSheetModel::problemColour()));
        } else {
            QCOMPARE(f.model->data(index, Qt::ToolTipRole).toString(), problem);
            QCOMPARE(f.model->data(index, Qt::BackgroundRole).value<QColor>(),
                     gui::ExpenseSheetModel::problemColour());
        }
        auto* chart = f.page->findChild<gui::ExpenseMonthChart*>("ExpensesChart");
        QVERIFY(chart);
        QCOMPARE(chart->monthTotals().value(column - 1), f.page->sheet().monthTotals()[column - 1]);
    }

    void clickRecomputesAStaleTotal() {
        Fixture f(m_dir.path());
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        // setCell goes around the sheet's recalculation, so totals stay old until a click on
        // another cell (column 2, row 8) recomputes them; 7 then shows in the row's year total and
        // in the grand total.
        f.page->sheet().table().setCell(1, 8, "7"); // changed behind the sheet's back
        const QRect rect = f.view->visualRect(f.cell(2, 8));
        QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(f.table().cell(13, 8), QString("$7.00"));
        QCOMPARE(f.table().cell(13, 92), QString("$7.00"));
    }

    void savedAmountsAndNamesSurviveARestart() {
        {
            Fixture f(m_dir.path());
            f.page->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.page));
            f.type(1, 8, "100");
            f.type(3, 8, "50.5");
            f.trigger("AddTitle1");
            auto* panel = f.page->findChild<QWidget*>("AdvSmoothPanel2_Expenses");
            QVERIFY(panel->isVisible());
            auto* edit = f.page->findChild<QLineEdit*>("Edit1_Expenses");
            QCOMPARE(edit->text(), QString("Other #1"));
            edit->setText("Boat");
            QTest::mouseClick(f.page->findChild<QPushButton*>("AdvGlowButton1_Expenses"),
                              Qt::LeftButton);
            QVERIFY(!panel->isVisible());
            QCOMPARE(f.table().cell(0, 85), QString("Boat"));
            f.trigger("SaveExpenses1");
            QVERIFY(test::MessageLog::lines().isEmpty());
            QVERIFY(QFile::exists(m_dir.filePath("Expenses.dat")));
        }
        Fixture f(m_dir.path());
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        QVERIFY(f.load().ok);
        // Reloaded, the captions are rewritten but Boat is kept, row 86 keeps "Other #2", and row
        // 8 totals 100 + 50.5 = 150.50. Adding 1 and saving as at shutdown gives 151.50 to a third
        // page reading the same file.
        Q_EMIT f.shell.mainWindowShown(); // the labels are written again
        QCOMPARE(f.table().cell(0, 85), QString("Boat"));
        QCOMPARE(f.table().cell(0, 86), QString("Other #2"));
        QCOMPARE(f.table().cell(3, 8), QString("50.5"));
        QCOMPARE(f.table().cell(13, 8), QString("$150.50"));
        QCOMPARE(f.table().cell(13, 92), QString("$150.50"));
        f.trigger("AddTitle1");
        QCOMPARE(f.page->findChild<QLineEdit*>("Edit1_Expenses")->text(), QString("Boat"));
        // The shutdown save writes the same sheet back.
        f.type(2, 8, "1");
        QVERIFY(f.shutdownSave().ok);
        Fixture again(m_dir.path());
        QVERIFY(again.load().ok);
        QCOMPARE(again.table().cell(13, 8), QString("$151.50"));
    }

    // mainWindowShown writes the fixed captions back over typed text and over an emptied heading.
    void labelsAreRewrittenWhenTheWindowIsShown() {
        Fixture f(m_dir.path());
        f.page->sheet().table().setCell(0, 8, "Typed over");
        f.page->sheet().table().setCell(0, 0, "");
        Q_EMIT f.shell.mainWindowShown();
        QCOMPARE(f.table().cell(0, 8), QString("Mortgage/Rent"));
        QCOMPARE(f.table().cell(0, 0), QString("Personal Expenses"));
    }

    // DeleteSelectRow1 empties the amounts but not the labels, resets the grand total to $0.00 and
    // writes no file.
    void clearAllKeepsLabels() {
        Fixture f(m_dir.path());
        f.page->sheet().table().setCell(1, 8, "100");
        f.page->sheet().recalculate();
        f.trigger("DeleteSelectRow1");
        QCOMPARE(f.table().cell(1, 8), QString());
        QCOMPARE(f.table().cell(0, 8), QString("Mortgage/Rent"));
        QCOMPARE(f.table().cell(13, 92), QString("$0.00"));
        QVERIFY(!QFile::exists(m_dir.filePath("Expenses.dat"))); // not saved
    }

    void namesPanelHidesOnClickAndMovesOnDrag() {
        Fixture f(m_dir.path());
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page));
        f.trigger("AddTitle1");
        auto* panel = f.page->findChild<QWidget*>("AdvSmoothPanel2_Expenses");
        QVERIFY(panel->isVisible());
        const QPoint start = panel->pos();
        const QPoint grip(4, 4);
        QTest::mousePress(panel, Qt::LeftButton, {}, grip);
        // The move is sent as an event carrying the held left button, between a real press and
        // release, and the panel follows by the same offset. A plain click then hides it without
        // adding a name.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 30)),
                         panel->mapToGlobal(QPointF(grip + QPoint(40, 30))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, grip + QPoint(40, 30));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->pos(), start + QPoint(40, 30));
        QTest::mouseClick(panel, Qt::LeftButton, {}, grip);
        QVERIFY(!panel->isVisible());
        QCOMPARE(f.table().cell(0, 85), QString("Other #1")); // nothing added
    }

    // A file that does not load is not overwritten at shutdown: saving reports failure and the
    // original bytes stay as written.
    void unreadableFileIsLeftAloneAtShutdown() {
        {
            QFile file(m_dir.filePath("Expenses.dat"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0,0\r\n");
        }
        Fixture f(m_dir.path());
        QVERIFY(!f.load().ok);
        QVERIFY(!f.shutdownSave().ok);
        QFile file(m_dir.filePath("Expenses.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0,0\r\n"));
    }

    void htmlConvertWritesTheChosenFile() {
        {
            // Exporting a 1 by 1 table decides whether the test can run at all.
            storage::RecordTable probe(1, 1);
            if (!storage::ExportHtmlPage(probe, m_dir.filePath("probe.html")))
                QSKIP("HTML export is not available in this build yet");
        }
        Fixture f(m_dir.path());
        f.page->sheet().table().setCell(1, 8, "100");
        const QString path = m_dir.filePath("out.html");
        // The chooser hook returns a fixed path and is cleared right after the action. Success
        // logs nothing and writes a file holding the label and footer captions.
        gui::ExpensesPage::setHtmlFileChooserForTests(
            [&](QWidget*, const QString&) { return path; });
        f.trigger("HTMLConvert1");
        gui::ExpensesPage::setHtmlFileChooserForTests({});
        QVERIFY(test::MessageLog::lines().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        QVERIFY(html.contains("Mortgage/Rent"));
        QVERIFY(html.contains("Monthly Grand Total"));
    }

    void printsEveryRowOnPages() {
        // Paints a sheet that has captions and totals but no page into a landscape PDF;
        // paintExpenseSheet returns the number of pages, at least two for all rows.
        ExpenseSheet sheet;
        sheet.writeCaptions();
        sheet.recalculate();
        const QString path = m_dir.filePath("sheet.pdf");
        QPdfWriter pdf(path);
        pdf.setPageOrientation(QPageLayout::Landscape);
        const int pages = gui::paintExpenseSheet(pdf, sheet);
        QVERIFY(pages >= 2);
        QVERIFY(QFileInfo(path).size() > 1000);
    }

private:
    // Shared by every test in the run; init removes Expenses.dat from it before each one.
    QTemporaryDir m_dir;
};

QTEST_MAIN(ExpensesPageTest)
#include "expenses_page_test.moc"
