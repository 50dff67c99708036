// The business cards page and the scanner window, scanning from the scanner library's "test"
// backend (a virtual scanner, no hardware): a card goes from the scanner into the card folder as
// a real JPEG, shows in the gallery, and leaves the clipboard alone.
#include "gui/contacts/business_cards/business_card_window.h"
#include "gui/contacts/business_cards/business_cards_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_gallery.h"
#include "media/scan/scanner.h"
#include "support/modal_dialogs.h"
#include "support/page_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace norvane;
using test::answerNextDialog;

namespace {

// Chooses the scanner named `device` in the "Select Scanner" dialog.
void chooseScanner(const QString& device, QStringList* listed = nullptr) {
    // The handler answers the next modal dialog. It captures device and the listed pointer by
    // value, and records each row as its first three columns joined by '|'.
    answerNextDialog([device, listed](QWidget* w) {
        auto* list = w->findChild<QTreeWidget*>(QStringLiteral("ScannerList"));
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (listed)
                listed->append(QStringList{item->text(0), item->text(1), item->text(2)}.join('|'));
            if (item->text(0) == device)
                list->setCurrentItem(item);
        }
        // The dialog is accepted even when no row matches, leaving whatever item was current.
        static_cast<QDialog*>(w)->accept();
    });
}

// This returns the first action whose text matches exactly. qFatal ends the whole run if none
// does, so the return after it is never reached.
QAction* item(const QMenu* menu, const char* text) {
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(text))
            return a;
    qFatal("menu item %s not found", text);
    return nullptr;
}

} // namespace

class BusinessCardsTest : public QObject, public test::PageHarness {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void galleryListsTheCardsOfOneKind();
    void deletedCardGoesToTheTrash();
    void scannerWindowButtons_data();
    void scannerWindowButtons();
    void scannedCardLandsAsJpegInTheGallery();
    void cancelStopsAScan();
    void failuresAreTold();

private:
    QString cardPath(const char* name) const { return path("Card_Photos\\photos") + '/' + name; }
    gui::BusinessCardWindow* newWindow();
    bool scanAndWait(gui::BusinessCardWindow* window);

    // These folders live for the whole class, because initTestCase points environment variables at
    // them.
    QTemporaryDir m_home, m_sane;
    gui::BusinessCardsPage* m_page = nullptr;
    gui::BusinessCardWindow* m_window = nullptr;
};

void BusinessCardsTest::initTestCase() {
    // Settings, the trash and the scanner library's configuration in folders of the test's own.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    // A dll.conf listing only "test" limits the scanner library to its virtual backend, and
    // SANE_CONFIG_DIR makes the library read this folder.
    QVERIFY(test::writeFile(m_sane.filePath("dll.conf"), "test\n"));
    qputenv("SANE_CONFIG_DIR", m_sane.path().toUtf8());
}

void BusinessCardsTest::init() {
    test::MessageLog::install();
    startHarness({"Card_Photos/photos"});
    recordOpenedUrls();
    // The settings file is removed so that a scanner remembered by an earlier test, such as
    // "test:1" or "unplugged:0", doesn't carry over.
    QFile::remove(m_home.filePath("config/norvane-organizer/organizer.ini"));
    // The slow-scan settings written by cancelStopsAScan are removed so that they don't slow down
    // the next test.
    QFile::remove(m_sane.filePath("test.conf"));
    m_page = new gui::BusinessCardsPage(*m_shell, m_main.get());
    m_window = newWindow();
    m_main->show();
}

void BusinessCardsTest::cleanup() {
    gui::setOpenFileHookForTests({});
    gui::setSaveFileHookForTests({});
    gui::setDesktopOpenHandlerForTests({});
    stopHarness();
    test::MessageLog::uninstall();
}

gui::BusinessCardWindow* BusinessCardsTest::newWindow() {
    auto* window = static_cast<gui::BusinessCardWindow*>(
        gui::createBusinessCardWindow(*m_shell, m_main.get()));
    // The window is registered as a secondary window of the shell, like the other windows the
    // tests build.
    m_shell->addSecondaryWindow(window);
    return window;
}

bool BusinessCardsTest::scanAndWait(gui::BusinessCardWindow* window) {
    // The spy exists before the click, so a scanEnded emitted during the click is counted.
    // Otherwise it waits up to 60 s.
    QSignalSpy ended(window, &gui::BusinessCardWindow::scanEnded);
    window->findChild<QPushButton*>(QStringLiteral("AdvGlowButton2_Business"))->click();
    return ended.count() > 0 || ended.wait(60000);
}

