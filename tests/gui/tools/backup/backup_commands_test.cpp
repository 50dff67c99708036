/*
 * Drives the window menu's backup, restore and automatic-backup commands against a harness data
 * folder and checks what reaches disk and program settings. Each command runs on a worker thread
 * and reports through its finished signal, whose first argument is the success flag, so run()
 * waits on that signal. File dialogs are replaced by hooks that return fixed paths, and init and
 * cleanup clear program settings and hooks so one test's chosen folder or schedule cannot leak
 * into the next. Restored archives and folders lie beside the data folder, so each test removes
 * what it made.
 */
#include "backup/backup_reader.h"
#include "backup/backup_settings.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/backup/backup_commands.h"
#include "gui/widgets/file_dialogs.h"
#include "storage/program_settings.h"
#include "support/page_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace norvane;

// The window menu's backup items on a real data folder: the archive is written and checked on a
// worker thread, a restore lands in a new folder the next start opens, automatic backups keep N.
class BackupCommandsTest : public QObject, public test::PageHarness {
    Q_OBJECT
private Q_SLOTS:
    // Settings are cleared before the harness starts. The two module folders get a small diary CSV
    // and a 300000-byte contacts file, so the archive carries more than a trivial payload.
    void init() {
        test::MessageLog::install(true);
        storage::openProgramSettings()->clear();
        startHarness({"Diary", "Contacts"});
        writeFile("Diary/Diary.csv", "\"12/13/2026\",\"first snow\"\r\n");
        writeFile("Contacts/Contacts.dat", QByteArray(300000, 'c'));
        m_commands = new gui::BackupCommands(*m_shell, m_main.get());
    }
    // Empty hooks restore the normal file dialogs; settings are cleared again so a restore's
    // chosen folder does not reach the next start.
    void cleanup() {
        gui::setSaveFileHookForTests({});
        gui::setOpenFileHookForTests({});
        stopHarness();
        storage::openProgramSettings()->clear();
        test::MessageLog::uninstall();
    }

    void backUpWritesACheckedArchiveAndRestoreSwitchesAtNextStart() {
        // For a data folder named d, the archive path is ../b-d, one level above it, and it has no
        // extension.
        const QString archive = m_dir->filePath("../b-" + QFileInfo(m_dir->path()).fileName());
        gui::setSaveFileHookForTests([&](auto&&...) { return archive; });
        QVERIFY(run(gui::actions::BackUpDataFolder));
        // The command appends .tar.zst to the name the dialog returned, so b-d becomes
        // b-d.tar.zst.
        const QString written = archive + ".tar.zst";
        QVERIFY(backup::verifyBackup(written).ok);
        QVERIFY(messages().last().contains("checked"));

        gui::setOpenFileHookForTests([&](auto&&...) { return written; });
        QVERIFY(run(gui::actions::RestoreDataFolder));
        // A restore does not replace the running folder; it records a new folder in program
        // settings for the next start to open.
        const QString restored = backup::chosenDataFolder(*storage::openProgramSettings());
        QVERIFY(restored.startsWith(m_dir->path() + "-restored-"));
        QCOMPARE(readFile(restored + "/Contacts/Contacts.dat"), QByteArray(300000, 'c'));
        // Both outputs lie outside the data folder, so the test removes them itself.
        QDir(restored).removeRecursively();
        QFile::remove(written);
    }

    void aDamagedArchiveIsNotRestored() {
        // It has the right extension but holds plain text, so verification must reject it.
        const QString archive = m_dir->filePath("damaged.tar.zst");
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a backup");
        file.close();
        gui::setOpenFileHookForTests([&](auto&&...) { return archive; });
        QVERIFY(!run(gui::actions::RestoreDataFolder));
        QVERIFY(messages().last().startsWith("error:"));
        // A failed restore leaves no folder chosen for the next start.
        QVERIFY(backup::chosenDataFolder(*storage::openProgramSettings()).isEmpty());
    }

    void automaticBackupRunsWhenDueAndKeepsTheNewest() {
        const QString folder = m_dir->filePath("auto");
        QDir().mkpath(folder);
        // Daily schedule keeping 1 archive in folder; the archive three days old, named by the
        // schedule's own pattern, is both overdue and one too many.
        backup::BackupSchedule schedule{backup::BackupSchedule::Period::Daily, 1, folder};
        backup::saveSchedule(*storage::openProgramSettings(), schedule);
        const QString old = schedule.archivePath(QDateTime::currentDateTime().addDays(-3));
        QFile(old).open(QIODevice::WriteOnly);

        QSignalSpy finished(m_commands, &gui::BackupCommands::finished);
        // Showing the main window is what starts the check for a due backup.
        Q_EMIT m_shell->mainWindowShown();
        QVERIFY(finished.wait(60000));
        QVERIFY(finished.first().at(0).toBool());
        const QStringList archives = schedule.archives();
        // One archive remains: the new one is written and the three-day-old one is pruned, because
        // only 1 is kept.
        QCOMPARE(archives.size(), 1);
        QVERIFY(archives.first() != old);
        QVERIFY(backup::verifyBackup(archives.first()).ok);

        // Not due again the same day.
        Q_EMIT m_shell->mainWindowShown();
        // The same day, a second showing must not start another run, so the 500 ms wait times out.
        QVERIFY(!finished.wait(500));
    }

private:
    // Returns the success flag of the first finished emission; it also returns false when the
    // action is not triggered or nothing finishes within 60 seconds.
    bool run(const char* action) {
        QSignalSpy finished(m_commands, &gui::BackupCommands::finished);
        if (!m_shell->triggerAction(QString::fromLatin1(action)) || !finished.wait(60000))
            return false;
        return finished.first().at(0).toBool();
    }
    // QVERIFY here only leaves this helper, so a failed open skips the write and the later
    // comparison catches it.
    void writeFile(const char* relative, const QByteArray& bytes) {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An unopenable file reads as empty, so a missing restore fails the comparison rather than the
    // helper.
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    gui::BackupCommands* m_commands = nullptr;
};

QTEST_MAIN(BackupCommandsTest)
#include "backup_commands_test.moc"
