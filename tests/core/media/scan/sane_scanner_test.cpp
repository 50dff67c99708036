// Scanning through the scanner library with its "test" backend, the real library and a virtual
// device; each page is compared with what the library's own scanimage makes of the same settings.
#include "media/scan/sane_scanner.h"
#include "sane_test_backend.h"

#include <QImage>

using namespace norvane;
using media::SaneScanner;
using media::ScanMode;
using media::ScanRequest;
using media::ScanResult;

namespace {

// Each test starts from the inherited SetUp, which writes a dll.conf naming only the "test"
// backend, so exactly the virtual devices test:0 and test:1 are visible unless a test rewrites it.
class SaneScannerTest : public test::SaneTestBackend {};

// Checks the count and order of both devices, but only the first one's vendor, model and type.
TEST_F(SaneScannerTest, ListsTheVirtualDevices) {
    QVector<media::ScanDevice> devices;
    QString error;
    ASSERT_TRUE(SaneScanner::listDevices(&devices, &error)) << error.toStdString();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].name, QStringLiteral("test:0"));
    EXPECT_EQ(devices[1].name, QStringLiteral("test:1"));
    EXPECT_EQ(devices[0].vendor, QStringLiteral("Noname"));
    EXPECT_EQ(devices[0].model, QStringLiteral("frontend-tester"));
    EXPECT_EQ(devices[0].type, QStringLiteral("virtual device"));
}

TEST_F(SaneScannerTest, NoScannerAtAll) {
    // Runs after SetUp and rewrites dll.conf as empty, so the library starts this test with no
    // backend and hence no device.
    useBackends("");
    // The vector starts with a stale entry, so the empty result shows that listDevices replaces
    // the list rather than appending to it; finding nothing still counts as success.
    QVector<media::ScanDevice> devices{{"stale", {}, {}, {}}};
    QString error;
    EXPECT_TRUE(SaneScanner::listDevices(&devices, &error));
    EXPECT_TRUE(devices.isEmpty());

    // A default request names no device, so the scan fails before any device is opened.
    const ScanResult none = SaneScanner::scanPage(ScanRequest{});
    EXPECT_EQ(none.status, ScanResult::Status::Failed);
    EXPECT_EQ(none.message, QStringLiteral("No scanner is chosen."));

    ScanRequest gone;
    gone.device = QStringLiteral("unplugged:0"); // chosen once, not there any more
    // No backend answers to this name, so opening fails. Only the start of the message is pinned,
    // because whatever follows it may vary.
    const ScanResult missing = SaneScanner::scanPage(gone);
    EXPECT_EQ(missing.status, ScanResult::Status::Failed);
    EXPECT_TRUE(missing.message.startsWith(
        QStringLiteral("The scanner \"unplugged:0\" could not be opened")))
        << missing.message.toStdString();
    EXPECT_TRUE(missing.image.isNull());
}

// One scan setting per row: `options` go to scanPage and `scanimageArguments` must ask scanimage
// for the same page. `size` and `format` are what scanPage must return.
struct PageCase {
    const char* name;
    ScanMode mode;
    QVector<QPair<QByteArray, QVariant>> options;
    QStringList scanimageArguments;
    QSize size;
    QImage::Format format;
    // "png" is needed only where the PNM reference would come out skewed, as for PaddedLines
    // below.
    const char* referenceFormat = "pnm";
};

class SaneScanPage : public test::SaneTestBackend, public testing::WithParamInterface<PageCase> {};

TEST_P(SaneScanPage, MatchesTheLibrarysOwnScan) {
    const PageCase& c = GetParam();
    ScanRequest request;
    request.device = QStringLiteral("test:0");
    request.resolution = 100;
    request.mode = c.mode;
    // The colour pattern is asked for in every case, so the final colour-count check can tell a
    // real page from a blank one.
    request.options = {{"test-picture", QStringLiteral("Color pattern")}};
    request.options += c.options;
    QVector<int> percents;
    // The callback records every report and returns true to go on; returning false cancels, as
    // CancelStopsTheScanAndTheDeviceStaysUsable shows.
    const ScanResult result = SaneScanner::scanPage(request, [&](int percent) {
        percents.append(percent);
        return true;
    });
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.image.size(), c.size);
    EXPECT_EQ(result.image.format(), c.format);
    ASSERT_FALSE(percents.isEmpty());
    QVector<int> known;
    // Negative reports are dropped before the order check, so only the known percentages must
    // never decrease.
    for (int percent : percents)
        if (percent >= 0)
            known.append(percent);
    EXPECT_TRUE(std::is_sorted(known.begin(), known.end()));
    // A hand-scanner page has no known length, so its last report is not required to reach 100.
    if (c.name != std::string("HandScanner")) {
        EXPECT_EQ(percents.last(), 100);
    }

    // The reference uses the same device, resolution and picture as the request, followed by the
    // case's own arguments.
    const QImage reference =
        scanimage(QStringList{QStringLiteral("--resolution"), QStringLiteral("100"),
                              QStringLiteral("--test-picture"), QStringLiteral("Color pattern")} +
                      c.scanimageArguments,
                  QString::fromLatin1(c.referenceFormat));
    ASSERT_FALSE(reference.isNull());
    // Both images go to RGB32 so that grey, 1-bit and 16-bit results can be compared with the
    // reference pixel by pixel.
    const QImage ours = result.image.convertToFormat(QImage::Format_RGB32);
    const QImage theirs = reference.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ours.size(), theirs.size());
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
            // A channel may differ by 1 to allow for rounding. For example, 120 against 121
            // passes, but 120 against 122 counts the pixel as differing.
            if (qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1 ||
                qAbs(qBlue(a) - qBlue(b)) > 1)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    // A pattern, not a blank page.
    EXPECT_GT(ours.convertToFormat(QImage::Format_Indexed8).colorCount(), 1);
}

