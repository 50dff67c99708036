/*
 * Drives the disc-burn page against a file drive, named by an environment variable as "stdio:"
 * plus the path of an image file. Progress signals from the runner are recorded so tests can check
 * the order of statuses and which controls are enabled or shown during a job. A gate connected
 * directly to the worker can pause a burn at a chosen status, so that a test can cancel or close
 * at that moment. Message boxes go to a hook that logs them and answers questions. init and
 * cleanup reset the gate, the recorded lists and every hook, so no state carries from one test to
 * the next.
 */
#include "core/media/burning/iso_readback.h"
#include "gui/media/burn/burn_page.h"
#include "gui/media/burn/burn_runner.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/file_dialogs.h"
#include "media/burning/burn_worker.h"
#include "media/burning/volume_name.h"
#include "storage/text_list.h"
#include "support/page_harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <utility>

using namespace norvane;
using test::noiseBytes;
using test::writeFile;

namespace {

// A time in milliseconds that bounds every wait for a burn, the wait for the recorder list, and
// how long the gate holds the worker.
constexpr int kBurnTimeout = 60000;

// Control states written in the same format as controls(): when idle, the inputs are enabled and
// burn and erase are shown, but progress and cancel are not.
const char* const kIdle = "recorder=1 source=1 go=1 volume=1 checks=1 progress=0 burn=1 erase=1 "
                          "cancel=0";
const char* const kBurning = "recorder=0 source=0 go=0 volume=0 checks=0 progress=1 burn=0 "
                             "erase=0 cancel=1";
// Erasing differs from burning only in that cancel stays hidden.
const char* const kErasing = "recorder=0 source=0 go=0 volume=0 checks=0 progress=1 burn=0 "
                             "erase=0 cancel=0";

// Holds the worker thread at the first progress report whose status starts with a prefix, so the
// page can be looked at (and cancelled, or closed) at that moment of a burn.
struct WorkerGate {
    // When empty, the gate holds nothing; holdWorkerAt sets it.
    QString prefix;
    // These flags are atomic because the worker thread reads and sets them while the test thread
    // releases the worker.
    std::atomic<bool> held{false};
    std::atomic<bool> released{false};

    // Runs on the worker thread through a direct connection. Only the first matching report waits:
    // held then stays true, so later reports pass straight through. The wait polls every 5 ms
    // until released is set or kBurnTimeout worth of steps has passed, then sleeps another 200 ms.
    void onProgress(const media::BurnProgress& p) {
        if (prefix.isEmpty() || held.load() || !p.status.startsWith(prefix))
            return;
        held.store(true);
        for (int waited = 0; !released.load() && waited < kBurnTimeout; waited += 5)
            QThread::msleep(5);
        // The page's thread gets a moment to pass on what released the worker.
        QThread::msleep(200);
    }
};

// Points at the running test's gate from init until cleanup; logAndRelease reads it.
WorkerGate* g_gate = nullptr;
// Closed again while a question is open, as when the session ends under an open box.
QWidget* g_closeAgain = nullptr;

// Message boxes are logged; a question also lets a held worker go, as the user's answer would.
void logAndRelease(const QString& kind, const QString& text) {
    test::MessageLog::lines().append(kind + QLatin1Char(':') + text);
    if (kind == QLatin1String("question") && g_gate)
        g_gate->released.store(true);
    if (kind == QLatin1String("question") && g_closeAgain)
        std::exchange(g_closeAgain, nullptr)->close();
}

} // namespace

// Each slot builds its own page through openPage or directly; the recorded lists and the gate are
// emptied in init.
class BurnPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsHaveTheirCaptionsAndHints_data();
    void controlsHaveTheirCaptionsAndHints();
    void recordersAreListedWhenThePageIsFirstShown();
    void withoutRecordersNothingCanBeBurned();
    void burnWritesAnImageThatReadsBack_data();
    void burnWritesAnImageThatReadsBack();
    void cancelDuringPreparationStopsTheBurnAndFreesTheDrive();
    void closingDuringABurnAsksFirst_data();
    void closingDuringABurnAsksFirst();
    void eraseShowsItsBusyStateWithoutCancel();
    void failedBurnShowsTheMessageAndLeavesTheBusyState();
    void burnedTitleIsAddedToTheLog_data();
    void burnedTitleIsAddedToTheLog();
    void previewPlaysTheChosenFile();

