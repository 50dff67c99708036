// The whole import over a folder in the Windows program's layout, read back by our modules.
#include "calendar/todo/todo_file.h"
#include "migration/import_plan.h"
#include "migration/windows_folder.h"
#include "migration/windows_import.h"
#include "records/credit_cards/credit_card_book.h"
#include "records/passwords/password_vault.h"
#include "storage/csv_file.h"
#include "storage/data_files.h"
#include "storage/file_text.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"
#include "storage/text_list.h"
#include "windows_folder_fixture.h"

#include <gtest/gtest.h>

using namespace norvane;
using migration::ExistingFiles;
using migration::ImportReport;
using storage::DataFolder;
using storage::RecordTable;

namespace {

// Password given to every run unless a test passes its own. It seals the vault and the card book,
// and the tests unlock them with it.
constexpr char kPassword[] = "new vault pass";

// A to-do file as the Windows program wrote it: its texts in Windows-1252.
QByteArray windowsTodoFile() {
    // Starts from a to-do file written by our own encoder, then swaps its text bytes for
    // Windows-1252 bytes.
    calendar::TodoItem item;
    item.subject = QStringLiteral("Caf\u00e9");
    item.notes = {QStringLiteral("line")};
    QByteArray bytes = calendar::encodeTodoItems({item});
    bytes.replace(QByteArray("Caf\xc3\xa9"), QByteArray("Caf\xe9\x80")); // same length
    return bytes;
}

class WindowsImport : public ::testing::Test {
protected:
    void SetUp() override {
        m_source.put("ToDoList/todolist2A.dat", windowsTodoFile());
        m_target = std::make_unique<DataFolder>(m_targetDir.path());
    }

    ImportReport run(ExistingFiles existing = ExistingFiles::KeepBoth,
                     const QString& password = QString::fromLatin1(kPassword)) {
        migration::WindowsImportOptions options;
        options.source = m_source.root();
        options.target = *m_target;
        options.password = password;
        options.existing = existing;
        options.startingContent = m_startingDir.path();
        options.limits = records::KdfLimits::minimum();
        return migration::importWindowsFolder(options);
    }

    // Absolute path of a file in our data folder.
    QString ours(const QString& relative) const { return m_target->path(relative); }

