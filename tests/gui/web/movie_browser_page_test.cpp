// The movie browser with the movie and book pages beside it, as in the program: the side bar's
// searches, the add panels writing through those pages, the PDF creator and the trailer view.
#include "collections/books/book_collection.h"
#include "collections/movies/movie_collection.h"
#include "gui/collections/books/book_collection_page.h"
#include "gui/collections/movies/movie_manager_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/web/movie_browser_page.h"
#include "gui/web/pdf_creator_panel.h"
#include "gui/web/trailer_view_panel.h"
#include "gui/web/web_pane.h"
#include "gui/widgets/file_dialogs.h"
#include "storage/file_text.h"
#include "support/page_harness.h"
#include "support/pdf_output.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace norvane;
using collections::BookCollection;
using collections::MovieCollection;
using test::fileBytes;

class MovieBrowserPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // The three pages are children of m_main and are made afresh for every test by buildPages, so
    // no typed text or table rows carry over from one test to the next.
    gui::MovieManagerPage* m_movies = nullptr;
    gui::BookCollectionPage* m_books = nullptr;
    gui::MovieBrowserPage* m_browser = nullptr;
    // Used as XDG_CONFIG_HOME, so the settings file that startsOnTheLocalPageWithoutTheEngine
    // reads is written inside this temporary folder and goes away with the test object.
    QTemporaryDir m_config;

    // Fully encoded, so spaces come back as %20 and brackets as %5B, the form in which the
    // expected addresses in searchButtons_data are written.
    QString paneUrl(int pane) const {
        return m_browser->pane(pane)->requestedUrl().toString(QUrl::FullyEncoded);
    }
    // Hidden tabs are skipped, so the count tells how many panes a search used. Captions keep
    // their padding spaces and are compared exactly.
    QStringList visibleTabs() const {
        QStringList captions;
        for (int i = 0; i < m_browser->paneTabs()->count(); ++i)
            if (m_browser->paneTabs()->isTabVisible(i))
                captions.append(m_browser->paneTabs()->tabText(i));
        return captions;
    }
    void buildPages() {
        m_movies = new gui::MovieManagerPage(*m_shell, m_main.get());
        m_books = new gui::BookCollectionPage(*m_shell, m_main.get());
        m_browser = new gui::MovieBrowserPage(*m_shell, m_main.get());
    }

