// The start-up and shutdown orders, and what happens to missing, unreadable and unwritable files.
#include "app/file_sequence.h"
#include "gui/shell/basic_shell_context.h"
#include "storage/file_text.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace norvane;
using test::fileBytes;
using test::writeFile;

namespace {

QStringList numbered(const char* pattern, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::fromLatin1(pattern).arg(i);
    return out;
}

// The reads of the program's start, written out on their own so that the table in the program
// is checked against them rather than against itself.
QStringList expectedReads() {
    // The paths keep backslashes as separators, which is how the shell and the sequence receive
    // them in every test here.
    QStringList r = {"dbplanner.mdb", "Calendar.mdb", // opened while the window is built
                     "Quick.csv", "Load.dat", "Contacts\\actors.JPG", "Software\\Software.dat",
                     "Album\\Album.dat", "Games\\Game.dat", "Expenses.dat", "Mail.dat",
                     "Reminder.dat", "Email_SendTo.csv",
                     // "Appointments" first, from the file the shutdown writes it to
                     "ToDoList\\ToDoList1a.dat"};
    r << numbered("ToDoList\\ToDoList%1.dat", 1, 7) << numbered("ToDoList\\ToDoList%1a.dat", 2, 9);
    r << QStringList{"Car\\Car5.csv",
                     "Voice\\Voice_Recorder.dat",
                     "Diary\\Diary.csv",
                     "Budget\\Budget.csv",
                     "CreditCards.ini",
                     "CreditCard.dat",
                     "Passwords.dat",
                     "Password.ini",
                     "photo\\photo1\\Movie_Edit.dat",
                     "photo\\photo1\\Movie.dat",
                     "photo\\photo1\\memo_Info.txt",
                     "Contacts\\Contacts.dat",
                     "Movie.htm",
                     "Books\\Books1\\Book.dat",
                     "Books\\Books1\\Book_Memo2.dat",
                     "Burned_Movies.txt",
                     "inventory\\Home_Inventory.dat",
                     "Music\\Music1\\Music_Collection.csv",
                     "Budget\\Payee.csv",
                     "Budget\\Category.csv",
                     "Food\\Food.dat"};
    return r;
}

// The shutdown order differs from the start-up order. Most module files come first, then the plain
// to-do lists 1 to 7, then 1a, then the "a" lists 2 to 9. Norvane_Text.txt comes last, and it is
// not in the reads at all.
QStringList expectedWrites() {
    QStringList w = {"Software\\Software.dat",
                     "Album\\Album.dat",
                     "Games\\Game.dat",
                     "Expenses.dat",
                     "Mail.dat",
                     "Reminder.dat",
                     "Food\\Food.dat",
                     "inventory\\Home_Inventory.dat",
                     "Car\\Car5.csv",
                     "Music\\Music1\\Music_Collection.csv",
                     "Voice\\Voice_Recorder.dat",
                     "Diary\\Diary.csv",
                     "photo\\photo1\\Movie.dat",
                     "photo\\photo1\\Movie_Edit.dat",
                     "Contacts\\Contacts.dat",
                     "photo\\photo1\\memo_Info.txt",
                     "Books\\Books1\\Book_Memo2.dat",
                     "Books\\Books1\\Book.dat",
                     "Burned_Movies.txt",
                     "Passwords.dat",
                     "CreditCard.dat",
                     "Budget\\Budget.csv"};
    w << numbered("ToDoList\\ToDoList%1.dat", 1, 7) << QStringLiteral("ToDoList\\ToDoList1a.dat")
      << numbered("ToDoList\\ToDoList%1a.dat", 2, 9);
    w << QStringList{"Budget\\Payee.csv", "Budget\\Category.csv", "Norvane_Text.txt"};
    return w;
}

// A stand-in module file: loads fail when the file does not start with "ok".
gui::StoredFile checkedFile(const QString& rel, QStringList* loaded, QStringList* saved) {
    // checkedFile returns a binding whose load and save record rel in the lists the caller owns;
    // those lists must outlive the shell.
    gui::StoredFile f;
    f.relativePath = rel;
    // A file is appended to loaded only after it passes the check, so a failing file never shows
    // up there.
    f.load = [loaded, rel](const QString& path) {
        if (!fileBytes(path).startsWith("ok"))
            return storage::IoResult::failure(
                QStringLiteral("File contains no data or corrupt file %1").arg(path));
        loaded->append(rel);
        return storage::IoResult::success();
    };
    // The save writes "ok saved", which would pass the load check itself, and records rel only
    // after the file has opened.
    f.save = [saved, rel](const QString& path) {
        QFile out(path);
        // A failed open, for example when a plain file stands where the folder should be, gives a
        // failure message naming the full path.
        if (!out.open(QIODevice::WriteOnly))
            return storage::IoResult::failure(QStringLiteral("Cannot create %1").arg(path));
        out.write("ok saved");
        saved->append(rel);
        return storage::IoResult::success();
    };
    return f;
}

} // namespace

