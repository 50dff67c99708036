/*
 * Runs a BurnWorker on its own QThread and drives it with queued calls, as the burn page does. Its
 * progress and finished signals are wired into a BurnPageState. The signals cross to the test
 * thread and are delivered only while waitFor spins the event loop, so each test waits on a flag
 * set in a slot. Writes go to a "stdio:" path, so the burn produces an ISO image file in the
 * temporary folder, which isoinfo then reads back.
 */
#include "iso_readback.h"
#include "media/burning/burn_page_state.h"
#include "media/burning/burn_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace norvane::media;

namespace {

// Queued signals need one QCoreApplication per process; the function-local static creates it on
// the first call and keeps argc and argv alive as long as the instance.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "burn_worker_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Runs the event loop until `done` holds; the worker's signals arrive through it.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Gives up after 60000 ms; the 5 ms sleep keeps the loop from spinning hard. The final call
    // re-checks done, so a success on the last pass still counts.
    while (!done() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// A worker on its own thread, driven as the burn page drives it.
class BurnWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes sure the application object exists before any QObject or thread is created.
        app();
        m_worker = new BurnWorker;
        // After moveToThread, calls queued with invokeMethod run on m_thread, not on the test
        // thread.
        m_worker->moveToThread(&m_thread);
        // The worker is deleted on its own thread when that thread finishes, so TearDown has no
        // delete.
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    void TearDown() override {
        // wait blocks until the thread has stopped, so m_thread is not destroyed while still
        // running.
        m_thread.quit();
        m_thread.wait();
    }

    QTemporaryDir m_dir;
    QThread m_thread;
    BurnWorker* m_worker = nullptr;
};

TEST_F(BurnWorkerTest, PageStateIsBusyOnlyWhileTheWorkerBurns) {
    // 2 << 20 bytes (2 MiB) of seeded noise under src/a, so the image holds a nested folder.
    ASSERT_TRUE(norvane::test::writeFile(m_dir.filePath("src/a/b.bin"),
                                         norvane::test::noiseBytes(2 << 20, 7)));
    BurnPageState state;
    // receiver is the context object for both connections, so its lambdas run on the test thread
    // and are disconnected when it goes out of scope.
    QObject receiver;
    QStringList statuses;
    // Starts true and is ANDed on every progress signal, so one report arriving while the state is
    // idle or Cancel is hidden turns it false for good.
    bool busyDuringProgress = true;
    QObject::connect(m_worker, &BurnWorker::progress, &receiver, [&](const BurnProgress& p) {
        busyDuringProgress = busyDuringProgress && state.busy() && state.controls().cancelVisible;
        state.apply(p);
        statuses.append(state.statusText());
    });
    QString shown;
    bool finished = false;
    QObject::connect(m_worker, &BurnWorker::finished, &receiver, [&](const BurnResult& r) {
        shown = state.finish(r);
        finished = true;
    });

    EXPECT_FALSE(state.busy());
    // The state goes busy before the request is queued, so it is busy before the first progress
    // report can arrive.
    state.start(BurnPageState::Job::Burning);
    const WriteRequest request{QStringLiteral("stdio:") + m_dir.filePath("w.iso"),
                               m_dir.filePath("src"), "Worker", false};
    // The lambda runs later on the worker's thread, so request is captured by value.
    QMetaObject::invokeMethod(m_worker, [this, request] { m_worker->write(request); });
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_TRUE(busyDuringProgress);
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(state.controls(), BurnControls{});
    EXPECT_EQ(shown, "Burning Done");
    EXPECT_TRUE(statuses.contains("Importing b.bin"));
    // value() returns an empty string on an empty list instead of asserting.
    EXPECT_EQ(statuses.value(statuses.size() - 1), "Completed");
    EXPECT_EQ(norvane::test::isoVolumeIdOf(m_dir.filePath("w.iso")), "Worker");
}

TEST_F(BurnWorkerTest, FailureLeavesTheBusyStateWithTheMessage) {
    BurnPageState state;
    QObject receiver;
    QString shown;
    bool finished = false;
    QObject::connect(m_worker, &BurnWorker::finished, &receiver, [&](const BurnResult& r) {
        shown = state.finish(r);
        finished = true;
    });
    state.start(BurnPageState::Job::Burning);
    const WriteRequest request{QStringLiteral("stdio:") + m_dir.filePath("w.iso"),
                               m_dir.filePath("not-there"), "Worker", true};
    QMetaObject::invokeMethod(m_worker, [this, request] { m_worker->write(request); });
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_FALSE(state.busy());
    EXPECT_TRUE(shown.contains("does not exist")) << qPrintable(shown);
}

TEST_F(BurnWorkerTest, DriveListArrivesAsASignal) {
    QSignalSpy listed(m_worker, &BurnWorker::drivesListed);
    QMetaObject::invokeMethod(m_worker, &BurnWorker::listDrives);
    ASSERT_TRUE(waitFor([&] { return listed.count() == 1; }));
    // The second argument of the single drivesListed signal is expected to be an empty string.
    EXPECT_TRUE(listed.first().at(1).toString().isEmpty());
}

} // namespace