private:
    // The page inside the stand-in main window, shown, its recorders listed.
    void openPage(bool withDrive = true);
    QString image() const { return m_dir->filePath(QStringLiteral("disc.iso")); }
    // This is the recorder name as the combo box lists it: "stdio:" followed by the image path.
    QString drive() const { return QStringLiteral("stdio:") + image(); }
    QString makeSource();
    QString controls() const;
    // Starts recording every status and control state the page shows while a job runs.
    void recordProgress();
    // Waits until jobEnded adds an entry beyond those it already had before the click, so an
    // earlier job in the same test cannot satisfy the wait.
    void burnAndWait(const QString& source, const QString& volume);
    // Makes the next burn pause at the first status that starts with prefix, until a question box
    // or the test sets released.
    void holdWorkerAt(const char* prefix);
    QString status() const { return find<QLabel>("LabelStatus")->text(); }

    gui::BurnPage* m_page = nullptr;
    WorkerGate m_gate;
    // Distinct statuses in the order they arrived; a status equal to the one just before it is
    // dropped.
    QStringList m_statuses;
    // Only non-empty texts of the time label are kept.
    QStringList m_timeLines;
    // Each control state appears once, at the place it was last seen.
    QStringList m_busyStates;
    // Holds the message of each jobEnded signal, in order.
    QStringList m_ended;
};

void BurnPageTest::init() {
    startHarness();
    // true answers yes to questions; closingDuringABurnAsksFirst installs its own answer instead.
    gui::setMessageBoxHookForTests(&logAndRelease, true);
    g_gate = &m_gate;
    m_gate.prefix.clear();
    m_gate.held = false;
    m_gate.released = false;
    m_statuses.clear();
    m_timeLines.clear();
    m_busyStates.clear();
    m_ended.clear();
}

void BurnPageTest::cleanup() {
    m_gate.released = true; // a failed test must not leave the worker waiting
    g_gate = nullptr;
    g_closeAgain = nullptr;
    gui::setOpenFileHookForTests({});
    gui::setDirectoryHookForTests({});
    gui::setMessageBoxHookForTests(nullptr);
    // Unset so that the next test lists no file drive unless it sets the variable again.
    qunsetenv("NORVANE_BURN_DRIVES");
    m_page = nullptr;
    stopHarness();
}

void BurnPageTest::openPage(bool withDrive) {
    if (withDrive)
        qputenv("NORVANE_BURN_DRIVES", drive().toUtf8());
    m_page = new gui::BurnPage(*m_shell, m_main.get());
    // Connected before the wait, so that no jobEnded signal is missed.
    connect(m_page, &gui::BurnPage::jobEnded, this, [this](const QString& m) { m_ended << m; });
    // The spy exists before show(), which is what starts the listing.
    QSignalSpy listed(m_page, &gui::BurnPage::recordersListed);
    m_main->resize(1000, 700);
    m_main->show();
    QVERIFY(listed.wait(kBurnTimeout));
}

QString BurnPageTest::makeSource() {
    const QString source = m_dir->filePath(QStringLiteral("source"));
    // Nested folders, names beyond ASCII, and enough files that preparing takes several steps.
    [&] {
        // 2 × 1024 × 1024 + 5 = 2,097,157 bytes, which leaves the last 2048-byte sector only
        // partly filled.
        QVERIFY(writeFile(source + "/movie.mpg", noiseBytes(2 * 1024 * 1024 + 5, 1)));
        QVERIFY(writeFile(source + "/Extras/Bühne/Ärger über Öl – 東京.txt", noiseBytes(5000, 2)));
        QVERIFY(writeFile(source + "/Extras/deep/er/empty.dat", {}));
        // Twenty files of 3000 to 3019 bytes, each made from a different seed.
        for (int i = 0; i < 20; ++i)
            QVERIFY(writeFile(source + QStringLiteral("/Scenes/scene%1.txt").arg(i),
                              noiseBytes(3000 + i, quint32(10 + i))));
    }();
    return source;
}

