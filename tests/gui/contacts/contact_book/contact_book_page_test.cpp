/*
 * Tests the contact book page built fresh for each test inside a harness with Contacts and
 * photo/photo1 data folders. The tests drive its line edits, buttons, menus and record grid, then
 * read the results from the book's table, the widgets, the logged messages and the files written
 * under the data folder. The table is addressed column first, then row. Row 0 holds the captions,
 * so contacts start at row 1 and firstNames reads only the data rows. Open and save dialogs are
 * replaced through hooks that return chosen paths, and cleanup clears them after each test. PDF
 * output is read back as text to check printing.
 */
#include "contacts/contact_book/contact_fields.h"
#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/contacts/contact_book/contact_vcard_dialog.h"
#include "gui/contacts/contact_book/contact_views.h"
#include "gui/contacts/print_preview/contact_print_preview.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"
#include "support/folder_events.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QComboBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace norvane;
namespace C = norvane::contacts;
using test::fileBytes;
using test::pdfText;

// Holds the page under test. PageHarness supplies the shell, main window, temporary folder and
// helper lookups.
class ContactBookPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::ContactBookPage* m_page = nullptr;

    // cell takes the column, then the row. For example, cell(92, 0) is the caption "WebPage" and
    // cell(C::FirstName, 1) is the first contact's first name.
    storage::RecordTable& table() { return m_page->book().table(); }
    // Only first name, last name and picture are set. Any other field a test typed before, such as
    // a2 or a5, goes into the same new contact.
    void addContact(const QString& first, const QString& last = {}, const QString& picture = {}) {
        edit("a1")->setText(first);
        edit("a3")->setText(last);
        edit("Edit12")->setText(picture);
        click("AdvGlowButtonNew");
    }
    // Clicks the record at this table row in the grid StringGrid12, on the first-name column
    // unless told otherwise.
    void clickRow(int row, int column = C::FirstName) {
        clickRecord("StringGrid12", table(), column, row);
    }
    // The side buttons live in the shell's Contacts navigation panel, not under the page. A
    // missing button ends the whole run through qFatal rather than letting a null pointer be used.
    QToolButton* sideButton(const char* name) {
        auto* b = m_shell->navigationPanel(gui::NavigationPanel::Contacts)
                      ->findChild<QToolButton*>(QLatin1String(name));
        if (!b)
            qFatal("side button %s not found", name);
        return b;
    }
    QStringList firstNames() { return dataColumn(table(), C::FirstName); }