    // m_targetDir is declared before m_target, so the folder exists by the time SetUp wraps it.
    test::WindowsFolderFixture m_source;
    QTemporaryDir m_targetDir;
    QTemporaryDir m_startingDir;
    std::unique_ptr<DataFolder> m_target;
};

TEST_F(WindowsImport, EveryModuleIsReadableByOurModulesAndTheSourceIsUntouched) {
    // Comparing the SHA-256 of every source file before and after the run shows the import wrote
    // nothing into the source folder.
    const auto before = m_source.hashes();
    const ImportReport report = run();
    EXPECT_EQ(m_source.hashes(), before);
    EXPECT_TRUE(report.fatal.isEmpty());
    // On failure, the full report text is printed so the kept-aside reasons can be seen.
    EXPECT_EQ(report.keptAsideCount(), 0) << report.text().toStdString();

    RecordTable contacts;
    ASSERT_TRUE(storage::ReadGridFile(contacts, ours("Contacts/Contacts.dat")));
    // Cells are read as (column, row). The source bytes E9 and 80 come back as é and €.
    EXPECT_EQ(contacts.cell(0, 1), QStringLiteral("Ren\u00e9e"));
    EXPECT_EQ(contacts.cell(1, 1), QStringLiteral("K\u00f6ln \u20ac"));
    // The width 200 comes from the "cw 2,200" line of the source grid.
    EXPECT_EQ(contacts.columnWidth(2), 200);
    // The picture the record names is brought along, and the record points at our copy.
    EXPECT_EQ(contacts.cell(2, 1), ours("photo/image/ren.jpg"));
    EXPECT_EQ(test::fileBytes(ours("photo/image/ren.jpg")),
              test::fileBytes(m_source.path("photo/image/ren.jpg")));
    // The rewritten grid is UTF-8, not Windows-1252.
    EXPECT_TRUE(storage::isValidUtf8(test::fileBytes(ours("Contacts/Contacts.dat"))));
    // The untouched source bytes are also kept under Imported/original, under our name for the
    // file rather than the source's CONTACTS.DAT.
    EXPECT_EQ(test::fileBytes(ours("Imported/original/Contacts/Contacts.dat")),
              test::fileBytes(m_source.path("contacts/CONTACTS.DAT")));

    RecordTable diary;
    ASSERT_TRUE(storage::ReadCsvFile(diary, ours("Diary/Diary.csv")));
    // The quoted entry keeps its comma inside the one cell.
    EXPECT_EQ(diary.cell(1, 1), QStringLiteral("Caf\u00e9, 5 \u20ac"));

    QStringList reminders;
    ASSERT_TRUE(storage::ReadTextList(reminders, ours("Reminder.dat")));
    EXPECT_EQ(reminders,
              QStringList({QStringLiteral("Call Ren\u00e9e"), QStringLiteral("Pay 10 \u20ac")}));

    calendar::TodoItems todo;
    ASSERT_TRUE(calendar::ReadTodoFile(todo, ours("ToDoList/ToDoList2a.dat")));
    ASSERT_EQ(todo.size(), 1);
    EXPECT_EQ(todo[0].subject, QStringLiteral("Caf\u00e9\u20ac"));

    records::PasswordVault vault(*m_target, records::KdfLimits::minimum());
    ASSERT_TRUE(vault.store().loadPasswordFile());
    ASSERT_TRUE(vault.store().unlock(kPassword).ok());
    // Cells (1,1) and (3,1) of the source Passwords.dat come back decoded once the vault is
    // unlocked with kPassword.
    EXPECT_EQ(vault.table().cell(1, 1), QStringLiteral("ren\u00e9e"));
    EXPECT_EQ(vault.table().cell(3, 1), QStringLiteral("s\u00e9same"));
    // Sealed: the login is nowhere in plain text, and the old plain password is not carried.
    EXPECT_FALSE(test::fileBytes(ours("Passwords.dat")).contains("Bank"));
    EXPECT_FALSE(test::fileBytes(ours("Password.ini")).contains("old"));

    records::CreditCardBook cards(*m_target, records::KdfLimits::minimum());
    ASSERT_TRUE(cards.store().loadPasswordFile());
    ASSERT_TRUE(cards.store().unlock(kPassword).ok());
    // Cell (3,1) of the source CreditCard.dat, readable after unlocking the card book.
    EXPECT_EQ(cards.table().cell(3, 1), QStringLiteral("4111 1111"));

    // The fixture's contacts grid is one file holding one data row below its caption row.
    const auto* module = report.find(QStringLiteral("Contacts"));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->files, 1);
    EXPECT_EQ(module->records, 1);
    // The vault holds one record: the row titled Bank.
    EXPECT_EQ(report.find(QStringLiteral("Password vault"))->records, 1);
}

TEST_F(WindowsImport, UnreadableFilesAreKeptAsideAndReported) {
    // No tool here writes Jet files: a fake one shows that libmdb refuses it and that it is kept.
    m_source.put("Calendar.mdb", QByteArray(4096, 'x'));
    m_source.put("Books/Books1/Book.dat", "0,5\r\n0,0,Title\r\n");
    const auto before = m_source.hashes();
    const ImportReport report = run();
    EXPECT_EQ(m_source.hashes(), before);
    // Exactly the fake Jet file and the bad Book.dat are kept aside.
    ASSERT_EQ(report.keptAsideCount(), 2) << report.text().toStdString();
    const QString text = report.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Calendar.mdb: Cannot read the Jet database")));
    EXPECT_TRUE(text.contains(QStringLiteral("File contains no data or corrupt file")));
    // Kept-aside copies go under Imported/unreadable, keep their relative paths, and hold the
    // source bytes unchanged.
    EXPECT_EQ(test::fileBytes(ours("Imported/unreadable/Calendar.mdb")), QByteArray(4096, 'x'));
    EXPECT_EQ(test::fileBytes(ours("Imported/unreadable/Books/Books1/Book.dat")),
              test::fileBytes(m_source.path("Books/Books1/Book.dat")));
    // A refused file is not placed where its module would read it.
    EXPECT_FALSE(QFile::exists(ours("Books/Books1/Book.dat")));
    // The rest still came in.
    EXPECT_TRUE(QFile::exists(ours("Contacts/Contacts.dat")));
}

