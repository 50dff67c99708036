// The book, game, music and recipe pages driven as a user would, as one table of cases over
// their control names; what only one page has follows in its own tests.
#include "gui/collections/books/book_collection_page.h"
#include "gui/collections/games/game_manager_page.h"
#include "gui/collections/music/music_collection_page.h"
#include "gui/collections/music/music_picture_strip.h"
#include "gui/collections/recipes/food_recipes_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/picture_gallery.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QUrlQuery>
#include <functional>

using namespace norvane;
using test::fileBytes;

namespace {

// One page as the table of cases names it.
struct PageCase {
    std::function<QWidget*(gui::ShellContext&, QWidget*)> create;
    // Backslash-separated; path() turns it into a path inside the harness folder.
    const char* file; // its collection file, as the file catalogue names it
    // Object name of the page's RecordTableView.
    const char* table;
    const char* newCommand; // a button or a menu item
    const char* deleteCommand;
    const char* coverCommand;
    const char* addButton; // on the panel
    const char* titleField;
    const char* memoField;   // kept as comma text
    const char* displayMemo; // shows the memo's lines
    const char* pictureField;
    const char* pictureBox;
    QString added; // the confirmation of an add; empty: none
};

// Returns the case for a page name; the keys are the same names that pages() gives the data rows.
// The hash is built on the first call.
const PageCase& pageCase(const QString& name) {
    // clang-format off
    static const QHash<QString, PageCase> cases = {
        {"books", {gui::createBookCollectionPage, "Books\\Books1\\Book.dat", "StringGrid_Book",
                   "AdvGlowButton79", "AdvGlowButton81", "AdvGlowButton82", "Book_2", "Edit1_book",
                   "Memo101", "AdvMemo4", "Edit58", "Image12345",
                   "Confirmation, You have added a new book to your collection."}},
        {"games", {gui::createGameManagerPage, "Games\\Game.dat", "AdvStringGrid1_Game",
                   "Tool_Game_Tab", "Delete_Game", "Open_Image_Cover", "Tool_Game_Add",
                   "Pass12_Game", "Memo2_Game", "Memo1_Game", "LabeledEdit6_Game", "Game_Image1",
                   {}}},
        {"music", {gui::createMusicCollectionPage, "Music\\Music1\\Music_Collection.csv",
                   "StringGrid_Music2", "Add_Music1", "Delete_Music1", "addd1", "addd6",
                   "LabeledEdit4", "AdvMemo1_MusicAdd", "AdvMemo1_Music", "LabeledEdit6", "Image4",
                   {}}},
        {"recipes", {gui::createFoodRecipesPage, "Food\\Food.dat", "AdvStringGrid_Food",
                     "AdvGlow_FoodAdd", "AdvGlowFoodDelete", "AdvGlowFoodImage_Add",
                     "AdvGlowButton3Add", "Food_Title", "AdvMemo_Food1", "AdvMemo_Food",
                     "Food_Image", "AdvOfficeImage_Food",
                     "Confirmation, You have added your Food info"}},
    };
    // clang-format on
    const auto it = cases.constFind(name);
    // An unknown name aborts the whole run instead of returning a reference to nothing.
    if (it == cases.constEnd())
        qFatal("no page case %s", qPrintable(name));
    return *it;
}

} // namespace

class ShelfPagesTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    QWidget* m_page = nullptr;
    const PageCase* m_case = nullptr;

    void open(const QString& name) {
        m_case = &pageCase(name);
        // All four data folders are made, whichever page is under test, so every page's collection
        // file has a place.
        startHarness({"Books/Books1", "Games", "Music/Music1", "Food"});
        m_page = m_case->create(*m_shell, m_main.get());
    }
    // A new program start over the same data folder.
    void restart() {
        // m_page is replaced by a page built on the new shell; the file loop below then stands in
        // for the start-up read.
        startShell();
        m_page = m_case->create(*m_shell, m_main.get());
        // As the start-up does: a file that is not there is not read.
        for (const gui::StoredFile& f : m_shell->allStoredFiles()) {
            const QString real = m_shell->dataFolder().path(f.relativePath);
            // Entries without a load function are skipped, and a failed load fails the test with
            // the file's path as its message.
            if (f.load && QFileInfo::exists(real))
                QVERIFY2(f.load(real).ok, qPrintable(real));
        }
    }
    // Tries a button first, then a menu action of that name anywhere under the main widget; a name
    // with neither fails the test.
    void run(const char* command) {
        if (auto* button = m_main->findChild<QAbstractButton*>(QLatin1String(command)))
            button->click();
        else if (auto* item = m_main->findChild<QAction*>(QLatin1String(command)))
            item->trigger();
        else
            QFAIL(command);
    }
    storage::RecordTable& table() {
        // Looks the view up again on each call, so it always reaches the current page's table,
        // even after restart().
        return *find<gui::RecordTableView>(m_case->table)->recordTable();
    }
    QPlainTextEdit* memo(const char* name) { return find<QPlainTextEdit>(name); }
    gui::PictureBox* picture() { return find<gui::PictureBox>(m_case->pictureBox); }
    // Goes through the page's own new command, title field, memo and add button; the lines go into
    // the memo joined by '\n', and the default empty cover clears the picture field.
    void addRecord(const QString& title, const QStringList& lines, const QString& cover = {}) {
        run(m_case->newCommand);
        edit(m_case->titleField)->setText(title);
        memo(m_case->memoField)->setPlainText(lines.join('\n'));
        edit(m_case->pictureField)->setText(cover);
        click(m_case->addButton);
    }
    // Starts at row 1 to skip the header and checks every column, because each page keeps its
    // title in a different column. Returns the first row with an exact match, or -1.
    int rowOf(const QString& title) {
        for (int r = 1; r < table().rowCount(); ++r)
            for (int c = 0; c < table().columnCount(); ++c)
                if (table().cell(c, r) == title)
                    return r;
        return -1;
    }
    void clickTitle(const QString& title) {
        const int row = rowOf(title);
        // On failure QVERIFY returns from this helper only; the failure is still recorded against
        // the calling test.
        QVERIFY(row > 0);
        // The title's own column, so the click lands on the title cell.
        const int column = table().rowCells(row).indexOf(title);
        clickRecord(m_case->table, table(), column, row);
    }

    // Shared data function: one data row per page, named as in pageCase.
    static void pages() {
        QTest::addColumn<QString>("page");
        for (const char* name : {"books", "games", "music", "recipes"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private Q_SLOTS:
    void initTestCase() {
        // Set once for the whole process, before any page is built.
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        // From here on m_opened collects the URLs that pages ask to open; the search and export
        // tests compare them.
        recordOpenedUrls();
    }
    void cleanup() {
        stopHarness();
        // The hook in cancellingThePictureDialogChangesNothing captures a local of that test by
        // reference, so it must not outlive the test.
        gui::setOpenFileHookForTests({});
    }

    void aRecordSurvivesARestartLineForLine_data() { pages(); }
    void aRecordSurvivesARestartLineForLine() {
        QFETCH(QString, page);
        open(page);
        // A comma, leading and trailing spaces and an empty line, so the test shows the memo
        // survives being stored as comma text and reloaded without changes.
        const QStringList lines = {"Two eggs, beaten", "  salt and pepper ", "", "serve hot"};
        addRecord("Omelette", lines);
        // Books and recipes confirm an add; games and music add silently.
        QCOMPARE(messages(), m_case->added.isEmpty()
                                 ? QStringList()
                                 : QStringList{"confirmation:" + m_case->added});
        QVERIFY(fileBytes(path(m_case->file)).contains("Omelette"));
        restart();
        clickTitle("Omelette");
        QCOMPARE(edit(m_case->titleField)->text(), QString("Omelette"));
        QCOMPARE(memo(m_case->memoField)->toPlainText().split('\n'), lines);
        // The display memo must show the same lines as the editing memo.
        QCOMPARE(memo(m_case->displayMemo)->toPlainText().split('\n'), lines);
    }

    void aMissingPictureNeverStopsARowLoad_data() { pages(); }
    void aMissingPictureNeverStopsARowLoad() {
        QFETCH(QString, page);
        open(page);
        const QString red = writePicture("red.jpg", Qt::red);
        // A cover path that points at no file, added before a row with a real picture.
        addRecord("Lost", {"a"}, "/nowhere/lost.jpg");
        addRecord("Found", {"b"}, red);
        clickTitle("Found");
        QCOMPARE(picture()->picturePath(), red);
        clickTitle("Lost");
        QCOMPARE(edit(m_case->titleField)->text(), QString("Lost"));
        QCOMPARE(edit(m_case->pictureField)->text(), QString("/nowhere/lost.jpg"));
        // The row still loads its title and its picture path; only the picture box falls back to
        // its placeholder.
        QVERIFY(picture()->isShowingPlaceholder());
    }

    void cancellingThePictureDialogChangesNothing_data() { pages(); }
    void cancellingThePictureDialogChangesNothing() {
        QFETCH(QString, page);
        open(page);
        const QString red = writePicture("red.jpg", Qt::red);
        const QString blue = writePicture("blue.jpg", Qt::blue);
        addRecord("Kept", {"a"}, red);
        clickTitle("Kept");
        QString answer;
        // The hook answers every open-file dialog with the current value of answer; empty stands
        // for a cancelled dialog. Because answer is captured by reference, setting it changes the
        // next reply.
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return answer; });
        run(m_case->coverCommand);
        QCOMPARE(edit(m_case->pictureField)->text(), red);
        QCOMPARE(picture()->picturePath(), red);
        answer = blue;
        run(m_case->coverCommand);
        QCOMPARE(edit(m_case->pictureField)->text(), blue);
        QCOMPARE(picture()->picturePath(), blue);
        // The path reaches the table with the next add or edit only.
        QCOMPARE(table().cell(table().rowCells(rowOf("Kept")).indexOf(red), rowOf("Kept")), red);
    }

    void deleteAsksNothingAndTheFileLosesTheRecord_data() { pages(); }
    void deleteAsksNothingAndTheFileLosesTheRecord() {
        QFETCH(QString, page);
        open(page);
        addRecord("Keep", {"a"});
        addRecord("Drop", {"b"});
        clickTitle("Drop");
        messages().clear();
        run(m_case->deleteCommand);
        // Not even a confirmation: the delete runs without asking and without reporting.
        QCOMPARE(messages(), QStringList());
        QCOMPARE(rowOf("Drop"), -1);
        QVERIFY(rowOf("Keep") > 0);
        QVERIFY(!fileBytes(path(m_case->file)).contains("Drop"));
        // Deleting also empties the title field.
        QCOMPARE(edit(m_case->titleField)->text(), QString());
    }

    void bookNotesBelongToTheBookAndToTheSharedFile() {
        open("books");
        // Written with CRLF line breaks before the restart, so the start-up loop reads it; the
        // memo shows it with '\n' and without the final break.
        QVERIFY(test::writeFile(path("Books\\Books1\\Book_Memo2.dat"), "shared\r\nnotes\r\n"));
        restart();
        auto* notes = memo("AdvMemo2_book");
        QCOMPARE(notes->toPlainText(), QString("shared\nnotes"));
        // New keeps the notes; Add stores them with the book, with their line breaks.
        run("AdvGlowButton79");
        QCOMPARE(notes->toPlainText(), QString("shared\nnotes"));
        edit("Edit1_book")->setText("Emma");
        click("Book_2");
        // Column 11 of the first record keeps the notes with CRLF line breaks.
        QCOMPARE(table().cell(11, 1), QString("shared\r\nnotes"));
        notes->setPlainText("changed");
        // Choosing the book loads its stored notes again and drops the unsaved "changed".
        clickTitle("Emma");
        QCOMPARE(notes->toPlainText(), QString("shared\nnotes"));
        notes->setPlainText("at shutdown");
        // Saves every stored file, as a shutdown does; the shared notes file gets the memo's
        // current text with a CRLF ending.
        for (const gui::StoredFile& f : m_shell->allStoredFiles())
            QVERIFY(f.save(m_shell->dataFolder().path(f.relativePath)).ok);
        QCOMPARE(fileBytes(path("Books\\Books1\\Book_Memo2.dat")), QByteArray("at shutdown\r\n"));
        run("MenuItem_DeleteBook");
        QCOMPARE(notes->toPlainText(), QString());
    }

    void bookTitleFeedsBothWebSearches() {
        open("books");
        edit("Edit1_book")->setText("Emma");
        // Typing the title copies it into both search fields.
        QCOMPARE(edit("Torrent_book")->text(), QString("Emma"));
        QCOMPARE(edit("Image11_book")->text(), QString("Emma"));
        // Without the browser page the desktop's browser opens the search.
        m_opened.clear();
        click("Search_book");
        QCOMPARE(m_opened.size(), 1);
        // With no BookStoreSearch action registered, the search opens exactly one URL whose q
        // parameter is the title followed by " Book Cover".
        QCOMPARE(QUrlQuery(m_opened.first()).queryItemValue("q"), QString("Emma Book Cover"));
        QVariant handed;
        // Once the action is registered, the store search URL goes to it and not to m_opened,
        // which is why the count stays at one.
        m_shell->registerAction(gui::actions::BookStoreSearch,
                                [&](const QVariant& url) { handed = url; });
        run("book_hide1");
        click("Torrent1_book");
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(handed.toUrl().host(), QString("www.barnesandnoble.com"));
        // book_hide1 has hidden the add panel.
        QVERIFY(!find<QWidget>("Add_Book_Panel")->isVisibleTo(m_main.get()));
    }

    void bookSideBarMenuAndClearAll() {
        open("books");
        auto* side = m_shell->navigationPanel(gui::NavigationPanel::BookCollection);
        QVERIFY(side);
        for (const char* name : {"AdvGlowButton79", "AdvGlowButton80", "AdvGlowButton81",
                                 "AdvGlowButton82", "book_hide1"})
            QVERIFY2(side->findChild<QAbstractButton*>(name), name);
        QStringList items;
        for (QAction* a : m_shell->moduleMenu("Book_Collection")->actions())
            items.append(a->text());
        // The module menu lists exactly these four items, in this order.
        QCOMPARE(items, (QStringList{"Add New Book Information", "Update Book Information",
                                     "Delete Book", "Load Book Image Cover"}));
        addRecord("Emma", {"a"});
        addRecord("Dune", {"b"});
        const QByteArray saved = fileBytes(path("Books\\Books1\\Book.dat"));
        messages().clear();
        run("ClearAll3");
        // The row count stays at header plus two, yet no cell reads Emma any more; nothing is
        // asked and the file keeps its saved bytes.
        QCOMPARE(table().rowCount(), 3);
        QCOMPARE(rowOf("Emma"), -1);
        QCOMPARE(messages(), QStringList());
        QCOMPARE(fileBytes(path("Books\\Books1\\Book.dat")), saved);
    }

    void gameCommandsSitInThePopUpAndTheTitleLabelFollows() {
        open("games");
        // The game page has no Edit button on its toolbar; its commands live in the table's
        // context menu.
        QVERIFY(!find<QWidget>("Tool_Game")->findChild<QAbstractButton*>("Tool_Game_Edit"));
        QStringList items;
        for (QAction* a : find<QWidget>("AdvStringGrid1_Game")->findChild<QMenu*>()->actions())
            items.append(a->text());
        QCOMPARE(items, (QStringList{"Add Game", "Edit Game", "Open Image Cover", "Delete Game"}));
        addRecord("Doom", {"demons"});
        addRecord("Myst", {"island"});
        clickTitle("Doom");
        QCOMPARE(find<QLabel>("AdvSmoothLabel1_Game")->text(), QString("Doom"));
        // Both labels follow the chosen game's title.
        QCOMPARE(find<QLabel>("Label14_Game")->text(), QString("Doom"));
        edit("LabeledEdit1_Game")->setText("PC");
        run("Edit_Game");
        // After Edit_Game the text of LabeledEdit1_Game is in column 1 of Doom's row, and the file
        // holds it as well.
        QCOMPARE(table().cell(1, rowOf("Doom")), QString("PC"));
        QVERIFY(fileBytes(path("Games\\Game.dat")).contains("1,1,PC"));
        // Deletes the row that is still chosen, Doom, and clears the title label.
        run("Delete_Game");
        QCOMPARE(find<QLabel>("AdvSmoothLabel1_Game")->text(), QString());
        QCOMPARE(rowOf("Doom"), -1);
    }

    // Each row names the export button, the file it writes in the data folder and the confirmation
    // it shows.
    void musicExportsOpenOnlyAfterASuccessfulWrite_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("csv") << "CSV_Music1"
                             << "Music\\Music_Collection.CSV"
                             << "confirmation:You Have Saved Your Music Collection!";
        QTest::newRow("html") << "Html_Music1"
                              << "Music_Collection.html"
                              << "confirmation:Confirmation, You have saved your file as HTML";
    }
    void musicExportsOpenOnlyAfterASuccessfulWrite() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, message);
        open("music");
        // The title carries HTML tags so that the HTML export must escape them.
        addRecord("<b>Kind of Blue</b>", {"a"});
        messages().clear();
        m_opened.clear();
        click(qPrintable(button));
        QCOMPARE(messages(), QStringList{message});
        // Exactly one URL is opened: the file just written.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path(qPrintable(file)))});
        const QByteArray written = fileBytes(path(qPrintable(file)));
        QVERIFY(written.contains("Kind of Blue"));
        if (file.endsWith(".html"))
            QVERIFY(written.contains("&lt;b&gt;Kind of Blue&lt;/b&gt;"));
        // A file that cannot be written is reported and never opened.
        QFile::remove(path(qPrintable(file)));
        // A folder at the file's path makes the next write fail.
        QVERIFY(QDir().mkpath(path(qPrintable(file))));
        messages().clear();
        m_opened.clear();
        click(qPrintable(button));
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().startsWith("error:"));
        QVERIFY(m_opened.isEmpty());
    }

    void musicThumbnailsShowInTheLargeView() {
        open("music");
        QStringList pictures;
        // The first picture is the cover and the other four are the extra pictures, paired with
        // fields by index.
        for (const char* name : {"cover.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"})
            pictures.append(writePicture(name));
        run("Add_Music1");
        edit("LabeledEdit4")->setText("Blue");
        const char* fields[] = {"LabeledEdit6", "LabeledEdit9", "LabeledEdit10", "LabeledEdit11",
                                "LabeledEdit12"};
        for (int i = 0; i < 5; ++i)
            edit(fields[i])->setText(pictures[i]);
        click("addd6");
        // Adding hides the add panel and shows no message.
        QVERIFY(!find<QWidget>("Music_Add_Panel")->isVisibleTo(m_main.get()));
        QCOMPARE(messages(), QStringList());
        run("Add_Music1");
        for (const char* f : fields)
            edit(f)->clear();
        clickTitle("Blue");
        auto* large = find<gui::PictureBox>("Image9");
        QCOMPARE(large->picturePath(), pictures[0]);
        QCOMPARE(find<gui::PictureBox>("Image8")->picturePath(), pictures[4]);
        QTest::mouseClick(find<gui::PictureBox>("Image6"), Qt::LeftButton);
        // Clicking the Image6 thumbnail puts the third extra picture, pictures[2], into the large
        // view.
        QCOMPARE(large->picturePath(), pictures[2]);
        // The search bar comes with the find dialog and narrows the table.
        run("Search_Music1");
        QVERIFY(find<QWidget>("Music_Search_Bar")->isVisibleTo(m_main.get()));
        addRecord("Green", {"b"});
        // "gree" matches Green but not Blue, so the view's model is left with one row.
        edit("Edit40")->setText("gree");
        QCOMPARE(find<gui::RecordTableView>("StringGrid_Music2")->model()->rowCount(), 1);
    }

    void aNewRecipeNeverErasesAStoredPicturePath() {
        open("recipes");
        const QString red = writePicture("red.jpg", Qt::red);
        // The second line has a comma, so the stored comma text puts it in quotes, as the last
        // check shows.
        addRecord("Soup", {"water", "salt, pepper"}, red);
        QVERIFY(!find<QWidget>("Add_Recipes_Panel")->isVisibleTo(m_main.get()));
        clickTitle("Soup");
        QCOMPARE(find<QLabel>("AdvSmoothLabel_Food")->text(), QString("Soup"));
        run("AdvGlow_FoodAdd");
        QVERIFY(find<QWidget>("Add_Recipes_Panel")->isVisibleTo(m_main.get()));
        QCOMPARE(edit("Food_Image")->text(), QString());
        QCOMPARE(find<QLabel>("AdvSmoothLabel_Food")->text(), QString());
        QVERIFY(picture()->isShowingPlaceholder());
        // New clears the panel, the title label and the picture, but the stored row keeps its path
        // in column 2.
        QCOMPARE(table().cell(2, 1), red);
        // Prepare edit fills the panel from the chosen recipe again.
        run("AdvGlowFoodEdit");
        QCOMPARE(edit("Food_Image")->text(), red);
        QCOMPARE(edit("Food_Title")->text(), QString("Soup"));
        edit("Food_Title")->setText("Broth");
        messages().clear();
        click("AdvGlowButton10Edit");
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have changed your Food info"});
        // Id, new title, the kept picture path and the memo as comma text, with the comma-bearing
        // line quoted.
        QCOMPARE(table().rowCells(1), (QStringList{"1", "Broth", red, "water,\"salt, pepper\""}));
    }

    void theRecipePrintsLineByLine() {
        open("recipes");
        addRecord("Soup", {"Boil the water", "Add the salt"});
        clickTitle("Soup");
        const QString pdf = m_dir->filePath("recipe.pdf");
        test::printToPdf(pdf, [this](QPrinter* printer) {
            // printRecipe draws the chosen recipe into the PDF printer; pdfText then reads the
            // words back in page order.
            qobject_cast<gui::FoodRecipesPage*>(m_page)->printRecipe(printer);
        });
        const QString text = test::pdfText(pdf);
        // On failure the message shows the text that was extracted.
        QVERIFY2(text.indexOf("Boil the water") >= 0, qPrintable(text));
        QVERIFY(text.indexOf("Boil the water") < text.indexOf("Add the salt"));
    }

    void galleryReadsItsFolderOnlyWhenShown() {
        open("books");
        // Two JPEGs, one with an upper-case extension, a file named .jpg that is no picture, and a
        // text file; only the three .jpg names get listed.
        QImage(300, 200, QImage::Format_RGB32).save(path("Books\\a.jpg"), "JPG");
        QImage(30, 20, QImage::Format_RGB32).save(path("Books\\b.JPG"), "JPG");
        QVERIFY(test::writeFile(path("Books\\broken.jpg"), "not a picture"));
        QVERIFY(test::writeFile(path("Books\\notes.txt"), "text"));
        auto* gallery = find<gui::PictureGallery>("AdvSmoothImageListBox3");
        m_main->show();
        // The main window is shown, but the gallery's tab is not current yet, so nothing has been
        // read.
        QCOMPARE(gallery->pictureCount(), 0);
        // The gallery sits two levels under the tab widget; making it the current tab is what
        // makes it read its folder.
        qobject_cast<QTabWidget*>(gallery->parentWidget()->parentWidget())
            ->setCurrentWidget(gallery);
        QCOMPARE(gallery->pictureCount(), 3);
        QVERIFY(gallery->waitForThumbnails(10000));
        QVERIFY(gallery->hasThumbnail(0));
        QVERIFY(gallery->hasThumbnail(1));
        QCOMPARE(QFileInfo(gallery->picturePath(2)).fileName(), QString("broken.jpg"));
        // The broken file stays in the list but never gets a thumbnail, even after the wait of up
        // to 10000 ms.
        QVERIFY(!gallery->hasThumbnail(2));
    }
};

QTEST_MAIN(ShelfPagesTest)
#include "shelf_pages_test.moc"
