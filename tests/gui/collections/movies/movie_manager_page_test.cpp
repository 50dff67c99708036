/*
 * Tests the movie manager page: its form fields, the StringGrid122 table, the side panel search,
 * the movie menu, two stored files, HTML and CSV export, the rental window and the look of the
 * frozen number column. Each test gets a fresh harness and page from init, and cleanup resets the
 * file-dialog hook. Movies sit from table row 1 down, and row 0 is a header whose column 1 shows a
 * caption such as "Total Movies - 2". Helpers add a movie by filling the title and cover fields
 * and clicking Add, and click rows by table row, so checks read the table rather than the possibly
 * filtered view. The saved files use lines of the form column, row, text, with a first line giving
 * column and row counts.
 */
#include "collections/movies/movie_collection.h"
#include "gui/collections/movies/movie_manager_page.h"
#include "gui/collections/movies/movie_side_panel.h"
#include "gui/collections/rental/rental_window.h"
#include "gui/shell/form_styles.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace norvane;
using collections::MovieCollection;
using test::fileBytes;

class MovieManagerPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::MovieManagerPage* m_page = nullptr;

    // The page's own table, independent of any search filter on the view.
    storage::RecordTable& table() { return m_page->movies().table(); }
    QStringList titles() { return dataColumn(table(), MovieCollection::Title); }
    // An empty cover argument clears the cover field, so a path left from an earlier add is not
    // stored again.
    void addMovie(const QString& title, const QString& cover = {}) {
        edit("Edit1")->setText(title);
        edit("Image_Add2")->setText(cover);
        click("AdvToolButton111a");
    }
    // Takes a table row, counted with the header as row 0, and defaults to the title column, so
    // clickRow(1) selects the first movie.
    void clickRow(int tableRow, int column = MovieCollection::Title) {
        clickRecord("StringGrid122", table(), column, tableRow);
    }
    // Finds a movie menu entry by object name, so captions can change without breaking the tests.
    QAction* menuItem(const char* name) { return action(m_page->movieMenu(), name); }

    // How well the text of a shown cell stands out: the strongest contrast of any pixel in it
    // against its most common colour, the background.
    static double cellContrast(QTableView* view, const QModelIndex& index) {
        // A one-pixel inset keeps the grid lines at the cell edge out of the count.
        const QRect cell = view->visualRect(index).adjusted(1, 1, -1, -1);
        const QImage image = view->viewport()->grab(cell).toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        // Starts at key 0, whose count is 0 unless that colour is present, so the first real
        // colour replaces it. Ties keep the colour the hash yielded first.
        QRgb background = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        // 1 is the ratio of a colour to itself, so a cell of a single colour scores 1, which lets
        // an empty cell fail the later check.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, gui::contrastRatio(QColor(it.key()), QColor(background)));
        return best;
    }

