/*
 * Tests SecureTableStore against real files in a temporary folder: a two-column RecordTable, a
 * password file and a sealed data file. Each test moves the store between NoPassword, Locked and
 * Unlocked through setPassword, unlock, lock and save, often reopening it over the same files with
 * open(). It then checks the Outcome, the table cells and the raw file bytes. A sealed file starts
 * with the line "NorvaneSecureTable 1\n" and a hashed password file with "$argon2id$". Refused,
 * wrong-password and damaged cases must leave both files byte for byte as they were.
 */
#include "records/secure_store/secure_table_store.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::records::KdfLimits;
using norvane::records::SecureTableStore;
using norvane::storage::DataFolder;
using norvane::storage::RecordTable;
using Outcome = SecureTableStore::Outcome;
using State = SecureTableStore::State;

namespace {

// A missing or unreadable file reads as an empty array, so comparisons still work when a file was
// never written.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate replaces the whole file, so a shortened byte array really shortens the file on
    // disk.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// True when no group or other read/write bit is set; owner bits and execute bits are not looked
// at.
bool ownerOnly(const QString& path) {
    const auto p = QFile::permissions(path);
    return (p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                 QFileDevice::WriteOther)) == 0;
}

// A data folder with one table of two columns behind "Secret.ini"; each `open()` is a fresh
// start of the program over the same files.
class StoreFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        open();
    }

    void open() {
        // The store is given a reference to the table, so it is destroyed before that table is
        // replaced.
        m_store.reset();
        // Two columns by two rows: the caption row and one blank row, which the first appended
        // record fills.
        m_table = std::make_unique<RecordTable>(2, 2);
        m_table->setRowCells(0, {"Site", "Secret"});
        m_store = std::make_unique<SecureTableStore>(
            *m_table, DataFolder(m_dir.path()), "Secret.ini", "Secret.dat", KdfLimits::minimum());
        ASSERT_TRUE(m_store->loadPasswordFile());
    }

    QString iniPath() const { return m_dir.filePath("Secret.ini"); }
    QString datPath() const { return m_dir.filePath("Secret.dat"); }

    // Sets the password, appends two records into rows 1 and 2 and saves, so the data file holds a
    // sealed table with known secrets.
    void chooseAndFill(const QString& password) {
        ASSERT_TRUE(m_store->setPassword(password, password).ok());
        m_table->AppendRecord({"bank", "hunter2"});
        m_table->AppendRecord({"mail", "correct horse"});
        ASSERT_TRUE(m_store->save());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<RecordTable> m_table;
    std::unique_ptr<SecureTableStore> m_store;
};

} // namespace

TEST_F(StoreFixture, NewFolderAsksForAPasswordAndWritesNothingUntilOneIsChosen) {
    EXPECT_EQ(m_store->state(), State::NoPassword);
    // Before any password exists, unlock and save are refused, and bad choices (a mismatch or an
    // empty password) write no file at all.
    EXPECT_EQ(m_store->unlock("anything").outcome, Outcome::NotAllowed);
    EXPECT_FALSE(m_store->save());
    EXPECT_EQ(m_store->setPassword("one", "two").outcome, Outcome::Mismatch);
    EXPECT_EQ(m_store->setPassword("", "").outcome, Outcome::EmptyPassword);
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_FALSE(QFile::exists(datPath()));

    ASSERT_TRUE(m_store->setPassword("s3cret", "s3cret").ok());
    EXPECT_EQ(m_store->state(), State::Unlocked);
    // The password file holds an argon2id hash string, never the password itself.
    EXPECT_TRUE(readAll(iniPath()).startsWith("$argon2id$"));
    EXPECT_FALSE(readAll(iniPath()).contains("s3cret"));
    EXPECT_TRUE(readAll(datPath()).startsWith("NorvaneSecureTable 1\n"));
    EXPECT_TRUE(ownerOnly(iniPath()));
    EXPECT_TRUE(ownerOnly(datPath()));
}