// LineArt asks for 1-bit grey yet expects Grayscale8, and Colour16Bit expects RGB32, so deeper or
// shallower pages all arrive as 8-bit-per-channel images. PaddedLines is 307 wide, 7 fewer than
// 314, matching ppl-loss 7. The lambda names each instance after its `name`.
INSTANTIATE_TEST_SUITE_P(
    Modes, SaneScanPage,
    testing::Values(
        PageCase{
            "Colour", ScanMode::Color, {}, {"--mode", "Color"}, {314, 393}, QImage::Format_RGB32},
        PageCase{
            "Gray", ScanMode::Gray, {}, {"--mode", "Gray"}, {314, 393}, QImage::Format_Grayscale8},
        PageCase{"LineArt",
                 ScanMode::Gray,
                 {{"depth", 1}},
                 {"--mode", "Gray", "--depth", "1"},
                 {314, 393},
                 QImage::Format_Grayscale8},
        PageCase{"Colour16Bit",
                 ScanMode::Color,
                 {{"depth", 16}},
                 {"--mode", "Color", "--depth", "16"},
                 {314, 393},
                 QImage::Format_RGB32},
        PageCase{"ThreePass",
                 ScanMode::Color,
                 {{"three-pass", true}},
                 {"--mode", "Color", "--three-pass=yes"},
                 {314, 393},
                 QImage::Format_RGB32},
        PageCase{"HandScanner",
                 ScanMode::Color,
                 {{"hand-scanner", true}},
                 {"--mode", "Color", "--hand-scanner=yes"},
                 {433, 669},
                 QImage::Format_RGB32},
        PageCase{"PaddedLines",
                 ScanMode::Gray,
                 {{"ppl-loss", 7}},
                 {"--mode", "Gray", "--ppl-loss", "7"},
                 {307, 393},
                 QImage::Format_Grayscale8,
                 "png"}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// At 300 dpi the page is 944x1181, roughly three times the 314x393 page at 100 dpi.
TEST_F(SaneScannerTest, ResolutionAndUnknownChoicesFallToWhatTheDeviceOffers) {
    ScanRequest request;
    request.device = QStringLiteral("test:0");
    request.resolution = 300;
    request.mode = ScanMode::Lineart; // the test device has no line-art mode: it keeps its own
    // An option the device does not know, and a mode it does not offer, must not fail the scan;
    // the test only requires success and the 300-dpi size.
    request.options = {{"no-such-option", 5}};
    const ScanResult result = SaneScanner::scanPage(request);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.image.size(), QSize(944, 1181));
}

TEST_F(SaneScannerTest, CancelStopsTheScanAndTheDeviceStaysUsable) {
    ScanRequest request;
    request.device = QStringLiteral("test:0");
    request.resolution = 100;
    // read-limit with 1024 bytes makes the device hand out small pieces, so progress is reported
    // many times during one page.
    request.options = {{"read-limit", true}, {"read-limit-size", 1024}};
    int calls = 0;
    // The callback returns true while the percentage is below 10, so the first report at 10 or
    // more cancels the scan.
    const ScanResult cancelled = SaneScanner::scanPage(request, [&](int percent) {
        ++calls;
        return percent < 10;
    });
    EXPECT_EQ(cancelled.status, ScanResult::Status::Cancelled);
    EXPECT_TRUE(cancelled.image.isNull());
    // More than one call shows that the scan had already read some blocks when it was cancelled.
    EXPECT_GT(calls, 1);

    // The same request straight after the cancellation must succeed, which shows the cancelled
    // scan left test:0 able to open again.
    const ScanResult again = SaneScanner::scanPage(request);
    EXPECT_TRUE(again.ok()) << again.message.toStdString();
}

TEST_F(SaneScannerTest, AJammedScannerIsReportedNotShownAsAPage) {
    ScanRequest request;
    request.device = QStringLiteral("test:0");
    // read-return-value makes the test backend's read return the named status. scanPage must
    // report it as a failure with "jammed" in the message and no image.
    request.options = {{"read-return-value", QStringLiteral("SANE_STATUS_JAMMED")}};
    const ScanResult result = SaneScanner::scanPage(request);
    EXPECT_EQ(result.status, ScanResult::Status::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("jammed"), Qt::CaseInsensitive))
        << result.message.toStdString();
    EXPECT_TRUE(result.image.isNull());
}

} // namespace