// Inputs are judged by whether they are enabled, and burn, erase and cancel by whether they are
// shown. "checks" is 1 only when both check boxes are enabled, and "progress" only when the bar
// and both labels are visible. isVisibleTo(m_page) judges visibility relative to the page, not the
// screen.
QString BurnPageTest::controls() const {
    auto on = [](bool b) { return b ? '1' : '0'; };
    auto shown = [this](const char* name) { return find<QWidget>(name)->isVisibleTo(m_page); };
    return QStringLiteral("recorder=%1 source=%2 go=%3 volume=%4 checks=%5 progress=%6 burn=%7 "
                          "erase=%8 cancel=%9")
        .arg(on(find<QWidget>("ComboBoxRecorder")->isEnabled()))
        .arg(on(find<QWidget>("EditSourceTree")->isEnabled()))
        .arg(on(find<QWidget>("Burn_Go")->isEnabled()))
        .arg(on(find<QWidget>("EditVolumeName")->isEnabled()))
        .arg(on(find<QWidget>("CheckBoxFinalize")->isEnabled() &&
                find<QWidget>("CheckBoxFullErase")->isEnabled()))
        .arg(on(shown("ProgressBar") && shown("LabelStatus") && shown("LabelTime")))
        .arg(on(shown("Burn_1")))
        .arg(on(shown("Burn_2")))
        .arg(on(shown("Burn_3")));
}

void BurnPageTest::recordProgress() {
    // Connected after the page, so the labels already show this report.
    connect(&m_page->runner(), &gui::BurnRunner::progress, this, [this] {
        if (m_statuses.isEmpty() || m_statuses.last() != status())
            m_statuses << status();
        const QString time = find<QLabel>("LabelTime")->text();
        if (!time.isEmpty())
            m_timeLines << time;
        // removeAll followed by append keeps one copy of each state at its latest place, so a list
        // equal to {kBurning} proves that no other state showed during the job.
        m_busyStates.removeAll(controls());
        m_busyStates << controls();
    });
}

void BurnPageTest::burnAndWait(const QString& source, const QString& volume) {
    edit("EditSourceTree")->setText(source);
    edit("EditVolumeName")->setText(volume);
    const int ended = m_ended.size();
    click("Burn_1");
    QTRY_VERIFY_WITH_TIMEOUT(m_ended.size() > ended, kBurnTimeout);
}

void BurnPageTest::holdWorkerAt(const char* prefix) {
    m_gate.prefix = QString::fromLatin1(prefix);
    // A direct connection runs the gate on the worker's thread, so it is the worker that sleeps
    // while the test's event loop keeps running.
    connect(
        m_page->runner().worker(), &media::BurnWorker::progress, this,
        [this](const media::BurnProgress& p) { m_gate.onProgress(p); }, Qt::DirectConnection);
}

// Each row gives a control's object name, the text shown for it (a button's own text, or that of a
// label whose buddy it is) and its tooltip; an empty string means none.
void BurnPageTest::controlsHaveTheirCaptionsAndHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addRow("recorder") << "ComboBoxRecorder"
                              << "&Recorder:"
                              << "";
    QTest::addRow("movie") << "EditSourceTree"
                           << "&Movie to Burn:"
                           << "";
    QTest::addRow("files") << "EditSource_Files"
                           << "&Burn Files:"
                           << "";
    QTest::addRow("volume") << "EditVolumeName"
                            << "&Volume Name:"
                            << "";
    QTest::addRow("finalize") << "CheckBoxFinalize"
                              << "Finali&ze"
                              << "";
    QTest::addRow("full erase") << "CheckBoxFullErase"
                                << "F&ull erase"
                                << "";
    QTest::addRow("load video") << "Burn_Go"
                                << ""
                                << "Load Video File to Burn";
    QTest::addRow("load files") << "Burn_Files"
                                << ""
                                << "Load File to Burn";
    QTest::addRow("burn") << "Burn_1"
                          << "&Burn Disk"
                          << "";
    QTest::addRow("erase") << "Burn_2"
                           << "&Erase"
                           << "";
    QTest::addRow("cancel") << "Burn_3"
                            << "&Cancel"
                            << "";
    QTest::addRow("add title") << "Burn_4"
                               << ""
                               << "Add Movies That You Burned Below";
    QTest::addRow("open") << "Burn_media1"
                          << "&Open"
                          << "Open Media File";
    QTest::addRow("play") << "Burn_Play1"
                          << "&Play"
                          << "Play Media File";
    QTest::addRow("memo") << "Burn_Memo"
                          << ""
                          << "";
    QTest::addRow("media path") << "MediaURL"
                                << ""
                                << "";
    QTest::addRow("progress") << "ProgressBar"
                              << ""
                              << "";
    QTest::addRow("status") << "LabelStatus"
                            << ""
                            << "";
    QTest::addRow("time") << "LabelTime"
                          << ""
                          << "";
}