// Each test builds a shell on its own temporary data folder and runs app::FileSequence over the
// files bound to it.
class FileSequenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAndWritesInOrder();
    void severalBindingsAndUnlistedPaths();
    void missingFileIsRestoredFromStartingContent();
    void missingFileWithoutStartingContent_data();
    void missingFileWithoutStartingContent();
    void unreadableFileIsKeptAndOthersLoad();
    void unreadableFileRewrittenByItsModuleIsSaved();
    void failedWritesAreCollectedAndRetried();
    void onlyRealWritesCountAsWritten();
};

void FileSequenceTest::readsAndWritesInOrder() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    QStringList events;
    QStringList all = expectedReads() + expectedWrites();
    // removeDuplicates leaves one binding for each file that is both read and written, so each
    // file appears once per phase.
    all.removeDuplicates();
    // Bind in an order unlike either sequence, to show the shell's order is what counts.
    std::sort(all.begin(), all.end());
    // Every file exists and starts with "ok", so no load is skipped or restored for being missing.
    for (const QString& rel : all) {
        QVERIFY(writeFile(shell.dataFolder().path(rel), "ok"));
        gui::StoredFile f;
        f.relativePath = rel;
        // Files only in the writes get no load, and files only in the reads get no save; events
        // would show any call outside the expected orders.
        if (expectedReads().contains(rel))
            f.load = [&events, rel](const QString& path) {
                events << QStringLiteral("read ") + rel;
                // The load fails only if the file is not where the sequence points.
                return QFileInfo::exists(path) ? storage::IoResult::success()
                                               : storage::IoResult::failure(path);
            };
        if (expectedWrites().contains(rel))
            f.save = [&events, rel](const QString&) {
                events << QStringLiteral("write ") + rel;
                return storage::IoResult::success();
            };
        shell.addStoredFile(f);
    }
    // No starting-content folder is given; every file already exists.
    app::FileSequence sequence(shell, QString());
    // runStartup returns the problems found, which is empty when every load succeeds.
    QCOMPARE(sequence.runStartup(), QStringList());
    QStringList reads;
    for (const QString& rel : expectedReads())
        reads << QStringLiteral("read ") + rel;
    QCOMPARE(events, reads);
    events.clear();
    // runShutdown returns the failed writes, none here.
    QVERIFY(sequence.runShutdown().isEmpty());
    QStringList writes;
    for (const QString& rel : expectedWrites())
        writes << QStringLiteral("write ") + rel;
    QCOMPARE(events, writes);
}

void FileSequenceTest::severalBindingsAndUnlistedPaths() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    QStringList events;
    // Each bind writes the file and adds a binding whose load and save record who ran.
    auto bind = [&](const QString& rel, const QString& who) {
        QVERIFY(writeFile(shell.dataFolder().path(rel), "ok"));
        shell.addStoredFile({rel,
                             [&events, who](const QString&) {
                                 events << QStringLiteral("read ") + who;
                                 return storage::IoResult::success();
                             },
                             [&events, who](const QString&) {
                                 events << QStringLiteral("write ") + who;
                                 return storage::IoResult::success();
                             }});
    };
    bind(QStringLiteral("Extra\\Own.dat"), QStringLiteral("own"));
    bind(QStringLiteral("Budget\\Budget.csv"), QStringLiteral("budget"));
    // Two bindings of one path both run, in the order they were added.
    bind(QStringLiteral("Games\\Game.dat"), QStringLiteral("games a"));
    bind(QStringLiteral("Games\\Game.dat"), QStringLiteral("games b"));
    app::FileSequence sequence(shell, QString());
    QCOMPARE(sequence.runStartup(), QStringList());
    // The listed paths follow the program's orders, with Game.dat before Budget.csv in both
    // phases; the unlisted Extra\Own.dat comes after all of them.
    QCOMPARE(events, (QStringList{"read games a", "read games b", "read budget", "read own"}));
    events.clear();
    QVERIFY(sequence.runShutdown().isEmpty());
    QCOMPARE(events, (QStringList{"write games a", "write games b", "write budget", "write own"}));
}