void BusinessCardsTest::galleryListsTheCardsOfOneKind() {
    const QString folder = path("Card_Photos\\photos");
    // Two JPEGs with differently cased extensions, a BMP and a text file: the default view is
    // expected to list only the two JPEGs.
    QVERIFY(QFile::copy(writePicture("a.jpg"), folder + "/Ann.jpg"));
    QVERIFY(QFile::copy(writePicture("b.jpg"), folder + "/Bob.JPG"));
    QImage bitmap(30, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::yellow);
    QVERIFY(bitmap.save(folder + "/Cid.bmp", "BMP"));
    QVERIFY(test::writeFile(folder + "/notes.txt", "not a card"));

    auto* gallery = find<gui::PictureGallery>("AdvSmoothImageListBox1_Business");
    QCOMPARE(gallery->toolTip(), QStringLiteral("Double Click - Right Click"));
    m_page->show();
    m_page->hide();
    // Showing the page again must not add the same cards a second time.
    m_page->show(); // shown twice: still each card once
    QCOMPARE(gallery->pictureCount(), 2);
    QCOMPARE(QFileInfo(gallery->picturePath(0)).fileName(), QStringLiteral("Ann.jpg"));
    QCOMPARE(QFileInfo(gallery->picturePath(1)).fileName(), QStringLiteral("Bob.JPG"));
    QVERIFY(gallery->waitForThumbnails(20000));
    QVERIFY(gallery->hasThumbnail(0));

    QMenu* menu = find<QMenu>("AdvPopupMenu1_Business");
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, QStringList({"Scan Business Card", "Show All - BMP - Cards",
                                 "Show All - JPG - Cards", "Open and Delete Card"}));
    // The BMP filter replaces the list with just Cid.bmp. Switching back to JPG restores two
    // entries.
    item(menu, "Show All - BMP - Cards")->trigger();
    QCOMPARE(gallery->pictureCount(), 1);
    QCOMPARE(QFileInfo(gallery->picturePath(0)).fileName(), QStringLiteral("Cid.bmp"));
    item(menu, "Show All - JPG - Cards")->trigger();
    QCOMPARE(gallery->pictureCount(), 2);

    item(menu, "Scan Business Card")->trigger();
    QVERIFY(m_window->isVisible());
}

void BusinessCardsTest::deletedCardGoesToTheTrash() {
    const QString card = cardPath("Ann.jpg");
    QVERIFY(QFile::copy(writePicture("a.jpg"), card));
    QVERIFY(QFile::copy(writePicture("b.jpg"), cardPath("Bob.jpg")));
    m_page->show();
    auto* gallery = find<gui::PictureGallery>("AdvSmoothImageListBox1_Business");
    QTRY_COMPARE(gallery->pictureCount(), 2); // cards copied in while the page was on screen

    QString answer, askedFolder;
    // answer is captured by reference. It starts empty, which stands for a cancelled dialog, and
    // is set to the card before the second trigger.
    gui::setOpenFileHookForTests([&](const QString&, const QString& folder, const QString&) {
        askedFolder = folder;
        return answer;
    });
    item(m_page->popupMenu(), "Open and Delete Card")->trigger(); // the dialog cancelled
    QCOMPARE(askedFolder, path("Card_Photos\\photos"));
    QVERIFY(QFile::exists(card));

    answer = card;
    item(m_page->popupMenu(), "Open and Delete Card")->trigger();
    QVERIFY(!QFile::exists(card));
    // The card is moved into the trash under XDG_DATA_HOME, in the freedesktop Trash/files folder.
    QVERIFY(QFile::exists(m_home.filePath("data/Trash/files/Ann.jpg")));
    QCOMPARE(gallery->pictureCount(), 1); // no stale tile
    QVERIFY(messages().isEmpty());

    // Gone already: the user is told instead of nothing happening.
    item(m_page->popupMenu(), "Open and Delete Card")->trigger();
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages().first().contains("Ann.jpg"), qPrintable(messages().first()));
}

// The columns are the object name, the caption and the tooltip of each button in the scanner
// window.
void BusinessCardsTest::scannerWindowButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addRow("select") << "AdvGlowButton1_Business"
                            << "Select "
                            << "Select Scanner";
    QTest::addRow("scan") << "AdvGlowButton2_Business"
                          << "Scan"
                          << "Scan Business Card";
    QTest::addRow("save") << "AdvGlowButton3_Business"
                          << "Save"
                          << "Save Business Card";
    QTest::addRow("load") << "AdvGlowButtona2_Business"
                          << "Load"
                          << "Load Saved Business Card";
    QTest::addRow("hide") << "AdvGlowButtona1_Business"
                          << "Hide"
                          << "Close";
}