// A label whose buddy is the control replaces a button's own text, and among such labels the last
// one found wins. The named media player must also exist under the main window.
void BurnPageTest::controlsHaveTheirCaptionsAndHints() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    openPage();
    auto* control = find<QWidget>(qPrintable(name));
    QCOMPARE(control->toolTip(), hint);
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    for (QLabel* label : m_page->findChildren<QLabel*>())
        if (label->buddy() == control)
            shown = label->text();
    QCOMPARE(shown, caption);
    QVERIFY(m_main->findChild<QMediaPlayer*>("MediaPlayer1"));
}

// Building the page alone lists nothing; only showing the window starts the listing. The file
// drive is the last entry while index 0 is selected. Burn is enabled only while the source field
// has text.
void BurnPageTest::recordersAreListedWhenThePageIsFirstShown() {
    qputenv("NORVANE_BURN_DRIVES", drive().toUtf8());
    m_page = new gui::BurnPage(*m_shell, m_main.get());
    QSignalSpy listed(m_page, &gui::BurnPage::recordersListed);
    auto* recorders = find<QComboBox>("ComboBoxRecorder");
    QTest::qWait(200);
    QCOMPARE(listed.count(), 0); // built at start-up, but nobody has looked at it yet
    QCOMPARE(recorders->count(), 0);
    m_main->show();
    QVERIFY(listed.wait(kBurnTimeout));
    // The file drive is the last entry; when no optical drive is present it is also the first one,
    // which is selected.
    QCOMPARE(recorders->itemText(recorders->count() - 1), drive());
    QCOMPARE(recorders->currentIndex(), 0);

    // "&Burn Disk" follows the source as it is typed.
    auto* burn = find<QAbstractButton>("Burn_1");
    QVERIFY(!burn->isEnabled());
    QTest::keyClicks(edit("EditSourceTree"), "x");
    QVERIFY(burn->isEnabled());
    edit("EditSourceTree")->clear();
    QVERIFY(!burn->isEnabled());
    QCOMPARE(controls(), QString::fromLatin1(kIdle));
}

// With the variable unset no file drive is listed. A machine with a real drive would list it, so
// the test skips there. Burn and erase both stay disabled even once a source is set.
void BurnPageTest::withoutRecordersNothingCanBeBurned() {
    openPage(false);
    if (find<QComboBox>("ComboBoxRecorder")->count() > 0)
        QSKIP("this machine has an optical drive");
    edit("EditSourceTree")->setText(m_dir->path());
    QVERIFY(!find<QWidget>("Burn_1")->isEnabled());
    QVERIFY(!find<QWidget>("Burn_2")->isEnabled());
}

// The folder picker fills the source field and the files field; the open dialog fills the source
// field and the media path field.
void BurnPageTest::burnWritesAnImageThatReadsBack_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("volume");
    QTest::addRow("folder from the folder picker") << true << "Holiday 2026";
    QTest::addRow("single file from the open dialog, long volume name")
        << false << "A Very Long Movie Title – Director's Cut 2026";
}

