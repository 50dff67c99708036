/*
 * Exercises the voice recorder panel end to end: the formats it offers, the list of chosen files,
 * recording, pausing, playback, the question before overwriting, and a recording that is killed
 * midway. Each test builds a fresh shell and panel through PageHarness and tears them down again.
 * The sound tests need the private PulseAudio server that main starts, and they skip with its
 * reason when it cannot run. The same binary also runs as its own child process, either to record
 * until it is killed or to meet a missing sound server, and main picks the mode from argv.
 */
#include "gui/media/voice/voice_recorder_panel.h"
#include "gui/media/voice/wave_player.h"
#include "gui/media/voice/wave_recorder.h"
#include "gui/widgets/file_dialogs.h"
#include "media/voice/wave_file_reader.h"
#include "media/voice/wave_file_writer.h"
#include "media/voice/wave_format.h"
#include "support/page_harness.h"
#include "support/private_pulse.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QtEndian>
#include <QtTest>
#include <csignal>

using namespace norvane;
using media::WaveFormat;
using media::WaveInfo;

namespace {

// Sign changes of the first channel per second of sound: twice the tone's frequency.
double crossingsPerSecond(const QByteArray& pcm, const WaveFormat& f) {
    const qsizetype frames = pcm.size() / f.bytesPerFrame();
    int crossings = 0;
    bool wasPositive = false;
    for (qsizetype i = 0; i < frames; ++i) {
        const char* p = pcm.constData() + i * f.bytesPerFrame();
        const int v = f.bitsPerSample == 8
                          ? int(quint8(*p)) - 128
                          : int(qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(p)));
        if (i > 0 && (v > 0) != wasPositive)
            ++crossings;
        wasPositive = v > 0;
    }
    return frames ? crossings * double(f.sampleRate) / double(frames) : 0;
}

// A child of this test records into argv[2] until it is killed.
int recordChild(int argc, char** argv) {
    QApplication app(argc, argv);
    gui::WaveRecorder recorder;
    QObject::connect(&recorder, &gui::WaveRecorder::deactivated, [](const QString& error) {
        fprintf(stderr, "recording ended: %s\n", qPrintable(error));
        QCoreApplication::exit(2);
    });
    recorder.start(QString::fromLocal8Bit(argv[2]), WaveFormat{8000, 16, 1});
    return app.exec();
}

// Filled by PrivatePulse::start in main before any test runs; the sound tests pass it to QSKIP.
QString g_noPulse; // why the sound tests cannot run here; empty when they can

} // namespace

class VoiceRecorderTest : public QObject, public test::PageHarness {
    Q_OBJECT

private:
    // Owned here and deleted in cleanup and restartPanel; it is parented to the harness's main
    // window only for display.
    gui::VoiceRecorderPanel* m_panel = nullptr;

