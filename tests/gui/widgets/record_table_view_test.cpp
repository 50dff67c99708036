/*
 * Drives RecordTableModel and RecordTableView against a real RecordTable under the offscreen
 * platform, changing the table and checking that the model rows, the header, column widths and the
 * current cell follow. The helpers build tables whose row 0 holds captions. fill makes four
 * columns with column 2 hidden by width zero. fillWide makes twenty 100-pixel columns, so a
 * 400-pixel view scrolls sideways. Each slot builds its own table and view, so no state passes
 * between slots. The frozen-column overlay from frozenColumnsView is checked for staying aligned
 * with the main view and for handing its clicks, wheel and context-menu events to it.
 */
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using norvane::gui::RecordTableModel;
using norvane::gui::RecordTableView;
using norvane::storage::RecordTable;

// The shared table view over a RecordTable, offscreen.
class RecordTableViewTest : public QObject {
    Q_OBJECT

private:
    // Builds rows + 1 table rows, with the captions in row 0. Column 0 holds the record number and
    // column 3 a year computed as 1900 + r % 100, so row 123 gets 1923. Column 2 gets width zero
    // so that views hide it.
    static void fill(RecordTable& table, int rows) {
        table.beginBulkChange();
        // setSize takes the column count first and the row count second, and rows + 1 leaves room
        // for the caption row.
        table.setSize(4, rows + 1);
        table.setRowCells(0, {"#", "Title", "Hidden", "Year"});
        for (int r = 1; r <= rows; ++r)
            table.setRowCells(r, {QString::number(r), "Title " + QString::number(r), "h",
                                  QString::number(1900 + r % 100)});
        table.setColumnWidth(2, 0);
        table.endBulkChange();
    }

    // Many wide columns behind a running-number column, so the table scrolls sideways.
    static void fillWide(RecordTable& table, int rows, int fixedColumns) {
        // Twenty columns of 100 pixels give about 2000 pixels of content, far wider than the
        // 400-pixel view that showView makes, so the horizontal scroll bar gets a range.
        constexpr int kColumns = 20;
        table.beginBulkChange();
        table.setSize(kColumns, rows + 1);
        // The number of leading columns the overlay freezes; with 0 the overlay gets no model.
        table.setFixedColumns(fixedColumns);
        for (int c = 0; c < kColumns; ++c) {
            table.setCell(c, 0, c == 0 ? QString("#") : "Field " + QString::number(c));
            table.setColumnWidth(c, 100);
        }
        for (int r = 1; r <= rows; ++r) {
            table.setCell(0, r, QString::number(r));
            for (int c = 1; c < kColumns; ++c)
                table.setCell(c, r, QString("r%1c%2").arg(r).arg(c));
        }
        // With column 2 hidden, keyboard moves to the right from column 1 must step straight to
        // column 3.
        table.setColumnWidth(2, 0);
        table.endBulkChange();
    }

    // Uses the given view's own model and visual rect, so for the overlay the point is in the
    // overlay's viewport coordinates.
    static QPoint centerIn(QTableView* view, int row, int column) {
        return view->visualRect(view->model()->index(row, column)).center();
    }

    // Waits for the window to become active, not just exposed, so that later key clicks and the
    // hasFocus check reach the view.
    static void showView(RecordTableView& view) {
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }

private Q_SLOTS:
    // QAbstractItemModelTester checks the model's consistency on every signal it emits and fails
    // the QtTest run on a violation. The slot therefore only pushes the table through cell and
    // caption edits, an append, a sort, narrowing and widening, a deletion, clearing, a width
    // change and a file round trip.
    void modelPassesTheTesterThroughEveryOperation() {
        RecordTable table;
        fill(table, 20);
        RecordTableModel model(&table);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        table.setCell(1, 3, "changed");
        // Row 0 is the caption row, so this edit reaches the model as a header change rather than
        // a cell change.
        table.setCell(1, 0, "Caption");
        table.AppendRecord({"21", "new"});
        table.SortOnColumn(1);
        table.NarrowRows("1", 1);
        table.NarrowRows("1", 1);
        table.NarrowRows("12", -1);
        table.NarrowRows("1", -1);
        // setCurrentCell takes (column, row), so this selects table row 4, which is model row 3,
        // for DeleteCurrentRecord.
        table.setCurrentCell(0, 4);
        table.DeleteCurrentRecord();
        table.NarrowRows("", -1);
        table.ClearDataRows();
        table.setColumnWidth(3, 0);
        QTemporaryDir dir;
        QVERIFY(WriteGridFile(table, dir.filePath("t.dat")));
        // Reading the file back replaces the table's contents, and the tester must see that change
        // reported consistently.
        QVERIFY(ReadGridFile(table, dir.filePath("t.dat")));
        // The caption row is not a model row, so the model always has one row fewer than the table
        // here.
        QCOMPARE(model.rowCount(), table.rowCount() - 1);
    }