TEST_F(StoreFixture, RoundTripKeepsTheTableAndNeverShowsPlainText) {
    chooseAndFill("s3cret");
    // Neither a secret nor a caption shows in the sealed bytes, so the whole table, captions
    // included, is encrypted.
    const QByteArray sealed = readAll(datPath());
    EXPECT_FALSE(sealed.contains("hunter2"));
    EXPECT_FALSE(sealed.contains("Site"));

    open();
    // After a restart the store is locked and the table keeps its two-row size with blank cells;
    // unlock then fills it to the caption row plus two records.
    EXPECT_EQ(m_store->state(), State::Locked);
    EXPECT_EQ(m_table->rowCount(), 2);
    EXPECT_EQ(m_table->cell(0, 1), "");
    const auto result = m_store->unlock("s3cret");
    ASSERT_TRUE(result.ok()) << qPrintable(result.message);
    EXPECT_EQ(m_table->rowCount(), 3);
    EXPECT_EQ(m_table->cell(1, 1), "hunter2");
    EXPECT_EQ(m_table->cell(1, 2), "correct horse");
    EXPECT_EQ(m_table->cell(0, 0), "Site");
}

TEST_F(StoreFixture, EverySaveUsesAFreshSaltAndNonce) {
    chooseAndFill("s3cret");
    const QByteArray first = readAll(datPath());
    ASSERT_TRUE(m_store->save());
    const QByteArray second = readAll(datPath());
    // Going by the file layout, the 40 bytes from offset 33 hold the salt and nonce, and they must
    // differ between two saves of the same table.
    EXPECT_NE(first.mid(33, 40), second.mid(33, 40)); // salt and nonce
    EXPECT_NE(first, second);
}

TEST_F(StoreFixture, WrongPasswordShowsNothingAndLeavesFilesAlone) {
    chooseAndFill("s3cret");
    const QByteArray ini = readAll(iniPath()), dat = readAll(datPath());
    open();
    const auto result = m_store->unlock("S3cret");
    EXPECT_EQ(result.outcome, Outcome::WrongPassword);
    // The message is compared exactly, trailing space included.
    EXPECT_EQ(result.message, "Incorrect password ");
    EXPECT_EQ(m_store->state(), State::Locked);
    EXPECT_EQ(m_table->cell(1, 1), "");
    // A failed unlock leaves the store locked, so save is refused and neither file changes.
    EXPECT_FALSE(m_store->save());
    EXPECT_EQ(readAll(iniPath()), ini);
    EXPECT_EQ(readAll(datPath()), dat);
}

TEST_F(StoreFixture, NothingIsWrittenWhileLocked) {
    chooseAndFill("s3cret");
    const QByteArray dat = readAll(datPath());
    m_store->lock();
    // Locking blanks the table back to the caption row plus one empty row, and anything typed
    // afterwards must not reach the file.
    EXPECT_EQ(m_table->rowCount(), 2);
    EXPECT_EQ(m_table->cell(1, 1), "");
    m_table->AppendRecord({"typed", "while locked"});
    EXPECT_FALSE(m_store->save());
    EXPECT_EQ(m_store->setPassword("new", "new").outcome, Outcome::NotAllowed);
    EXPECT_EQ(readAll(datPath()), dat);
}

// Offsets into the sealed file: the format line, the derivation limits, salt, nonce, the
// ciphertext and the last byte of the authentication tag; and a cut file.
class TamperedFile : public StoreFixture, public testing::WithParamInterface<int> {};

