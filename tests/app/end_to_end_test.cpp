// Starts the real program on a new data folder and stops it the way logout does.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class EndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAndClosesOnSignal_data();
    void startsAndClosesOnSignal();
    void keepsACorruptFile();

private:
    struct Run {
        QStringList out;
        int exitCode = -1;
    };
    Run runOnce(const QString& dataDir, int signalNumber = SIGTERM);

    QTemporaryDir m_config;
};

EndToEndTest::Run EndToEndTest::runOnce(const QString& dataDir, int signalNumber) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", m_config.path());
    env.insert("NORVANE_ANNOUNCE_START", "1");
    env.insert("NORVANE_NO_DESKTOP_OPEN", "1");
    p.setProcessEnvironment(env);
    p.start(NORVANE_ORGANIZER_BINARY, {"--data-dir", dataDir});
    Run run;
    if (!p.waitForStarted())
        return run;
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    while (!out.contains("ready:") && clock.elapsed() < 20000 && p.state() == QProcess::Running) {
        p.waitForReadyRead(200);
        out += p.readAllStandardOutput();
    }
    ::kill(pid_t(p.processId()), signalNumber);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    out += p.readAllStandardOutput();
    run.out = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

void EndToEndTest::startsAndClosesOnSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void EndToEndTest::startsAndClosesOnSignal() {
    QFETCH(int, signalNumber);
    QTemporaryDir dir;
    const QString data = dir.path() + "/new-folder";
    const Run run = runOnce(data, signalNumber);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("ready: Calendar"), qPrintable(run.out.join('\n')));
    QVERIFY(QFileInfo(data).isDir());
    // The theme marks are written as the window closes, after every file.
    QVERIFY(QFileInfo::exists(m_config.path() + "/norvane-organizer/organizer.ini"));
    // The shell's own file, written at shutdown.
    QVERIFY(run.out.contains("wrote: Norvane_Text.txt"));
    QFile web(data + "/Norvane_Text.txt");
    QVERIFY(web.open(QIODevice::ReadOnly));
    QVERIFY(web.readAll().startsWith("https://"));
}

void EndToEndTest::keepsACorruptFile() {
    QTemporaryDir dir;
    const QString data = dir.path() + "/folder";
    const Run first = runOnce(data);
    QCOMPARE(first.exitCode, 0);
    // A grid file ("columns,rows" first) that some module reads and writes back.
    QString victim;
    for (const QString& line : first.out) {
        if (!victim.isEmpty() || !line.startsWith("wrote: ") || !line.endsWith(".dat"))
            continue;
        QFile file(data + '/' + line.mid(7).replace('\\', '/'));
        if (file.open(QIODevice::ReadOnly) && QRegularExpression("^\\d+,\\d+\r?\n")
                                                  .match(QString::fromLatin1(file.readLine()))
                                                  .hasMatch())
            victim = line.mid(7).replace('\\', '/');
    }
    if (victim.isEmpty())
        QSKIP("no module keeps a grid file yet");
    const QString path = data + '/' + victim;
    const QByteArray garbage("this is no grid file\r\n\x01\x02\r\n");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    const Run second = runOnce(data);
    QCOMPARE(second.exitCode, 0);
    QVERIFY(second.out.contains("ready: Calendar"));
    bool reported = false;
    for (const QString& line : second.out)
        reported = reported || (line.startsWith("problem: ") && line.contains(path));
    QVERIFY2(reported, qPrintable(second.out.join('\n')));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), garbage);
    const QStringList copies = QDir(QFileInfo(path).absolutePath())
                                   .entryList({QFileInfo(path).fileName() + ".unreadable-*"});
    QCOMPARE(copies.size(), 1);
    // Every other file was still written; the unreadable one was left alone.
    QStringList before, after;
    for (const QString& line : first.out)
        if (line.startsWith("wrote: ") && line.mid(7).replace('\\', '/') != victim)
            before << line;
    for (const QString& line : second.out)
        if (line.startsWith("wrote: "))
            after << line;
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