    // With the default single fixed row, row 0 supplies the horizontal header captions, and a
    // column width of zero hides the column in the view.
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
        // fill never sized column 1, so 64 is the width the view shows for it.
        QCOMPARE(view.columnWidth(1), 64);
        QVERIFY(view.horizontalHeader()->isVisible());
        // Width changes on the table reach the view at once, without any bulk change around them.
        table.setColumnWidth(1, 0);
        QVERIFY(view.isColumnHidden(1));
        table.setColumnWidth(1, 120);
        QCOMPARE(view.columnWidth(1), 120);
        table.setCell(1, 0, "Movie Title:");
        QCOMPARE(view.model()->headerData(1, Qt::Horizontal).toString(), QString("Movie Title:"));

        // Without a fixed row there is no caption row: after the bulk change the header hides and
        // all six table rows become model rows.
        table.setFixedRows(0);
        table.beginBulkChange();
        table.endBulkChange();
        QVERIFY(!view.horizontalHeader()->isVisible());
        QCOMPARE(view.model()->rowCount(), 6);
    }

    // Model row = table row − 1 here. The slot checks the mapping in both directions: a click or
    // key in the view sets the table's current cell, and setCurrentCell moves the view's current
    // index.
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
        // Model row 2 is table row 3 because row 0 is the caption.
        QCOMPARE(table.currentRow(), 3);
        QCOMPARE(table.currentColumn(), 1);
        QCOMPARE(clicked.count(), 1);

        // Key navigation in the view moves the table's current record as well, from 3 to 4.
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(table.currentRow(), 4);

        table.setCurrentCell(0, 8);
        QCOMPARE(view.currentIndex().row(), 7);
        QCOMPARE(view.currentTableRow(), 8);

        // Among ten rows only row 8 matches "Title 8". The current record stays current as model
        // row 0, and an empty filter restores it as model row 7.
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
        // "Title 2" matches row 2 and rows 20..29, but not 12, whose text continues "Title 1".
        table.NarrowRows("Title 2", 1);
        QCOMPARE(model.rowCount(), 11); // 2, 20..29
        QCOMPARE(model.tableRow(0), 2);
        QCOMPARE(model.tableRow(1), 20);
        // Table row 25 is the seventh match (2, 20, 21, 22, 23, 24, 25), hence model row 6. Rows
        // outside the narrowed set, or model rows past the end, map to -1.
        QCOMPARE(model.modelRow(25), 6);
        QCOMPARE(model.modelRow(3), -1);
        QCOMPARE(model.tableRow(11), -1);
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString("Title 20"));
    }

    void multiLineCellsShowTheirLines() {
        RecordTable table(2, 2);
        table.setMultiLine(true);
        // The stored text keeps CRLF. The display role shows it with LF, while the edit and
        // tooltip roles return the stored CRLF unchanged.
        table.setCell(1, 1, "first\r\nsecond");
        RecordTableView view;
        view.setRecordTable(&table);
        const QModelIndex index = view.model()->index(0, 1);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QString("first\nsecond"));
        QCOMPARE(index.data(Qt::EditRole).toString(), QString("first\r\nsecond"));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), QString("first\r\nsecond"));
        // In multi-line mode the default row height is at least two text lines.
        QVERIFY(view.verticalHeader()->defaultSectionSize() >=
                view.fontMetrics().lineSpacing() * 2);
    }

    // Runs the large-table check both without and with a frozen column, so the overlay is
    // exercised at scale too.
    void hundredThousandRowsUseUniformRows_data() {
        QTest::addColumn<int>("fixedColumns");
        QTest::addRow("no fixed column") << 0;
        QTest::addRow("one fixed column") << 1;
    }

    // 100000 data rows check that rows use one fixed height (resize mode Fixed) and that making
    // the last record current scrolls it into the viewport.
    void hundredThousandRowsUseUniformRows() {
        QFETCH(int, fixedColumns);
        RecordTable table;
        fill(table, 100000);
        table.setFixedColumns(fixedColumns);
        RecordTableView view;
        view.setRecordTable(&table);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.model()->rowCount(), 100000);
        QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        view.scrollToBottom();
        table.setCurrentCell(1, 99999);
        // Table row 99999 is model row 99998 because of the caption row.
        QCOMPARE(view.currentIndex().row(), 99998);
        QVERIFY(view.rowViewportPosition(99998) >= 0);
        QVERIFY(view.rowViewportPosition(99998) < view.viewport()->height());
        // Without fixed columns the overlay holds no model, so it costs nothing.
        QTableView* overlay = view.frozenColumnsView();
        // With a frozen column, the overlay must share the main view's vertical scroll value.
        if (fixedColumns == 0)
            QVERIFY(!overlay->model());
        else
            QCOMPARE(overlay->verticalScrollBar()->value(), view.verticalScrollBar()->value());
        // "Title 9999" matches 9999 and 99990..99999, which makes 11 rows.
        table.NarrowRows("Title 9999", 1);
        QCOMPARE(view.model()->rowCount(), 11);
    }

    // The third data row gives column 0 width zero, so a fixed column that is hidden freezes
    // nothing and the overlay stays hidden.
    void fixedColumnsStayAtTheLeftWhileScrolling_data() {
        QTest::addColumn<int>("fixedColumns");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<bool>("frozen");
        QTest::addRow("one fixed column") << 1 << 100 << true;
        QTest::addRow("no fixed column") << 0 << 100 << false;
        QTest::addRow("fixed column hidden") << 1 << 0 << false;
    }

    // Grabs the left 100 pixels before and after scrolling fully right. With a visible frozen
    // column the pixels must stay the same; otherwise they must change.
    void fixedColumnsStayAtTheLeftWhileScrolling() {
        QFETCH(int, fixedColumns);
        QFETCH(int, firstWidth);
        QFETCH(bool, frozen);
        RecordTable table;
        fillWide(table, 50, fixedColumns);
        table.setColumnWidth(0, firstWidth);
        RecordTableView view;
        view.setRecordTable(&table);
        showView(view);
        QTableView* overlay = view.frozenColumnsView();
        QCOMPARE(overlay->isVisible(), frozen);
        if (fixedColumns == 0)
            QCOMPARE(view.horizontalScrollMode(), QAbstractItemView::ScrollPerItem);

        // What the user sees in the left 100 pixels, captions included.
        const QRect viewport = view.viewport()->geometry();
        // The strip starts at the viewport's x but at the frame's top, so it covers the header
        // captions as well as the cells.
        const QRect strip(viewport.x(), view.frameWidth(), 100,
                          viewport.bottom() - view.frameWidth());
        const QImage before = view.grab(strip).toImage();
        QScrollBar* bar = view.horizontalScrollBar();
        bar->setValue(bar->maximum());
        // Column 1 has moved off to the left, which shows that the content really scrolled.
        QVERIFY(view.columnViewportPosition(1) < 0);
        QCOMPARE(view.grab(strip).toImage() == before, frozen);
        if (!frozen)
            return;

        // The overlay lies over the viewport's left edge and is exactly as wide as column 0 (100
        // pixels).
        QCOMPARE(overlay->geometry().left(), viewport.left());
        QCOMPARE(overlay->width(), 100);
        QCOMPARE(overlay->viewport()->height(), view.viewport()->height());
        const QPoint inRow3(10, view.rowViewportPosition(3) + 5);
        // A point 10 pixels into row 3 lands on the overlay's viewport. The overlay maps it to the
        // same model index as the main view, and table row 4 holds "4" in column 0.
        QCOMPARE(view.childAt(view.viewport()->mapTo(&view, inRow3)), overlay->viewport());
        QCOMPARE(overlay->indexAt(inRow3), view.model()->index(3, 0));
        QCOMPARE(overlay->indexAt(inRow3).data().toString(), QString("4"));
        // The last column is reachable: its right edge is inside the viewport.
        const int last = table.columnCount() - 1;
        QVERIFY(view.columnViewportPosition(last) + view.columnWidth(last) <=
                view.viewport()->width());
    }

    // Scrolled fully right, a click in the overlay must act like a click on the main view.
    // recordClicked carries (column, table row), the table's current cell and the view's current
    // index follow, focus goes to the main view, and the horizontal scroll stays where it was.
    void clicksAndKeysCrossBetweenTheParts() {
        RecordTable table;
        fillWide(table, 50, 1);
        RecordTableView view;
        view.setRecordTable(&table);
        showView(view);
        QTableView* overlay = view.frozenColumnsView();
        QScrollBar* bar = view.horizontalScrollBar();
        bar->setValue(bar->maximum());

        QSignalSpy clicked(&view, &RecordTableView::recordClicked);
        QSignalSpy doubleClicked(&view, &RecordTableView::recordDoubleClicked);
        QTest::mouseClick(overlay->viewport(), Qt::LeftButton, {}, centerIn(overlay, 5, 0));
        QCOMPARE(clicked.count(), 1);
        // Overlay model row 5 is table row 6.
        QCOMPARE(clicked.at(0), (QVariantList{0, 6}));
        QCOMPARE(table.currentColumn(), 0);
        QCOMPARE(table.currentRow(), 6);
        QCOMPARE(view.currentIndex(), view.model()->index(5, 0));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(view.hasFocus());
        // A double click arrives as a click followed by the double-click event.
        QTest::mouseClick(overlay->viewport(), Qt::LeftButton, {}, centerIn(overlay, 7, 0));
        QTest::mouseDClick(overlay->viewport(), Qt::LeftButton, {}, centerIn(overlay, 7, 0));
        QCOMPARE(doubleClicked.count(), 1);
        // Model row 7 is table row 8, and only one double-click signal is expected despite the
        // preceding single click.
        QCOMPARE(doubleClicked.at(0), (QVariantList{0, 8}));

        // Right from the fixed column lands on the first scrolling column, shown beside it.
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(table.currentColumn(), 1);
        QCOMPARE(table.currentRow(), 8);
        // Column 1 is placed directly right of the overlay, so none of it lies beneath the frozen
        // column.
        QCOMPARE(view.columnViewportPosition(1), overlay->width());
        QTest::keyClick(&view, Qt::Key_Right); // over the hidden column 2
        QCOMPARE(table.currentColumn(), 3);
        // Column 3 follows right after column 1, which is 100 pixels wide, because column 2 has
        // width zero.
        QCOMPARE(view.columnViewportPosition(3), overlay->width() + 100);
        const int scrolled = bar->value();
        // Two Left presses go 3 → 1 → 0, skipping the hidden column again, and landing on the
        // frozen column must not scroll.
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(table.currentColumn(), 0);
        QCOMPARE(bar->value(), scrolled);
        // End goes to the last column and scrolls to the maximum; Home returns to column 0 and
        // scrolls back to 0.
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(table.currentColumn(), table.columnCount() - 1);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(table.currentColumn(), 0);
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum());
        // Back to a column that lies beneath the fixed one: it comes out beside it.
        table.setCurrentCell(4, 8);
        QCOMPARE(view.columnViewportPosition(4), overlay->width());
    }

    void verticalScrollStaysInStep() {
        RecordTable table;
        fillWide(table, 2000, 1);
        table.setMultiLine(true); // taller rows, which both parts must share
        RecordTableView view;
        view.setRecordTable(&table);
        showView(view);
        QTableView* overlay = view.frozenColumnsView();
        QVERIFY(view.verticalHeader()->defaultSectionSize() > 22);
        // Comparing row 10's position as well as the scroll values also catches a row-height
        // mismatch between the two parts.
        const auto inStep = [&] {
            return overlay->verticalScrollBar()->value() == view.verticalScrollBar()->value() &&
                   overlay->rowViewportPosition(10) == view.rowViewportPosition(10);
        };

        // Making table row 1500 current scrolls the main view to model row 1499, and the overlay
        // must follow.
        table.setCurrentCell(5, 1500);
        QVERIFY(view.rowViewportPosition(1499) >= 0);
        QVERIFY(view.rowViewportPosition(1499) < view.viewport()->height());
        QVERIFY(inStep());

        const int before = view.verticalScrollBar()->value();
        const QPoint at = overlay->viewport()->rect().center();
        // A vertical angle delta of -120 is one wheel notch downwards. Sent to the overlay, it
        // must advance the main view's scroll bar and keep both parts in step.
        QWheelEvent wheel(at, overlay->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(overlay->viewport(), &wheel);
        QVERIFY(view.verticalScrollBar()->value() > before);
        QVERIFY(inStep());

        // Either scroll bar drives the other: setting the overlay's bar moves the main one, and
        // resetting the main one brings the overlay back.
        overlay->verticalScrollBar()->setValue(220);
        QCOMPARE(view.verticalScrollBar()->value(), 220);
        view.verticalScrollBar()->setValue(0);
        QVERIFY(inStep());

        // Cells read "r<row>c<col>", so "r19" matches rows whose number starts with 19: 1 + 10 +
        // 100 = 111. The overlay sees the narrowed count, and both parts must stay in step at the
        // bottom of the shorter list.
        table.NarrowRows("r19", 1);
        QCOMPARE(overlay->model()->rowCount(), 111); // 19, 190..199, 1900..1999
        view.scrollToBottom();
        QVERIFY(inStep());
    }

    // Overlay width follows column 0 whichever side changes it: the table, the main header or the
    // overlay's header. Its heights follow the main view after a resize, and it survives setSize.
    // Width zero on column 0 hides it.
    void overlayFollowsWidthsResizingAndResets() {
        RecordTable table;
        fillWide(table, 50, 1);
        RecordTableView view;
        view.setRecordTable(&table);
        showView(view);
        QTableView* overlay = view.frozenColumnsView();
        // Counts the overlay's visible columns, which must stay exactly one, the frozen column.
        const auto shownColumns = [overlay] {
            int n = 0;
            for (int c = 0; c < overlay->model()->columnCount(); ++c)
                n += overlay->isColumnHidden(c) ? 0 : 1;
            return n;
        };
        QCOMPARE(shownColumns(), 1);

        table.setColumnWidth(0, 150);
        QCOMPARE(overlay->width(), 150);
        view.setColumnWidth(0, 80); // the user drags the edge in the main header
        QCOMPARE(overlay->width(), 80);
        overlay->horizontalHeader()->resizeSection(0, 120); // or in the overlay's header
        QCOMPARE(view.columnWidth(0), 120);
        QCOMPARE(overlay->width(), 120);

        view.resize(500, 220);
        // QTRY_COMPARE polls until the overlay's geometry has caught up with the resize.
        QTRY_COMPARE(overlay->viewport()->height(), view.viewport()->height());
        QCOMPARE(overlay->horizontalHeader()->height(), view.horizontalHeader()->height());
        QCOMPARE(overlay->geometry().bottom(), view.viewport()->geometry().bottom());

        // After setSize the overlay still shows one column and is 150 wide, the width last set
        // through the table rather than the 120 from the header drag. It has 79 rows, one fewer
        // than the table for the caption row.
        table.setSize(30, 80);
        QCOMPARE(shownColumns(), 1);
        QCOMPARE(overlay->width(), 150);
        QCOMPARE(overlay->model()->rowCount(), 79);
        table.setColumnWidth(0, 0);
        QVERIFY(!overlay->isVisible());
        table.setColumnWidth(0, 90);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->width(), 90);

        // The fixed column keeps its place in front; the scrolling ones still move.
        QHeaderView* header = view.horizontalHeader();
        // Moving a scrolling column to the front, or column 0 away from it, still leaves logical
        // column 0 at visual position 0. Moving one scrolling column past another works as usual.
        header->moveSection(5, 0);
        QCOMPARE(header->logicalIndex(0), 0);
        header->moveSection(0, 5);
        QCOMPARE(header->logicalIndex(0), 0);
        header->moveSection(6, 4);
        QCOMPARE(header->logicalIndex(4), 6);
    }

    // With Qt::CustomContextMenu, a context-menu event on the overlay must emit the main view's
    // customContextMenuRequested once. Its point is translated into the main viewport's
    // coordinates so that it maps to the same global position.
    void contextMenuOverTheFixedColumnReachesThePage() {
        RecordTable table;
        fillWide(table, 50, 1);
        RecordTableView view;
        view.setRecordTable(&table);
        view.setContextMenuPolicy(Qt::CustomContextMenu);
        showView(view);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        QTableView* overlay = view.frozenColumnsView();
        QSignalSpy requested(&view, &QWidget::customContextMenuRequested);
        const QPoint at = centerIn(overlay, 2, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, overlay->viewport()->mapToGlobal(at));
        QApplication::sendEvent(overlay->viewport(), &event);
        QCOMPARE(requested.count(), 1);
        // Pages place their menu with the main viewport's coordinates.
        QCOMPARE(view.viewport()->mapToGlobal(requested.at(0).at(0).toPoint()),
                 overlay->viewport()->mapToGlobal(at));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in order.
QTEST_MAIN(RecordTableViewTest)
#include "record_table_view_test.moc"
