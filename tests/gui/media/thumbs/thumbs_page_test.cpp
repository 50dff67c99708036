/*
 * Tests the thumbnail page: choosing source pictures, setting the box size, fill colour, prefix
 * and output folder, then making thumbnails in a batch that reports through the batchFinished
 * signal. The file, folder and colour dialogs are replaced by test hooks that return fixed
 * answers, and cleanup resets each hook so none of them reaches the next test. Sources are solid
 * colour JPEGs, and pixels are compared with a tolerance because JPEG is lossy. create() clicks
 * the make button and waits for the batch, or returns an empty result at once when the page does
 * not start one.
 */
#include "gui/media/thumbs/thumb_settings_panel.h"
#include "gui/media/thumbs/thumbs_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/picture_box.h"
#include "support/page_harness.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace norvane;
using media::ThumbnailBatchResult;

Q_DECLARE_METATYPE(QSize)

class ThumbsPageTest : public QObject, public test::PageHarness {
    Q_OBJECT
private:
    gui::ThumbsPage* m_page = nullptr;

    QWidget* searchRoot() const override { return m_page; }

    // Saves a solid colour JPEG of the given size in the test folder and returns its path. qFatal
    // ends the run if the file cannot be saved.
    QString picture(const QString& name, QSize size, const QColor& colour = Qt::red) const {
        const QString file = m_dir->filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(file, "JPG"))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }
    void load(const QStringList& files) {
        // The hook answers the open files dialog with files, and an empty list acts as a cancelled
        // dialog. The hook is cleared right away so that no later click gets this list.
        gui::setOpenFilesHookForTests([files](auto&&...) { return files; });
        find<QPushButton>("AdvGlow_Thumbs")->click();
        gui::setOpenFilesHookForTests({});
    }
    ThumbnailBatchResult create() {
        // The spy is created before the click so that a batch which finishes quickly is still
        // caught.
        QSignalSpy done(m_page, &gui::ThumbsPage::batchFinished);
        find<QPushButton>("AdvGlow1_Thumbs")->click();
        // A refused batch never starts and sends no signal, so a default result is returned
        // without waiting.
        if (!m_page->isMaking())
            return {};
        if (!done.wait(20000))
            qFatal("thumbnails never finished");
        // Returns the result carried by the first emission.
        return done.at(0).at(0).value<ThumbnailBatchResult>();
    }
    // Each channel may differ by at most 23, because JPEG shifts colours slightly.
    static bool near(QRgb a, QColor b) {
        return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 &&
               qAbs(qBlue(a) - b.blue()) < 24;
    }

