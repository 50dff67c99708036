/*
 * Tests the collection page kit against a small collection that has one field of each kind. Each
 * test calls build, which makes a record collection over a file in the harness folder, an empty
 * page widget, and the kit with one command in each of the three places. Those commands only
 * record their names in m_ran. The tests then drive the kit's edit panel, table view, display and
 * picture box, and check the table rows, the messages logged by the harness and where the widgets
 * were placed. build must run before anything uses m_shelf or m_kit, and cleanup drops the
 * collection before stopping the harness.
 */
#include "collections/kit/record_collection.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/collection_page/edit_panel_frame.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "storage/comma_text.h"
#include "support/page_harness.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace norvane;
using gui::CommandPlace;
using gui::PanelStyle;
using F = storage::RecordField;

namespace {

// A small collection with one field of every kind.
const storage::RecordDescription& shelfFields() {
    // The 10 and 1 match the row shape the tests read: nine field columns after one leading
    // column, which rowCells(...).mid(1) leaves out. Title is also shown in EditTitle_Display,
    // Notes appears in the display memo after its caption, and Price starts a new record as $0.00.
    static const storage::RecordDescription d{
        "Shelf_Grid",
        10,
        1,
        {
            F(1, "Title:", "EditTitle").also(storage::InDisplayLabel),
            F(2, "Code:", "EditCode").readOnly(),
            F(3, "Notes:", "EditNotes").memo().also(storage::InDisplayMemo),
            F(4, "Tags:", "EditTags").commaMemo(),
            F(5, "Binding:", "EditBinding").choice({"Paper", "Cloth"}, false),
            F(6, "Bought:", "EditBought").date("dd/MM/yyyy"),
            F(7, "Price:", "EditPrice").money("$0.00"),
            F(8, "Cover:", "EditCover")
                .picture("JPEG (*.jpg)", "covers", "none.jpg")
                .show(storage::InPictureBox),
            F(9, "Key:", "EditKey").hidden(),
        }};
    return d;
}

// These texts come back in the message log after their kind, as confirmation:Added or error:No
// record.
collections::CollectionRules shelfRules() {
    collections::CollectionRules r;
    r.countPrefix = QStringLiteral("Total - ");
    r.messages.added = QStringLiteral("Added");
    r.messages.edited = QStringLiteral("Edited");
    r.messages.deleted = QStringLiteral("Deleted");
    r.messages.noRecord = QStringLiteral("No record");
    return r;
}

// The names set here are the ones the tests look up: the panel, its close button, the picture box,
// and the page the shell is asked to show.
gui::CollectionPageDescription shelfPage(PanelStyle style) {
    gui::CollectionPageDescription d;
    d.pageName = QStringLiteral("Shelf_Page");
    d.tableName = QStringLiteral("Shelf_Grid");
    d.panelStyle = style;
    d.panelName = QStringLiteral("Shelf_Panel");
    d.panelTitle = QStringLiteral("Add Book");
    d.addName = QStringLiteral("Shelf_Add");
    d.addCaption = QStringLiteral("Add");
    d.editName = QStringLiteral("Shelf_Edit");
    d.editCaption = QStringLiteral("Edit");
    d.closeName = QStringLiteral("Shelf_Close");
    d.focusControl = QStringLiteral("EditTitle");
    d.pictureName = QStringLiteral("Shelf_Cover");
    d.menuTitle = QStringLiteral("Shelf");
    d.menuName = QStringLiteral("Shelf_Menu");
    return d;
}

// One valid value per field, in column order; tests replace single entries. Notes uses CR LF,
// which the display memo shows as a plain line break.
const QStringList kBaseRow = {"Dune",       "X-1",   "a\r\nb",   "red", "Paper",
                              "01/02/2020", "$1.00", "/c/p.jpg", "k"};

} // namespace

class CollectionPageKitTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    std::unique_ptr<collections::RecordCollection> m_shelf;
    QWidget* m_page = nullptr;
    gui::CollectionPageKit* m_kit = nullptr;
    // Names of the commands whose actions ran, in order. build clears it.
    QStringList m_ran;

    // Rebuilds the collection, the page and the kit, so a test may pass another panel style or
    // file name.
    void build(PanelStyle style = PanelStyle::SlideOut, const char* file = "shelf.dat") {
        m_ran.clear();
        m_shelf = std::make_unique<collections::RecordCollection>(shelfFields(), path(file),
                                                                  shelfRules());
        m_page = new QWidget(m_main.get());
        // Each call returns an action that appends its own name. The names are string literals, so
        // the captured pointers stay valid.
        const auto note = [this](const char* name) { return [this, name] { m_ran << name; }; };
        m_kit = new gui::CollectionPageKit(
            m_page, *m_shell, *m_shelf, shelfPage(style),
            {{CommandPlace::ToolBar, "Bar_New", "&New", "New book", note("Bar_New")},
             {CommandPlace::DropDownMenu, "Menu_Sort", "Sort", {}, note("Menu_Sort")},
             {CommandPlace::TablePopup, "Pop_Clear", "Clear All", {}, note("Pop_Clear")}});
    }
    storage::RecordTable& table() { return m_shelf->table(); }
    // Picks the record at the given table row by clicking it in column 1, as a user would.
    void clickRow(int row) { clickRecord("Shelf_Grid", table(), 1, row); }