// After the burn there is one "Burning Done" end and one confirmation, only the burning state was
// seen, and the page is idle again with the volume field holding the stored id. The statuses begin
// with the preparing status, go through importing, image preparation and validation in that order,
// and end with "Completed". The image is then unpacked and compared with the source tree or with
// the single movie.
void BurnPageTest::burnWritesAnImageThatReadsBack() {
    QFETCH(bool, folder);
    QFETCH(QString, volume);
    openPage();
    const QString source = makeSource();
    const QString movie = source + "/movie.mpg";
    QStringList asked;
    gui::setDirectoryHookForTests(
        [&](const QString& caption, const QString& start, const QString&) {
            asked << caption + "|" + start;
            return source;
        });
    gui::setOpenFileHookForTests([&](const QString&, const QString&, const QString& filter) {
        asked << filter;
        return movie;
    });
    click(folder ? "Burn_Files" : "Burn_Go");
    // The folder picker is asked with an empty start folder, and the open dialog gets the video
    // filter.
    QCOMPARE(asked, QStringList{folder ? "Select source tree|"
                                       : "video clips (*.mpg *.mpeg *.avi *.wav *.mp3 *.asf "
                                         "*.MP4 *.wmv *.vob)"});
    QCOMPARE(edit("EditSourceTree")->text(), folder ? source : movie);
    QCOMPARE(edit(folder ? "EditSource_Files" : "MediaURL")->text(), folder ? source : movie);

    QCOMPARE(controls(), QString::fromLatin1(kIdle));
    recordProgress();
    burnAndWait(edit("EditSourceTree")->text(), volume);

    QCOMPARE(m_ended, QStringList{"Burning Done"});
    QCOMPARE(messages(), QStringList{"confirmation:Burning Done"});
    QCOMPARE(m_busyStates, QStringList{kBurning});
    QCOMPARE(controls(), QString::fromLatin1(kIdle));
    QVERIFY(!m_page->busy());
    // The field says what stands on the disc.
    QCOMPARE(edit("EditVolumeName")->text(), media::isoVolumeId(volume));

    const QString order = m_statuses.join('|');
    QCOMPARE(m_statuses.value(0), QStringLiteral("Preparing to Burn DVD"));
    QVERIFY2(m_statuses.contains("Importing movie.mpg"), qPrintable(order));
    QVERIFY2(m_statuses.contains("Preparing image movie.mpg"), qPrintable(order));
    auto first = [this](const char* prefix) {
        for (int i = 0; i < m_statuses.size(); ++i)
            if (m_statuses[i].startsWith(QLatin1String(prefix)))
                return i;
        return -1;
    };
    // first returns -1 when no status matches, so this check also fails when importing was never
    // reported; index 0 is the preparing status.
    QVERIFY2(0 < first("Importing "), qPrintable(order));
    QVERIFY2(first("Importing ") < first("Preparing image "), qPrintable(order));
    QVERIFY2(first("Preparing image ") < first("Validating media"), qPrintable(order));
    QCOMPARE(m_statuses.last(), QStringLiteral("Completed"));
    QVERIFY(!m_timeLines.isEmpty());
    QVERIFY2(m_timeLines.last().startsWith("Elapsed time: "), qPrintable(m_timeLines.last()));
    QVERIFY(m_timeLines.last().contains("   Estimated time: "));

    // The id read back from the image equals isoVolumeId of the typed name, the same value the
    // field shows.
    QCOMPARE(test::isoVolumeIdOf(image()), media::isoVolumeId(volume));
    const QString back = m_dir->filePath("back");
    QVERIFY(test::extractImage(image(), back));
    if (folder) {
        QCOMPARE(test::treeDigest(back), test::treeDigest(source));
    } else {
        QCOMPARE(QDir(back).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"movie.mpg"});
        QCOMPARE(test::fileBytes(back + "/movie.mpg"), test::fileBytes(movie));
    }
}

// The worker pauses at its first "Importing " report while the page shows the burning state.
// Cancel is clicked before the worker is released, so the cancel is already pending when the
// worker resumes. The image stays empty, and a second burn with the hold cleared succeeds.
void BurnPageTest::cancelDuringPreparationStopsTheBurnAndFreesTheDrive() {
    openPage();
    const QString source = makeSource();
    holdWorkerAt("Importing ");
    edit("EditSourceTree")->setText(source);
    edit("EditVolumeName")->setText("Cancelled");
    click("Burn_1");
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("Importing "), kBurnTimeout);
    QCOMPARE(controls(), QString::fromLatin1(kBurning));
    QVERIFY(m_page->busy());
    click("Burn_3");
    m_gate.released = true;
    QTRY_VERIFY_WITH_TIMEOUT(!m_ended.isEmpty(), kBurnTimeout);
    QCOMPARE(m_ended, QStringList{"Burning cancelled"});
    QCOMPARE(messages(), QStringList{"error:Burning cancelled"});
    QCOMPARE(controls(), QString::fromLatin1(kIdle));
    QCOMPARE(QFileInfo(image()).size(), 0);

    // The drive was released: the next burn to it goes through.
    m_gate.prefix.clear();
    messages().clear();
    burnAndWait(source, "Again");
    QCOMPARE(messages(), QStringList{"confirmation:Burning Done"});
    QCOMPARE(test::isoVolumeIdOf(image()), QStringLiteral("Again"));
}