private Q_SLOTS:
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        recordOpenedUrls();
    }

    void init() {
        startHarness({"photo/photo1", "photo/image"});
        m_page = new gui::MovieManagerPage(*m_shell, m_main.get());
        m_main->resize(1100, 700);
    }

    void cleanup() {
        stopHarness();
        gui::setOpenFileHookForTests({});
    }

    void registersFilesMenuPanelAndRentalHook() {
        // Both the main list and the edit copy are registered as stored files, once each.
        QCOMPARE(m_shell->storedFiles("photo\\photo1\\Movie.dat").size(), 1);
        QCOMPARE(m_shell->storedFiles("photo\\photo1\\Movie_Edit.dat").size(), 1);
        // The page registers its menu as the shell's module menu under "Movie_Manager".
        QCOMPARE(m_shell->moduleMenu("Movie_Manager"), m_page->movieMenu());
        QVERIFY(m_shell->navigationPanel(gui::NavigationPanel::MovieManager)
                    ->findChild<QLineEdit*>("Edit10"));
        QVERIFY(m_shell->hasAction(gui::actions::OpenRental));
        QStringList items;
        // Separators are skipped so only the captions and their order are compared.
        for (QAction* a : m_page->movieMenu()->actions())
            if (!a->isSeparator())
                items.append(a->text());
        QCOMPARE(items, (QStringList{"Add New Movie", "Edit Movie", "Load DVD Cover",
                                     "Delete Movie", "Save as HTML Page", "Sort The Movie List",
                                     "Clear All Edits", "Import Movie List", "Export Movie List",
                                     "Clear All Movie Data", "Movie Rental", "Calendar Flash"}));
        auto* genres = find<QComboBox>("Genres");
        QCOMPARE(genres->count(), 20);
        QCOMPARE(genres->itemText(9), QString("Drama: "));
        QCOMPARE(find<QComboBox>("Ratings")->count(), 5);
        // New movies start with USA as country and DVD as format, and the genre field can only be
        // filled through the picker.
        QCOMPARE(edit("Edit2")->text(), QString("USA"));
        QCOMPARE(edit("Format1")->text(), QString("DVD"));
        QVERIFY(edit("Edit4")->isReadOnly());
    }

    void startUpAndShutdownUseBothFiles() {
        {
            // The seed writes Movie_Edit.dat only. Movie.dat is not written here and is loaded
            // second.
            MovieCollection seed(path("photo\\photo1\\Movie.dat"));
            seed.addMovie({"Heat"});
            seed.addMovie({"Alien"});
            QVERIFY(seed.saveFile(path("photo\\photo1\\Movie_Edit.dat")).ok);
        }
        for (const char* f : {"photo\\photo1\\Movie_Edit.dat", "photo\\photo1\\Movie.dat"})
            QVERIFY(m_shell->storedFiles(f).first().load(path(f)).ok);
        QCOMPARE(table().cell(1, 0), QString("Total Movies - 2"));
        // Heat was added first, yet the titles read back as Alien, Heat.
        QCOMPARE(titles(), (QStringList{"Alien", "Heat"}));
        addMovie("Zulu");
        for (const char* f : {"photo\\photo1\\Movie.dat", "photo\\photo1\\Movie_Edit.dat"})
            QVERIFY(m_shell->storedFiles(f).first().save(path(f)).ok);
        // After Zulu is added, saving both files gives identical bytes, so both hold the same
        // list.
        QCOMPARE(fileBytes(path("photo\\photo1\\Movie.dat")),
                 fileBytes(path("photo\\photo1\\Movie_Edit.dat")));
    }

    void addUsesThePanelAndThePickers() {
        m_page->newMovie();
        QVERIFY(m_main->findChild<QWidget*>("Add_Movie_Panel")->isVisibleTo(m_main.get()));
        edit("Edit1")->setText("Heat");
        // Mirrors: the centre label and the side panel's search fields follow the title.
        QCOMPARE(find<QLabel>("AdvSmoothLabel1")->text(), QString("Heat"));
        QCOMPARE(m_page->sidePanel()->field("Search1")->text(), QString("Heat"));
        QCOMPARE(m_page->sidePanel()->field("LabeledEdit1")->text(), QString("Heat"));
        auto* genres = find<QComboBox>("Genres");
        // Emitting textActivated stands in for a user pick. The genre item "Action:" is copied
        // into Edit4, and rating item 2 is copied into Edit7 as its full text.
        Q_EMIT genres->textActivated(genres->itemText(0));
        QCOMPARE(edit("Edit4")->text(), QString("Action:"));
        auto* ratings = find<QComboBox>("Ratings");
        Q_EMIT ratings->textActivated(ratings->itemText(2));
        QCOMPARE(edit("Edit7")->text(),
                 QString("PG-13 - PARENTS STRONGLY CAUTIONED: Not 4 kids under 13: "));
        find<QDateEdit>("Country")->setDate(QDate(1995, 12, 15));
        // Picking 15 December 1995 writes "December   1995" into Edit3, with three spaces.
        QCOMPARE(edit("Edit3")->text(), QString("December   1995"));
        edit("Edit42_Trailer")->setText("http://t");
        QCOMPARE(m_page->sidePanel()->field("Edit11")->text(), QString("http://t"));
        edit("Edit8")->setText("170");
        edit("Edit3")->setText("December   1995 ");
        QCOMPARE(find<QLabel>("Adv1")->text(), QString("170"));
        click("AdvToolButton111a");
        // Adding a movie reports the "changed" confirmation, and the new row keeps the default
        // country USA.
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have changed your movie info"});
        QCOMPARE(table().rowCount(), 2);
        QCOMPARE(table().cell(MovieCollection::Genre, 1), QString("Action:"));
        QCOMPARE(table().cell(MovieCollection::Country, 1), QString("USA"));
        // The title is stored as column 1 of table row 1, which gives the line "1,1,Heat".
        QVERIFY(fileBytes(path("photo\\photo1\\Movie.dat")).contains("1,1,Heat"));
    }

    void rowClickLoadsTheMovieAndAMissingCoverNeverStopsIt() {
        addMovie("Heat", "/nowhere/cover.jpg");
        addMovie("Alien");
        m_page->clearFields();
        clickRow(2);
        QCOMPARE(edit("Edit1")->text(), QString("Heat"));
        QCOMPARE(edit("Image_Add2")->text(), QString("/nowhere/cover.jpg"));
        // A cover path that does not exist shows the placeholder and does not stop the rest of the
        // row from loading.
        QVERIFY(find<gui::PictureBox>("Image1")->isShowingPlaceholder());
        // The description memo is built as label and value pairs split by blank lines, from Title
        // to the trailer entry.
        QVERIFY(find<QPlainTextEdit>("Memo1a")->toPlainText().startsWith(
            "Title:  Heat \n\nCountry:  USA"));
        QVERIFY(
            find<QPlainTextEdit>("Memo1a")->toPlainText().endsWith("Format:  DVD \n\nTralor:  "));
        // An empty cell loads nothing.
        edit("Edit1")->setText("typed");
        // Row 1 has no director, so clicking that empty cell keeps the typed title.
        clickRow(1, MovieCollection::Director);
        QCOMPARE(edit("Edit1")->text(), QString("typed"));
    }

    void editAfterASearchWritesIntoTheClickedMovie() {
        for (const char* t : {"Alien", "Heat", "Zulu"})
            addMovie(t);
        // The search leaves only Heat in the view, at view row 0, while it is still table row 2.
        m_page->sidePanel()->searchBox()->setText("heat");
        auto* view = find<gui::RecordTableView>("StringGrid122");
        QCOMPARE(view->model()->rowCount(), 1);
        clickRow(2);
        // Releasing the mouse empties the search box and shows every row again.
        QCOMPARE(m_page->sidePanel()->searchBox()->text(), QString());
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view->currentIndex().row(), 1);
        edit("Edit1")->setText("Heat 2");
        // The Edit button writes into the clicked movie, Heat, and not into the row the filtered
        // view had shown at index 0.
        click("AdvToolButton111b");
        QCOMPARE(titles(), (QStringList{"Alien", "Heat 2", "Zulu"}));
        QVERIFY(m_shell->shownPages().contains("Movie_Manager"));
    }

    void newClearsAllButTheCountry() {
        addMovie("Heat", "/c.jpg");
        clickRow(1);
        // A country set by hand survives New, which clears the title, cover, centre label and
        // picture.
        edit("Edit2")->setText("France");
        m_page->newMovie();
        QCOMPARE(edit("Edit1")->text(), QString());
        QCOMPARE(edit("Image_Add2")->text(), QString());
        QCOMPARE(edit("Edit2")->text(), QString("France"));
        QCOMPARE(find<QLabel>("AdvSmoothLabel1")->text(), QString());
        QVERIFY(find<gui::PictureBox>("Image1")->isShowingPlaceholder());
    }

    void coverDialogCancelKeepsBothAndAChoiceShows() {
        const QString red = writePicture("red.jpg", Qt::red);
        edit("Image_Add2")->setText(red);
        find<gui::PictureBox>("Image1")->showPicture(red);
        QString askedFolder;
        // The hook records the folder the dialog starts in and then cancels by returning an empty
        // path.
        gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
            askedFolder = folder;
            return QString();
        });
        click("AdvToolButton11");
        QCOMPARE(QDir::cleanPath(askedFolder), QDir::cleanPath(path("photo\\image")));
        // A cancelled dialog keeps both the cover field and the shown picture.
        QCOMPARE(edit("Image_Add2")->text(), red);
        QCOMPARE(find<gui::PictureBox>("Image1")->picturePath(), red);
        const QString blue = writePicture("blue.jpg", Qt::blue);
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return blue; });
        click("AdvToolButton11");
        QCOMPARE(edit("Image_Add2")->text(), blue);
        QCOMPARE(find<gui::PictureBox>("Image1")->picturePath(), blue);
        // Choosing a cover only changes the form; table row 1 stays empty until Add or Edit.
        QVERIFY(table().isRowEmpty(1, 1)); // the table waits for Add or Edit
    }

    void addAfterClearFieldsOrDeleteStoresNoCover() {
        addMovie("Heat", "/c.jpg");
        // Clear_22 empties the cover field, so the next add stores no cover even though Heat had
        // one.
        click("Clear_22");
        edit("Edit1")->setText("Alien");
        click("AdvToolButton111a");
        QCOMPARE(table().cell(MovieCollection::CoverPath, 1), QString());
        clickRow(2);
        // Deleting also empties the cover field, so Zulu is stored without Alien's or Heat's
        // cover.
        click("AdvToolButton12");
        QCOMPARE(edit("Image_Add2")->text(), QString());
        edit("Edit1")->setText("Zulu");
        click("AdvToolButton111a");
        QCOMPARE(table().cell(MovieCollection::CoverPath, 2), QString());
    }

    void deleteFormsWriteTheirCaptions() {
        for (const char* t : {"Alien", "Heat", "Zulu"})
            addMovie(t);
        // Adding also logs confirmations, so the log is emptied first to leave only the delete
        // message.
        messages().clear();
        clickRow(1);
        click("AdvToolButton12");
        QCOMPARE(messages(),
                 QStringList{
                     "confirmation:Confirmation, You have deleted a movie from your collection."});
        QCOMPARE(table().cell(1, 0), QString("Total Movies - 2"));
        clickRow(1);
        // Deleting through the menu removes the row just clicked, Heat, which leaves Zulu alone.
        // The header then reads "Movie Title:" and the pager caption reports one movie.
        menuItem("MenuItem12")->trigger();
        QCOMPARE(table().cell(1, 0), QString("Movie Title:"));
        QCOMPARE(m_shell->pagerCaption(), QString("1 - Total Movies Added"));
        QCOMPARE(titles(), QStringList{"Zulu"});
    }

    void sortClearAllAndClearAllData() {
        for (const char* t : {"b", "a"})
            addMovie(t);
        messages().clear();
        click("AdvToolButton14");
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have sorted your movie collection"});
        // Sorting from the menu also sets the pager caption to the number of movies, here 2.
        menuItem("MenuItem_Sort")->trigger();
        QCOMPARE(m_shell->pagerCaption(), QString("2 - Total Movies Added"));
        messages().clear();
        m_page->clearAll();
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have cleared your movie info"});
        // clearAll keeps two rows and writes a zero count, with the extra spaces, into the header.
        QCOMPARE(table().rowCount(), 2);
        QCOMPARE(table().cell(1, 0), QString("Total Movies -  0 "));
        addMovie("x");
        messages().clear();
        // Clearing all data gives no confirmation, puts the "Movie Title:" header back and resets
        // the title column to 264 pixels.
        menuItem("MenuItem_ClearData")->trigger();
        QVERIFY(messages().isEmpty());
        QCOMPARE(table().cell(1, 0), QString("Movie Title:"));
        QCOMPARE(table().columnWidth(1), 264);
    }

    void searchNarrowsTheList() {
        for (const char* t : {"Alien", "Aliens", "Heat"})
            addMovie(t);
        auto* view = find<gui::RecordTableView>("StringGrid122");
        // The search ignores case, so "ali" matches Alien and Aliens, and "alie" still matches
        // both, while Heat never does.
        m_page->sidePanel()->searchBox()->setText("ali");
        QCOMPARE(view->model()->rowCount(), 2);
        m_page->sidePanel()->searchBox()->setText("alie");
        QCOMPARE(view->model()->rowCount(), 2);
        m_page->sidePanel()->searchBox()->clear();
        QCOMPARE(view->model()->rowCount(), 3);
    }

    void burnShowsTheBurnPage() {
        click("Burn12");
        QCOMPARE(m_shell->shownPages().last(), QString("DVD_Burn"));
    }

    // The fixed "#" column of a long list shows its numbers whole and readable in a light and a
    // dark style, at the top of the list and at its end.
    void numberColumnShowsItsNumbers_data() {
        QTest::addColumn<QString>("style");
        QTest::addRow("light") << QStringLiteral("tsOffice2007Luna");
        QTest::addRow("dark") << QStringLiteral("tsOffice2010Black");
    }

    void numberColumnShowsItsNumbers() {
        QFETCH(QString, style);
        constexpr int movies = 50000;
        // The first line says 13 columns and 50001 rows, the header plus 50000 movies. Each movie
        // r then adds "0,r,r" for the number column and "1,r,Movie r" for the title.
        QByteArray file = QByteArray::number(13) + ',' + QByteArray::number(movies + 1) + "\r\n";
        for (int r = 1; r <= movies; ++r)
            file += "0," + QByteArray::number(r) + ',' + QByteArray::number(r) + "\r\n1," +
                    QByteArray::number(r) + ",Movie " + QByteArray::number(r) + "\r\n";
        QVERIFY(test::writeFile(path("photo/photo1/Movie_Edit.dat"), file));
        QVERIFY(test::writeFile(path("photo/photo1/Movie.dat"), file));
        const QStringList problems = loadStoredFiles();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The last movie is at table row 50000, and its number cell holds "50000".
        QCOMPARE(table().cell(0, movies), QString::number(movies));
        gui::applyFormStyle(m_main.get(), style);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));

        auto* view = find<gui::RecordTableView>("StringGrid122");
        QTableView* numbers = view->frozenColumnsView();
        QVERIFY(numbers->isVisible());
        // The column must fit "50000" in the view's font plus 6 pixels to spare, so the widest
        // number is not cut.
        const int needed = view->fontMetrics().horizontalAdvance(QString::number(movies)) + 6;
        QVERIFY2(numbers->columnWidth(0) >= needed, qPrintable(QString::number(needed)));
        for (const bool atEnd : {false, true}) {
            if (atEnd)
                view->scrollToBottom();
            // Lets the scroll and repaint finish before hit-testing and grabbing pixels.
            QCoreApplication::processEvents();
            // A point 5 pixels inside the top or bottom of the number viewport, which lands on the
            // first or the last shown row.
            const QPoint inRow(5, atEnd ? numbers->viewport()->height() - 5 : 5);
            const QModelIndex shown = numbers->indexAt(inRow);
            QCOMPARE(shown.data().toString(), QString::number(atEnd ? movies : 1));
            const double contrast = cellContrast(numbers, shown);
            // The number must stand out from its cell background by a ratio of at least 4.5 in
            // both styles.
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        }
    }

    void rentalButtonFollowsThePage() {
        auto rental = [this] {
            return m_shell->isShellButtonEnabled(gui::ShellButton::RentalLoanManager);
        };
        auto* import = find<QToolButton>("Burn4a");
        // The import button and the shell's rental button are enabled only while the page is
        // shown.
        QVERIFY(!import->isEnabled());
        m_main->show();
        QVERIFY(rental());
        QVERIFY(import->isEnabled());
        m_page->hide();
        QVERIFY(!rental());
        QVERIFY(!import->isEnabled());
    }

    void movieRentalMenuOpensTheFilledWindow() {
        const QString cover = writePicture("c.jpg", Qt::green);
        addMovie("Heat", cover);
        clickRow(1);
        // The rental menu item opens a window filled from the clicked movie's title and cover,
        // while the manager page stays the last page shown.
        menuItem("MenuItem_Rental")->trigger();
        auto* window = m_main->findChild<gui::RentalWindow*>("TRental1");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->findChild<QLineEdit*>("Payee_Description")->text(), QString("Heat"));
        QCOMPARE(window->findChild<QLineEdit*>("Image1_Load")->text(), cover);
        QCOMPARE(m_shell->shownPages().last(), QString("Movie_Manager"));
        // One window for the program: the hook shows the same one again.
        window->close();
        // The rental hook shows the existing window again instead of creating a second one.
        QVERIFY(m_shell->triggerAction(gui::actions::OpenRental));
        QCOMPARE(m_main->findChildren<gui::RentalWindow*>().size(), 1);
        QVERIFY(window->isVisible());
        window->close();
    }

    void printSendsTheDescription() {
        addMovie("Heat");
        clickRow(1);
        const QString pdf = m_dir->filePath("out.pdf");
        test::printToPdf(pdf, [this](QPrinter* printer) { m_page->printDescription(printer); });
        // Only a non-empty PDF is checked, since the description text is not read back.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void htmlExportWritesContactsHtmlAndOpensIt() {
        addMovie("Heat");
        messages().clear();
        click("AdvToolButton13");
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have saved your file as HTML"});
        QVERIFY(fileBytes(path("Contacts.html")).contains("Heat"));
        // The HTML export is written as Contacts.html, and that is the only URL opened.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path("Contacts.html"))});
    }

    void csvExportAndImportRoundTrip() {
        for (const char* t : {"Alien", "Heat"})
            addMovie(t);
        messages().clear();
        menuItem("MenuItem_Export")->trigger();
        QCOMPARE(messages(), QStringList{"confirmation:You Have Saved Your Movie Information!"});
        // Export writes Movie_List.CSV and opens it, while the stored files stay as saved.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path("Movie_List.CSV"))});
        const QByteArray saved = fileBytes(path("photo\\photo1\\Movie.dat"));
        m_page->clearAll();
        const QString csv = path("Movie_List.CSV");
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return csv; });
        // The import button is enabled only while the page is shown, so the window must be shown
        // before the click.
        m_main->show();
        click("Burn4a");
        QCOMPARE(titles(), (QStringList{"Alien", "Heat"}));
        QCOMPARE(table().cell(1, 0), QString("Total Movies - 2"));
        // Importing restores both titles, the count header and the 264-pixel title column that
        // clearAll had left behind.
        QCOMPARE(table().columnWidth(1), 264);
    }
};

QTEST_MAIN(MovieManagerPageTest)
#include "movie_manager_page_test.moc"