TEST_P(TamperedFile, IsReportedAndLeftAsItIs) {
    chooseAndFill("s3cret");
    QByteArray bytes = readAll(datPath());
    const int offset = GetParam();
    // -2 cuts the last 20 bytes off. Any other value flips the lowest bit of one byte, with -1
    // meaning the final byte; for example, 5 changes a byte inside the format line.
    if (offset == -2)
        bytes.chop(20);
    else
        bytes[offset >= 0 ? offset : bytes.size() - 1] ^= 0x01;
    writeAll(datPath(), bytes);
    open();
    const auto result = m_store->unlock("s3cret");
    // Every kind of tampering must come back as Damaged with the file path in the message, and the
    // altered bytes stay on disk unrepaired.
    EXPECT_EQ(result.outcome, Outcome::Damaged) << qPrintable(result.message);
    EXPECT_TRUE(result.message.contains(datPath())) << qPrintable(result.message);
    EXPECT_EQ(m_store->state(), State::Locked);
    EXPECT_EQ(m_table->cell(1, 1), "");
    EXPECT_EQ(readAll(datPath()), bytes);
}

INSTANTIATE_TEST_SUITE_P(Store, TamperedFile,
                         testing::Values(0, 5, 21, 25, 40, 60, 80, 100, -1, -2));

TEST_F(StoreFixture, ChangingThePasswordReencrypts) {
    chooseAndFill("old");
    // A mismatched confirmation is refused before anything is written, so the real change below
    // starts from the old file.
    EXPECT_EQ(m_store->setPassword("new", "newer").outcome, Outcome::Mismatch);
    const QByteArray before = readAll(datPath());
    ASSERT_TRUE(m_store->setPassword("new", "new").ok());
    EXPECT_NE(readAll(datPath()), before);

    open();
    // After the change, the old password no longer opens the reopened store.
    EXPECT_EQ(m_store->unlock("old").outcome, Outcome::WrongPassword);
    ASSERT_TRUE(m_store->unlock("new").ok());
    EXPECT_EQ(m_table->cell(1, 2), "correct horse");
}

struct LegacyCase {
    const char* name;
    QByteArray iniBytes;
    const char* password;
};

class LegacyFiles : public StoreFixture, public testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyFiles, OpenWithThePlainPasswordAndAreSealedFromThenOn) {
    const auto& tc = GetParam();
    // An unencrypted grid file with a non-ASCII cell, next to a password file that holds the
    // password as plain text.
    RecordTable plain(2, 3);
    plain.setRowCells(0, {"Site", "Secret"});
    plain.setRowCells(1, {"bank", "hunter2"});
    plain.setRowCells(2, {"shop", "caf\u00e9"});
    ASSERT_TRUE(norvane::storage::WriteGridFile(plain, datPath()));
    writeAll(iniPath(), tc.iniBytes);
    open();
    EXPECT_EQ(m_store->state(), State::Locked);

    // A wrong password changes neither file, and the plain data file still shows its secret.
    EXPECT_EQ(m_store->unlock("907318x").outcome, Outcome::WrongPassword);
    EXPECT_EQ(readAll(iniPath()), tc.iniBytes);
    EXPECT_TRUE(readAll(datPath()).contains("hunter2"));

    // The right password converts both files: a hash replaces the plain password, the table is
    // sealed with owner-only permissions, and the result carries no message.
    const auto result = m_store->unlock(QString::fromUtf8(tc.password));
    ASSERT_TRUE(result.ok()) << qPrintable(result.message);
    EXPECT_TRUE(result.message.isEmpty()) << qPrintable(result.message);
    EXPECT_EQ(m_table->cell(1, 2), QString::fromUtf8("caf\u00e9"));
    EXPECT_TRUE(readAll(iniPath()).startsWith("$argon2id$"));
    EXPECT_TRUE(readAll(datPath()).startsWith("NorvaneSecureTable 1\n"));
    EXPECT_FALSE(readAll(datPath()).contains("hunter2"));
    EXPECT_TRUE(ownerOnly(iniPath()));
    EXPECT_TRUE(ownerOnly(datPath()));

    // Reopening shows that the converted files open with the same password.
    open();
    ASSERT_TRUE(m_store->unlock(QString::fromUtf8(tc.password)).ok());
    EXPECT_EQ(m_table->cell(1, 1), "hunter2");
}