private Q_SLOTS:
    // Both variables are set before any page or settings object exists, so they hold from the
    // first test on.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        // Addresses handed to the desktop are collected in m_opened, which
        // bookSearchShowsTheBookPanel expects to stay empty.
        recordOpenedUrls();
    }

    void init() {
        // photo/photo1 holds the movie file and Books/Books1 holds the book file that the add
        // tests read back.
        startHarness({"photo/photo1", "photo/image", "Books/Books1"});
        buildPages();
    }

    // The hooks are reset because several tests install lambdas that capture their own locals by
    // reference. If a hook were left in place, a later dialog call would reach variables that no
    // longer exist.
    void cleanup() {
        gui::setOpenFileHookForTests({});
        gui::setSaveFileHookForTests({});
        stopHarness();
    }

    // Every pane already has its start address, yet none has started its engine, because none has
    // been shown.
    void startsOnTheLocalPageWithoutTheEngine() {
        const QString home = QUrl::fromLocalFile(path("Movie.htm")).toString(QUrl::FullyEncoded);
        for (int pane = 1; pane <= 4; ++pane) {
            QCOMPARE(paneUrl(pane), home);
            QVERIFY(!m_browser->pane(pane)->engineStarted());
        }
        QCOMPARE(visibleTabs(), (QStringList{"   Yahoo! Movies:   ", "   Movie Web:   ",
                                             "   All Movies:   ", "IMDb:"}));
        // The search table is in the settings for the user to edit.
        QVERIFY(fileBytes(m_config.filePath("norvane-organizer/organizer.ini"))
                    .contains("YouTubeTrailers="));
    }

    // Each search joins the movie page's title and date fields with one space and keeps the date's
    // inner spaces. For example, "Blade Runner" and "June   1982" give
    // Blade%20Runner%20June%20%20%201982. The IMDb row uses the title alone.
    void searchButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QStringList>("urls"); // panes 1..n
        QTest::addRow("trailer")
            << "m1"
            << "    YouTube Trailers    " << 1
            << QStringList{"https://www.youtube.com/"
                           "results?search_query=Blade%20Runner%20June%20%20%201982%20Trailer"};
        QTest::addRow("cover") << "m2"
                               << "    Google Images    " << 1
                               << QStringList{
                                      "https://www.google.com/"
                                      "search?tbm=isch&q=Blade%20Runner%20June%20%20%201982%20DVD"};
        QTest::addRow("archive")
            << "m4"
            << "    Public Domain Film Archive    " << 1
            << QStringList{
                   "https://archive.org/search?query=Blade%20Runner%20June%20%20%201982&and%5B%5D="
                   "mediatype%3A%22movies%22"};
        QTest::addRow("imdb") << "m5m6"
                              << "    IMDb Movie Information    " << 1
                              << QStringList{"https://www.imdb.com/find?q=Blade%20Runner"};
        // One button fills four panes, so four tabs are visible. The second pane searches by title
        // only.
        QTest::addRow("four panes")
            << "m3"
            << "    Yahoo    " << 4
            << QStringList{
                   "https://search.yahoo.com/search?p=Blade%20Runner%20June%20%20%201982",
                   "https://www.imdb.com/find?q=Blade%20Runner",
                   "https://www.mrqe.com/search?q=Blade%20Runner%20June%20%20%201982",
                   "https://movieweb.com/search/?search=Blade%20Runner%20June%20%20%201982"};
    }

    void searchButtons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, tabs);
        QFETCH(QStringList, urls);
        edit("Edit1")->setText(QStringLiteral("Blade Runner")); // the movie page's title
        edit("Edit3")->setText(QStringLiteral("June   1982"));
        // Search1 follows Edit1 as soon as the title changes.
        QCOMPARE(edit("Search1")->text(), QStringLiteral("Blade Runner"));
        // The PDF creator is opened first, so the check on its panel below proves that the search
        // hid it.
        m_browser->showPdfCreator(); // a search puts the PDF panel away
        // The spy is connected before the click, and last() reads the page named by the final
        // emission.
        QSignalSpy shown(m_shell.get(), &gui::BasicShellContext::pageRequested);
        click(qPrintable(button));
        QCOMPARE(shown.last().at(0).toString(), QStringLiteral("Movie_Browser"));
        QCOMPARE(m_browser->paneTabs()->tabText(0), caption);
        QCOMPARE(visibleTabs().size(), tabs);
        QCOMPARE(m_browser->paneTabs()->currentIndex(), 0);
        QVERIFY(m_browser->pdfPanel()->isHidden());
        // Only the panes listed in the row are checked. Each must be silent, so that script
        // dialogs from the loaded sites stay off screen.
        for (int pane = 1; pane <= urls.size(); ++pane) {
            QCOMPARE(paneUrl(pane), urls[pane - 1]);
            QVERIFY(m_browser->pane(pane)->isSilent());
        }
    }

    // The trailer field is mirrored into Edit11 at once. m55 then opens a trailer panel that is
    // captioned with the movie title and loads that address in its own silent pane named
    // z1Trailer.
    void trailerLinkOpensTheTrailerView() {
        edit("Edit1")->setText(QStringLiteral("Heat"));
        edit("Edit42_Trailer")->setText(QStringLiteral("https://www.imdb.com/video/vi123"));
        QCOMPARE(edit("Edit11")->text(), QStringLiteral("https://www.imdb.com/video/vi123"));
        click("m55");
        gui::TrailerViewPanel* trailer = m_browser->trailerPanel();
        QVERIFY(trailer && trailer->isVisibleTo(m_main.get()));
        QCOMPARE(trailer->caption(), QStringLiteral("Heat"));
        QCOMPARE(trailer->pane()->objectName(), QStringLiteral("z1Trailer"));
        QCOMPARE(trailer->pane()->requestedUrl(), QUrl("https://www.imdb.com/video/vi123"));
        QVERIFY(trailer->pane()->isSilent());
    }

    void addMovieWritesThroughTheMovieList() {
        edit("Edit13")->setText(QStringLiteral("Metropolis"));
        edit("Edit22")->setText(QStringLiteral("Germany"));
        edit("Edit55")->setText(QStringLiteral("Fritz Lang"));
        edit("Edit88")->setText(QStringLiteral("153 min"));
        edit("Studio1")->setText(QStringLiteral("UFA"));
        edit("Edit99")->setText(QStringLiteral("A city of the future."));
        edit("Edit42_Trailer")->setText(QStringLiteral("https://example.org/t"));
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("Metropolis")); // mirrored on each change
        // Format11 holds DVD without anything being typed, so the new record carries that default.
        QCOMPARE(edit("Format11")->text(), QStringLiteral("DVD"));
        // Pane 2 is moved away first, so the last check can show that the add sent it back to the
        // local page.
        m_browser->pane(2)->navigate(QUrl("https://example.org/elsewhere"));
        // The log is cleared so the comparison sees only the message from this add.
        messages().clear();
        click("Add_Movie_Browser");
        QCOMPARE(messages(),
                 QStringList{"confirmation:Confirmation, You have changed your movie info"});
        const storage::RecordTable& t = m_movies->movies().table();
        QCOMPARE(dataColumn(t, MovieCollection::Title), QStringList{"Metropolis"});
        QCOMPARE(t.cell(MovieCollection::Country, 1), QStringLiteral("Germany"));
        QCOMPARE(t.cell(MovieCollection::Director, 1), QStringLiteral("Fritz Lang"));
        QCOMPARE(t.cell(MovieCollection::Studio, 1), QStringLiteral("UFA"));
        QCOMPARE(t.cell(MovieCollection::TrailerLink, 1), QStringLiteral("https://example.org/t"));
        // Column 0 holds the running record number, which is 1 for the first record.
        QCOMPARE(t.cell(0, 1), QStringLiteral("1"));
        // The pager shows the count before its text, here for one movie.
        QCOMPARE(m_shell->pagerCaption(), QStringLiteral("1 - Total Movies Added"));
        // Saved at once: a crash now loses nothing.
        const QByteArray saved = fileBytes(path("photo\\photo1\\Movie.dat"));
        QVERIFY(saved.contains("Metropolis") && saved.contains("UFA") && saved.contains("Germany"));
        // The panes went back to the local page after the change.
        QCOMPARE(m_browser->pane(2)->requestedUrl(), QUrl::fromLocalFile(path("Movie.htm")));
    }

    // The book is typed into the browser's book panel and saved. A newly started shell and a new
    // book page then read it back, which shows that the stored file alone carries every field.
    void addBookWritesTheBookFileAndSurvivesARestart() {
        const std::pair<const char*, const char*> typed[] = {
            {"Edit53", "Dune"},    {"Edit51", "Frank Herbert"}, {"Edit48", "Science fiction"},
            {"Edit49", "Chilton"}, {"Edit50", "1965"},          {"Edit46", "412"},
            {"Edit45", "5.95"},    {"Edit43", "Hardcover"}};
        for (const auto& [name, text] : typed)
            edit(name)->setText(QLatin1String(text));
        find<QPlainTextEdit>("Memo6")->setPlainText(QStringLiteral("Desert planet.\nSpice."));
        // A real picture file, so the cover loader has something it can read. The hook returns its
        // path whatever title, folder or filter the open dialog asks for.
        const QString cover = writePicture("dune.jpg");
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return cover; });
        click("Load_Book_Cover_Browser");
        messages().clear();
        click("Add_Book_Browser");
        QCOMPARE(messages(),
                 QStringList{
                     "confirmation:Confirmation, You have added a new book to your collection."});
        QVERIFY(fileBytes(path("Books\\Books1\\Book.dat")).contains("Frank Herbert"));

        // Only the book page is rebuilt on the fresh shell, since only its stored file is read
        // back here.
        startShell();
        m_books = new gui::BookCollectionPage(*m_shell, m_main.get());
        // The check fails only on load errors that name the book file.
        for (const QString& error : loadStoredFiles()) // the notes file was never written
            QVERIFY2(!error.contains("Book.dat"), qPrintable(error));
        const storage::RecordTable& t = m_books->books().table();
        QCOMPARE(dataColumn(t, BookCollection::Title), QStringList{"Dune"});
        QCOMPARE(t.cell(BookCollection::Author, 1), QStringLiteral("Frank Herbert"));
        QCOMPARE(t.cell(BookCollection::Binding, 1), QStringLiteral("Hardcover"));
        // The cover cell holds the path the open dialog returned, unchanged.
        QCOMPARE(t.cell(BookCollection::CoverPath, 1), cover);
        // Checked with contains, so the way the synopsis stores its line break does not matter.
        QVERIFY(t.cell(BookCollection::Synopsis, 1).contains(QStringLiteral("Spice.")));
    }

    void bookSearchShowsTheBookPanel() {
        // The action takes the search address as its argument. That address must appear in pane 1,
        // with the side bar turned to its book tab.
        QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::BookStoreSearch),
                                       BookCollection::storeSearch(QStringLiteral("Dune"))));
        QCOMPARE(m_browser->pane(1)->requestedUrl(), BookCollection::storeSearch("Dune"));
        QCOMPARE(m_browser->sideTabs()->tabText(m_browser->sideTabs()->currentIndex()),
                 QStringLiteral("Book Information"));
        QVERIFY(m_opened.isEmpty()); // in the page, not on the desktop
    }

    void moneyExchangeOpensTheSettingsAddress() {
        QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::MoneyExchange)));
        QCOMPARE(m_browser->pane(1)->requestedUrl(),
                 m_browser->searchTable().pageUrl(collections::WebSearchTable::MoneyExchange));
        // Without this check, an empty address in the search table would let the comparison above
        // pass on two empty URLs.
        QVERIFY(!m_browser->pane(1)->requestedUrl().isEmpty());
    }

    void pdfCreatorWritesEveryLineOnPagesOfItsSize() {
        // Showing the PDF creator takes over the first tab, hides the side bar and loads pdf.htm
        // in pane 1.
        QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::ShowPdfCreator)));
        QCOMPARE(m_browser->paneTabs()->tabText(0), QStringLiteral("    PDF Creator    "));
        QVERIFY(!m_browser->pdfPanel()->isHidden());
        QVERIFY(m_browser->sideTabs()->isHidden());
        QCOMPARE(m_browser->pane(1)->requestedUrl(), QUrl::fromLocalFile(path("pdf.htm")));

        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines.append(QStringLiteral("Line %1 of the notes").arg(i));
        const QString source = m_dir->filePath(QStringLiteral("notes.txt"));
        // The lines are joined with CR LF. The check after opening shows that the editor holds
        // them split on plain line feeds, without the CR.
        QVERIFY(storage::saveFileAtomically(source, lines.join("\r\n").toUtf8()));
        // Only a dialog whose filter offers .txt files gets the path. Any other dialog gets an
        // empty string, as if it had been cancelled.
        gui::setOpenFileHookForTests([&](const QString&, const QString&, const QString& filter) {
            return filter.contains("*.txt") ? source : QString();
        });
        click("PDF_Open_File");
        QCOMPARE(find<QPlainTextEdit>("Source_PDF")->toPlainText().split('\n'), lines);

        // Cancelling the save writes nothing and says nothing.
        gui::setSaveFileHookForTests(
            [](const QString&, const QString&, const QString&) { return QString(); });
        messages().clear();
        click("PDF_Convert");
        QVERIFY(messages().isEmpty());

        // The name is given without an extension. The converter adds .pdf, and that is the name
        // read back below.
        const QString target = m_dir->filePath(QStringLiteral("notes"));
        gui::setSaveFileHookForTests(
            [&](const QString&, const QString&, const QString&) { return target; });
        click("PDF_Convert");
        QCOMPARE(messages(), QStringList{"information:PDF document was Created successfully"});
        const QString pdf = target + QStringLiteral(".pdf");
        const test::PdfInfo info = test::pdfInfo(pdf);
        QCOMPARE(info.pages, 3); // 54 lines a page
        QCOMPARE(info.size, QSizeF(600, 700));
        const QString text = test::pdfText(pdf);
        // The page texts are split at form feeds. At least three parts are required rather than
        // exactly three, so a trailing feed after the last page does not fail the test.
        const QStringList pages = text.split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 3);
        QVERIFY(pages[0].contains("Line 1 of the notes") && pages[0].contains("Line 54 of"));
        QVERIFY(!pages[0].contains("Line 55 of"));
        QVERIFY(pages[1].contains("Line 55 of") && pages[2].contains("Line 120 of the notes"));
        // When the conversion is done, pane 1 loads the new PDF, in silent mode.
        QCOMPARE(m_browser->pane(1)->requestedUrl(), QUrl::fromLocalFile(pdf));
        QVERIFY(m_browser->pane(1)->isSilent());
    }
};

int main(int argc, char* argv[]) {
    // Qt WebEngine needs this attribute set before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MovieBrowserPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "movie_browser_page_test.moc"