// answerYes is the reply given to the close question; closeAgain closes the window a second time
// from inside the question box.
void BurnPageTest::closingDuringABurnAsksFirst_data() {
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("closeAgain");
    QTest::addRow("stay open") << false << false;
    QTest::addRow("close") << true << false;
    QTest::addRow("closed again while asking") << false << true;
}

// The burn is held at "Importing ". The first close is refused and raises the question, and the
// question also releases the worker. A "no" keeps the window open and the burn finishes. A "yes",
// or a second close while the question is open, hides the window; the test then emits the shutdown
// signal itself and expects the burn stopped with no further box, no jobEnded and an empty image,
// after which a new burn still works.
void BurnPageTest::closingDuringABurnAsksFirst() {
    QFETCH(bool, answerYes);
    QFETCH(bool, closeAgain);
    gui::setMessageBoxHookForTests(&logAndRelease, answerYes);
    openPage();
    bool shutDown = false;
    connect(m_shell.get(), &gui::ShellContext::aboutToShutDown, this, [&] { shutDown = true; });
    const QString source = makeSource();
    holdWorkerAt("Importing ");
    edit("EditSourceTree")->setText(source);
    click("Burn_1");
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith("Importing "), kBurnTimeout);

    if (closeAgain)
        g_closeAgain = m_main.get();
    // Gives the close-application action a handler that closes m_main.
    m_shell->registerAction(QString::fromLatin1(gui::actions::CloseApplication),
                            [this](const QVariant&) { m_main->close(); });
    QVERIFY(!m_main->close()); // the question comes once this close has been refused
    QTRY_COMPARE(
        messages(),
        QStringList{"question:A disc is being burned. Cancel the burn and close the program?"});
    if (!answerYes && !closeAgain) {
        QVERIFY(m_page->busy());
        // The question released the worker, so the burn runs on to its end.
        QTRY_VERIFY_WITH_TIMEOUT(!m_ended.isEmpty(), kBurnTimeout);
        QCOMPARE(m_ended, QStringList{"Burning Done"});
        QVERIFY(m_main->isVisible());
        return;
    }
    QTRY_VERIFY(!m_main->isVisible());
    // The close went through: the shell's shutdown follows and the burn has already stopped.
    Q_EMIT m_shell->aboutToShutDown();
    QVERIFY(shutDown);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->busy(), kBurnTimeout);
    // The one logged message is the close question.
    QCOMPARE(messages().size(), 1); // neither "Burning Done" nor an error box while closing
    QVERIFY(m_ended.isEmpty());
    QCOMPARE(QFileInfo(image()).size(), 0);
    // With the prefix cleared, the gate no longer holds; the window is shown again before the new
    // burn.
    m_gate.prefix.clear();
    m_main->show();
    burnAndWait(source, "After");
    QCOMPARE(m_ended, QStringList{"Burning Done"});
}

// A burn first writes a volume to the image, and a full erase then removes it. The erase ends with
// no box, starts with "Erasing Media", shows only the erasing state, and its last time line
// reports zero remaining.
void BurnPageTest::eraseShowsItsBusyStateWithoutCancel() {
    openPage();
    const QString source = makeSource();
    burnAndWait(source, "ToErase");
    messages().clear();
    m_ended.clear();
    recordProgress();
    find<QCheckBox>("CheckBoxFullErase")->setChecked(true);
    click("Burn_2");
    QTRY_VERIFY_WITH_TIMEOUT(!m_ended.isEmpty(), kBurnTimeout);
    // For an erase, jobEnded carries an empty message.
    QCOMPARE(m_ended, QStringList{QString()});
    QCOMPARE(messages(), QStringList{}); // an erase ends without a message
    QCOMPARE(m_statuses.value(0), QStringLiteral("Erasing Media"));
    QCOMPARE(m_busyStates, QStringList{kErasing});
    QVERIFY(!m_timeLines.isEmpty());
    QVERIFY2(m_timeLines.last().endsWith("Remaining time: 0 s"), qPrintable(m_timeLines.last()));
    QCOMPARE(controls(), QString::fromLatin1(kIdle));
    // Once erased, the image reads back with "<no volume id>".
    QCOMPARE(test::isoVolumeIdOf(image()), QStringLiteral("<no volume id>"));
}