private Q_SLOTS:
    // Runs once for the whole run, so the message log and URL recording stay installed across all
    // test functions.
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        recordOpenedUrls();
    }

    // The page is built but not shown. Only the layout test shows the window.
    void init() {
        startHarness({"Contacts", "photo/photo1"});
        m_page = new gui::ContactBookPage(*m_shell, m_main.get());
        m_main->resize(1200, 800);
    }

    void cleanup() {
        stopHarness();
        gui::setOpenFileHookForTests({});
        gui::setSaveFileHookForTests({});
    }

    void buildsTheControlsTheShellAndTestsKnow() {
        // The page registers its stored files with the shell under backslash paths; the
        // stored-file checks below rely on these.
        QCOMPARE(m_shell->storedFiles("Contacts\\Contacts.dat").size(), 1);
        QCOMPARE(m_shell->storedFiles("photo\\photo1\\memo_Info.txt").size(), 1);
        QCOMPARE(m_shell->moduleMenu("Contacts"), m_page->contactMenu());
        QCOMPARE(m_shell->navigationPanel(gui::NavigationPanel::Contacts), m_page->sidePanel());
        auto* pages = find<QTabWidget>("AdvOfficePager1_Cobtact_Add");
        QStringList tabs;
        for (int i = 0; i < pages->count(); ++i)
            tabs.append(pages->tabText(i));
        // The tab captions are compared exactly, including the double space in "Add  2".
        QCOMPARE(tabs, QStringList({"Add 1", "Add  2", "Add 3", "Add 4", "Add 5", "Add 6"}));
        QCOMPARE(find<gui::PictureBox>("Image10")->toolTip(),
                 QString("Click here to add contact image"));
        QCOMPARE(find<QComboBox>("a14_List")->count(), 196);
        QCOMPARE(find<QComboBox>("a14_List")->lineEdit(), edit("a14"));
        // The column spin box, the detail grid rows and the print preview's column list all use
        // the count 94.
        QCOMPARE(find<QSpinBox>("spinCountry")->maximum(), 94);
        QCOMPARE(find<QSpinBox>("spinCountry")->value(), 5);
        QCOMPARE(find<QTableWidget>("AdvStringGrid1_Copy")->rowCount(), 94);
        QCOMPARE(find<QTableWidget>("AdvStringGrid1_Copy")->verticalHeaderItem(60)->text(),
                 QString("Display Name"));
        QStringList items;
        for (QAction* a : m_page->contactMenu()->actions())
            items.append(a->text());
        QCOMPARE(items,
                 QStringList({"Create New Contact", "Update/Edit Contact", "Save Contacts to CSV",
                              "Import Contacts", "Export vCard\u2026", "Import vCard\u2026",
                              "Delete Contact", "Clear All Contact", "Print Current Contact Info.",
                              "Save Current Contact As HTML", "Contact Card"}));
        QCOMPARE(sideButton("AdvGlowButton_EditContact")->toolTip(),
                 QString("Update or Edit  Contact Information"));
    }

    void addingFillsSortsNumbersSavesAndConfirms() {
        addContact("Paul");
        addContact("Anna", {}, m_dir->filePath("missing.jpg"));
        // Contacts are kept sorted by first name, and the IDs follow the new order: Anna is added
        // second yet lands in row 1 with ID "1".
        QCOMPARE(firstNames(), QStringList({"Anna", "Paul"}));
        QCOMPARE(table().cell(0, 1), QString("1"));
        QCOMPARE(messages().count("confirmation:Confirmation, You have Added your Contact info"),
                 2);
        QVERIFY(fileBytes(path("Contacts\\Contacts.dat")).contains("missing.jpg"));
        // The missing picture is no error: the placeholder shows.
        QVERIFY(find<gui::PictureBox>("Image2")->isShowingPlaceholder());
        auto* views = find<QTabWidget>("AdvOfficePager_ContactViews");
        QCOMPARE(views->tabText(1), QString("Few Contact Fields - Total Contacts  - 2"));
    }

    void rowClickFillsEveryViewAndHidesThePreview() {
        const QString picture = writePicture("anna.jpg");
        edit("a2")->setText("Mae");
        find<QPlainTextEdit>("aNotes")->setPlainText("line one\nline two");
        addContact("Anna", "Lee", picture);
        find<QToolButton>("AdvGlowButton1Clear")->click();
        QVERIFY(edit("a1")->text().isEmpty());
        QVERIFY(m_page->findChild<QWidget*>("TPrint_Pr") == nullptr);
        // The print preview is made only on request and is parented to the main window, not to the
        // page, as the lookups before and after show.
        m_page->openPrintPreview();
        QWidget* preview = m_main->findChild<QWidget*>("TPrint_Pr");
        QVERIFY(preview && preview->isVisible());
        clickRow(1);
        QVERIFY(!preview->isVisible());
        QCOMPARE(edit("a1")->text(), QString("Anna"));
        QCOMPARE(find<QPlainTextEdit>("aNotes")->toPlainText(), QString("line one\nline two"));
        QCOMPARE(edit("Edit12")->text(), picture);
        QVERIFY(!find<gui::PictureBox>("Image2")->isShowingPlaceholder());
        // The caption joins the first name and the a2 field, set before adding, with two spaces
        // between them.
        QCOMPARE(find<QLabel>("Head_Caption")->text(), QString("Anna  Mae"));
        auto* detail = find<QTableWidget>("AdvStringGrid1_Copy");
        QCOMPARE(detail->item(0, 0)->text(), QString("1"));
        QCOMPARE(detail->item(4, 0)->text(), QString("Lee"));
        QVERIFY(find<QPlainTextEdit>("Memo1")->toPlainText().startsWith("Anna Lee\n"));
        QVERIFY(QFile::exists(path("Contacts\\Contacts.dat")));
    }

    // The double click is sent as the grid's signal, with the table's current cell set to the same
    // place first.
    void doubleClickShowsTheCard() {
        addContact("Anna", "Lee");
        table().setCurrentCell(2, 1);
        Q_EMIT find<gui::RecordTableView>("StringGrid12")->recordDoubleClicked(2, 1);
        QVERIFY(find<QWidget>("AdvSmoothPanel1_Cont")->isVisibleTo(m_main.get()));
        QCOMPARE(find<QLabel>("AdvSmoothLabel1_Cont")->text(), QString("Anna Lee"));
        QCOMPARE(find<QLabel>("Label2_Cont")->text(), QString("Lee"));
        clickRow(1);
        QVERIFY(!find<QWidget>("AdvSmoothPanel1_Cont")->isVisibleTo(m_main.get()));
    }

    // The page's area in the main window below the reminder notes: about 860 x 420 at the
    // window's default size, more in a large window.
    void viewsFitTheModuleArea_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("detailRows");  // at least this many rows of the detail grid show
        QTest::addColumn<int>("panelFields"); // and this many fields of a page of the add panel
        QTest::addRow("default window") << QSize(860, 420) << 8 << 10;
        QTest::addRow("large window") << QSize(1500, 850) << 25 << 18; // all of "Add 3"
    }

    // Both the page and the main window take the size from the data row before showing, so the
    // layout is checked at that size.
    void viewsFitTheModuleArea() {
        QFETCH(QSize, area);
        QFETCH(int, detailRows);
        QFETCH(int, panelFields);
        const char* fields[][2] = {{"a1", "Alice"},
                                   {"a3", "Martin"},
                                   {"a4", "Jr"},
                                   {"a5", "Norvane Ltd"},
                                   {"a7", "Engineer"},
                                   {"a8", "12 High Street"},
                                   {"a9", "Unit 4"},
                                   {"a11", "Springfield"},
                                   {"a12", "IL"},
                                   {"a13", "62701"},
                                   {"b15", "555-0101"},
                                   {"b16", "555-0102"},
                                   {"c3a", "555-0199"},
                                   {"c20", "alice@example.org"},
                                   {"e9", "www.example.org"}};
        for (const auto& field : fields)
            edit(field[0])->setText(QString::fromLatin1(field[1]));
        click("AdvGlowButtonNew");
        m_page->resize(area);
        m_main->resize(area);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Maps the widget's origin into page coordinates and requires its whole rectangle to lie
        // within the page.
        const auto inside = [this](QWidget* w) {
            return m_page->rect().contains(QRect(w->mapTo(m_page, QPoint()), w->size()));
        };

        // The detail grid: whole captions, a wide value column, many rows at once.
        clickRow(1);
        auto* detail = find<QTableWidget>("AdvStringGrid1_Copy");
        QVERIFY(detail->isVisible() && inside(detail));
        QVERIFY(detail->columnWidth(0) >= gui::ContactDetailTabs::kMinimumValueWidth);
        // Integer division counts only whole rows. For example, a 210-pixel viewport with 25-pixel
        // rows gives 8.
        QVERIFY2(detail->viewport()->height() / detail->rowHeight(0) >= detailRows,
                 qPrintable(QString::number(detail->viewport()->height())));

        // The summary cell shows all its nine lines.
        auto* views = find<QTabWidget>("AdvOfficePager_ContactViews");
        views->setCurrentIndex(1);
        auto* summary = find<QTableWidget>("AdvStringGrid1_Copy1");
        // Lines are counted as newlines plus one, so a text with eight newlines has nine lines.
        const int lines = summary->item(0, 0)->text().count(QLatin1Char('\n')) + 1;
        QCOMPARE(lines, 9);
        QVERIFY(summary->rowHeight(0) >= lines * summary->fontMetrics().lineSpacing());
        QVERIFY(summary->viewport()->height() >= summary->rowHeight(0));
        QCOMPARE(views->tabToolTip(1), QString("Few Contact Fields - Total Contacts  - 1"));
        views->setCurrentIndex(0);

        // The card: thirteen whole lines one below the other, inside the page.
        Q_EMIT find<gui::RecordTableView>("StringGrid12")->recordDoubleClicked(2, 1);
        auto* card = find<QWidget>("AdvSmoothPanel1_Cont");
        QVERIFY(card->isVisible() && inside(card));
        // Starting at -1 lets the first label pass. Each later label must start at or below the
        // bottom of the one before it, so no two of the thirteen labels overlap.
        int below = -1;
        for (int i = 1; i <= 13; ++i) {
            auto* label = find<QLabel>(qPrintable(QStringLiteral("Label%1_Cont").arg(i)));
            QVERIFY(label->height() >= label->fontMetrics().height());
            const int top = label->mapTo(card, QPoint()).y();
            QVERIFY2(top >= below, qPrintable(label->objectName()));
            below = top + label->height();
        }
        QVERIFY(below <= card->height());
        clickRow(1);

        // The add panel takes the place of the views; the table keeps room for the ID, title,
        // first name and more.
        m_page->slideOutEditPanel();
        // QTest::qWait processes pending events, so the slide-out's effects are in place before
        // the checks.
        QTest::qWait(1);
        QVERIFY(!detail->isVisible());
        auto* panel = find<QWidget>("Email_Panel");
        QVERIFY(panel->isVisible() && inside(panel));
        auto* view = find<gui::RecordTableView>("StringGrid12");
        QVERIFY2(view->viewport()->width() >= 350, qPrintable(QString::number(view->width())));
        auto* pages = find<QTabWidget>("AdvOfficePager1_Cobtact_Add");
        for (int i = 0; i < pages->count(); ++i)
            QVERIFY(pages->tabBar()->rect().contains(pages->tabBar()->tabRect(i)));
        pages->setCurrentIndex(2);
        QWidget* page = pages->currentWidget();
        int shown = 0;
        // Counts the fields on page "Add 3" that are visible, lie inside the panel and are not
        // clipped: their visible region must be their full height. Each bool adds 0 or 1.
        for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
            const QRect r(field->mapTo(panel, QPoint()), field->size());
            shown += field->isVisible() && QRect(QPoint(), panel->size()).contains(r) &&
                     field->visibleRegion().boundingRect().height() == field->height();
        }
        QVERIFY2(shown >= panelFields, qPrintable(QString::number(shown)));
        click("Email_Panel_Hide");
        QVERIFY(detail->isVisible());
    }

    void clearKeepsTheCountryItems() {
        edit("a14")->setText("Peru");
        find<QToolButton>("AdvGlowButton1Clear")->click();
        QVERIFY(edit("a14")->text().isEmpty());
        QCOMPARE(find<QComboBox>("a14_List")->count(), 196);
    }

    void editOverwritesTheCurrentRow() {
        addContact("Anna");
        addContact("Carl");
        // Row 2 holds Carl. Editing overwrites that row, and the sort then gives Anna, Bert.
        clickRow(2);
        edit("a1")->setText("Bert");
        find<QToolButton>("AdvGlowButtonEdit")->click();
        QCOMPARE(firstNames(), QStringList({"Anna", "Bert"}));
        QVERIFY(
            messages().contains("confirmation:Confirmation, You have changed your Contact info"));
    }

    void deletesInBothForms() {
        for (const char* n : {"A", "B", "C", "D", "E"})
            addContact(n);
        clickRow(2);
        // The menu item deletes the current row, B, and empties the editor fields.
        action(m_page->contactMenu(), "MenuItem2")->trigger();
        QCOMPARE(firstNames(), QStringList({"A", "C", "D", "E"}));
        QVERIFY(edit("a1")->text().isEmpty());
        auto* view = find<gui::RecordTableView>("StringGrid12");
        auto* model = view->model();
        // modelRow turns table rows 2 and 3, now C and D, into the view's model rows before they
        // are selected. The side button then deletes both.
        view->selectionModel()->select(
            QItemSelection(model->index(view->recordModel()->modelRow(2), 2),
                           model->index(view->recordModel()->modelRow(3), 2)),
            QItemSelectionModel::ClearAndSelect);
        sideButton("AdvGlowButton28")->click();
        QCOMPARE(firstNames(), QStringList({"A", "E"}));
        QVERIFY(m_shell->shownPages().contains("Contacts"));
        // The saved file must no longer hold a line ending in ",C".
        QVERIFY(!fileBytes(path("Contacts\\Contacts.dat")).contains(",C\r\n"));
    }

    void searchNarrowsAndIsEmptiedAtItsMoments() {
        addContact("Anna");
        addContact("Bob");
        edit("Edit14")->setText("Bo");
        // Typing in the search edit narrows the table at once, with no button press.
        QCOMPARE(table().visibleRows().size(), 2);
        // Shutdown empties the search and removes the narrowing. Clicking the search panel's
        // button does the same.
        Q_EMIT m_shell->aboutToShutDown();
        QVERIFY(edit("Edit14")->text().isEmpty());
        QVERIFY(!table().isNarrowed());
        edit("Edit14")->setText("An");
        find<QToolButton>("Search_Contact")->click(); // expanding the search panel
        QVERIFY(edit("Edit14")->text().isEmpty());
    }

    void findAndReplaceDialogsSpeakTheirMessages() {
        addContact("Anna");
        addContact("Bob");
        action(find<QMenu>("PopupClearContacts"), "FindContact2")->trigger();
        auto* findDialog = find<gui::TableFindDialog>("AdvGridFindDialog4");
        findDialog->setFindText("Zed");
        QVERIFY(!findDialog->findNext());
        QVERIFY(messages().contains("confirmation:Could not find text"));
        findDialog->setFindText("Bob");
        QVERIFY(findDialog->findNext());
        // With a single match, a second findNext wraps round to the same cell and succeeds,
        // logging the "No more occurrences" message.
        QVERIFY(findDialog->findNext()); // round again to the same cell
        QVERIFY(messages().contains("confirmation:No more occurrences of text Bob"));
        findDialog->close();

        action(find<QMenu>("PopupClearContacts"), "FindandReplace1")->trigger();
        auto* replace = find<gui::TableFindDialog>("AdvGridReplaceDialog2");
        replace->setFindText("Anna");
        replace->setReplaceText("Ada");
        QVERIFY(replace->findNext());
        // Replacing asks a question first, then renames Anna to Ada in the table.
        QVERIFY(replace->replaceCurrent());
        QVERIFY(messages().contains("question:Replace this occurrence ?"));
        QCOMPARE(firstNames(), QStringList({"Ada", "Bob"}));
    }

    void sortPanelSortsOnTheChosenColumn() {
        addContact("Anna", "Zeta");
        addContact("Bob", "Alpha");
        action(find<QMenu>("PopupClearContacts"), "SortList1")->trigger();
        QVERIFY(find<QWidget>("AdvSmoothPanel114_Column")->isVisibleTo(m_main.get()));
        // The spin box picks the sort column by its index, here the last name. Alpha sorts before
        // Zeta, so Bob comes first.
        find<QSpinBox>("spinCountry")->setValue(C::LastName);
        find<QToolButton>("Sort_Column")->click();
        QCOMPARE(firstNames(), QStringList({"Bob", "Anna"}));
        QVERIFY(!find<QWidget>("AdvSmoothPanel114_Column")->isVisibleTo(m_main.get()));
    }

    void importsThroughTheDialogs() {
        QString askedFolder;
        // The hook records the folder argument, which must be the Contacts data folder, and
        // returns a test CSV file.
        gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
            askedFolder = folder;
            return QStringLiteral(NORVANE_TEST_DATA "/contacts/outlook_contacts.csv");
        });
        sideButton("AdvGlowButton31")->click();
        QCOMPARE(askedFolder, path("Contacts"));
        // Three rows are the caption row and two contacts. The summary tab counts 2.
        QCOMPARE(table().rowCount(), 3);
        QCOMPARE(table().cell(C::EmailAddress, 1), QString("zoe@example.com"));
        QCOMPARE(table().cell(92, 0), QString("WebPage"));
        QCOMPARE(find<QTabWidget>("AdvOfficePager_ContactViews")->tabText(1),
                 QString("Few Contact Fields - Total Contacts  - 2"));
        action(m_page->contactMenu(), "ImportContacts1")->trigger();
        // Importing the same file again through the menu leaves the row count at three.
        QCOMPARE(table().rowCount(), 3);
    }

    void exportsAndImportsVCards() {
        for (const char* n : {"Anna", "Bert", "Cora"})
            addContact(n, "Last");
        QString askedFolder;
        // The returned name has no extension, and the export writes it as chosen.vcf.
        gui::setSaveFileHookForTests([&](const QString&, const QString& folder, const QString&) {
            askedFolder = folder;
            return m_dir->filePath("chosen");
        });
        auto* view = find<gui::RecordTableView>("StringGrid12");
        // Table rows 2 and 3 hold Bert and Cora, so only their two cards are written and Anna's is
        // not.
        view->selectionModel()->select(
            QItemSelection(view->model()->index(view->recordModel()->modelRow(2), 2),
                           view->model()->index(view->recordModel()->modelRow(3), 2)),
            QItemSelectionModel::ClearAndSelect);
        action(m_page->contactMenu(), "MenuItem_ExportVCard")->trigger();
        QCOMPARE(askedFolder, path("Contacts"));
        const QByteArray chosen = fileBytes(m_dir->filePath("chosen.vcf"));
        QCOMPARE(chosen.count("BEGIN:VCARD\r\nVERSION:3.0"), 2);
        QVERIFY(chosen.contains("N:Last;Bert;"));
        QVERIFY(!chosen.contains("N:Last;Anna;"));
        QVERIFY(messages().contains(
            "confirmation:Confirmation, You have saved 2 contacts as vCard 3.0"));

        // One current contact is no choice: the table's pop-up writes every contact.
        view->selectionModel()->clearSelection();
        clickRow(1);
        gui::setSaveFileHookForTests([&](const QString&, const QString&, const QString&) {
            return m_dir->filePath("all.vcf");
        });
        action(find<QMenu>("PopupClearContacts"), "PopupExportVCard")->trigger();
        QCOMPARE(fileBytes(m_dir->filePath("all.vcf")).count("BEGIN:VCARD"), 3);

        gui::setOpenFileHookForTests([](const QString&, const QString&, const QString&) {
            return QStringLiteral(NORVANE_TEST_DATA "/contacts/vcard/some_cards_broken.vcf");
        });
        // The broken file adds Anna and Bob, giving five sorted first names. The message reports
        // four cards left out and names the unsupported version 5.0.
        action(m_page->contactMenu(), "MenuItem_ImportVCard")->trigger();
        QCOMPARE(firstNames(), QStringList({"Anna", "Anna", "Bert", "Bob", "Cora"}));
        const QString message = messages().last();
        QVERIFY(message.startsWith(
            "confirmation:Confirmation, You have imported 2 contacts from the vCard file\n"
            "4 cards were left out.\n"));
        QVERIFY(message.contains("vCard version 5.0"));
        QCOMPARE(find<QTabWidget>("AdvOfficePager_ContactViews")->tabText(1),
                 QString("Few Contact Fields - Total Contacts  - 5"));
        QVERIFY(fileBytes(path("Contacts\\Contacts.dat")).contains("Bob"));
    }

    void vCardDialogOffersTheChoices() {
        // With no chosen contacts, the chosen-only option is disabled and all contacts is checked.
        // The empty choice gives version 3.0.
        gui::ContactVCardDialog none(0, 4, {});
        QVERIFY(!none.findChild<QRadioButton*>("VCardChosenContacts")->isEnabled());
        QVERIFY(none.findChild<QRadioButton*>("VCardAllContacts")->isChecked());
        QCOMPARE(none.choice().version, QString("3.0"));
        // Two chosen contacts with a 4.0 choice preselect the chosen-only option. Clicking the 3.0
        // and all-contacts buttons then changes both parts of the result.
        gui::ContactVCardDialog some(2, 4, {QStringLiteral("4.0"), true});
        QVERIFY(some.findChild<QRadioButton*>("VCardChosenContacts")->isChecked());
        QCOMPARE(some.choice().version, QString("4.0"));
        some.findChild<QRadioButton*>("VCardVersion30")->click();
        some.findChild<QRadioButton*>("VCardAllContacts")->click();
        QCOMPARE(some.choice().version, QString("3.0"));
        QVERIFY(!some.choice().chosenOnly);
    }

    void exportsCsvAndHtmlAndOpensThem() {
        addContact("Anna");
        // The CSV goes to Contacts\Contacts.CSV and is opened through the desktop, so the last
        // recorded URL is that file.
        sideButton("AdvGlowButton30")->click();
        QVERIFY(messages().contains("confirmation:You Have Saved Your Contact Information!"));
        QVERIFY(fileBytes(path("Contacts\\Contacts.CSV")).startsWith("ID:,Title,FirstName"));
        QCOMPARE(m_opened.last(), QUrl::fromLocalFile(path("Contacts\\Contacts.CSV")));
        sideButton("AdvGlowButton_SaveHtml")->click();
        QVERIFY(fileBytes(path("Contacts\\Contacts.html")).contains("Anna"));
        QCOMPARE(m_opened.last(), QUrl::fromLocalFile(path("Contacts\\Contacts.html")));
        clickRow(1);
        action(m_page->contactMenu(), "MenuItem_CurrentHtml")->trigger();
        const QByteArray page = fileBytes(path("Contacts\\Current_Contact.html"));
        QVERIFY(page.contains("First Name"));
        QVERIFY(page.contains("Anna"));
    }

    void printsTheSummaryOfTheClickedContact() {
        // The company typed before adding is stored with the contact, so it must appear in the
        // printed summary.
        edit("a5")->setText("Acme");
        addContact("Anna", "Lee");
        clickRow(1);
        const QString pdf = m_dir->filePath("summary.pdf");
        test::printToPdf(pdf, [this](QPrinter* printer) { m_page->printSummary(printer); });
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Anna Lee"), qPrintable(text));
        QVERIFY(text.contains("Acme"));
    }

    void savesThePictureUnderOneExtension() {
        const QString picture = writePicture("face.jpg");
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return picture; });
        // SpeedButton1 takes the picture from the open hook into Edit12. SpeedButton2 then saves
        // it under the name the save hook returns.
        find<QToolButton>("SpeedButton1")->click();
        QCOMPARE(edit("Edit12")->text(), picture);
        const struct {
            const char* chosen;
            const char* written;
        } cases[] = {{"copy", "copy.jpg"}, {"again.jpg", "again.jpg"}};
        for (const auto& c : cases) {
            const QString chosen = m_dir->filePath(QLatin1String(c.chosen));
            gui::setSaveFileHookForTests(
                [&](const QString&, const QString&, const QString&) { return chosen; });
            find<QToolButton>("SpeedButton2")->click();
            QVERIFY2(QFile::exists(m_dir->filePath(QLatin1String(c.written))), c.written);
        }
        QVERIFY(!QFile::exists(m_dir->filePath("again.jpg.jpg")));
        // Saving over another picture replaces it whole, by a rename.
        const QString again = m_dir->filePath("again.jpg");
        QVERIFY(test::writeFile(again, "another picture"));
        gui::setSaveFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return again; });
        // The folder watch records the file events during the save. appearedWhole must see
        // again.jpg arrive complete, and the new file must load as an image, not as the old text.
        test::FolderEvents events(m_dir->path());
        QVERIFY(events.isValid());
        find<QToolButton>("SpeedButton2")->click();
        const QStringList seen = events.take();
        QVERIFY2(test::FolderEvents::appearedWhole(seen, "again.jpg"), qPrintable(seen.join(", ")));
        QVERIFY(QImage(m_dir->filePath("again.jpg")).width() > 0);
    }

    void storedFilesRoundTrip() {
        addContact("Anna");
        find<QPlainTextEdit>("Notes_Food")->setPlainText("ring Bob\nbuy milk");
        const QString notes = path("photo\\photo1\\memo_Info.txt");
        QVERIFY(m_shell->storedFiles("photo\\photo1\\memo_Info.txt").first().save(notes));
        // Saving the notes writes CRLF line ends and a final line break.
        QCOMPARE(fileBytes(notes), QByteArray("ring Bob\r\nbuy milk\r\n"));
        const QString contacts = path("Contacts\\Contacts.dat");
        QVERIFY(m_shell->storedFiles("Contacts\\Contacts.dat").first().save(contacts));

        // A second shell and page on the same folder load the saved files, which proves both the
        // contact table and the notes come back.
        gui::BasicShellContext shell(storage::DataFolder(m_dir->path()));
        QWidget main;
        shell.setMainWindow(&main);
        auto* page = new gui::ContactBookPage(shell, &main);
        QVERIFY(shell.storedFiles("Contacts\\Contacts.dat").first().load(contacts));
        QVERIFY(shell.storedFiles("photo\\photo1\\memo_Info.txt").first().load(notes));
        QCOMPARE(page->book().table().cell(C::FirstName, 1), QString("Anna"));
        QCOMPARE(main.findChild<QPlainTextEdit*>("Notes_Food")->toPlainText(),
                 QString("ring Bob\nbuy milk"));
    }

    void previewHidesPrintsAndRestoresColumns() {
        addContact("Anna", "Lee");
        auto* preview = static_cast<gui::ContactPrintPreview*>(
            gui::createContactPrintPreview(*m_shell, m_main.get()));
        QCOMPARE(preview->objectName(), QString("TPrint_Pr"));
        QCOMPARE(preview->windowTitle(), QString("Print Preview Contacts"));
        QCOMPARE(preview->columnList()->count(), 94);
        QCOMPARE(preview->columnList()->itemText(0), QString("ID"));
        // Everything but the first name and the company is left out, as a user would for a
        // list that fits the page.
        for (int c = 0; c < C::ContactColumnCount; ++c)
            if (c != C::FirstName && c != C::Company)
                Q_EMIT preview->columnList()->activated(c);
        QCOMPARE(table().columnWidth(0), 0);
        QCOMPARE(table().columnWidth(C::LastName), 0);
        QVERIFY(find<gui::RecordTableView>("StringGrid12")->isColumnHidden(C::LastName));

        const QString pdf = m_dir->filePath("contacts.pdf");
        test::printToPdf(pdf, [preview](QPrinter* printer) { preview->printContacts(printer); });
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("FirstName"), qPrintable(text));
        QVERIFY(text.contains("Anna"));
        QVERIFY(text.contains("Company"));
        QVERIFY(!text.contains("LastName"));
        QVERIFY(!text.contains("Lee"));

        // "Load Original" brings back the widths the columns had before: 50 for the ID and 200 for
        // the others checked here.
        find<QToolButton>("AdvGlowButton1")->click(); // "Load Original"
        QCOMPARE(table().columnWidth(0), 50);
        QCOMPARE(table().columnWidth(C::LastName), 200);

        // Turning the company column off and then closing the preview gives it back its width of
        // 200 and writes Contacts_Print1.dat.
        Q_EMIT preview->columnList()->activated(C::Company);
        preview->show();
        preview->close();
        QCOMPARE(table().columnWidth(C::Company), 200);
        QVERIFY(fileBytes(path("Contacts\\Contacts_Print1.dat")).contains("cw 6,0"));
    }
};

QTEST_MAIN(ContactBookPageTest)
#include "contact_book_page_test.moc"