void FileSequenceTest::missingFileIsRestoredFromStartingContent() {
    QTemporaryDir dir, starting;
    // Only the starting folder holds Game.dat; the data folder starts empty.
    QVERIFY(writeFile(starting.path() + "/Games/Game.dat", "ok starting games"));
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    QStringList loaded, saved;
    shell.addStoredFile(checkedFile(QStringLiteral("Games\\Game.dat"), &loaded, &saved));
    // The starting folder is passed as the second argument.
    app::FileSequence sequence(shell, starting.path());
    QCOMPARE(sequence.runStartup(), QStringList());
    QCOMPARE(loaded, QStringList{"Games\\Game.dat"});
    // The missing file was copied from the starting folder byte for byte, and the load then ran on
    // the copy.
    QCOMPARE(fileBytes(dir.path() + "/Games/Game.dat"), QByteArray("ok starting games"));
}

// The flag is the StoredFile's fourth field; the rows check that a missing file's load runs only
// when the binding asks for it.
void FileSequenceTest::missingFileWithoutStartingContent_data() {
    QTest::addColumn<bool>("loadWhenMissing");
    QTest::addColumn<bool>("loadRuns");
    QTest::addRow("skipped") << false << false;
    QTest::addRow("module handles it") << true << true;
}

void FileSequenceTest::missingFileWithoutStartingContent() {
    QFETCH(bool, loadWhenMissing);
    QFETCH(bool, loadRuns);
    // starting is an empty folder, so it has nothing to restore.
    QTemporaryDir dir, starting;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    bool ran = false;
    // The empty braces leave the binding without a save.
    gui::StoredFile f{QStringLiteral("ToDoList\\ToDoList1a.dat"),
                      [&ran](const QString&) {
                          ran = true;
                          return storage::IoResult::success();
                      },
                      {},
                      loadWhenMissing};
    shell.addStoredFile(f);
    app::FileSequence sequence(shell, starting.path());
    QCOMPARE(sequence.runStartup(), QStringList());
    QCOMPARE(ran, loadRuns);
}

void FileSequenceTest::unreadableFileIsKeptAndOthersLoad() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    const QString games = dir.path() + "/Games/Game.dat";
    QVERIFY(writeFile(dir.path() + "/Album/Album.dat", "ok album"));
    // Game.dat lacks the leading "ok", so only its load fails.
    QVERIFY(writeFile(games, "\x01\x02 broken"));
    QVERIFY(writeFile(dir.path() + "/Expenses.dat", "ok expenses"));
    QStringList loaded, saved;
    for (const char* rel : {"Album\\Album.dat", "Games\\Game.dat", "Expenses.dat"})
        shell.addStoredFile(checkedFile(QString::fromLatin1(rel), &loaded, &saved));
    app::FileSequence sequence(shell, QString());
    const QStringList problems = sequence.runStartup();
    // The failure in the middle does not stop the file after it from loading.
    QCOMPARE(loaded, (QStringList{"Album\\Album.dat", "Expenses.dat"}));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].contains("File contains no data or corrupt file"));
    QVERIFY(problems[0].contains(games));
    // setAside lists the copies made of unreadable files; each copy is named after the file plus
    // ".unreadable-" and keeps its exact bytes.
    QCOMPARE(sequence.setAside().size(), 1);
    QVERIFY(sequence.setAside()[0].startsWith(games + ".unreadable-"));
    QCOMPARE(fileBytes(sequence.setAside()[0]), QByteArray("\x01\x02 broken"));
    // The empty table in memory does not replace the file at shutdown.
    QVERIFY(sequence.runShutdown().isEmpty());
    // Game.dat's save did not run, so saved holds only the two files that loaded.
    QCOMPARE(saved, (QStringList{"Album\\Album.dat", "Expenses.dat"}));
    QCOMPARE(fileBytes(games), QByteArray("\x01\x02 broken"));
}

