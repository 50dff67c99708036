// The whole program in one process: the failure policy of the start and of the shutdown, and the
// life events the modules hear.
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/shutdown_prompt.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "support/test_files.h"

#include <QDir>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace norvane;
using test::fileBytes;
using test::writeFile;

namespace {

// Every message box the hook catches, as "kind:text"; init clears it, so its size counts the boxes
// raised within one test.
QStringList g_boxes;

} // namespace

// Each test builds its own Organizer over fresh temporary folders; the hooks replace the shutdown
// prompt and message boxes, so no test waits for a person.
class OrganizerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void startShowsCalendarAndReportsEveryProblemInOneBox();
    void shutdownFailure_data();
    void shutdownFailure();
    void terminationClosesWithoutAsking();
    void terminationWhileAskingCloses();
    void terminationDuringTheStart();
    void lifeEvents();
    void clickOnFreeAreaHidesPrintPreview();

private:
    // Binds a stand-in module file that only loads files starting with "ok".
    void bind(app::Organizer& org, const QString& rel, QStringList* log);

    // m_config lasts the whole run, while m_data and m_starting are replaced in init, so no file
    // written by one test is seen by the next.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_data, m_starting;
    // Number of writes of Probe\Expenses.dat still to fail with "Disk full"; each failure lowers
    // it by one, so 1 fails only the first attempt and a retry then succeeds.
    int m_failingSaves = 0;
};

void OrganizerTest::initTestCase() {
    // Set before any Organizer exists, so configuration looked up through XDG_CONFIG_HOME lands in
    // this temporary folder for the whole run instead of the user's own.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    gui::setMessageBoxHookForTests([](const QString& kind, const QString& text) {
        g_boxes << kind + QLatin1Char(':') + text;
    });
}