// The three password files differ only in form: no line break, a CRLF ending, and a Windows-1252
// byte that must match the same character given in UTF-8.
INSTANTIATE_TEST_SUITE_P(Store, LegacyFiles,
                         testing::Values(LegacyCase{"memo_text_without_line_break", "907318",
                                                    "907318"},
                                         LegacyCase{"text_list_with_crlf", "907318\r\n", "907318"},
                                         LegacyCase{"windows_1252_text", "P\xe4ss", "P\u00e4ss"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the password file gone, the sealed table still decides: a new password is refused, only the
// sealing password unlocks, and the password file is then written again.
TEST_F(StoreFixture, SealedTableWithoutItsPasswordFileStillNeedsItsPassword) {
    chooseAndFill("s3cret");
    QFile::remove(iniPath());
    open();
    EXPECT_EQ(m_store->state(), State::Locked);
    EXPECT_EQ(m_store->setPassword("mine", "mine").outcome, Outcome::NotAllowed);
    EXPECT_EQ(m_store->unlock("guess").outcome, Outcome::WrongPassword);
    ASSERT_TRUE(m_store->unlock("s3cret").ok());
    EXPECT_TRUE(readAll(iniPath()).startsWith("$argon2id$"));
}

// A plain table with no password file counts as having no password, and choosing one seals the
// existing rows, which stay visible in the table.
TEST_F(StoreFixture, PlainTableWithoutPasswordIsSealedUnderTheChosenOne) {
    RecordTable plain(2, 2);
    plain.setRowCells(0, {"Site", "Secret"});
    plain.setRowCells(1, {"bank", "hunter2"});
    ASSERT_TRUE(norvane::storage::WriteGridFile(plain, datPath()));
    open();
    EXPECT_EQ(m_store->state(), State::NoPassword);
    ASSERT_TRUE(m_store->setPassword("chosen", "chosen").ok());
    EXPECT_EQ(m_table->cell(1, 1), "hunter2");
    EXPECT_FALSE(readAll(datPath()).contains("hunter2"));
}

TEST_F(StoreFixture, LaterFormatVersionIsRefusedUntouched) {
    chooseAndFill("s3cret");
    QByteArray bytes = readAll(datPath());
    // Offset 19 is the digit after "NorvaneSecureTable ", so the header now claims version 2. This
    // is reported as Failed with a "later version" message rather than Damaged, and the file stays
    // as written.
    bytes[19] = '2';
    writeAll(datPath(), bytes);
    open();
    const auto result = m_store->unlock("s3cret");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.message.contains("later version")) << qPrintable(result.message);
    EXPECT_EQ(readAll(datPath()), bytes);
}

TEST_F(StoreFixture, PasswordFileOfAnEmptyMemoMeansNoPasswordYet) {
    // A password file holding only a CRLF counts as no password at all.
    writeAll(iniPath(), "\r\n");
    open();
    EXPECT_EQ(m_store->state(), State::NoPassword);
    EXPECT_TRUE(m_store->setPassword("chosen", "chosen").ok());
}

TEST_F(StoreFixture, UnreadablePasswordFileIsNeverOverwritten) {
    // A directory with the password file's name exists but cannot be read as a file, so loading
    // fails and the store stays Locked.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Secret.ini")); // exists, cannot be read as a file
    // Built by hand because open() asserts a successful load.
    m_table = std::make_unique<RecordTable>(2, 2);
    m_store = std::make_unique<SecureTableStore>(*m_table, DataFolder(m_dir.path()), "Secret.ini",
                                                 "Secret.dat", KdfLimits::minimum());
    EXPECT_FALSE(m_store->loadPasswordFile());
    EXPECT_EQ(m_store->state(), State::Locked);
    // Both calls fail outright rather than writing over the unreadable password file; no data file
    // appears and the directory is kept.
    EXPECT_EQ(m_store->setPassword("new", "new").outcome, Outcome::Failed);
    EXPECT_EQ(m_store->unlock("new").outcome, Outcome::Failed);
    EXPECT_FALSE(QFile::exists(datPath()));
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}