void FileSequenceTest::unreadableFileRewrittenByItsModuleIsSaved() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    const QString games = dir.path() + "/Games/Game.dat";
    // "broken" fails the load check, so the file is set aside and reported at start.
    QVERIFY(writeFile(games, "broken"));
    QStringList loaded, saved;
    shell.addStoredFile(checkedFile(QStringLiteral("Games\\Game.dat"), &loaded, &saved));
    app::FileSequence sequence(shell, QString());
    QCOMPARE(sequence.runStartup().size(), 1);
    // The user added a game; the module saved its table on its own.
    QVERIFY(writeFile(games, "ok the user's new game"));
    QVERIFY(sequence.runShutdown().isEmpty());
    // Once the file on disk reads as valid again, its save is no longer held back at shutdown.
    QCOMPARE(saved, QStringList{"Games\\Game.dat"});
}

void FileSequenceTest::failedWritesAreCollectedAndRetried() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    QStringList loaded, saved;
    for (const char* rel : {"Games\\Game.dat", "Expenses.dat", "Diary\\Diary.csv"})
        shell.addStoredFile(checkedFile(QString::fromLatin1(rel), &loaded, &saved));
    // Diary's folder is made beforehand; Expenses.dat sits at the top of the data folder.
    QDir().mkpath(dir.path() + "/Diary");
    // Games cannot be written: a plain file stands where its folder should be.
    QVERIFY(writeFile(dir.path() + "/Games", "not a folder"));
    app::FileSequence sequence(shell, QString());
    // Only the shutdown runs here; no start-up comes first.
    QVector<app::FailedWrite> failed = sequence.runShutdown();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0].relativePath, QStringLiteral("Games\\Game.dat"));
    // The message names the full path, built with forward slashes from the data folder.
    QVERIFY(failed[0].message.contains(dir.path() + "/Games/Game.dat"));
    // Every other write was still attempted, in order.
    QCOMPARE(saved, (QStringList{"Expenses.dat", "Diary\\Diary.csv"}));
    // Replacing the blocking file with a folder lets the retried write succeed.
    QFile::remove(dir.path() + "/Games");
    QDir().mkpath(dir.path() + "/Games");
    // retry takes the failed list and returns whatever still fails; the retried save is appended
    // as the last entry of saved.
    QVERIFY(sequence.retry(failed).isEmpty());
    QCOMPARE(saved.last(), QStringLiteral("Games\\Game.dat"));
}

void FileSequenceTest::onlyRealWritesCountAsWritten() {
    QTemporaryDir dir;
    gui::BasicShellContext shell(storage::DataFolder(dir.path()));
    QVERIFY(writeFile(dir.path() + "/Expenses.dat", "same"));
    QVERIFY(writeFile(dir.path() + "/Diary/Diary.csv", "old"));
    // saving makes a save that writes fixed bytes through saveFileAtomically.
    auto saving = [](const QByteArray& bytes) {
        return [bytes](const QString& path) { return storage::saveFileAtomically(path, bytes); };
    };
    // Expenses.dat already holds "same", so its save finds the file up to date; Diary.csv changes
    // from "old" to "new".
    shell.addStoredFile({QStringLiteral("Expenses.dat"), {}, saving("same")});
    shell.addStoredFile({QStringLiteral("Diary\\Diary.csv"), {}, saving("new")});
    // A locked vault: the save succeeds and writes nothing.
    shell.addStoredFile({QStringLiteral("Passwords.dat"), {}, [](const QString&) {
                             return storage::IoResult::success();
                         }});
    app::FileSequence sequence(shell, QString());
    QVERIFY(sequence.runShutdown().isEmpty());
    // Passwords.dat's save succeeds without touching the disk, so it is in neither written nor
    // unchanged.
    QCOMPARE(sequence.written(), QStringList{"Diary\\Diary.csv"});
    QCOMPARE(sequence.unchanged(), QStringList{"Expenses.dat"});
    // The locked vault's file is never created.
    QVERIFY(!QFile::exists(dir.path() + "/Passwords.dat"));
}

QTEST_GUILESS_MAIN(FileSequenceTest)
#include "file_sequence_test.moc"
