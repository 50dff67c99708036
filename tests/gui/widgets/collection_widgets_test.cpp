/*
 * Tests the building blocks of a collection page one at a time, without the page kit: the edit
 * panel made from a record description, the helpers that place page commands on a tool bar, a
 * drop-down menu and a table pop-up, the picture box, the find and replace dialog over a record
 * table view, and the import dialog's options. bookLike gives four fields after one leading
 * column, and fillTable builds a matching table of a caption row and two records. Panel values
 * therefore line up with table cells at an offset of one. Every test makes its own objects and
 * shares no state.
 */
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/page_commands.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"
#include "gui/widgets/table_import_dialog.h"
#include "storage/file_text.h"
#include "storage/record_field.h"
#include "storage/record_table.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace norvane;
using storage::RecordDescription;
using F = storage::RecordField;

namespace {

// A small collection as a later module would describe it.
RecordDescription bookLike() {
    // Kind is read-only and has Paper as its default text. Cover is hidden but still carries a
    // value.
    return {"StringGridX",
            5,
            1,
            {F(1, "Title:", "EditTitle"), F(2, "Kind:", "EditKind").readOnly().text("Paper"),
             F(3, "Notes:", "EditNotes").memo(), F(4, "Cover:", "EditCover").hidden()}};
}

// Five columns and three rows: row 0 holds the captions and column 0 the record number. The second
// record leaves Kind, Notes and Cover empty.
void fillTable(storage::RecordTable& table) {
    table.setSize(5, 3);
    table.setFixedColumns(1);
    table.setRowCells(0, {"#", "Title", "Kind", "Notes", "Cover"});
    table.setRowCells(1, {"1", "Dune", "Paper", "line one\r\nline two", "/c/dune.jpg"});
    table.setRowCells(2, {"2", "Emma", "", "", ""});
}

} // namespace

class CollectionWidgetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editPanelBuildsControlsFromTheDescription() {
        gui::CollectionEditPanel panel(bookLike());
        QVERIFY(qobject_cast<QLineEdit*>(panel.control("EditTitle")));
        QVERIFY(qobject_cast<QLineEdit*>(panel.control("EditKind"))->isReadOnly());
        QVERIFY(qobject_cast<QPlainTextEdit*>(panel.control("EditNotes")));
        QVERIFY(panel.control("EditCover")->isHidden());
        // Three form rows for four fields, because the hidden Cover control gets no row.
        QCOMPARE(panel.form()->rowCount(), 3);
        // Kind reads its default Paper before any row is loaded.
        QCOMPARE(panel.text("EditKind"), QString("Paper"));
        // An unknown control name gives a null pointer.
        QVERIFY(!panel.control("nothing"));
    }

    void editPanelCopiesRowsInAndOut() {
        storage::RecordTable table;
        fillTable(table);
        gui::CollectionEditPanel panel(bookLike());
        QList<int> changed;
        connect(&panel, &gui::CollectionEditPanel::fieldChanged, this,
                [&changed](int column, const QString&) { changed.append(column); });
        // Loading turns the memo's CR LF into plain line feeds, and values() turns them back.
        // Loading also emits fieldChanged, at least for column 1.
        panel.loadRow(table, 1);
        QCOMPARE(qobject_cast<QPlainTextEdit*>(panel.control("EditNotes"))->toPlainText(),
                 QString("line one\nline two"));
        // Memo line breaks go back as CR LF.
        QCOMPARE(panel.values(),
                 (QStringList{"Dune", "Paper", "line one\r\nline two", "/c/dune.jpg"}));
        QVERIFY(changed.contains(1));
        panel.setText("EditTitle", "Dune Messiah");
        // storeRow writes only the field columns, so column 0 of row 2 keeps its "2".
        panel.storeRow(table, 2);
        QCOMPARE(table.rowCells(2), (QStringList{"2", "Dune Messiah", "Paper",
                                                 "line one\r\nline two", "/c/dune.jpg"}));
    }

    // Fields name their page; a field without one, or naming a page the panel lacks, goes on the
    // first. Rows copy in and out across the pages as on a panel without pages.
    void editPanelPutsFieldsOnTheirPages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        QTest::addRow("first page") << "EditTitle" << 0;
        QTest::addRow("second page") << "EditKind" << 1;
        QTest::addRow("memo on the third") << "EditNotes" << 2;
        QTest::addRow("no page given") << "EditYear" << 0;
        QTest::addRow("page beyond the last") << "EditShelf" << 0;
    }

    // Pages are numbered from 1 in the description but from 0 in page(), so on(2) puts Kind on
    // index 1. Year names no page and Shelf names page 9 of three, so both land on index 0.
    void editPanelPutsFieldsOnTheirPages() {
        QFETCH(QString, control);
        QFETCH(int, page);
        RecordDescription paged = {
            "StringGridX",
            7,
            1,
            {F(1, "Title:", "EditTitle").on(1), F(2, "Kind:", "EditKind").on(2),
             F(3, "Notes:", "EditNotes").memo().on(3), F(4, "Cover:", "EditCover").hidden().on(2),
             F(5, "Year:", "EditYear"), F(6, "Shelf:", "EditShelf").on(9)}};
        gui::CollectionEditPanel panel(paged, {"One", "Two", "Three"});
        QVERIFY(panel.pages());
        QCOMPARE(panel.pages()->count(), 3);
        QCOMPARE(panel.pages()->tabText(1), QString("Two"));
        QCOMPARE(panel.page(2)->objectName(), QString("Three"));
        QVERIFY(panel.page(page)->isAncestorOf(panel.control(control)));
        QVERIFY(panel.control("EditCover")->isHidden());
        // Six fields with Cover hidden leave five form rows spread over the three pages.
        QCOMPARE(panel.form(0)->rowCount() + panel.form(1)->rowCount() + panel.form(2)->rowCount(),
                 5);
        // Values keep field order whichever page each field sits on.
        panel.setValues({"Dune", "Paper", "a\r\nb", "/c.jpg", "1965", "B2"});
        QCOMPARE(panel.values(), (QStringList{"Dune", "Paper", "a\r\nb", "/c.jpg", "1965", "B2"}));
        // A picker put after a field lands on that field's page.
        auto* picker = new QToolButton;
        panel.insertAfter("EditKind", "Pick:", picker);
        QVERIFY(panel.page(1)->isAncestorOf(picker));
        // Without pages there are none to ask for.
        gui::CollectionEditPanel flat(bookLike());
        QVERIFY(!flat.pages());
        // A panel without pages answers page(0) with itself.
        QCOMPARE(flat.page(0), &flat);
    }

    // clearFields empties every field except those named and does not restore defaults, so Kind
    // becomes empty. With true, the defaults come back: Kind reads Paper again and Title is
    // cleared too.
    void editPanelClearsButKeepsNamedFields() {
        gui::CollectionEditPanel panel(bookLike());
        panel.setValues({"a", "b", "c", "d"});
        panel.clearFields({"EditTitle"});
        QCOMPARE(panel.values(), (QStringList{"a", "", "", ""}));
        panel.clearFields({}, true);
        QCOMPARE(panel.values(), (QStringList{"", "Paper", "", ""}));
    }

    void commandsAppearWhereTheirDescriptionSays() {
        QStringList ran;
        const auto run = [&ran](const char* name) { return [&ran, name] { ran.append(name); }; };
        const QVector<gui::PageCommand> commands = {
            {gui::CommandPlace::ToolBar, "BarNew", "&New", "Add a book", run("new")},
            {gui::CommandPlace::DropDownMenu, "MenuNew", "Add Book", {}, run("menu new")},
            {gui::CommandPlace::DropDownMenu, "MenuRent", "Lend", {}, run("lend"), true},
            {gui::CommandPlace::TablePopup, "PopupClear", "Clear All", {}, run("clear")},
            {gui::CommandPlace::ToolBar, "BarSort", "&Sort", "Sort the books", run("sort")}};
        QWidget bar;
        // Only the two tool-bar commands get buttons, in the order they are listed.
        const QVector<QToolButton*> buttons = gui::addCommandButtons(&bar, commands);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[1]->objectName(), QString("BarSort"));
        QCOMPARE(buttons[0]->toolTip(), QString("Add a book"));
        // Clicking the second button runs sort, the first entry expected in ran.
        QTest::mouseClick(buttons[1], Qt::LeftButton);

        QMenu* menu = gui::buildCommandMenu("Books", "BookMenu", &bar, commands);
        QCOMPARE(menu->objectName(), QString("BookMenu"));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 3); // the separator before "Lend" included
        QVERIFY(items[1]->isSeparator());
        // The items are Add Book, a separator and Lend. The trailing true on Lend's command put
        // the separator before it, and triggering Lend adds "lend".
        items[2]->trigger();

        gui::RecordTableView view;
        gui::addCommandPopup(&view, commands);
        // The pop-up is opened through the custom context menu, and its action is found by object
        // name among the view's children.
        QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
        auto* clear = view.findChild<QAction*>("PopupClear");
        QVERIFY(clear);
        clear->trigger();
        // The order matches the three runs above; "new" and "menu new" never ran.
        QCOMPARE(ran, (QStringList{"sort", "lend", "clear"}));
    }

    void pictureBox_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addRow("empty path") << "empty" << false;
        QTest::addRow("missing file") << "missing" << false;
        QTest::addRow("not a picture") << "garbage" << false;
        QTest::addRow("folder") << "folder" << false;
        QTest::addRow("jpeg") << "jpeg" << true;
    }

    // The placeholder path points to a file that does not exist. Every case that shows no picture
    // therefore falls back to the text "No picture" and reports the placeholder. A path is kept
    // only when the picture loaded.
    void pictureBox() {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QString path;
        if (kind == "missing")
            path = dir.filePath("none.jpg");
        else if (kind == "garbage") {
            path = dir.filePath("bad.jpg");
            QVERIFY(storage::saveFileAtomically(path, "not a jpeg").ok);
        } else if (kind == "folder")
            path = dir.path();
        else if (kind == "jpeg") {
            path = dir.filePath("ok.jpg");
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path, "JPG"));
        }
        gui::PictureBox box;
        box.resize(100, 100);
        box.setPlaceholderPath(dir.filePath("placeholder-missing.jpg"));
        QCOMPARE(box.showPicture(path), shown);
        QCOMPARE(box.isShowingPlaceholder(), !shown);
        QCOMPARE(box.picturePath(), shown ? path : QString());
        if (!shown)
            QCOMPARE(box.text(), QString("No picture"));
        else
            QVERIFY(!box.pixmap().isNull());
    }

    void findAndReplaceDialogs() {
        storage::RecordTable table;
        fillTable(table);
        table.setColumnWidth(4, 0);
        gui::RecordTableView view;
        view.setRecordTable(&table);
        gui::TableFindDialog find(&view, gui::TableFindDialog::Mode::Find);
        find.setFindText("emma");
        // The search ignores case: "emma" finds Emma at table row 2, column 1. The view reports
        // row 1, one less, because the caption row is not a view row.
        QVERIFY(find.findNext());
        QCOMPARE(table.currentRow(), 2);
        QCOMPARE(table.currentColumn(), 1);
        QCOMPARE(view.currentIndex().row(), 1);
        find.setFindText("zebra");
        QVERIFY(!find.findNext());
        // A failed search leaves a message in FindStatus.
        QVERIFY(!find.findChild<QLabel*>("FindStatus")->text().isEmpty());

        gui::TableFindDialog replace(&view, gui::TableFindDialog::Mode::Replace);
        int edits = 0;
        connect(&replace, &gui::TableFindDialog::tableEdited, this, [&edits] { ++edits; });
        replace.setFindText("line");
        replace.setReplaceText("row");
        // Both matches sit in one cell, and replaceAll returns 1 and emits tableEdited once for
        // the whole run.
        QCOMPARE(replace.replaceAll(), 1);
        QCOMPARE(table.cell(3, 1), QString("row one\r\nrow two"));
        QCOMPARE(edits, 1);
        // A narrowed list shows the match again.
        table.NarrowRows("Dune", -1);
        replace.setFindText("Emma");
        QVERIFY(replace.findNext());
        QVERIFY(!table.isNarrowed());
    }

    void importDialogDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath("in.csv");
        QVERIFY(storage::saveFileAtomically(path, "a;b;c\r\nd;e;f\r\n").ok);
        // By default the dialog treats the first row as headers and splits fields at a delimiter.
        gui::TableImportDialog dialog(path);
        QVERIFY(dialog.findChild<QCheckBox*>("ImportFirstRowHeaders")->isChecked());
        QVERIFY(dialog.findChild<QRadioButton*>("ImportDelimited")->isChecked());
        QVERIFY(!dialog.options().fixedWidth);
        dialog.findChild<QRadioButton*>("ImportFixedWidth")->setChecked(true);
        // "4, 2," gives {4, 2}: the spaces are dropped and the empty entry after the last comma is
        // ignored.
        dialog.findChild<QLineEdit*>("ImportColumnBreaks")->setText("4, 2,");
        dialog.findChild<QCheckBox*>("ImportFirstRowHeaders")->setChecked(false);
        const storage::TableImportOptions o = dialog.options();
        QVERIFY(o.fixedWidth);
        QVERIFY(!o.firstRowHeaders);
        QCOMPARE(o.columnBreaks, (QVector<int>{4, 2}));
    }
};

QTEST_MAIN(CollectionWidgetsTest)
#include "collection_widgets_test.moc"
