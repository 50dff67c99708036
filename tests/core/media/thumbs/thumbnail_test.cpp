/*
 * Tests thumbnail making at three levels. The first is the geometry that scales a picture to the
 * box width when it is wider than tall, and otherwise to the box height, then centres it with
 * half-to-even rounding. The second is the batch that writes one JPEG per source under a prefix,
 * refuses targets that would overwrite a source, and stops on failure or cancel. The third is the
 * job that runs a batch on another thread and signals the owner's thread. The Thumbnails fixture
 * writes solid-colour JPEGs into a temporary folder and samples pixels with a tolerance for JPEG
 * loss.
 */
#include "media/thumbs/thumbnail_batch.h"
#include "media/thumbs/thumbnail_geometry.h"
#include "media/thumbs/thumbnail_job.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace norvane::media;
using norvane::test::fileBytes;

namespace {

// The picture and box sizes go in; the drawn size and top-left offset come out. An offset is
// negative where the drawn picture overhangs the box.
struct GeometryCase {
    const char* name;
    int pictureWidth, pictureHeight, boxWidth, boxHeight;
    int drawnWidth, drawnHeight, left, top;
};

class ThumbGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ThumbGeometry, FitsCentresAndRoundsHalvesToEven) {
    const GeometryCase& c = GetParam();
    const ThumbnailGeometry g =
        thumbnailGeometry(c.pictureWidth, c.pictureHeight, c.boxWidth, c.boxHeight);
    EXPECT_EQ(g.drawnWidth, c.drawnWidth);
    EXPECT_EQ(g.drawnHeight, c.drawnHeight);
    EXPECT_EQ(g.left, c.left);
    EXPECT_EQ(g.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThumbGeometry,
    ::testing::Values(GeometryCase{"wide_400x200", 400, 200, 200, 300, 200, 100, 0, 100},
                      GeometryCase{"tall_100x300", 100, 300, 200, 300, 100, 300, 50, 0},
                      GeometryCase{"square_counts_as_tall", 50, 50, 200, 300, 300, 300, -50, 0},
                      GeometryCase{"half_rounds_down_to_even", 2, 1, 5, 10, 5, 2, 0, 4},
                      GeometryCase{"half_rounds_up_to_even", 2, 1, 7, 10, 7, 4, 0, 3},
                      GeometryCase{"odd_gap_truncates", 2, 1, 200, 301, 200, 100, 0, 100},
                      GeometryCase{"overhang_truncates_toward_zero", 5, 6, 200, 300, 250, 300, -25,
                                   0},
                      GeometryCase{"very_wide_draws_nothing", 1000, 1, 100, 100, 100, 0, 0, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThumbRounding, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even neighbour, negatives included (-0.5 gives 0, -1.5 gives -2).
    // Values just off a half, such as 2.4999 and 2.5001, round to the nearer integer.
    const std::pair<double, int> rows[] = {{0.5, 0},    {1.5, 2},  {2.5, 2},   {2.4999, 2},
                                           {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {7, 7}};
    for (const auto& [value, rounded] : rows)
        EXPECT_EQ(roundHalfToEven(value), rounded) << value;
}

class Thumbnails : public ::testing::Test {
protected:
    // Saves a solid-colour JPEG at quality 95. EXPECT rather than ASSERT lets the helper return
    // the path even when saving fails; the test is still marked failed.
    QString picture(const char* name, int width, int height, QColor colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        return path;
    }
    // Each channel must be within 23, which absorbs JPEG colour drift. The callers sample five
    // pixels inside each colour edge, not on it.
    static bool near(QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
               qAbs(a.blue() - b.blue()) < 24;
    }
    // Sorted file names in the folder, used to prove that no stray file was written.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
};

TEST_F(Thumbnails, WidePictureIsCentredVerticallyOnTheFill) {
    const QString source = picture("wide.jpg", 400, 200, Qt::red);
    ThumbnailSettings settings; // 200 x 300, white, "small_", beside the source
    // The batch runs synchronously when no arguments are given to run().
    const ThumbnailBatchResult result = ThumbnailBatch({source}, settings).run();
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    const QString target = m_dir.filePath("small_wide.jpg");
    EXPECT_EQ(result.written, QStringList{target});
    const QImage thumb(target, "JPEG");
    ASSERT_EQ(thumb.size(), QSize(200, 300));
    // The 400x200 picture is drawn 200x100 from y 100 to 200, so the samples at 95 and 105, and at
    // 195 and 205, fall five pixels either side of each edge.
    for (const auto& [y, colour] : std::initializer_list<std::pair<int, QColor>>{{2, Qt::white},
                                                                                 {95, Qt::white},
                                                                                 {105, Qt::red},
                                                                                 {195, Qt::red},
                                                                                 {205, Qt::white},
                                                                                 {297, Qt::white}})
        EXPECT_TRUE(near(thumb.pixelColor(100, y), colour)) << y;
}

TEST_F(Thumbnails, TallPictureIsCentredHorizontallyOnTheChosenColour) {
    const QString source = picture("tall.jpg", 100, 300, Qt::blue);
    ThumbnailSettings settings;
    settings.fill = QColor(0, 160, 0);
    settings.prefix = "t_";
    settings.outputFolder = m_dir.filePath("out");
    // The output folder is created beforehand; the batch does not create a missing one, as
    // BadSizeOrUnwritableTargetIsReported shows.
    ASSERT_TRUE(QDir().mkpath(settings.outputFolder));
    const ThumbnailBatchResult result = ThumbnailBatch({source}, settings).run();
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    const QImage thumb(m_dir.filePath("out/t_tall.jpg"), "JPEG");
    ASSERT_EQ(thumb.size(), QSize(200, 300));
    // The 100x300 picture is drawn at left 50, covering columns 50 to 150, and the samples sit
    // five pixels either side of both edges.
    for (const auto& [x, colour] :
         std::initializer_list<std::pair<int, QColor>>{{2, QColor(0, 160, 0)},
                                                       {45, QColor(0, 160, 0)},
                                                       {55, Qt::blue},
                                                       {145, Qt::blue},
                                                       {155, QColor(0, 160, 0)}})
        EXPECT_TRUE(near(thumb.pixelColor(x, 150), colour)) << x;
}

TEST_F(Thumbnails, ThumbnailNeverReplacesAPictureOfTheList) {
    const QString a = picture("a.jpg", 40, 30, Qt::red);
    const QString b = picture("small_a.jpg", 40, 30, Qt::green);
    const QByteArray before = fileBytes(a), beforeB = fileBytes(b);
    ThumbnailSettings own;
    // With no prefix and no output folder, the thumbnail of a.jpg would be a.jpg itself.
    own.prefix.clear();
    ThumbnailBatchResult result = ThumbnailBatch({a}, own).run();
    EXPECT_TRUE(result.error.contains("would replace the picture itself"))
        << qPrintable(result.error);
    // The same folder written with "/./" must also be refused, so a plain string comparison of the
    // paths would not be enough.
    own.outputFolder = m_dir.path() + "/./"; // the same folder spelt another way
    result = ThumbnailBatch({a}, own).run();
    EXPECT_FALSE(result.error.isEmpty());

    // With the default "small_" prefix, a.jpg would be written to small_a.jpg, which is the second
    // source. The whole batch is refused before anything is written, so both files keep their
    // bytes.
    result = ThumbnailBatch({a, b}, ThumbnailSettings{}).run();
    EXPECT_TRUE(result.error.contains("which is one of the pictures")) << qPrintable(result.error);
    EXPECT_TRUE(result.written.isEmpty());
    EXPECT_EQ(fileBytes(a), before);
    EXPECT_EQ(fileBytes(b), beforeB);
    // The folder holds exactly the two sources and nothing else.
    EXPECT_EQ(files(), QStringList({"a.jpg", "small_a.jpg"}));
}

TEST_F(Thumbnails, FailureStopsAndKeepsExactlyTheThumbnailsBeforeIt) {
    QStringList sources;
    for (int i = 0; i < 8; ++i)
        sources.append(picture(qPrintable(QStringLiteral("p%1.jpg").arg(i)), 64, 48, Qt::gray));
    // The fourth picture is replaced by text, so decoding it fails.
    ASSERT_TRUE(norvane::test::writeFile(sources[3], "not a picture"));
    QVector<int> progress;
    const ThumbnailBatchResult result =
        ThumbnailBatch(sources, ThumbnailSettings{})
            .run([&](int done, int) { progress.append(done); }, nullptr, 4);
    EXPECT_TRUE(result.error.contains(sources[3])) << qPrintable(result.error);
    EXPECT_EQ(result.written.size(), 3);
    // Although four threads may have worked on later pictures, progress stops at the three
    // thumbnails before the bad source. Only those three files remain on disk, and none from p3
    // onward.
    EXPECT_EQ(progress, QVector<int>({1, 2, 3}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(QFile::exists(m_dir.filePath(QStringLiteral("small_p%1.jpg").arg(i))), i < 3)
            << i;
}

TEST_F(Thumbnails, ManyPicturesOnSeveralThreadsArriveInListOrder) {
    QStringList sources, expected;
    for (int i = 0; i < 24; ++i) {
        // Each source is a different width (120 to 143), so the pictures are not all alike.
        sources.append(picture(qPrintable(QStringLiteral("p%1.jpg").arg(i)), 120 + i, 90, Qt::red));
        expected.append(m_dir.filePath(QStringLiteral("small_p%1.jpg").arg(i)));
    }
    QVector<int> progress;
    const ThumbnailBatchResult result =
        ThumbnailBatch(sources, ThumbnailSettings{})
            .run([&](int done, int total) { progress.append(total == 24 ? done : -1); }, nullptr,
                 3);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    // Written paths come back in source order even though three threads share the work.
    EXPECT_EQ(result.written, expected);
    ASSERT_EQ(progress.size(), 24);
    EXPECT_EQ(progress.last(), 24);
    // p17 is 137x90, yet its thumbnail is the full 200x300 box.
    EXPECT_EQ(QImage(expected[17], "JPEG").size(), QSize(200, 300));
}

TEST_F(Thumbnails, CancelStopsAfterTheCurrentThumbnail) {
    QStringList sources;
    for (int i = 0; i < 10; ++i)
        sources.append(picture(qPrintable(QStringLiteral("p%1.jpg").arg(i)), 64, 48, Qt::gray));
    // The progress callback raises the flag once two thumbnails are done. The batch stops there,
    // reports cancelled with no error, and has written exactly two files.
    std::atomic_bool cancel = false;
    const ThumbnailBatchResult result =
        ThumbnailBatch(sources, ThumbnailSettings{})
            .run([&](int done, int) { cancel = done >= 2; }, &cancel, 2);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(result.written.size(), 2);
}

TEST_F(Thumbnails, BadSizeOrUnwritableTargetIsReported) {
    const QString source = picture("a.jpg", 40, 30, Qt::red);
    ThumbnailSettings settings;
    // A zero width and a negative height are refused with these exact messages before anything is
    // written.
    settings.width = 0;
    EXPECT_EQ(ThumbnailBatch({source}, settings).run().error, "Invalid Width");
    settings.width = 10;
    settings.height = -1;
    EXPECT_EQ(ThumbnailBatch({source}, settings).run().error, "Invalid Height");
    settings.height = 10;
    // A missing output folder shows up as a write error, and nothing is written.
    settings.outputFolder = m_dir.filePath("missing/folder");
    const ThumbnailBatchResult result = ThumbnailBatch({source}, settings).run();
    EXPECT_TRUE(result.error.startsWith("Can not write the thumbnail")) << qPrintable(result.error);
    EXPECT_TRUE(result.written.isEmpty());
}

TEST_F(Thumbnails, PngUnderAJpegNameIsRefused) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = m_dir.filePath("fake.jpg");
    ASSERT_TRUE(image.save(path, "PNG"));
    QString error;
    // PNG bytes under a .jpg name are refused: makeJpeg returns an empty result and names the file
    // in the error.
    EXPECT_TRUE(ThumbnailMaker::makeJpeg(path, ThumbnailSettings{}, &error).isEmpty());
    EXPECT_TRUE(error.contains(path)) << qPrintable(error);
}

} // namespace

namespace {

// The page's way in: the batch on its own thread, signals back on the caller's.
TEST_F(Thumbnails, JobReportsProgressAndResultOnTheOwnersThread) {
    // A local application for this test only. argc and argv are declared before it, so they
    // outlive it; it gives the job's signals an event loop to arrive through.
    int argc = 1;
    char name[] = "thumbnail_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QStringList sources;
    for (int i = 0; i < 5; ++i)
        sources.append(picture(qPrintable(QStringLiteral("p%1.jpg").arg(i)), 64, 48, Qt::gray));
    ThumbnailJob job;
    QVector<int> progress;
    ThumbnailBatchResult result;
    QEventLoop loop;
    // The app is the context, so each report runs on the application's thread and checks that it
    // does.
    QObject::connect(&job, &ThumbnailJob::progress, &app, [&](int done, int) {
        EXPECT_EQ(QThread::currentThread(), app.thread());
        progress.append(done);
    });
    // finished both stores the result and ends the loop, so the checks below run only after the
    // batch is done.
    QObject::connect(&job, &ThumbnailJob::finished, &loop, [&](const ThumbnailBatchResult& r) {
        result = r;
        loop.quit();
    });
    ASSERT_TRUE(job.start(sources, ThumbnailSettings{}));
    // A second start while the first batch runs is refused.
    EXPECT_FALSE(job.start(sources, ThumbnailSettings{})) << "one batch at a time";
    // If finished never arrives, the loop ends after 30 s, and the checks on `result` then fail.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.written.size(), 5);
    EXPECT_EQ(progress, QVector<int>({1, 2, 3, 4, 5}));
}

} // namespace