void OrganizerTest::init() {
    g_boxes.clear();
    m_failingSaves = 0;
    m_data = std::make_unique<QTemporaryDir>();
    m_starting = std::make_unique<QTemporaryDir>();
    // The default answer is CloseAnyway, so a test that never expects the prompt can still close;
    // tests that check the prompt install their own after start().
    app::setShutdownPromptForTests(
        [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    // The modules' own files come from the shipped starting content, as at a first start; the
    // probes of these tests live beside them, outside the program's order.
    QVERIFY(storage::DataFolder(m_data->path()).prepare(storage::DataFolder::startingContentDir()));
}

// The reader logs "read rel" only for content beginning with "ok" and otherwise returns the
// corrupt-file failure; the writer fails for Expenses while m_failingSaves is above zero, else
// writes "ok written", so a file it saved would read back as good.
void OrganizerTest::bind(app::Organizer& org, const QString& rel, QStringList* log) {
    org.shell().addStoredFile(
        {rel,
         [log, rel](const QString& path) {
             if (!fileBytes(path).startsWith("ok"))
                 return storage::IoResult::failure(
                     QStringLiteral("File contains no data or corrupt file %1").arg(path));
             log->append(QStringLiteral("read ") + rel);
             return storage::IoResult::success();
         },
         [this, log, rel](const QString& path) {
             if (m_failingSaves > 0 && rel == QLatin1String("Probe\\Expenses.dat")) {
                 --m_failingSaves;
                 return storage::IoResult::failure(
                     QStringLiteral("Cannot create file \"%1\". Disk full").arg(path));
             }
             // The probe's folder may not exist yet in the data folder, and opening the file would
             // fail without it.
             QDir().mkpath(QFileInfo(path).absolutePath());
             QFile out(path);
             // On an open failure the message is just the path.
             if (!out.open(QIODevice::WriteOnly))
                 return storage::IoResult::failure(path);
             out.write("ok written");
             log->append(QStringLiteral("write ") + rel);
             return storage::IoResult::success();
         }});
}

// Game.dat exists only in the starting folder, Album.dat is unreadable and Expenses.dat is good,
// so each source and the failure path are exercised in one start.
void OrganizerTest::startShowsCalendarAndReportsEveryProblemInOneBox() {
    QVERIFY(writeFile(m_starting->path() + "/Probe/Game.dat", "ok starting games"));
    QVERIFY(writeFile(m_data->path() + "/Probe/Album.dat", "garbage \x01"));
    QVERIFY(writeFile(m_data->path() + "/Probe/Expenses.dat", "ok expenses"));
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QStringList log;
    bind(org, "Probe\\Album.dat", &log);
    bind(org, "Probe\\Game.dat", &log);
    bind(org, "Probe\\Expenses.dat", &log);
    // A module whose database cannot be opened says so while its page is built.
    org.shell().reportError("Cannot open the contact card database");
    const QStringList problems = org.start();

    // Album is missing because its read failed; Game is read although only the starting folder has
    // it, and reads follow the order of binding.
    QCOMPARE(log, (QStringList{"read Probe\\Game.dat", "read Probe\\Expenses.dat"}));
    QCOMPARE(org.window()->currentPageName(), QStringLiteral("Calendar"));
    QVERIFY(org.window()->isVisible());
    // The two problems are the corrupt album and the contact card error reported before start().
    QCOMPARE(problems.size(), 2);
    const QStringList aside = QDir(m_data->path() + "/Probe").entryList({"Album.dat.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(m_data->path() + "/Probe/" + aside[0]), QByteArray("garbage \x01"));
    // The start's problems come together once the window is up; later errors on their own.
    QTRY_COMPARE(g_boxes.size(), 1);
    QVERIFY(g_boxes[0].contains("corrupt file " + m_data->path() + "/Probe/Album.dat"));
    QVERIFY(g_boxes[0].contains(aside[0]));
    QVERIFY(g_boxes[0].contains("Cannot open the contact card database"));
    org.shell().reportError("Cannot open the planner database");
    // After the start a single error raises its box at once, which is why a plain QCOMPARE
    // suffices here.
    QCOMPARE(g_boxes.size(), 2);
    QCOMPARE(g_boxes[1], QStringLiteral("error:Cannot open the planner database"));

    log.clear();
    QVERIFY(org.window()->close());
    // Album is not written back: a file whose read failed is left as it was, so the original keeps
    // its bad bytes beside the copy set aside.
    QCOMPARE(log, (QStringList{"write Probe\\Game.dat", "write Probe\\Expenses.dat"}));
    QCOMPARE(fileBytes(m_data->path() + "/Probe/Album.dat"), QByteArray("garbage \x01"));
}

// Each row gives the prompt's answer, whether the close is accepted and whether Expenses is
// written in the end; with one failing save, "retry" succeeds on the second attempt.
void OrganizerTest::shutdownFailure_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("expensesWritten");
    QTest::addRow("retry") << "retry" << true << true;
    QTest::addRow("close anyway") << "close" << true << false;
    QTest::addRow("stay open") << "stay" << false << false;
}

void OrganizerTest::shutdownFailure() {
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, expensesWritten);
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QStringList log;
    bind(org, "Probe\\Expenses.dat", &log);
    bind(org, "Probe\\Diary.csv", &log);
    org.start();
    QSignalSpy closed(&org, &app::Organizer::closed);
    // Set after start() so only shutdown writes fail, and only the first one.
    m_failingSaves = 1;
    QStringList asked;
    app::setShutdownPromptForTests([&](const QStringList& messages) {
        asked << messages.join('\n');
        return answer == "retry"   ? app::ShutdownChoice::Retry
               : answer == "close" ? app::ShutdownChoice::CloseAnyway
                                   : app::ShutdownChoice::StayOpen;
    });
    // close() returns whether the window accepted the close, which the prompt's answer decides.
    QCOMPARE(org.window()->close(), closes);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains("Disk full"));
    // Diary is written whatever the answer, so one failed file does not stop the others.
    QVERIFY(log.contains("write Probe\\Diary.csv"));
    QCOMPARE(log.contains("write Probe\\Expenses.dat"), expensesWritten);
    QCOMPARE(org.window()->isVisible(), !closes);
    // The closed signal is awaited with QTRY, so it may come later than close() returns.
    QTRY_COMPARE(closed.size(), closes ? 1 : 0);
    if (!closes) {
        // Closing again writes everything again.
        log.clear();
        QVERIFY(org.window()->close());
        // m_failingSaves is back to zero, so both writes succeed, in binding order.
        QCOMPARE(log, (QStringList{"write Probe\\Expenses.dat", "write Probe\\Diary.csv"}));
    }
}

void OrganizerTest::terminationClosesWithoutAsking() {
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QStringList log;
    bind(org, "Probe\\Expenses.dat", &log);
    bind(org, "Probe\\Diary.csv", &log);
    org.start();
    // Five failures outlast any retry, so Expenses can never be written here.
    m_failingSaves = 5;
    bool asked = false;
    app::setShutdownPromptForTests([&](const QStringList&) {
        asked = true;
        return app::ShutdownChoice::StayOpen;
    });
    // Termination does not consult the prompt; it writes what it can, and the failed Expenses
    // write makes the exit code 1.
    org.terminate();
    QVERIFY(!asked);
    QVERIFY(!org.window()->isVisible());
    QCOMPARE(log, QStringList{"write Probe\\Diary.csv"});
    QCOMPARE(org.exitCode(), 1);
}

void OrganizerTest::terminationWhileAskingCloses() {
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QStringList log;
    bind(org, "Probe\\Expenses.dat", &log);
    org.start();
    m_failingSaves = 5;
    int asked = 0;
    // Logout arrives while the user is being asked about the failed write.
    app::setShutdownPromptForTests([&](const QStringList&) {
        ++asked;
        // Terminating from inside the prompt makes its StayOpen answer irrelevant: the window
        // still closes and the prompt is asked only once.
        org.terminate();
        return app::ShutdownChoice::StayOpen;
    });
    QVERIFY(org.window()->close());
    QCOMPARE(asked, 1);
    QCOMPARE(org.exitCode(), 1);
    QVERIFY(!org.window()->isVisible());
}

void OrganizerTest::terminationDuringTheStart() {
    // Logout arrives while a box of the start is open (a module's question or error); nobody
    // answers it. The start stops there, and no half-read table replaces a file.
    QVERIFY(writeFile(m_data->path() + "/Probe/Album.dat", "ok album"));
    QVERIFY(writeFile(m_data->path() + "/Probe/Game.dat", "ok games"));
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QSignalSpy closed(&org, &app::Organizer::closed);
    QStringList log;
    bind(org, "Probe\\Album.dat", &log);
    bool boxClosed = false;
    // A second entry for the same file: the log shows the bound reader runs first, then this one
    // opens a modal box.
    org.shell().addStoredFile({"Probe\\Album.dat",
                               [&](const QString&) {
                                   QMessageBox box(QMessageBox::Warning, "Album", "A question");
                                   // With org as context the timer fires inside box.exec()'s
                                   // nested loop, where termination ends the box without an
                                   // answer.
                                   QTimer::singleShot(50, &org, [&] { org.terminate(); });
                                   box.exec();
                                   boxClosed = true;
                                   return storage::IoResult::success();
                               },
                               {}});
    bind(org, "Probe\\Game.dat", &log);
    org.start();
    QVERIFY(boxClosed);
    // Game.dat is never read because the start stops at the box.
    QCOMPARE(log, QStringList{"read Probe\\Album.dat"});
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!org.window()->isVisible());
    org.window()->close(); // as the window goes: still nothing written
    QCOMPARE(log, QStringList{"read Probe\\Album.dat"});
    QCOMPARE(fileBytes(m_data->path() + "/Probe/Game.dat"), QByteArray("ok games"));
    // Nothing failed to write, so the exit code stays 0.
    QCOMPARE(org.exitCode(), 0);
}

