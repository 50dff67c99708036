/*
 * Exercises the window menu's Windows import against a harness data folder, using a Windows folder
 * fixture as the source. The directory dialog hook hands back the fixture's root, and a prompt
 * hook on the command supplies or withholds the vault password. A successful run reports through
 * finished, whose first argument is success and second is the message. The imported records land
 * in a sibling folder whose path is stored in program settings for the next start, while the
 * running folder's files keep their bytes. cleanup removes that chosen folder and resets the hook
 * and settings.
 */
#include "backup/backup_settings.h"
#include "core/migration/windows_folder_fixture.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/backup/windows_import_command.h"
#include "gui/widgets/file_dialogs.h"
#include "storage/program_settings.h"
#include "support/page_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace norvane;

// The window menu's Windows import on a real data folder: the records land in a copy of the
// folder that the next start opens, on a worker thread; the running folder stays as it was.
class WindowsImportCommandTest : public QObject, public test::PageHarness {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        test::MessageLog::install(true);
        storage::openProgramSettings()->clear();
        startHarness({"Diary"});
        // The diary gets a record of its own, so the import meets a module that already holds data
        // and has to ask whether to keep it.
        QVERIFY(test::writeFile(path("Diary/Diary.csv"), "Date,Entry\r\n1-1-2026,mine\r\n"));
        m_command = new gui::WindowsImportCommand(*m_shell, m_main.get());
        // Every directory dialog in these tests answers with the fixture's root unless a test sets
        // another hook.
        gui::setDirectoryHookForTests([this](auto&&...) { return m_source.root(); });
    }
    void cleanup() {
        // The imported copy lies outside the harness folder, so it is removed here even when a
        // test fails midway.
        const QString chosen = backup::chosenDataFolder(*storage::openProgramSettings());
        if (!chosen.isEmpty())
            QDir(chosen).removeRecursively();
        gui::setDirectoryHookForTests({});
        stopHarness();
        storage::openProgramSettings()->clear();
        test::MessageLog::uninstall();
    }

    void recordsLandInACopyThatTheNextStartOpens() {
        // The running diary's bytes are taken before the import so the test can prove they stay
        // the same.
        const auto ours = test::fileBytes(path("Diary/Diary.csv"));
        m_command->setPasswordPromptForTests([](QWidget*) { return QString("vault"); });
        QSignalSpy finished(m_command, &gui::WindowsImportCommand::finished);
        QVERIFY(m_shell->triggerAction(QString::fromLatin1(gui::actions::ImportWindowsFolder)));
        QVERIFY(finished.wait(60000));
        // On failure, the second argument of finished, the command's message, is printed.
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));

        const QString chosen = backup::chosenDataFolder(*storage::openProgramSettings());
        QVERIFY(chosen.startsWith(m_dir->path() + "-imported-"));
        QVERIFY(test::fileBytes(chosen + "/Contacts/Contacts.dat").contains("Ren\xc3\xa9"));
        // Our diary held records of its own: the question was answered yes, ours is kept.
        QVERIFY(test::fileBytes(chosen + "/Diary/Diary.csv").contains("Caf"));
        // Exactly one saved copy of the diary, matched by the Diary.csv.* pattern, sits under the
        // new folder's Backups.
        QCOMPARE(QDir(chosen + "/Backups/Diary").entryList({"Diary.csv.*"}).size(), 1);
        QCOMPARE(test::fileBytes(path("Diary/Diary.csv")), ours);
        QVERIFY(messages().join("\n").contains("Contacts: 1 file(s), 1 record(s) brought in"));
    }

    void noPasswordChosenMeansNoImport() {
        // An empty optional stands for a cancelled prompt. No worker starts, so finished never
        // fires, no folder is chosen, and no -imported- sibling appears.
        m_command->setPasswordPromptForTests([](QWidget*) { return std::optional<QString>(); });
        QSignalSpy finished(m_command, &gui::WindowsImportCommand::finished);
        m_command->run();
        QVERIFY(!finished.wait(300));
        QVERIFY(backup::chosenDataFolder(*storage::openProgramSettings()).isEmpty());
        // Lists the data folder's parent for siblings named after it with -imported-; for a folder
        // named d, that is d-imported-*.
        QVERIFY(QDir(QFileInfo(m_dir->path()).absolutePath())
                    .entryList({QFileInfo(m_dir->path()).fileName() + "-imported-*"})
                    .isEmpty());
    }

    void aFolderHoldingTheDataFolderIsRefused() {
        const QString parent = QFileInfo(m_dir->path()).absolutePath();
        // The source is the data folder's own parent. The command refuses it before any thread
        // starts, so finished has already fired once when run() returns.
        gui::setDirectoryHookForTests([parent](auto&&...) { return parent; });
        QSignalSpy finished(m_command, &gui::WindowsImportCommand::finished);
        m_command->run();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!finished.first().at(0).toBool());
        QVERIFY(messages().last().contains("holds it"));
        QVERIFY(backup::chosenDataFolder(*storage::openProgramSettings()).isEmpty());
    }

private:
    test::WindowsFolderFixture m_source;
    gui::WindowsImportCommand* m_command = nullptr;
};

QTEST_MAIN(WindowsImportCommandTest)
#include "windows_import_command_test.moc"