    void startPanel() {
        m_panel = new gui::VoiceRecorderPanel(*m_shell, m_main.get());
        m_panel->resize(320, 600);
        m_main->show();
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString position() const { return find<QLabel>("Position")->text(); }
    QStringList listed() const {
        // The model behind the file list is assumed to be a QStringListModel; any other model
        // would make the cast yield null.
        return qobject_cast<QStringListModel*>(find<QListView>("HTMListbox1")->model())
            ->stringList();
    }
    // The Activate state: everything but Pause and Stop is off.
    bool looksActive() const {
        return !button("btnRecord")->isEnabled() && !button("btnPlay")->isEnabled() &&
               !button("btnSelectFile")->isEnabled() && !find<QComboBox>("Format")->isEnabled() &&
               button("btnPause")->isEnabled() && button("btnStop")->isEnabled();
    }
    // The opposite of looksActive: everything is on except Pause and Stop.
    bool looksIdle() const {
        return button("btnRecord")->isEnabled() && button("btnPlay")->isEnabled() &&
               button("btnSelectFile")->isEnabled() && find<QComboBox>("Format")->isEnabled() &&
               !button("btnPause")->isEnabled() && !button("btnStop")->isEnabled();
    }
    // Records into `file` for `ms` of wall-clock time, with the pause button pressed at the
    // given moments; returns the file's header as read back.
    WaveInfo record(const QString& file, int format, int ms, QVector<int> pauses = {}) {
        edit("Edit37")->setText(file);
        find<QComboBox>("Format")->setCurrentIndex(format);
        click("btnRecord");
        // The QTRY macros return from the enclosing function on failure, and that cannot compile
        // in a function returning WaveInfo. The lambda takes the return, so a failure is recorded
        // and record() carries on.
        [&] { QTRY_VERIFY(looksActive()); }();
        int waited = 0;
        for (int at : pauses) {
            QTest::qWait(at - waited);
            waited = at;
            click("btnPause");
        }
        QTest::qWait(ms - waited);
        click("btnStop");
        // Stopping can take a while to finalise the file, hence the longer timeout.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(looksIdle(), 10000); }();
        WaveInfo info;
        const auto r = media::readWaveFile(file, info);
        // A failed read logs its message and hands back whatever the reader left in `info`, so the
        // caller's checks fail on the values.
        if (!r)
            qWarning("%s", qPrintable(r.message));
        return info;
    }

private Q_SLOTS:
    void initTestCase() { test::MessageLog::install(); }
    void init() {
        startHarness({"Voice"});
        startPanel();
    }
    void cleanup() {
        // The panel goes before the harness so its streams and shell references die while the
        // shell still exists.
        delete m_panel;
        m_panel = nullptr;
        QTest::qWait(100); // the sound server lets go of the streams
        stopHarness();
    }

    void startsOnSample1InTheVoiceFolderWithTheFormatList() {
        QCOMPARE(edit("Edit37")->text(), path("Voice/Sample1.wav"));
        auto* format = find<QComboBox>("Format");
        // Twenty formats lie between 8 kHz 8-bit mono at index 0 and 48 kHz 16-bit stereo at index
        // 19; 22.05 kHz 16-bit mono is preselected.
        QCOMPARE(format->count(), 20);
        QCOMPARE(format->itemText(0), "PCM: 8.000 kHz, 8 Bit, Mono");
        QCOMPARE(format->itemText(19), "PCM: 48.000 kHz, 16 Bit, Stereo");
        QCOMPARE(format->currentText(), "PCM: 22.050 kHz, 16 Bit, Mono");
        QCOMPARE(position(), "0.00");
        QVERIFY(button("btnRecord")->isEnabled());
        QVERIFY(!button("btnPlay")->isEnabled()); // no Sample1.wav yet
        QVERIFY(!button("btnPause")->isEnabled());
        QVERIFY(!button("btnStop")->isEnabled());

        // A file that merely exists, even four bytes of it, is enough for Play to be offered after
        // a restart.
        QVERIFY(test::writeFile(path("Voice/Sample1.wav"), "RIFF"));
        restartPanel();
        QVERIFY(button("btnPlay")->isEnabled());
    }

    void chosenFilesAreListedKeptAndDeletedFromTheListOnly() {
        QStringList asked;
        gui::setSaveFileHookForTests(
            [&](const QString& caption, const QString& folder, const QString& filter) {
                asked << caption << folder << filter;
                return asked.size() == 3 ? path("Voice/meeting") : QString();
            });
        click("btnSelectFile");
        QCOMPARE(asked, QStringList({"Record Sound To", path("Voice/Sample1.wav"),
                                     "Wave Files (*.wav);;All Files (*.*)"}));
        // Chosen, never recorded: the path stays listed; the default extension is added.
        QCOMPARE(edit("Edit37")->text(), path("Voice/meeting.wav"));
        QVERIFY(!button("btnPlay")->isEnabled());
        click("btnSelectFile"); // cancelled: nothing changes
        QCOMPARE(listed(), QStringList({path("Voice/meeting.wav")}));

        const QString kept = path("Voice/kept.wav");
        QVERIFY(test::writeFile(kept, "RIFF"));
        gui::setSaveFileHookForTests([&](auto&&...) { return kept; });
        click("btnSelectFile");
        QVERIFY(button("btnPlay")->isEnabled());
        gui::setSaveFileHookForTests({});

        // A click takes the item's path, Delete Item drops the selected ones from the list.
        auto* view = find<QListView>("HTMListbox1");
        const QModelIndex first = view->model()->index(0, 0);
        // The list holds meeting.wav and then kept.wav. Item 0 is made current and clicked, item 1
        // is added to the selection, so Delete Item removes both entries while kept.wav stays on
        // disk.
        view->setCurrentIndex(first);
        Q_EMIT view->clicked(first);
        QCOMPARE(edit("Edit37")->text(), path("Voice/meeting.wav"));
        view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
        click("Diary_Delete");
        QVERIFY(listed().isEmpty());
        QVERIFY(QFileInfo::exists(kept));

        gui::setSaveFileHookForTests([&](auto&&...) { return kept; });
        click("btnSelectFile");
        gui::setSaveFileHookForTests({});
        // Saving the stored list and restarting shows that only the last choice, kept.wav, was
        // persisted and reloads without errors.
        QVERIFY(m_shell->storedFiles("Voice\\Voice_Recorder.dat")
                    .value(0)
                    .save(path("Voice\\Voice_Recorder.dat")));
        restartPanel();
        QVERIFY(loadStoredFiles().isEmpty());
        QCOMPARE(listed(), QStringList({kept}));
    }

    void recordsTheInputInTheChosenFormat_data() {
        QTest::addColumn<int>("format");
        QTest::addRow("8000 Hz 8 bit mono") << 0;
        QTest::addRow("48000 Hz 16 bit stereo") << 19;
    }
    void recordsTheInputInTheChosenFormat() {
        if (!g_noPulse.isEmpty())
            QSKIP(qPrintable(g_noPulse));
        QFETCH(int, format);
        // The combo box index and recordingFormats() share their order, so the index names the
        // expected header format.
        const WaveFormat wanted = media::recordingFormats()[format];
        QStringList positions;
        int loudest = 0;
        // Every progress signal samples the position label and tracks the highest level, which
        // proves the display moves and that sound came in.
        connect(m_panel->recorder(), &gui::WaveRecorder::progress, this, [&](qint64, int level) {
            positions << position();
            loudest = std::max(loudest, level);
        });
        const QString file = path("Voice/take.wav");
        const WaveInfo info = record(file, format, 2000);

        QCOMPARE(info.format, wanted);
        // Two seconds of wall-clock time give a duration bounded loosely on both sides, since
        // start and stop latencies vary.
        QVERIFY2(info.durationMs() >= 1500, qPrintable(QString::number(info.durationMs())));
        QVERIFY(info.durationMs() < 8000);
        const QByteArray pcm = media::readWaveSamples(file, info, 0, info.dataSize);
        const double rate = crossingsPerSecond(pcm, wanted);
        // The recorded sine must keep its pitch: a wrong sample rate in the header or in the
        // conversion would shift the crossing rate by far more than 40.
        QVERIFY2(std::abs(rate - 2 * test::PrivatePulse::kSineHz) < 40,
                 qPrintable(QString::number(rate)));
        QVERIFY(loudest > 0);
        QVERIFY(positions.size() >= 10); // the display moves at least ten times a second
        QCOMPARE(position(), "0.00");    // reset when the recorder stops
        QVERIFY(messages().isEmpty());

        // Another player reads the file as written.
        if (!QStandardPaths::findExecutable("soxi").isEmpty()) {
            QProcess soxi;
            soxi.start("soxi", {"-r", file});
            soxi.waitForFinished();
            QCOMPARE(soxi.readAllStandardOutput().trimmed().toInt(), wanted.sampleRate);
        }
    }

    void pausingLeavesOutWhatWasSaidMeanwhile() {
        if (!g_noPulse.isEmpty())
            QSKIP(qPrintable(g_noPulse));
        // The test's sine source hands over about two seconds at once when a recording starts,
        // then keeps time; the pause lies after that first delivery.
        const WaveInfo whole = record(path("Voice/whole.wav"), 2, 6000);
        // Format 2 is used for both takes. The pause spans 2500 to 4500 ms, so the paused take
        // must be at least 1200 ms shorter than the whole one, which leaves room for timing slack.
        const WaveInfo paused = record(path("Voice/paused.wav"), 2, 6000, {2500, 4500});
        QVERIFY2(paused.durationMs() < whole.durationMs() - 1200,
                 qPrintable(QString("%1 vs %2").arg(paused.durationMs()).arg(whole.durationMs())));
        QVERIFY(paused.durationMs() > 1000); // the second press resumed it
    }

    void askBeforeRecordingOverAFile() {
        const QString file = path("Voice/old.wav");
        QVERIFY(test::writeFile(file, "old words"));
        // With install(false) the question about overwriting gets a no, so recording must not
        // start and the old bytes must survive.
        test::MessageLog::install(false);
        edit("Edit37")->setText(file);
        click("btnRecord");
        test::MessageLog::install(true);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().startsWith("question:" + file + " already exists."));
        QVERIFY(button("btnRecord")->isEnabled() && !button("btnStop")->isEnabled());
        QCOMPARE(test::fileBytes(file), QByteArray("old words"));
    }

