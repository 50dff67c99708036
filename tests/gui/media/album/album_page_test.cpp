/*
 * Drives the album page inside the page harness and checks its record table, its picture slots,
 * its captions and the overlay that shows a picture large, all reached through named widgets and
 * actions. Each test starts from a fresh copy of the album data file made by init, so tests share
 * no records, and cleanup clears the open-file hook and stops the harness. Picture choices go
 * through a hook that answers the open-file dialog, set only for one action. A restart is a new
 * shell followed by buildPage, which reloads the stored files from disk.
 */
#include "gui/media/album/album_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "support/page_harness.h"

#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using namespace norvane;
using media::PhotoAlbum;
using test::fileBytes;

namespace {

// A landscape JPEG, red on the left and blue on the right, whose EXIF orientation (6) says the
// camera was turned a quarter clockwise: shown upright it is a portrait, red on top.
QByteArray rotatedPhoto() {
    // The left 40 columns turn red and the rest stay blue, so turning the picture upright into a
    // 40-wide, 80-tall portrait must put the red half on top.
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // A QBuffer opened without an array writes into its own internal QByteArray, which
    // buffer.data() then returns.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    // APP1 "Exif": a big-endian TIFF header and one IFD entry, Orientation (0x0112) = 6.
    static const char exif[] = "\xFF\xE1\x00\x22"
                               "Exif\0\0"
                               "MM\x00\x2A\x00\x00\x00\x08"
                               "\x00\x01"
                               "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                               "\x00\x00\x00\x00";
    const QByteArray jpeg = buffer.data();
    // The APP1 segment goes in right after the first two bytes, the JPEG start-of-image marker, so
    // it comes before every segment Qt wrote; sizeof minus one drops only the literal's final
    // terminator and keeps the zeros inside it.
    return jpeg.left(2) + QByteArray(exif, sizeof(exif) - 1) + jpeg.mid(2);
}

// Only red and blue are checked, with wide margins, so JPEG compression and scaling of the shown
// pixmap still pass.
bool isReddish(const QColor& c) {
    return c.red() > 180 && c.blue() < 80;
}

} // namespace

// Each slot runs with a fresh harness folder, a fresh copy of the album data and a newly built
// page.
class AlbumPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Set by buildPage; after a restart it points at the newly built page.
    gui::AlbumPage* m_page = nullptr;
    // This path is relative to the harness folder, and path() turns it into the real location that
    // init copies the data file to.
    const char* kFile = "Album\\Album.dat";

    // cell takes the column first and then the row: row 0 holds the headings ('#' in column 0, the
    // title caption in column 1) and records start at row 1.
    storage::RecordTable& table() { return m_page->album().table(); }
    // Slot widgets are found by the object names listed in PhotoAlbum::pictures(); these tests use
    // slots 0 to 5.
    gui::PictureBox* image(int index) {
        return find<gui::PictureBox>(PhotoAlbum::pictures()[index].image);
    }
    QPlainTextEdit* memo(int index) {
        return find<QPlainTextEdit>(PhotoAlbum::pictures()[index].captionMemo);
    }
    QLineEdit* pathEdit(int index) { return edit(PhotoAlbum::pictures()[index].pathEdit); }
    // Loading the stored files must report nothing. Each startShell in a test is followed by this
    // call, which rebuilds the page over the new shell.
    void buildPage() {
        m_page = new gui::AlbumPage(*m_shell, m_main.get());
        m_main->resize(1100, 700);
        QVERIFY(loadStoredFiles().isEmpty());
    }
    // Triggers the QAction with that object name directly, without opening any menu.
    void run(const char* name) { find<QAction>(name)->trigger(); }
    // "Load Picture" on one picture, answered with `file` (empty: cancelled).
    void loadPicture(int index, const QString& file) {
        // The hook is removed right after the action, so later dialogs in the same test are not
        // answered with this file.
        gui::setOpenFileHookForTests(
            [file](const QString&, const QString&, const QString&) { return file; });
        // The load action's object name is the slot's popup menu name with "_Load" appended.
        run(QByteArray(PhotoAlbum::pictures()[index].popup).append("_Load").constData());
        gui::setOpenFileHookForTests({});
    }
    // Writing the title and then running AddAll1 appends a new record; the first test checks how
    // these records are numbered.
    void addAlbum(const QString& title) {
        edit("Edit6_Album")->setText(title);
        run("AddAll1");
    }

