/*
 * Tests the movie cover page, which shows a gallery of cover pictures and runs a slide show over
 * the photo\image folder. The init slot writes four solid-colour pictures and a text file into
 * that folder before building the page, so the page reads the folder as the test left it. The
 * window is then shown and exposed. The gallery keeps only the jpg and JPEG files, while the slide
 * show counts every file and passes over the one that is not a picture. Starting, stopping,
 * switching tabs and hiding the page decide whether the show runs.
 */
#include "gui/collections/movie_covers/movie_collection_page.h"
#include "gui/collections/movie_covers/slide_show.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/picture_gallery.h"
#include "support/page_harness.h"

#include <QFile>
#include <QTabWidget>
#include <QTest>

using namespace norvane;

class MovieCollectionPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    gui::MovieCollectionPage* m_page = nullptr;

    // Writes a 120 by 180 picture filled with one colour. A failing QVERIFY here only returns from
    // this helper, but QTest still records the failure.
    void picture(const char* name, const QColor& colour) {
        QImage image(120, 180, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path("photo\\image\\") + QLatin1String(name)));
    }
    // The result says whether the shell knew the action and triggered it, not whether the show
    // started.
    bool trigger(const char* action) { return m_shell->triggerAction(QString::fromLatin1(action)); }

private Q_SLOTS:
    void init() {
        startHarness({"photo/image"});
        picture("alien.jpg", Qt::green);
        picture("brazil.JPEG", Qt::blue);
        picture("casablanca.png", Qt::gray);
        // Named so it sorts between casablanca.png and dune.jpg, which puts it in the middle of
        // the slide order.
        QFile notes(path("photo\\image\\Thumbs.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();
        picture("dune.jpg", Qt::yellow);
        m_page = new gui::MovieCollectionPage(*m_shell, m_main.get());
        m_main->resize(900, 600);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanup() { stopHarness(); }

    void galleryShowsTheJpegCoversWithThumbnails() {
        m_page->tabs()->setCurrentWidget(m_page->covers());
        gui::PictureGallery* covers = m_page->covers();
        QCOMPARE(covers->objectName(), QStringLiteral("AdvSmoothImageListBox1"));
        // Three covers: alien.jpg, brazil.JPEG and dune.jpg. The extension match ignores case, and
        // the png is left out.
        QCOMPARE(covers->pictureCount(), 3);
        QVERIFY(covers->picturePath(1).endsWith("brazil.JPEG"));
        // Thumbnails are made in the background, so the test waits up to 20 seconds before
        // checking each one.
        QVERIFY(covers->waitForThumbnails(20000));
        for (int i = 0; i < 3; ++i)
            QVERIFY(covers->hasThumbnail(i));
    }

    void slideShowRotatesEveryPictureAndStopsWhenLeft() {
        gui::SlideShow* slides = m_page->slideShow();
        QCOMPARE(slides->pictureCount(), 5); // every file of the folder
        QVERIFY(!slides->isRunning());
        QVERIFY(slides->currentPicture().endsWith("alien.jpg"));
        QVERIFY(trigger(gui::actions::StartSlideShow));
        QVERIFY(slides->isRunning());
        // Two steps from alien.jpg pass brazil.JPEG and land on casablanca.png.
        slides->next();
        slides->next();
        QVERIFY(slides->currentPicture().endsWith("casablanca.png"));
        slides->next(); // the text file is passed over
        QVERIFY(slides->currentPicture().endsWith("dune.jpg"));
        slides->next(); // and round again
        QVERIFY(slides->currentPicture().endsWith("alien.jpg"));

        // Leaving the slide tab stops the show. The menu action switches back to tab 0 and starts
        // it again.
        m_page->tabs()->setCurrentIndex(1);
        QVERIFY(!slides->isRunning());
        QVERIFY(trigger(gui::actions::StartSlideShowFromMenu));
        QCOMPARE(m_page->tabs()->currentIndex(), 0);
        QVERIFY(slides->isRunning());
        QVERIFY(trigger(gui::actions::StopSlideShow));
        QVERIFY(!slides->isRunning());
        QVERIFY(trigger(gui::actions::StartSlideShow));
        // Hiding the page also stops a running show.
        m_page->hide();
        QVERIFY(!slides->isRunning());
    }

    void emptyFolderShowsNothingAndNeverRuns() {
        // Removes every file of the folder, pictures and text alike.
        for (const QString& name : QDir(path("photo\\image")).entryList(QDir::Files))
            QFile::remove(path("photo\\image\\") + name);
        // Hiding and showing the page makes it read the folder again, which now gives zero
        // pictures.
        m_page->hide();
        m_page->show();
        QCOMPARE(m_page->slideShow()->pictureCount(), 0);
        // The action is still handled, but the show does not start with nothing to show.
        QVERIFY(trigger(gui::actions::StartSlideShow));
        QVERIFY(!m_page->slideShow()->isRunning());
    }
};

QTEST_MAIN(MovieCollectionPageTest)
#include "movie_collection_page_test.moc"
