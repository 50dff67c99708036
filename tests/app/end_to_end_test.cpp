// Starts the real program on a new data folder and stops it the way logout does.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

// "wrote: X" (written) or "unchanged: X" (found up to date): the shutdown saved X.
bool isSave(const QString& line) {
    return line.startsWith("wrote: ") || line.startsWith("unchanged: ");
}

QString savedFile(const QString& line) {
    return line.mid(line.indexOf(": ") + 2).replace('\\', '/');
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAndClosesOnSignal_data();
    void startsAndClosesOnSignal();
    void keepsACorruptFile();
    void damagedPlannerDatabase_data();
    void damagedPlannerDatabase();

private:
    struct Run {
        QStringList out;
        int exitCode = -1;
    };
    // Starts the program, waits until it is ready (and `settleMs` more, so that what it shows
    // first is on screen), then sends the signal.
    Run runOnce(const QString& dataDir, int signalNumber = SIGTERM, int settleMs = 0);

    QTemporaryDir m_config;
};

EndToEndTest::Run EndToEndTest::runOnce(const QString& dataDir, int signalNumber, int settleMs) {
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
    if (settleMs > 0)
        QTest::qWait(settleMs);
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
    // The locked vaults write nothing, and say so by saying nothing.
    for (const char* file : {"Passwords.dat", "CreditCard.dat"})
        for (const QString& line : run.out)
            QVERIFY2(!line.endsWith(QLatin1String(": ") + QLatin1String(file)), qPrintable(line));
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
        if (!victim.isEmpty() || !isSave(line) || !line.endsWith(".dat"))
            continue;
        QFile file(data + '/' + savedFile(line));
        if (file.open(QIODevice::ReadOnly) && QRegularExpression("^\\d+,\\d+\r?\n")
                                                  .match(QString::fromLatin1(file.readLine()))
                                                  .hasMatch())
            victim = savedFile(line);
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
        if (isSave(line) && savedFile(line) != victim)
            before << savedFile(line);
    for (const QString& line : second.out)
        if (isSave(line))
            after << savedFile(line);
    before.sort();
    after.sort();
    QCOMPARE(after, before);
}

void EndToEndTest::damagedPlannerDatabase_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void EndToEndTest::damagedPlannerDatabase() {
    QFETCH(int, signalNumber);
    QTemporaryDir dir;
    const QString data = dir.path() + "/folder";
    QCOMPARE(runOnce(data).exitCode, 0);
    const QString path = data + "/Calendar.sqlite";
    QVERIFY(QFileInfo(path).isFile());
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(3000, '\x5a');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    // The signal comes while the box with the start's problems is open.
    const Run run = runOnce(data, signalNumber, 1000);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("ready: Calendar"), qPrintable(run.out.join('\n')));
    const QStringList copies = QDir(data).entryList({"Calendar.sqlite.unreadable-*"});
    QCOMPARE(copies.size(), 1);
    bool reported = false;
    for (const QString& line : run.out)
        reported = reported || (line.startsWith("problem: ") && line.contains(path) &&
                                line.contains(copies[0]));
    QVERIFY2(reported, qPrintable(run.out.join('\n')));
    // The normal shutdown ran and, nothing having changed since the first run, wrote nothing.
    QVERIFY(run.out.contains("unchanged: Norvane_Text.txt"));
    for (const QString& line : run.out)
        QVERIFY2(!line.startsWith("wrote: "), qPrintable(line));
    // The damaged database and its copy hold the bytes found.
    QFile kept(path), copy(data + '/' + copies[0]);
    QVERIFY(kept.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QCOMPARE(copy.readAll(), damaged);
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