void BusinessCardsTest::scannerWindowButtons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QCOMPARE(m_window->objectName(), QStringLiteral("TBusiness_Card"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Business Card Scanner"));
    auto* button = m_window->findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(m_window->findChild<QLabel*>("AdvSmoothLabel1_Business")->toolTip(),
             QStringLiteral("Your Saved File"));
    QVERIFY(m_window->findChild<QLabel*>("Image1_Business"));
}

void BusinessCardsTest::scannedCardLandsAsJpegInTheGallery() {
    m_page->show();
    auto* gallery = find<gui::PictureGallery>("AdvSmoothImageListBox1_Business");
    QCOMPARE(gallery->pictureCount(), 0);
    m_window->show();
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));

    // No scanner chosen yet: Scan asks for one first, then scans from it.
    QStringList listed;
    chooseScanner(QStringLiteral("test:1"), &listed);
    QVERIFY(scanAndWait(m_window));
    // The virtual backend lists two devices, test:0 and test:1. The dialog shows both, and test:1
    // is chosen.
    QCOMPARE(listed,
             QStringList({"test:0|Noname|frontend-tester", "test:1|Noname|frontend-tester"}));
    QCOMPARE(m_window->device(), QStringLiteral("test:1"));
    QCOMPARE(m_window->card().size(), QSize(944, 1181)); // the test pattern page at 300 dpi
    QVERIFY(!m_window->findChild<QLabel*>("Image1_Business")->pixmap().isNull());
    QCOMPARE(m_window->findChild<QProgressBar*>("ScanProgress")->value(), 100);
    // Scanning leaves the user's clipboard text untouched.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));

    // Save as "Smith": a real JPEG named "Smith.jpg" in the card folder, shown in the label.
    QString askedFolder;
    gui::setSaveFileHookForTests([&](const QString&, const QString& folder, const QString&) {
        askedFolder = folder;
        // The name is returned without an extension, and the window saves it as "Smith.jpg".
        return folder + "/Smith";
    });
    m_window->findChild<QPushButton*>("AdvGlowButton3_Business")->click();
    QCOMPARE(askedFolder, path("Card_Photos\\photos"));
    const QString saved = cardPath("Smith.jpg");
    QCOMPARE(m_window->findChild<QLabel*>("AdvSmoothLabel1_Business")->text(), saved);
    QCOMPARE(QImageReader(saved).format(), QByteArray("jpeg"));
    QCOMPARE(QImage(saved).size(), QSize(944, 1181));
    QTRY_COMPARE(gallery->pictureCount(), 1); // the gallery follows the folder

    m_window->findChild<QPushButton*>("AdvGlowButtona2_Business")->click();
    // Load opens the saved card through the desktop, which the harness records in m_opened.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(saved)});

    // The choice outlives the window.
    QCOMPARE(gui::BusinessCardWindow::rememberedDevice(), QStringLiteral("test:1"));
    // A window created later starts with the device read back from settings.
    QCOMPARE(newWindow()->device(), QStringLiteral("test:1"));
    QVERIFY(messages().isEmpty());

    m_window->findChild<QPushButton*>("AdvGlowButtona1_Business")->click();
    QVERIFY(!m_window->isVisible());
}

void BusinessCardsTest::cancelStopsAScan() {
    // The virtual scanner told to deliver in small, slow blocks: a page takes minutes.
    QVERIFY(test::writeFile(m_sane.filePath("test.conf"),
                            "read-limit true\nread-limit-size 4096\n"
                            "read-delay true\nread-delay-duration 50000\n"));
    chooseScanner(QStringLiteral("test:0"));
    // selectScanner is called directly, and QTRY waits in case the device is set after the dialog
    // closes.
    m_window->selectScanner();
    QTRY_COMPARE(m_window->device(), QStringLiteral("test:0"));
    m_window->show();
    auto* cancel = m_window->findChild<QPushButton*>("ScanCancel");
    QVERIFY(!cancel->isEnabled());
    QSignalSpy ended(m_window, &gui::BusinessCardWindow::scanEnded);
    m_window->scan();
    QVERIFY(cancel->isEnabled());
    QVERIFY(!m_window->findChild<QPushButton*>("AdvGlowButton2_Business")->isEnabled());
    // The test waits for some progress so that the cancel hits a scan that is already running.
    QTRY_VERIFY(m_window->findChild<QProgressBar*>("ScanProgress")->value() > 0);
    cancel->click();
    QVERIFY(ended.count() > 0 || ended.wait(30000));
    // The first argument of the first scanEnded is a ScanResult, and its status must be Cancelled.
    QCOMPARE(ended.first().first().value<media::ScanResult>().status,
             media::ScanResult::Status::Cancelled);
    QVERIFY(m_window->card().isNull());
    QVERIFY(messages().isEmpty()); // a cancel is no error
    QVERIFY(m_window->findChild<QPushButton*>("AdvGlowButton2_Business")->isEnabled());
}

void BusinessCardsTest::failuresAreTold() {
    // Nothing scanned yet: nothing is saved, and the user is told.
    bool asked = false;
    gui::setSaveFileHookForTests([&](const QString&, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    m_window->saveCard();
    // With no card scanned, saveCard never asks for a file name and logs one message instead.
    QVERIFY(!asked);
    QCOMPARE(messages().size(), 1);

    // A remembered scanner that is gone.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "norvane-organizer", "organizer")
        .setValue("Business_Card/Scanner", "unplugged:0");
    gui::BusinessCardWindow* window = newWindow();
    QVERIFY(scanAndWait(window));
    QCOMPARE(messages().size(), 2);
    // The error for the device that is gone names it.
    QVERIFY2(messages().last().contains("unplugged:0"), qPrintable(messages().last()));
    QVERIFY(window->card().isNull());
}

QTEST_MAIN(BusinessCardsTest)
#include "business_cards_test.moc"
