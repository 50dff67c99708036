/*
 * Drives the home inventory page the way a user would, by filling widgets found by object name and
 * clicking toolbar buttons, and then checks the record table, the saved file, the recorded
 * messages and the opened URLs. The init slot starts a fresh harness and builds a new page for
 * each test. The cleanup slot stops the harness and resets the file-dialog hook, so a hook set by
 * one test cannot answer dialogs in the next. Added items start at table row 1, so one item gives
 * a row count of 2. The saved file holds lines of the form column, row, text, so the first name
 * shows up as "0,1,Piano".
 */
#include "collections/inventory/home_inventory.h"
#include "gui/collections/inventory/home_inventory_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_print_preview.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace norvane;
using collections::HomeInventory;
using test::fileBytes;

// Each private slot is one test. QTest runs initTestCase once, then runs init and cleanup around
// each of the other slots.
class HomeInventoryPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Rebuilt by buildPage for each test, and again when itemsSurviveARestart starts a new shell
    // over the same folder.
    gui::HomeInventoryPage* m_page = nullptr;
    // The backslash form is the key the page registers with the shell; path() resolves it inside
    // the harness directory.
    const char* kFile = "inventory\\Home_Inventory.dat";

    // The page's own record table, read directly so checks do not depend on what the view shows.
    storage::RecordTable& table() { return m_page->inventory().table(); }
    QComboBox* combo(const char* name) { return find<QComboBox>(name); }
    // Location defaults to empty so each add overwrites whatever the combo held before, instead of
    // carrying the last location into the new row.
    void addItem(const QString& name, const QString& location = {}) {
        edit("h1")->setText(name);
        combo("h5")->setEditText(location);
        click("AdvToolButton_Home");
    }
    // The fixed size gives the window room for the form and grid, which the visibility and print
    // checks rely on.
    void buildPage() {
        m_page = new gui::HomeInventoryPage(*m_shell, m_main.get());
        m_main->resize(1100, 700);
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before any page exists, once for the whole run. Tests then read dialog texts through
        // messages() rather than having a window block them.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        recordOpenedUrls();
    }

    void init() {
        startHarness({"inventory"});
        buildPage();
    }

    void cleanup() {
        stopHarness();
        // An empty function removes any test hook, so the page's normal file dialog applies again.
        gui::setOpenFileHookForTests({});
    }

    void buildsTheFormToolBarAndPhotoBox() {
        // Exactly one stored file is registered under kFile; a duplicate registration would load
        // and save it twice.
        QCOMPARE(m_shell->storedFiles(kFile).size(), 1);
        QStringList captions;
        // The buttons are read in child order, so the list below also checks their order, with "&"
        // marking each mnemonic.
        for (auto* b : find<QWidget>("AdvToolBar_Home")->findChildren<QToolButton*>())
            captions.append(b->objectName() + "=" + b->text());
        QCOMPARE(captions, (QStringList{"AdvToolButton_Home=&Add", "AdvToolButton_Home1=&Edit",
                                        "AdvToolButton_Home2=&Open", "AdvToolButton_Home3=&Delete",
                                        "AdvToolButton_home4=&HTML", "AdvToolButton_home5=&Sort",
                                        "Home_22=&Clear", "Home_22Print=Print"}));
        find<gui::PictureBox>("Home_Image");
        // The photo path field exists but stays hidden while the name field is shown.
        QVERIFY(!edit("h36_Home")->isVisibleTo(m_main.get()));
        QVERIFY(edit("h1")->isVisibleTo(m_main.get()));
        find<QPlainTextEdit>("h6");
        QCOMPARE(combo("h7")->count(), 11);
        QCOMPARE(combo("h4")->count(), 84);
        QVERIFY(combo("h4")->isEditable());
        QCOMPARE(combo("h9")->lineEdit()->placeholderText(), QString("Purchased From"));
        QCOMPARE(edit("h12")->text(), QString("0.00"));
        QCOMPARE(edit("h14")->text(), QString("0.00"));
        QCOMPARE(find<gui::RecordTableView>("Home_Stringgrid")->toolTip(),
                 QString("Right click to clear all"));
        // Column 16 is shown in the grid while column 17 is hidden; other tests check that 17
        // keeps zero width after deletes and reloads.
        QVERIFY(!find<gui::RecordTableView>("Home_Stringgrid")->isColumnHidden(16));
        QVERIFY(find<gui::RecordTableView>("Home_Stringgrid")->isColumnHidden(17));
    }

    // Text typed into an editable combo is stored even when it is not one of the items, and text
    // typed over a picked date wins over the picker.
    void addKeepsTypedTextAndThePickedDateAndSaves() {
        edit("h1")->setText("Piano");
        combo("h4")->setEditText("Grand piano"); // not in the list
        combo("h10")->setCurrentIndex(combo("h10")->findText("Good"));
        find<QPlainTextEdit>("h6")->setPlainText("Ann\nBob");
        find<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 5));
        // Picking 5 March 2024 writes "March, 05, 2024" into h8; typing then replaces it before
        // Add.
        QCOMPARE(edit("h8")->text(), QString("March, 05, 2024"));
        edit("h8")->setText("spring 2024"); // typed over the picked date
        click("AdvToolButton_Home");
        QVERIFY(messages().isEmpty());
        QCOMPARE(table().rowCount(), 2);
        QCOMPARE(table().cell(HomeInventory::Category, 1), QString("Grand piano"));
        QCOMPARE(table().cell(HomeInventory::Condition, 1), QString("Good"));
        QCOMPARE(table().cell(HomeInventory::PurchaseDate, 1), QString("spring 2024"));
        // The two-line owner memo is stored with "\r\n" between lines.
        QCOMPARE(table().cell(HomeInventory::Owner, 1), QString("Ann\r\nBob"));
        QCOMPARE(table().cell(HomeInventory::ReplacementCost, 1), QString("0.00"));
        // One item gives the line "0,1,Piano": column 0, table row 1, then the name.
        QVERIFY(fileBytes(path(kFile)).contains("0,1,Piano"));
    }

    void rowClickLoadsPhotoAndClearEmptiesEveryField() {
        const QString photo = writePicture("piano.jpg");
        // The hook stands in for the open dialog and also checks that the dialog starts in the
        // inventory folder.
        gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
            // QCOMPARE returns from the function it sits in, so it is wrapped in a void lambda,
            // because the hook itself must return a QString.
            [&] { QCOMPARE(folder, path("inventory")); }();
            return photo;
        });
        // Open puts the chosen path into the hidden photo field, and both items added next keep
        // that path.
        click("AdvToolButton_Home2");
        QCOMPARE(edit("h36_Home")->text(), photo);
        addItem("Piano", "Den");
        addItem("Desk", "Office");
        // Clear empties the line edits and the location combo, so any values seen afterwards can
        // only come from the row click.
        click("Home_22");
        for (const char* f : {"h1", "h12", "h14", "h36_Home"})
            QVERIFY2(edit(f)->text().isEmpty(), f);
        QVERIFY(combo("h5")->currentText().isEmpty());
        // Clicking column 0 of table row 1 loads the first item back, including its photo into the
        // picture box.
        clickRecord("Home_Stringgrid", table(), 0, 1);
        QCOMPARE(edit("h1")->text(), QString("Piano"));
        QCOMPARE(combo("h5")->currentText(), QString("Den"));
        QCOMPARE(edit("h36_Home")->text(), photo);
        QCOMPARE(find<gui::PictureBox>("Home_Image")->picturePath(), photo);
        // An empty cell loads nothing.
        clickRecord("Home_Stringgrid", table(), HomeInventory::Model, 2);
        QCOMPARE(edit("h1")->text(), QString("Piano"));
    }

    void editAndDeleteWorkOnTheCurrentRow() {
        addItem("Piano");
        addItem("Desk");
        // Edit and Delete act on the row made current by this click.
        clickRecord("Home_Stringgrid", table(), 0, 1);
        edit("h1")->setText("Grand piano");
        click("AdvToolButton_Home1");
        QCOMPARE(dataColumn(table(), 0), (QStringList{"Grand piano", "Desk"}));
        click("AdvToolButton_Home3");
        QCOMPARE(dataColumn(table(), 0), QStringList{"Desk"});
        QVERIFY(edit("h1")->text().isEmpty());
        QVERIFY(edit("h12")->text().isEmpty());
        QVERIFY(messages().isEmpty());
        // The check is lowercase to match "Grand piano", the only name that contained it after the
        // edit.
        QVERIFY(!fileBytes(path(kFile)).contains("piano"));
        QVERIFY(table().columnWidth(17) == 0);
    }

    // A column of -1 means no view cell is current. Sorting then falls back to the table's own
    // current cell at column 0 and orders by name: Chair, Lamp, Rug. Choosing the location column
    // orders by Attic, Den, Office, which gives Lamp, Rug, Chair.
    void sortUsesTheColumnOfTheCurrentCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("order");
        QTest::addRow("no cell chosen") << -1 << QStringList{"Chair", "Lamp", "Rug"};
        QTest::addRow("location") << int(HomeInventory::Location)
                                  << QStringList{"Lamp", "Rug", "Chair"};
    }
    void sortUsesTheColumnOfTheCurrentCell() {
        QFETCH(int, column);
        QFETCH(QStringList, order);
        addItem("Rug", "Den");
        addItem("Chair", "Office");
        addItem("Lamp", "Attic");
        auto* view = find<gui::RecordTableView>("Home_Stringgrid");
        if (column < 0) {
            // Clearing the view index alone is not enough; the table keeps its own current cell,
            // which is set to the name column here.
            view->setCurrentIndex({});
            table().setCurrentCell(0, 0);
        } else {
            view->setCurrentIndex(view->recordModel()->index(1, column));
        }
        click("AdvToolButton_home5");
        QCOMPARE(dataColumn(table(), 0), order);
        // The first saved data line carries the first sorted name, which shows that sorting also
        // rewrites the file.
        QVERIFY(fileBytes(path(kFile)).contains(("0,1," + order.first()).toUtf8()));
    }

    void htmlExportIsEscapedConfirmedAndOpened() {
        // Markup characters in a name must come out as entities in the HTML, not as live tags.
        addItem("<b>Tom & Jerry</b>");
        click("AdvToolButton_home4");
        const QByteArray html = fileBytes(path("Inventory.html"));
        QVERIFY(html.contains("&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;"));
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have saved your file as HTML"});
        // recordOpenedUrls collects URLs the page asks to open, and the export's file is the last
        // one.
        QCOMPARE(m_opened.last(), QUrl::fromLocalFile(path("Inventory.html")));
    }

    void clearAllKeepsRowsAndSavesNothing() {
        addItem("Piano");
        addItem("Desk");
        const QByteArray before = fileBytes(path(kFile));
        auto* view = find<gui::RecordTableView>("Home_Stringgrid");
        QAction* clearAll = nullptr;
        // The Clear All action is looked up on the view first and then inside any child menus,
        // since either can hold the right-click item.
        for (QAction* a : view->actions())
            if (a->objectName() == "ClearAll_Home")
                clearAll = a;
        if (!clearAll) // the pop-up may be a menu of its own
            for (QMenu* m : view->findChildren<QMenu*>())
                for (QAction* a : m->actions())
                    if (a->objectName() == "ClearAll_Home")
                        clearAll = a;
        QVERIFY(clearAll);
        QCOMPARE(clearAll->text(), QString("Clear All"));
        clearAll->trigger();
        // Clear All blanks the name cells but keeps both rows, and it writes nothing, so the file
        // bytes match those saved before it.
        QCOMPARE(dataColumn(table(), 0), (QStringList{"", ""}));
        QCOMPARE(fileBytes(path(kFile)), before);
    }

    void printingSendsTheVisibleColumns() {
        addItem("Piano");
        // This path is stored with the Piano row only because it is set after Piano is added, and
        // neither it nor "Ima" may reach the printout.
        edit("h36_Home")->setText("/secret/photo.jpg");
        addItem("Desk");
        const QString pdf = m_dir->filePath("inventory.pdf");
        test::printToPdf(pdf, [this](QPrinter* p) {
            p->setPageOrientation(QPageLayout::Landscape);
            gui::printTable(table(), p);
        });
        // The text is pulled from the PDF with the pdftotext tool; an empty result means the tool
        // is missing, so the test is skipped instead of failed.
        const QString text = test::pdfText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY2(text.contains("Piano"), qPrintable(text));
        QVERIFY(text.contains("Desk"));
        QVERIFY(!text.contains("Ima"));
        QVERIFY(!text.contains("secret"));
    }

    void itemsSurviveARestart() {
        addItem("Piano", "Den");
        // A new shell over the same directory, followed by a new page, stands for restarting the
        // program.
        startShell();
        buildPage();
        // loadStoredFiles returns a list of load problems, so an empty list means the saved file
        // was read back in full.
        QVERIFY(loadStoredFiles().isEmpty());
        QCOMPARE(dataColumn(table(), 0), QStringList{"Piano"});
        QCOMPARE(table().cell(HomeInventory::Location, 1), QString("Den"));
        // The hidden column is still hidden after reloading from disk.
        QCOMPARE(table().columnWidth(17), 0);
    }
};

QTEST_MAIN(HomeInventoryPageTest)
#include "home_inventory_page_test.moc"