void OrganizerTest::lifeEvents() {
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    QSignalSpy shown(&org.shell(), &gui::ShellContext::mainWindowShown);
    QSignalSpy leaving(&org.shell(), &gui::ShellContext::aboutToShutDown);
    QStringList order;
    connect(&org.shell(), &gui::ShellContext::aboutToShutDown, this,
            [&order] { order << "about to shut down"; });
    QStringList log;
    bind(org, "Probe\\Expenses.dat", &log);
    QSignalSpy activated(&org.shell(), &gui::ShellContext::mainWindowActivated);
    org.start();
    QCOMPARE(shown.size(), 1);
    // At least one activation is required, since the window system may deliver several.
    org.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(org.window()));
    QVERIFY(activated.size() >= 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The started window is centred horizontally on the primary screen, within one pixel.
    QVERIFY(qAbs(org.window()->frameGeometry().center().x() - screen.center().x()) <= 1);
    org.window()->hide();
    org.window()->show();
    // Hiding and showing again does not repeat mainWindowShown; it fires once per start.
    QCOMPARE(shown.size(), 1);
    QVERIFY(org.window()->close());
    // Appending the write log after the signal's entry lets one comparison prove the signal came
    // before the write.
    order << log;
    QCOMPARE(order, (QStringList{"about to shut down", "write Probe\\Expenses.dat"}));
}

void OrganizerTest::clickOnFreeAreaHidesPrintPreview() {
    app::Organizer org(storage::DataFolder(m_data->path()), m_starting->path());
    org.start();
    // Secondary windows are looked up by object name and are created hidden by start().
    QWidget* preview = org.shell().secondaryWindow("TPrint_Pr");
    QVERIFY(preview && preview->isHidden());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview Contacts"));
    QCOMPARE(org.shell().secondaryWindow("TRental1")->windowTitle(),
             QStringLiteral("Movie Rental"));
    preview->show();
    // A click that no control takes reaches the window itself.
    QTest::mouseClick(org.window(), Qt::LeftButton, {}, org.window()->rect().center());
    QVERIFY(preview->isHidden());
    // A press on the border resizes instead.
    preview->show();
    QTest::mouseClick(org.window(), Qt::LeftButton, {}, QPoint(2, 300));
    QVERIFY(preview->isVisible());
}

// QTEST_MAIN creates the application and runs each private slot, calling initTestCase once and
// init before every test.
QTEST_MAIN(OrganizerTest)
#include "organizer_test.moc"