private Q_SLOTS:
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
    }
    void init() { startHarness(); }
    void cleanup() {
        m_shelf.reset();
        stopHarness();
    }

    void everyFieldKindRoundTripsRowPanelRow_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("control");
        QTest::addRow("line") << 1 << "Emma" << QByteArray("QLineEdit");
        QTest::addRow("read-only line") << 2 << "Z-9" << QByteArray("QLineEdit");
        QTest::addRow("memo") << 3 << "one\r\ntwo" << QByteArray("QPlainTextEdit");
        QTest::addRow("comma memo")
            << 4 << storage::commaTextJoin({"red", "blue green"}) << QByteArray("QPlainTextEdit");
        QTest::addRow("choice") << 5 << "Cloth" << QByteArray("QComboBox");
        QTest::addRow("date") << 6 << "13/12/2026" << QByteArray("QDateEdit");
        QTest::addRow("money") << 7 << "$4.50" << QByteArray("QLineEdit");
        QTest::addRow("picture") << 8 << "/c/emma.jpg" << QByteArray("QLineEdit");
        QTest::addRow("hidden") << 9 << "key 7" << QByteArray("QLineEdit");
    }
    // For the money row, values becomes kBaseRow with $4.50 in place 7. The record goes in as row
    // 1, the click loads it into the panel, and addRecord copies the panel out again as row 2. Row
    // 2 must equal the input apart from its leading column.
    void everyFieldKindRoundTripsRowPanelRow() {
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QByteArray, control);
        build();
        QStringList values = kBaseRow;
        values[column - 1] = cell;
        QVERIFY(m_shelf->addRecord(values).ok());
        clickRow(1);
        const QString name = shelfFields().fieldForColumn(column)->control;
        // The class name is compared, so each field kind must get exactly that widget class and
        // not a subclass.
        QCOMPARE(m_kit->fields()->control(name)->metaObject()->className(), control.constData());
        QCOMPARE(m_kit->fields()->fieldText(column), cell);
        // Back from the panel into a new row of the table.
        m_kit->addRecord();
        QCOMPARE(table().rowCells(2).mid(1), values);
        // The direct m_shelf->addRecord above logs nothing; only the kit's add shows its message.
        QCOMPARE(messages(), QStringList{"confirmation:Added"});
    }

    void commandsAppearWhereDescribed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("place");
        QTest::addRow("tool bar") << "Bar_New" << int(CommandPlace::ToolBar);
        QTest::addRow("drop-down menu") << "Menu_Sort" << int(CommandPlace::DropDownMenu);
        QTest::addRow("table pop-up") << "Pop_Clear" << int(CommandPlace::TablePopup);
    }
    // Each command must exist in its own place and in no other, and triggering it there runs its
    // action alone.
    void commandsAppearWhereDescribed() {
        QFETCH(QString, name);
        QFETCH(int, place);
        build();
        auto* button = m_page->findChild<QToolButton*>(name);
        auto* item = m_kit->menu()->findChild<QAction*>(name);
        auto* popup = m_kit->view()->findChild<QAction*>(name);
        QCOMPARE(button != nullptr, place == int(CommandPlace::ToolBar));
        QCOMPARE(item != nullptr, place == int(CommandPlace::DropDownMenu));
        QCOMPARE(popup != nullptr, place == int(CommandPlace::TablePopup));
        if (button)
            button->click();
        else
            (item ? item : popup)->trigger();
        QCOMPARE(m_ran, QStringList{name});
    }

    void panelStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<bool>("inLayout");
        QTest::addRow("slide-out") << int(PanelStyle::SlideOut) << false << true;
        QTest::addRow("floating") << int(PanelStyle::Floating) << false << false;
        QTest::addRow("fixed") << int(PanelStyle::Fixed) << true << true;
    }
    // Slide-out and floating panels start hidden and have a close button; a fixed panel is shown
    // from the start and has none. Only the floating panel sits outside every layout. newRecord
    // shows the panel whatever its style.
    void panelStyles() {
        QFETCH(int, style);
        QFETCH(bool, shownAtStart);
        QFETCH(bool, inLayout);
        build(PanelStyle(style));
        gui::EditPanelFrame* panel = m_kit->panel();
        QCOMPARE(panel->objectName(), QString("Shelf_Panel"));
        QCOMPARE(panel->isVisibleTo(m_page), shownAtStart);
        bool laidOut = false;
        for (QLayout* l : m_page->findChildren<QLayout*>())
            laidOut = laidOut || l->indexOf(panel) >= 0;
        QCOMPARE(laidOut, inLayout);
        QCOMPARE(panel->findChild<QToolButton*>("Shelf_Close") == nullptr, shownAtStart);
        m_kit->newRecord();
        QVERIFY(panel->isVisibleTo(m_page));
    }

    // The press at (100,100) and the move to (150,130) shift the panel by (50,30) from (0,0). The
    // jump to (5000,-500) is clamped: x stops at 600, the page's 900 less the panel's 300, and y
    // stops at 0.
    void aFloatingPanelIsDraggedByItsTitleInsideThePage() {
        build(PanelStyle::Floating);
        m_page->resize(900, 700);
        gui::EditPanelFrame* panel = m_kit->panel();
        panel->setGeometry(0, 0, 300, 400);
        m_kit->openPanel();
        // The title is the panel's direct QLabel child. The events go straight to it, and only
        // their global position counts.
        QLabel* title = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        const auto send = [title](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(1, 1), QPointF(global), Qt::LeftButton, held,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(title, &e);
        };
        send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        send(QEvent::MouseMove, {150, 130}, Qt::LeftButton);
        QCOMPARE(panel->pos(), QPoint(50, 30));
        send(QEvent::MouseMove, {5000, -500}, Qt::LeftButton);
        QCOMPARE(panel->pos(), QPoint(600, 0));
    }

    void rowClickFillsDisplayAndPicture() {
        build();
        const QString red = writePicture("red.jpg", Qt::red);
        QStringList values = kBaseRow;
        // Place 7 is the Cover field, so the picture box gets a real picture to show.
        values[7] = red;
        m_shelf->addRecord(values);
        clickRow(1);
        QCOMPARE(m_page->findChild<QLabel*>("EditTitle_Display")->text(), QString("Dune"));
        QCOMPARE(m_kit->displayMemo()->toPlainText(), QString("Notes: a\nb"));
        QCOMPARE(m_kit->pictureBox()->objectName(), QString("Shelf_Cover"));
        QCOMPARE(m_kit->pictureBox()->picturePath(), red);
        // A double click opens the EnlargedPicture dialog over the main window. It is closed so it
        // does not stay open for the rest of the test.
        QTest::mouseDClick(m_kit->pictureBox(), Qt::LeftButton);
        auto* enlarged = m_main->findChild<QDialog*>("EnlargedPicture");
        QVERIFY(enlarged && enlarged->isVisible());
        enlarged->close();
        // A new record starts from the fields' default texts.
        m_kit->newRecord();
        QVERIFY(m_kit->pictureBox()->isShowingPlaceholder());
        QCOMPARE(m_kit->fields()->text("EditPrice"), QString("$0.00"));
        QCOMPARE(m_kit->fields()->text("EditTitle"), QString());
    }

    // The search box ignores case, so "emm" leaves one of the three rows and brings the page into
    // view. Clicking Emma, at table row 2, empties the box, shows all three rows again and loads
    // Emma into the panel.
    void searchNarrowsAndARowClickShowsAllAgain() {
        build();
        for (const char* title : {"Dune", "Emma", "Heat"}) {
            QStringList values = kBaseRow;
            values[0] = title;
            m_shelf->addRecord(values);
        }
        QLineEdit box;
        m_kit->attachSearchBox(&box);
        box.setText("emm");
        QCOMPARE(m_kit->view()->model()->rowCount(), 1);
        QCOMPARE(m_shell->shownPages().last(), QString("Shelf_Page"));
        clickRow(2);
        QCOMPARE(box.text(), QString());
        QCOMPARE(m_kit->view()->model()->rowCount(), 3);
        QCOMPARE(m_kit->fields()->text("EditTitle"), QString("Emma"));
    }

    // With no record picked, delete logs the noRecord text as an error. After a row is picked,
    // edit writes the new title into row 1, and delete then removes the record and clears the
    // fields.
    void editDeleteAndTheirErrorsShow() {
        build();
        m_kit->deleteRecord(collections::CommandForm::Toolbar);
        QCOMPARE(messages(), QStringList{"error:No record"});
        m_shelf->addRecord(kBaseRow);
        messages().clear();
        clickRow(1);
        m_kit->fields()->setText("EditTitle", "Dune Messiah");
        m_kit->editRecord();
        QCOMPARE(table().cell(1, 1), QString("Dune Messiah"));
        m_kit->deleteRecord(collections::CommandForm::Toolbar);
        QCOMPARE(messages(), (QStringList{"confirmation:Edited", "confirmation:Deleted"}));
        QCOMPARE(m_kit->fields()->text("EditTitle"), QString());
    }

    void aFailedSaveShowsItsError() {
        // The folder does not exist, so the save fails. The add must log exactly one message, and
        // that message must be an error.
        build(PanelStyle::SlideOut, "no/such/folder/shelf.dat");
        m_kit->fields()->setText("EditTitle", "Dune");
        m_kit->addRecord();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().startsWith("error:"));
    }
};

QTEST_MAIN(CollectionPageKitTest)
#include "collection_page_kit_test.moc"