private Q_SLOTS:
    void init() {
        startHarness({"out"});
        recordOpenedUrls();
        test::MessageLog::install();
        m_page = new gui::ThumbsPage(*m_shell, m_main.get());
    }
    void cleanup() {
        test::MessageLog::uninstall();
        gui::setDesktopOpenHandlerForTests({});
        gui::setDirectoryHookForTests({});
        gui::ThumbSettingsPanel::setColorDialogForTests({});
        stopHarness();
    }

    void startsWithDefaults() {
        // The default box is 200 by 300, the size every thumbnail below is checked against.
        QCOMPARE(find<QSpinBox>("WidthEdit_thumbs")->value(), 200);
        QCOMPARE(find<QSpinBox>("HeightEdit_thumbs")->value(), 300);
        QCOMPARE(find<QSpinBox>("WidthEdit_thumbs")->maximum(), 32767);
        QCOMPARE(find<QSpinBox>("HeightEdit_thumbs")->minimum(), 1);
        QCOMPARE(m_page->settingsPanel()->fillColor(), QColor(Qt::white));
        QCOMPARE(find<QLineEdit>("PrefixEdit_thumbs")->text(), QStringLiteral("small_"));
        QCOMPARE(find<QLineEdit>("OutDirEdit_thumbs")->text(), QString());
        QVERIFY(find<QFrame>("AdvSmoothPanel111")->isHidden());
        QVERIFY(find<QProgressBar>("Progress_thumbs")->isHidden());
    }

    void loadTakesChosenFilesAndCancelKeepsList() {
        const QStringList files{picture("a.jpg", {10, 10}), picture("b.jpg", {10, 10})};
        load(files);
        // The page keeps the chosen files in the order they were given.
        QCOMPARE(m_page->sources(), files);
        QCOMPARE(find<QLabel>("Label4_thumbs")->text(), QStringLiteral("Items: 2"));
        load({}); // cancelled
        QCOMPARE(m_page->sources(), files);
    }

    // The picture is centred in the box on the fill colour, the box's size whatever the
    // picture's shape; with no output folder the thumbnail lands beside its source.
    void makesThumbnails_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("toOutputFolder");
        QTest::addColumn<QPoint>("fillPixel");
        QTest::addColumn<QPoint>("picturePixel");
        // These rows are traced for a picture fitted inside the 200x300 box. 400x200 shrinks to
        // 200x100, centred from y 100 to 200, so (100, 40) is fill and (100, 150) is picture.
        // 100x300 keeps its size, centred from x 50 to 150, so (20, 150) is fill and (100, 150) is
        // picture.
        QTest::newRow("wide: bands above and below")
            << QSize(400, 200) << false << QPoint(100, 40) << QPoint(100, 150);
        QTest::newRow("tall: bands left and right")
            << QSize(100, 300) << true << QPoint(20, 150) << QPoint(100, 150);
    }
    void makesThumbnails() {
        QFETCH(QSize, pictureSize);
        QFETCH(bool, toOutputFolder);
        QFETCH(QPoint, fillPixel);
        QFETCH(QPoint, picturePixel);
        const QString source = picture("photo.jpg", pictureSize);
        const QString out = m_dir->filePath("out");
        // The colour dialog that AdvGlowButton3_Thumbs opens answers blue.
        gui::ThumbSettingsPanel::setColorDialogForTests([](const QColor&) { return Qt::blue; });
        find<QPushButton>("AdvGlowButton3_Thumbs")->click();
        if (toOutputFolder) {
            gui::setDirectoryHookForTests([out](auto&&...) { return out; });
            // AdvGlowButton4_Thumbs picks the output folder through the directory hook.
            find<QPushButton>("AdvGlowButton4_Thumbs")->click();
            QCOMPARE(find<QLineEdit>("OutDirEdit_thumbs")->text(), out);
        }
        load({source});
        const ThumbnailBatchResult result = create();
        // The output name is the "small_" prefix plus the source name, placed in the output folder
        // or beside the source.
        const QString expected = (toOutputFolder ? out : m_dir->path()) + "/small_photo.jpg";
        QCOMPARE(result.written, QStringList{expected});
        QCOMPARE(messages(), QStringList());
        const QImage thumb(expected);
        // The thumbnail has the box's size whatever the picture's shape.
        QCOMPARE(thumb.size(), QSize(200, 300));
        QVERIFY(near(thumb.pixel(fillPixel), Qt::blue));
        QVERIFY(near(thumb.pixel(picturePixel), Qt::red));
        // After a successful batch, the folder holding the thumbnail is opened once.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(expected).absolutePath())});
        QVERIFY(find<QPushButton>("AdvGlow1_Thumbs")->isEnabled());
        QVERIFY(find<QProgressBar>("Progress_thumbs")->isHidden());
    }

    void refusesToReplaceTheSource() {
        const QString source = picture("photo.jpg", {50, 50});
        const QByteArray before = test::fileBytes(source);
        // With no prefix, the thumbnail would take the source's own name and path.
        find<QLineEdit>("PrefixEdit_thumbs")->clear();
        load({source});
        create();
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].contains("would replace the picture itself"),
                 qPrintable(messages()[0]));
        QCOMPARE(test::fileBytes(source), before);
        // The refusal comes before any batch starts, and the source keeps its bytes.
        QVERIFY(!m_page->isMaking());
    }

    void failureStopsAndKeepsEarlierThumbnails() {
        const QString good = picture("a.jpg", {50, 50});
        const QString bad = m_dir->filePath("b.jpg");
        // b.jpg holds text, so it cannot be read as a picture.
        QVERIFY(test::writeFile(bad, "not a picture"));
        const QString after = picture("c.jpg", {50, 50});
        load({good, bad, after});
        const ThumbnailBatchResult result = create();
        // Only a's thumbnail is written: the batch stops at b and never reaches c.
        QCOMPARE(result.written, QStringList{m_dir->filePath("small_a.jpg")});
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].startsWith("error:"));
        QVERIFY(QFileInfo::exists(m_dir->filePath("small_a.jpg")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("small_c.jpg")));
        // A failed batch opens no folder.
        QVERIFY(m_opened.isEmpty());
    }

    // Cancel may come before or after the last thumbnail; either way the page is usable again
    // and every thumbnail on disc is whole.
    void cancelLeavesOnlyWholeThumbnails() {
        QStringList files;
        // Forty 600x400 pictures make it likely the batch is still running when Cancel is clicked,
        // though it may finish first.
        for (int i = 0; i < 40; ++i)
            files.append(picture(QStringLiteral("p%1.jpg").arg(i), {600, 400}));
        load(files);
        QSignalSpy done(m_page, &gui::ThumbsPage::batchFinished);
        find<QPushButton>("AdvGlow1_Thumbs")->click();
        QVERIFY(m_page->isMaking());
        QVERIFY(find<QPushButton>("Cancel_thumbs")->isVisibleTo(m_page));
        QVERIFY(!find<QPushButton>("AdvGlow1_Thumbs")->isEnabled());
        find<QPushButton>("Cancel_thumbs")->click();
        QVERIFY(done.wait(20000));
        const auto result = done.at(0).at(0).value<ThumbnailBatchResult>();
        // Either the batch was cancelled, or it finished every file before the cancel arrived.
        QVERIFY(result.cancelled || result.written.size() == files.size());
        for (const QString& thumb : result.written)
            QCOMPARE(QImage(thumb).size(), QSize(200, 300));
        QVERIFY(find<QPushButton>("AdvGlow1_Thumbs")->isEnabled());
        QVERIFY(find<QPushButton>("Cancel_thumbs")->isHidden());
    }

    void previewShowsAndHides() {
        const QString source = picture("photo.jpg", {50, 50});
        load({source});
        // The window is shown so that the list item's geometry and the clicks are real.
        m_main->show();
        auto* list = find<QListWidget>("FilesListBox_thumbs");
        const QRect item = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // A single click shows the picture's path.
        QCOMPARE(find<QLabel>("Label5_thumbs")->text(), source);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // A double click opens the preview panel with that picture, and a click on the picture
        // closes it again.
        QVERIFY(!find<QFrame>("AdvSmoothPanel111")->isHidden());
        QCOMPARE(find<gui::PictureBox>("Image14")->picturePath(), source);
        QTest::mouseClick(find<gui::PictureBox>("Image14"), Qt::LeftButton);
        QVERIFY(find<QFrame>("AdvSmoothPanel111")->isHidden());
    }
};

QTEST_MAIN(ThumbsPageTest)
#include "thumbs_page_test.moc"