    void aKilledRecordingKeepsAllButItsLastSecond() {
        if (!g_noPulse.isEmpty())
            QSKIP(qPrintable(g_noPulse));
        const QString file = path("Voice/killed.wav");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--record-child", file});
        QVERIFY(child.waitForStarted());
        // A size above 44 bytes means sample data has followed the canonical 44-byte WAV header.
        // The kill clock starts only then.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 44, 10000);
        QTest::qWait(3000);
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        WaveInfo info;
        QVERIFY(media::readWaveFile(file, info).ok);
        // The child recorded about three seconds, so at least two must be readable from the header
        // alone.
        QCOMPARE(info.format, (WaveFormat{8000, 16, 1}));
        QVERIFY2(info.durationMs() >= 2000, qPrintable(QString::number(info.durationMs())));
        // Bytes 40 to 43 of a canonical WAV header hold the data chunk's size, read directly here
        // rather than through readWaveFile.
        QCOMPARE(qFromLittleEndian<quint32>(test::fileBytes(file).constData() + 40),
                 quint32(info.dataSize)); // the header itself, not the reader, covers it
    }

    void playbackRunsToTheEndAndGivesTheButtonsBack() {
        if (!g_noPulse.isEmpty())
            QSKIP(qPrintable(g_noPulse));
        const QString file = path("Voice/tone.wav");
        const WaveFormat f{22050, 16, 1};
        media::WaveFileWriter writer;
        QVERIFY(writer.open(file, f).ok);
        QByteArray pcm;
        // 1.5 seconds of a 440 Hz tone at amplitude 16000, with each 16-bit sample written low
        // byte first as WAV requires.
        for (int i = 0; i < f.sampleRate * 3 / 2; ++i) {
            const qint16 s = qint16(16000 * std::sin(2 * M_PI * 440 * i / f.sampleRate));
            pcm.append(char(s & 0xFF)).append(char(s >> 8));
        }
        QVERIFY(writer.append(pcm).ok);
        QVERIFY(writer.close().ok);

        int loudest = 0;
        connect(m_panel->player(), &gui::WavePlayer::progress, this,
                [&](qint64, int level) { loudest = std::max(loudest, level); });
        // Choosing the file turns Play on, as it exists.
        gui::setSaveFileHookForTests([&](auto&&...) { return file; });
        click("btnSelectFile");
        gui::setSaveFileHookForTests({});
        click("btnPlay");
        // Play must switch the buttons to the active set, and they must come back on their own
        // when the file ends, without Stop.
        QTRY_VERIFY(looksActive());
        QTRY_VERIFY_WITH_TIMEOUT(looksIdle(), 15000);
        QVERIFY(loudest > 30);
        QVERIFY(messages().isEmpty());
    }