// A source path that does not exist fails the burn. The end message is not the success message,
// appears in an error box and names the missing path, and the image is either absent or empty.
void BurnPageTest::failedBurnShowsTheMessageAndLeavesTheBusyState() {
    openPage();
    burnAndWait(m_dir->filePath("gone"), "Missing");
    QCOMPARE(m_ended.size(), 1);
    QVERIFY(m_ended.first() != "Burning Done");
    QCOMPARE(messages(), QStringList{"error:" + m_ended.first()});
    QVERIFY2(m_ended.first().contains("gone"), qPrintable(m_ended.first()));
    QCOMPARE(controls(), QString::fromLatin1(kIdle));
    QVERIFY(!QFileInfo::exists(image()) || QFileInfo(image()).size() == 0);
}

// Titles already in the log file before the page opens, and the list expected after "New Movie" is
// added.
void BurnPageTest::burnedTitleIsAddedToTheLog_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addRow("empty log") << QStringList{} << QStringList{"New Movie"};
    QTest::addRow("titles before") << QStringList{"Old Movie", "Older Movie"}
                                   << QStringList{"Old Movie", "Older Movie", "New Movie"};
}

// The page fills the memo from the log when it opens, and Burn_4 appends the volume field's text
// to both the file and the memo. Edits made in the memo are written through the shell's
// stored-file entry for the log, saved here by hand.
void BurnPageTest::burnedTitleIsAddedToTheLog() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const QString log = path("Burned_Movies.txt");
    QVERIFY(storage::WriteTextList(before, log));
    openPage();
    QCOMPARE(loadStoredFiles(), QStringList{});
    auto* memo = find<QPlainTextEdit>("Burn_Memo");
    QCOMPARE(memo->toPlainText(), before.join('\n'));

    edit("EditVolumeName")->setText("New Movie");
    click("Burn_4");
    QStringList lines;
    QVERIFY(storage::ReadTextList(lines, log));
    QCOMPARE(lines, after);
    QCOMPARE(memo->toPlainText(), after.join('\n'));

    // What the user typed into the memo is written as the program closes.
    memo->setPlainText("Edited\nby hand");
    // There is exactly one stored-file entry under this name, and saving it writes the memo's
    // current lines.
    const auto stored = m_shell->storedFiles("Burned_Movies.txt");
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.first().save(log));
    QVERIFY(storage::ReadTextList(lines, log));
    QCOMPARE(lines, (QStringList{"Edited", "by hand"}));
}

// With nothing chosen, Play leaves the player source empty. Open fills the media path and source
// fields and sets the player source at once. Even after the field and the player are cleared, Play
// brings the chosen clip back into both.
void BurnPageTest::previewPlaysTheChosenFile() {
    openPage();
    auto* player = m_main->findChild<QMediaPlayer*>("MediaPlayer1");
    QVERIFY(player);
    click("Burn_Play1"); // nothing chosen yet: nothing to play
    QCOMPARE(player->source(), QUrl());
    const QString clip = m_dir->filePath("clip.mpg");
    QVERIFY(writeFile(clip, noiseBytes(1000, 3)));
    gui::setOpenFileHookForTests(
        [&](const QString&, const QString&, const QString&) { return clip; });
    click("Burn_media1");
    QCOMPARE(edit("MediaURL")->text(), clip);
    QCOMPARE(edit("EditSourceTree")->text(), clip);
    QCOMPARE(player->source(), QUrl::fromLocalFile(clip));
    edit("MediaURL")->clear();
    player->setSource({});
    click("Burn_Play1");
    QCOMPARE(edit("MediaURL")->text(), clip);
    QCOMPARE(player->source(), QUrl::fromLocalFile(clip));
}

QTEST_MAIN(BurnPageTest)
#include "burn_page_test.moc"