private Q_SLOTS:
    // Runs once for the whole class: an environment variable skips dialogs, message boxes are
    // logged for messages(), and opened URLs are recorded for m_opened.
    void initTestCase() {
        qputenv("NORVANE_SKIP_DIALOGS", "1");
        test::MessageLog::install();
        recordOpenedUrls();
    }

    void init() {
        startHarness({"Album"});
        // The starting content: the captions, the layout and one empty record.
        QVERIFY(
            QFile::copy(QStringLiteral(NORVANE_SOURCE_DIR "/data/Album/Album.dat"), path(kFile)));
        // A copied file keeps the permissions of its source, so the owner gets write permission
        // here to let the page save over it.
        QFile(path(kFile)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        buildPage();
    }

    // The hook is cleared here as well, in case a test failed while a loadPicture call was still
    // active.
    void cleanup() {
        gui::setOpenFileHookForTests({});
        stopHarness();
    }

    // Three titles are numbered 1 to 3 and a fourth gets 4 while the heading stays '#'. After a
    // restart the four titles and the headings come back. Record 2 is then retitled through
    // MenuItem15, and record 1 is removed through Delete1, which also empties the title field.
    // After another restart the remaining three titles are shown.
    void numbersRowsAndKeepsAlbumsThroughRestart() {
        QCOMPARE(table().cell(0, 0), QString("#"));
        QCOMPARE(table().cell(1, 0), QString("Family Album Title:"));
        // The list shows only the number and title columns. The paths and captions checked in the
        // next test sit in the twelve hidden columns.
        auto* list = find<gui::RecordTableView>("StringGrid1_Album");
        QVERIFY(!list->isColumnHidden(1));
        for (int c = 2; c < 14; ++c)
            QVERIFY(list->isColumnHidden(c));
        for (const char* title : {"Beach", "Snow", "Wedding"})
            addAlbum(title);
        QCOMPARE(dataColumn(table(), 0), (QStringList{"1", "2", "3"}));
        addAlbum("Garden");
        QStringList numbers{table().cell(0, 0)};
        numbers += dataColumn(table(), 0);
        QCOMPARE(numbers, (QStringList{"#", "1", "2", "3", "4"}));

        startShell();
        buildPage();
        QCOMPARE(dataColumn(table(), 1), (QStringList{"Beach", "Snow", "Wedding", "Garden"}));
        QCOMPARE(table().cell(1, 0), QString("Family Album Title:"));

        // clickRecord takes the column and then the row, like cell: column 1 of row 2 selects the
        // second record, "Snow".
        clickRecord("StringGrid1_Album", table(), 1, 2);
        edit("Edit6_Album")->setText("Snow 2024");
        run("MenuItem15");
        clickRecord("StringGrid1_Album", table(), 1, 1);
        run("Delete1");
        QVERIFY(edit("Edit6_Album")->text().isEmpty());
        startShell();
        buildPage();
        QCOMPARE(dataColumn(table(), 1), (QStringList{"Snow 2024", "Wedding", "Garden"}));
        QVERIFY(messages().isEmpty());
    }

    // Only slots 0 and 5 are filled before AddAll1. Their paths land in columns 2 and 12 of record
    // 1, and the first caption lands in column 7 with its newline stored as CR LF. After a restart
    // and a click on the record, the two pictures load (asynchronously, hence QTRY) and slots 1 to
    // 4 show the placeholder with no pixmap. The captions come back with plain newlines.
    void albumOfTwoPicturesShowsThoseTwoAfterRestart() {
        const QString first = writePicture("first.jpg", Qt::red);
        const QString sixth = writePicture("sixth.jpg", Qt::green);
        edit("Edit6_Album")->setText("Two only");
        loadPicture(0, first);
        loadPicture(5, sixth);
        memo(0)->setPlainText("Grandma\nat the sea");
        memo(5)->setPlainText("The dog");
        QCOMPARE(pathEdit(0)->text(), first);
        // The path field holds the chosen file but is not shown in the window.
        QVERIFY(!pathEdit(0)->isVisibleTo(m_main.get()));
        run("AddAll1");
        QCOMPARE(table().cell(2, 1), first);
        QCOMPARE(table().cell(12, 1), sixth);
        QCOMPARE(table().cell(7, 1), QString("Grandma\r\nat the sea"));

        startShell();
        buildPage();
        clickRecord("StringGrid1_Album", table(), 1, 1);
        QTRY_VERIFY(!image(0)->pixmap().isNull());
        QTRY_VERIFY(!image(5)->pixmap().isNull());
        QCOMPARE(image(0)->picturePath(), first);
        QCOMPARE(image(5)->picturePath(), sixth);
        for (int i = 1; i < 5; ++i) {
            QVERIFY(image(i)->isShowingPlaceholder());
            QVERIFY(image(i)->pixmap().isNull());
        }
        QCOMPARE(memo(0)->toPlainText(), QString("Grandma\nat the sea"));
        QCOMPARE(memo(5)->toPlainText(), QString("The dog"));
    }

    // A cancelled dialog changes nothing. A path to a missing file replaces the text of the path
    // field, while the picture box keeps the file it showed before.
    void cancelledOrMissingPictureKeepsWhatWasThere() {
        const QString first = writePicture("first.jpg");
        loadPicture(0, first);
        QTRY_VERIFY(!image(0)->pixmap().isNull());
        loadPicture(0, QString()); // cancelled
        QCOMPARE(pathEdit(0)->text(), first);
        QCOMPARE(image(0)->picturePath(), first);
        // A chosen path whose file is gone is kept as the path, but shows nothing new.
        loadPicture(0, m_dir->filePath("gone.jpg"));
        QCOMPARE(pathEdit(0)->text(), m_dir->filePath("gone.jpg"));
        QCOMPARE(image(0)->picturePath(), first);
    }

    // The photo must appear upright: taller than wide, red a quarter of the way down and not three
    // quarters down. Switching to the second album empties slot 0, and switching back shows the
    // picture with no QTRY, so no new load is waited for.
    void rotatedPhotoStandsUprightAndComesBackFromTheCache() {
        const QString photo = m_dir->filePath("phone.jpg");
        QVERIFY(test::writeFile(photo, rotatedPhoto()));
        loadPicture(0, photo);
        QTRY_VERIFY(!image(0)->pixmap().isNull());
        const QImage shown = image(0)->pixmap().toImage();
        QVERIFY2(shown.height() > shown.width(), "a portrait, as the camera was held");
        // Sampling at a quarter and at three quarters of the height keeps clear of the seam
        // between red and blue in the middle.
        QVERIFY(isReddish(shown.pixelColor(shown.width() / 2, shown.height() / 4)));
        QVERIFY(!isReddish(shown.pixelColor(shown.width() / 2, shown.height() * 3 / 4)));
        addAlbum("Phone");
        addAlbum("Empty");
        // Clearing the path and running MenuItem15 stores the current record without a picture, so
        // the second album shows none when selected.
        pathEdit(0)->clear();
        run("MenuItem15");
        clickRecord("StringGrid1_Album", table(), 1, 2);
        QVERIFY(image(0)->pixmap().isNull());
        // Back on an album seen before: its picture shows at once, without waiting for a decode.
        clickRecord("StringGrid1_Album", table(), 1, 1);
        QVERIFY(!image(0)->pixmap().isNull());
    }

    // The window is shown because isVisible reports real visibility on screen. A click on slot 0
    // opens the overlay, and its large picture box shows the same file; a click on the large box
    // closes the overlay, and so does a move of the list.
    void pictureClickShowsItLargeUntilClickedOrListMoves() {
        const QString first = writePicture("first.jpg");
        loadPicture(0, first);
        addAlbum("Beach");
        addAlbum("Snow");
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        auto* overlay = find<QFrame>("AdvSmoothPanel2_Album");
        QVERIFY(!overlay->isVisible());
        clickRecord("StringGrid1_Album", table(), 1, 1);
        QTest::mouseClick(image(0), Qt::LeftButton);
        QVERIFY(overlay->isVisible());
        auto* large = find<gui::PictureBox>("Image6_Album");
        QCOMPARE(large->picturePath(), first);
        QTRY_VERIFY(!large->pixmap().isNull());
        QTest::mouseClick(large, Qt::LeftButton);
        QVERIFY(!overlay->isVisible());

        QTest::mouseClick(image(0), Qt::LeftButton);
        QVERIFY(overlay->isVisible());
        auto* list = find<gui::RecordTableView>("StringGrid1_Album");
        // Setting the current index directly, with no click at all, is enough to hide the overlay.
        list->setCurrentIndex(list->model()->index(1, 1));
        QVERIFY(!overlay->isVisible());
    }

    // The file's first line does not become a record: its two data lines are imported, and the
    // page keeps its own headings. The HTML export must escape <, > and &, the exported page is
    // opened once, and the popup menu still has six actions.
    void importsACsvFileAndExportsAnEscapedPage() {
        const QString csv = m_dir->filePath("albums.csv");
        QVERIFY(test::writeFile(csv, "#,Title,Picture 1\r\n1,Beach <2023>,/p/a.jpg\r\n"
                                     "2,Snow & ice,/p/b.jpg\r\n"));
        gui::setOpenFileHookForTests(
            [&](const QString&, const QString& folder, const QString& filter) {
                // QCOMPARE and QVERIFY return from the enclosing function on failure, so they run
                // in an inner void lambda, while the outer lambda returns the file name.
                [&] {
                    QCOMPARE(folder, path("Album"));
                    QVERIFY(filter.startsWith("Text files (*.txt);;CSV files (*.csv)"));
                }();
                return csv;
            });
        run("Import1");
        QCOMPARE(dataColumn(table(), 1), (QStringList{"Beach <2023>", "Snow & ice"}));
        // Column 2 of record 2 takes the "Picture 1" value from the second data line.
        QCOMPARE(table().cell(2, 2), QString("/p/b.jpg"));
        QCOMPARE(table().cell(0, 0), QString("#"));
        QCOMPARE(table().cell(1, 0), QString("Family Album Title:"));
        QVERIFY(find<gui::RecordTableView>("StringGrid1_Album")->isColumnHidden(2));

        run("HTML1");
        const QByteArray html = fileBytes(path("Album.html"));
        QVERIFY(html.contains("Beach &lt;2023&gt;"));
        QVERIFY(html.contains("Snow &amp; ice"));
        // The exported page is opened exactly once, as a local file URL.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path("Album.html"))});
        QCOMPARE(find<QMenu>("PopupMenu6_Album1")->actions().size(), 6);
        QVERIFY(messages().isEmpty());
    }
};

QTEST_MAIN(AlbumPageTest)
#include "album_page_test.moc"