    void aMissingInputIsToldAndTheButtonsStay() {
        // A child without any sound server sees no input device at all.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The socket path names no server, so the child's recorder finds no input device.
        env.insert("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--no-device-child"});
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        // The child prints its message log to stdout, and exit code 0 means its own checks,
        // looksIdle included, passed.
        QVERIFY2(child.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains("error:No sound input device was found."), qPrintable(out));
    }

    // Used only by the child of aMissingInputIsToldAndTheButtonsStay.
    void noDeviceChild() {
        // Set only by main in --no-device-child mode, so an ordinary run skips this slot.
        if (!qEnvironmentVariableIsSet("NORVANE_NO_DEVICE_CHILD"))
            QSKIP("runs in a child process");
        click("btnRecord");
        for (const QString& line : messages())
            printf("%s\n", qPrintable(line));
        QVERIFY(looksIdle());
    }

private:
    void restartPanel() {
        // A new shell is started between deleting and rebuilding so the panel reads its state from
        // disk as at startup.
        delete m_panel;
        startShell();
        startPanel();
    }
};

int main(int argc, char** argv) {
    // --record-child needs the target file as argv[2], hence argc >= 3.
    if (argc >= 3 && qstrcmp(argv[1], "--record-child") == 0)
        return recordChild(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--no-device-child") == 0) {
        qputenv("NORVANE_NO_DEVICE_CHILD", "1");
        QApplication app(argc, argv);
        VoiceRecorderTest test;
        // Only noDeviceChild runs, and -silent keeps QtTest's output out of the stdout the parent
        // searches.
        char* args[] = {argv[0], const_cast<char*>("noDeviceChild"), const_cast<char*>("-silent")};
        return QTest::qExec(&test, 3, args);
    }
    QTemporaryDir pulseFolder(QDir::tempPath() + "/pulse-XXXXXX");
    test::PrivatePulse pulse;
    // A failed start that gave no reason still leaves g_noPulse non-empty, so the sound tests skip
    // instead of failing.
    if (!pulse.start(pulseFolder.path(), &g_noPulse) && g_noPulse.isEmpty())
        g_noPulse = "no sound server";
    int result = 0;
    {
        QApplication app(argc, argv);
        VoiceRecorderTest test;
        result = QTest::qExec(&test, argc, argv);
        QTest::qWait(500); // let the sound streams close before the server goes
    }
    pulse.stop();
    return result;
}

#include "voice_recorder_test.moc"
