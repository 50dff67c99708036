// The scanner's worker-thread front: results and progress arrive as signals on the caller's
// thread while the event loop runs, and Cancel ends a slow scan.
#include "media/scan/scanner.h"
#include "sane_test_backend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using namespace norvane;
using media::Scanner;
using media::ScanResult;

namespace {

// Creates one QCoreApplication for the whole suite when none exists yet, because signals from the
// worker thread arrive on this thread only through an event loop. argc and argv are static because
// the application object keeps referring to them after this function returns.
class ScannerTest : public test::SaneTestBackend {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "media_scan_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Runs the event loop until `signal` fires (or a generous minute passes).
    template <typename Signal> bool waitFor(Scanner& scanner, Signal signal) {
        // A local loop per wait. The connection uses the loop as its context, so the lambda is
        // disconnected once the loop is destroyed.
        QEventLoop loop;
        bool fired = false;
        QObject::connect(&scanner, signal, &loop, [&] {
            fired = true;
            loop.quit();
        });
        // If the signal never comes, the timer ends the loop after 60 s and `fired` stays false,
        // so the caller's ASSERT fails instead of hanging.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        return fired;
    }
};

TEST_F(ScannerTest, ListsAndScansOnItsWorkerThread) {
    Scanner scanner;
    QVector<media::ScanDevice> devices;
    QString error;
    QObject::connect(&scanner, &Scanner::devicesListed,
                     [&](const QVector<media::ScanDevice>& d, const QString& e) {
                         devices = d;
                         error = e;
                     });
    // The first call starts the listing job and returns true. The second call, made while that job
    // still runs, is refused and returns false.
    ASSERT_TRUE(scanner.listDevices());
    EXPECT_FALSE(scanner.listDevices()); // one job at a time
    // devicesListed can only arrive while the loop runs, so the handler above fills `devices`
    // during this wait.
    ASSERT_TRUE(waitFor(scanner, &Scanner::devicesListed));
    ASSERT_EQ(devices.size(), 2) << error.toStdString();

    media::ScanRequest request;
    request.device = devices[0].name;
    request.resolution = 100;
    QVector<int> percents;
    ScanResult result;
    // The thread that runs the test. Each progress report compares its own thread with it, and a
    // single mismatch clears the flag for good.
    const Qt::HANDLE mainThread = QThread::currentThreadId();
    bool signalledOnMainThread = true;
    QObject::connect(&scanner, &Scanner::progressChanged, [&](int percent) {
        percents.append(percent);
        signalledOnMainThread &= QThread::currentThreadId() == mainThread;
    });
    QObject::connect(&scanner, &Scanner::scanFinished, [&](const ScanResult& r) { result = r; });
    ASSERT_TRUE(scanner.scan(request));
    // The scanner is busy from the moment scan() returns true until scanFinished has been
    // delivered.
    EXPECT_TRUE(scanner.isBusy());
    ASSERT_TRUE(waitFor(scanner, &Scanner::scanFinished));
    EXPECT_FALSE(scanner.isBusy());
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.image.size(), QSize(314, 393));
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(signalledOnMainThread);
}

TEST_F(ScannerTest, CancelEndsASlowScan) {
    Scanner scanner;
    media::ScanRequest request;
    request.device = QStringLiteral("test:0");
    request.resolution = 300;
    // Small blocks, each held back a little: the page would take well over a minute.
    request.options = {{"read-limit", true},
                       {"read-limit-size", 4096},
                       {"read-delay", true},
                       {"read-delay-duration", 50000}};
    ScanResult result;
    // Uses the scanner as context, so cancel() is called on the test's thread at the first report
    // above zero, while the worker is still reading.
    QObject::connect(&scanner, &Scanner::progressChanged, &scanner, [&](int percent) {
        if (percent > 0)
            scanner.cancel();
    });
    QObject::connect(&scanner, &Scanner::scanFinished, [&](const ScanResult& r) { result = r; });
    ASSERT_TRUE(scanner.scan(request));
    ASSERT_TRUE(waitFor(scanner, &Scanner::scanFinished));
    // A cancelled scan reports Cancelled, not Failed, and carries no image.
    EXPECT_EQ(result.status, ScanResult::Status::Cancelled);
    EXPECT_TRUE(result.image.isNull());
}

} // namespace
