#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>

using norvane::gui::RecordTableModel;
using norvane::gui::RecordTableView;
using norvane::storage::RecordTable;

// The shared table view over a RecordTable, offscreen.
class RecordTableViewTest : public QObject {
    Q_OBJECT

private:
    static void fill(RecordTable& table, int rows) {
        table.beginBulkChange();
        table.setSize(4, rows + 1);
        table.setRowCells(0, {"#", "Title", "Hidden", "Year"});
        for (int r = 1; r <= rows; ++r)
            table.setRowCells(r, {QString::number(r), "Title " + QString::number(r), "h",
                                  QString::number(1900 + r % 100)});
        table.setColumnWidth(2, 0);
        table.endBulkChange();
    }

private Q_SLOTS:
    void modelPassesTheTesterThroughEveryOperation() {
        RecordTable table;
        fill(table, 20);
        RecordTableModel model(&table);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        table.setCell(1, 3, "changed");
        table.setCell(1, 0, "Caption");
        table.AppendRecord({"21", "new"});
        table.SortOnColumn(1);
        table.NarrowRows("1", 1);
        table.NarrowRows("1", 1);
        table.NarrowRows("12", -1);
        table.NarrowRows("1", -1);
        table.setCurrentCell(0, 4);
        table.DeleteCurrentRecord();
        table.NarrowRows("", -1);
        table.ClearDataRows();
        table.setColumnWidth(3, 0);
        QTemporaryDir dir;
        QVERIFY(WriteGridFile(table, dir.filePath("t.dat")));
        QVERIFY(ReadGridFile(table, dir.filePath("t.dat")));
        QCOMPARE(model.rowCount(), table.rowCount() - 1);
    }

    void captionsAreTheHeaderAndWidthZeroHides() {
        RecordTable table;
        fill(table, 5);
        RecordTableView view;
        view.setRecordTable(&table);
        view.show();
        QCOMPARE(view.model()->rowCount(), 5);
        QCOMPARE(view.model()->headerData(1, Qt::Horizontal).toString(), QString("Title"));
        QVERIFY(view.isColumnHidden(2));
        QVERIFY(!view.isColumnHidden(1));
        QCOMPARE(view.columnWidth(1), 64);
        QVERIFY(view.horizontalHeader()->isVisible());
        table.setColumnWidth(1, 0);
        QVERIFY(view.isColumnHidden(1));
        table.setColumnWidth(1, 120);
        QCOMPARE(view.columnWidth(1), 120);
        table.setCell(1, 0, "Movie Title:");
        QCOMPARE(view.model()->headerData(1, Qt::Horizontal).toString(), QString("Movie Title:"));

        table.setFixedRows(0);
        table.beginBulkChange();
        table.endBulkChange();
        QVERIFY(!view.horizontalHeader()->isVisible());
        QCOMPARE(view.model()->rowCount(), 6);
    }

    void currentCellIsTheCurrentRecordBothWays() {
        RecordTable table;
        fill(table, 10);
        RecordTableView view;
        view.setRecordTable(&table);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QSignalSpy clicked(&view, &RecordTableView::recordClicked);
        const QRect cell = view.visualRect(view.model()->index(2, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(table.currentRow(), 3);
        QCOMPARE(table.currentColumn(), 1);
        QCOMPARE(clicked.count(), 1);

        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(table.currentRow(), 4);

        table.setCurrentCell(0, 8);
        QCOMPARE(view.currentIndex().row(), 7);
        QCOMPARE(view.currentTableRow(), 8);

        table.NarrowRows("Title 8", 1);
        QCOMPARE(view.model()->rowCount(), 1);
        QCOMPARE(view.currentIndex().row(), 0);
        table.NarrowRows("", 1);
        QCOMPARE(view.currentIndex().row(), 7);
    }

    void narrowedModelMapsRows() {
        RecordTable table;
        fill(table, 30);
        RecordTableModel model(&table);
        table.NarrowRows("Title 2", 1);
        QCOMPARE(model.rowCount(), 11); // 2, 20..29
        QCOMPARE(model.tableRow(0), 2);
        QCOMPARE(model.tableRow(1), 20);
        QCOMPARE(model.modelRow(25), 6);
        QCOMPARE(model.modelRow(3), -1);
        QCOMPARE(model.tableRow(11), -1);
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString("Title 20"));
    }

    void multiLineCellsShowTheirLines() {
        RecordTable table(2, 2);
        table.setMultiLine(true);
        table.setCell(1, 1, "first\r\nsecond");
        RecordTableView view;
        view.setRecordTable(&table);
        const QModelIndex index = view.model()->index(0, 1);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QString("first\nsecond"));
        QCOMPARE(index.data(Qt::EditRole).toString(), QString("first\r\nsecond"));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), QString("first\r\nsecond"));
        QVERIFY(view.verticalHeader()->defaultSectionSize() >=
                view.fontMetrics().lineSpacing() * 2);
    }

    void hundredThousandRowsUseUniformRows() {
        RecordTable table;
        fill(table, 100000);
        RecordTableView view;
        view.setRecordTable(&table);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.model()->rowCount(), 100000);
        QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        view.scrollToBottom();
        table.setCurrentCell(1, 99999);
        QCOMPARE(view.currentIndex().row(), 99998);
        QVERIFY(view.rowViewportPosition(99998) >= 0);
        QVERIFY(view.rowViewportPosition(99998) < view.viewport()->height());
        table.NarrowRows("Title 9999", 1);
        QCOMPARE(view.model()->rowCount(), 11);
    }
};

QTEST_MAIN(RecordTableViewTest)
#include "record_table_view_test.moc"