TEST_F(WindowsImport, ASecondRunAddsNothingTwice) {
    ASSERT_TRUE(run().fatal.isEmpty());
    const ImportReport again = run();
    // Every module of the second report counts zero new records.
    for (const auto& module : again.modules)
        EXPECT_EQ(module.records, 0) << module.module.toStdString();
    records::PasswordVault vault(*m_target, records::KdfLimits::minimum());
    ASSERT_TRUE(vault.store().loadPasswordFile());
    ASSERT_TRUE(vault.store().unlock(kPassword).ok());
    // Row 2 stays empty, so the single vault record in row 1 was not added a second time.
    EXPECT_TRUE(vault.table().isRowEmpty(2));
    calendar::TodoItems todo;
    ASSERT_TRUE(calendar::ReadTodoFile(todo, ours("ToDoList/ToDoList2a.dat")));
    // The to-do list still holds only the one item from the first run.
    EXPECT_EQ(todo.size(), 1);
}

TEST_F(WindowsImport, OurOwnFilesAreNeverSilentlyReplaced) {
    // A file still as shipped is replaced; one the user changed is kept, or backed up first.
    ASSERT_TRUE(test::writeFile(m_startingDir.filePath("Diary/Diary.csv"), "Date,Entry\r\n"));
    ASSERT_TRUE(test::writeFile(ours("Diary/Diary.csv"), "Date,Entry\r\n"));
    // Reminder.dat holds the user's own text and has no starting copy, so it counts as changed.
    ASSERT_TRUE(test::writeFile(ours("Reminder.dat"), "mine\r\n"));

    // With KeepBoth, the changed Reminder.dat stays as it is, and the imported one is written
    // under Imported/kept-beside.
    run(ExistingFiles::KeepBoth);
    EXPECT_TRUE(test::fileBytes(ours("Diary/Diary.csv")).contains("Caf"));
    EXPECT_EQ(test::fileBytes(ours("Reminder.dat")), "mine\r\n");
    EXPECT_TRUE(test::fileBytes(ours("Imported/kept-beside/Reminder.dat")).contains("Call"));

    // With Replace, the imported Reminder.dat takes its place, and the user's file is first copied
    // into Backups under a name beginning "Reminder.dat.".
    run(ExistingFiles::Replace);
    EXPECT_TRUE(test::fileBytes(ours("Reminder.dat")).contains("Call"));
    const QStringList kept = QDir(ours("Backups")).entryList({"Reminder.dat.*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(test::fileBytes(ours("Backups/" + kept[0])), "mine\r\n");
}

TEST_F(WindowsImport, AVaultWithAnotherPasswordIsLeftAsItIs) {
    {
        records::PasswordVault vault(*m_target, records::KdfLimits::minimum());
        ASSERT_TRUE(vault.store().loadPasswordFile());
        // The vault is sealed with a password other than kPassword.
        ASSERT_TRUE(vault.store().setPassword("mine", "mine").ok());
    }
    const QByteArray sealed = test::fileBytes(ours("Passwords.dat"));
    const ImportReport report = run();
    // The import cannot unlock this vault with kPassword, so it leaves the file byte for byte.
    EXPECT_EQ(test::fileBytes(ours("Passwords.dat")), sealed);
    const auto* module = report.find(QStringLiteral("Password vault"));
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(module->notBroughtIn.size(), 1);
    // The report gives one reason for the vault: it has a password of its own.
    EXPECT_TRUE(module->notBroughtIn[0].contains(QStringLiteral("password of its own")));
}

TEST_F(WindowsImport, WithoutAPasswordThePlainFilesAreLeftOut) {
    // An empty password is passed. The plain password and card files cannot be sealed, so each
    // counts as not brought in, giving 2.
    const ImportReport report = run(ExistingFiles::KeepBoth, QString());
    EXPECT_FALSE(QFile::exists(ours("Passwords.dat")));
    EXPECT_FALSE(QFile::exists(ours("CreditCard.dat")));
    EXPECT_EQ(report.notBroughtInCount(), 2);
    EXPECT_TRUE(report.text().contains(QStringLiteral("no password was given")));
}

TEST_F(WindowsImport, TheOldAppointmentsListJoinsTheListOurPageReads) {
    calendar::TodoItem mine;
    mine.subject = QStringLiteral("mine");
    // The user already has one item in the list our page reads.
    ASSERT_TRUE(calendar::WriteTodoFile({mine}, ours("ToDoList/ToDoList1a.dat")));
    m_source.put("ToDoList.dat", windowsTodoFile());
    run();
    calendar::TodoItems items;
    ASSERT_TRUE(calendar::ReadTodoFile(items, ours("ToDoList/ToDoList1a.dat")));
    // The user's item stays first, and the imported item follows it.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].subject, QStringLiteral("mine"));
    EXPECT_EQ(items[1].subject, QStringLiteral("Caf\u00e9\u20ac"));
    EXPECT_FALSE(QFile::exists(ours("ToDoList.dat")));
    // A Windows folder that has the newer file too brings only that one.
    m_source.put("ToDoList/ToDoList1a.dat", calendar::encodeTodoItems({}));
    EXPECT_TRUE(run().text().contains(QStringLiteral("the newer ToDoList\\ToDoList1a.dat")));
}

// The recorder list names its recordings by absolute Windows paths beside the program file,
// outside any module folder.
TEST_F(WindowsImport, RecordingsTheRecordsNameComeAlong) {
    // The Windows program kept recordings beside its program file, outside the module folders.
    m_source.put("Voice/Voice_Recorder.dat",
                 "C:\\Program Files (x86)\\Norvane Organizer\\Memo 1.wav\r\n");
    m_source.put("Memo 1.wav", "RIFF....WAVE");
    // No record names organizer.exe, so it stays behind even though it sits beside the recording.
    m_source.put("organizer.exe", "MZ");
    run();
    QStringList list;
    ASSERT_TRUE(storage::ReadTextList(list, ours("Voice/Voice_Recorder.dat")));
    // The list is rewritten to point at our copy of the recording.
    EXPECT_EQ(list, QStringList({ours("Memo 1.wav")}));
    EXPECT_EQ(test::fileBytes(ours("Memo 1.wav")), "RIFF....WAVE");
    EXPECT_FALSE(QFile::exists(ours("organizer.exe")));
}

// A target folder inside the source folder makes the run fatal, and the source is left untouched.
TEST(WindowsImportFolder, ADataFolderInsideTheWindowsFolderIsRefused) {
    test::WindowsFolderFixture source;
    migration::WindowsImportOptions options;
    options.source = source.root();
    options.target = DataFolder(source.path("data"));
    const auto before = source.hashes();
    EXPECT_FALSE(migration::importWindowsFolder(options).fatal.isEmpty());
    EXPECT_EQ(source.hashes(), before);
    // The refused run does not create the data folder.
    EXPECT_FALSE(QFile::exists(source.path("data")));
}

TEST(WindowsImportFolder, MissingFolderIsReportedAndNothingIsMade) {
    QTemporaryDir target;
    migration::WindowsImportOptions options;
    // The source path does not exist; the fatal message says so, and no target folder is made.
    options.source = target.filePath("no-such");
    options.target = DataFolder(target.filePath("data"));
    const ImportReport report = migration::importWindowsFolder(options);
    EXPECT_TRUE(report.fatal.contains(QStringLiteral("does not exist")));
    EXPECT_FALSE(QFile::exists(target.filePath("data")));
}

TEST(WindowsImportFolder, WindowsPathsFindFilesWhateverTheInstallFolderAndCase) {
    test::WindowsFolderFixture source;
    const migration::WindowsFolder folder(source.root());
    // A relative Windows path is matched, regardless of case, to the fixture's
    // contacts/CONTACTS.DAT.
    EXPECT_EQ(folder.find(u"Contacts\\Contacts.dat"), source.path("contacts/CONTACTS.DAT"));
    // Whatever drive and install folder precede it, PHOTO\image\ren.JPG is matched, regardless of
    // case, to the file in the source.
    EXPECT_EQ(folder.relativeOfWindowsPath(u"D:\\Apps\\Organizer\\PHOTO\\image\\ren.JPG"),
              QStringLiteral("photo/image/ren.jpg"));
    // A path with no drive part yields no match.
    EXPECT_EQ(folder.relativeOfWindowsPath(u"photo\\image\\ren.jpg"), QString());
    // An absolute path whose tail is not in the source folder yields an empty string.
    EXPECT_EQ(folder.relativeOfWindowsPath(u"C:\\elsewhere\\other.jpg"), QString());
    // The fixture holds plain password and card files, and the folder reports that it needs a
    // password.
    EXPECT_TRUE(migration::needsPassword(source.root()));
}

TEST(WindowsImportPlan, EveryCatalogueFileIsBroughtIn) {
    // Each file in the storage catalogue must have an import item, or a catalogue entry would be
    // left out of the import.
    for (const storage::DataFileEntry& entry : storage::DataFiles)
        EXPECT_NE(migration::findImportItem(QString::fromLatin1(entry.relativePath)), nullptr)
            << entry.relativePath;
}

} // namespace
