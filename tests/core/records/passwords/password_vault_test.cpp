/*
 * Tests PasswordVault over a temporary data folder, where each test starts with a vault built
 * under KdfLimits::minimum(), loaded and unlocked by setting the password "vault". The tests drive
 * logins through addLogin, editCurrentLogin, deleteCurrentLogin and loginAtClick, using
 * setCurrentCell to pick the target. They then check the table cells, the confirmation texts and
 * the bytes of Passwords.dat. Cells are addressed column first, then row, and row 0 holds the
 * captions.
 */
#include "records/passwords/password_vault.h"
#include "storage/comma_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::records::KdfLimits;
using norvane::records::PasswordVault;
using norvane::storage::commaTextJoin;
using norvane::storage::DataFolder;

namespace {

class VaultFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_vault = std::make_unique<PasswordVault>(DataFolder(m_dir.path()), KdfLimits::minimum());
        ASSERT_TRUE(m_vault->store().loadPasswordFile());
        ASSERT_TRUE(m_vault->store().setPassword("vault", "vault").ok());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PasswordVault> m_vault;
};

// Every field but the title is fixed, so the tests tell logins apart by title alone; comments
// default to none.
PasswordVault::Login login(const QString& title, QStringList comments = {}) {
    return {{title, "me", "42", "pw", "https://example.org"}, comments};
}

} // namespace

TEST_F(VaultFixture, TableHasItsCaptionsAndWidths) {
    auto& t = m_vault->table();
    EXPECT_EQ(t.columnCount(), 6);
    // A fresh vault has the caption row and one blank row, and the first added login takes that
    // blank row, so the two adds below give three rows, not four.
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.rowCells(0), QStringList({"Title", "User Name", "Account ID", "Password",
                                          "Location", "Comments"}));
    EXPECT_EQ(t.columnWidth(3), 125);
}

TEST_F(VaultFixture, AddEditDeleteSaveAndConfirm) {
    auto added = m_vault->addLogin(login("Bank", {"first line", "second"}));
    EXPECT_TRUE(added.ok());
    EXPECT_EQ(added.confirmation, "Confirmation, You have added a new password to your list.");
    m_vault->addLogin(login("Mail"));
    auto& t = m_vault->table();
    EXPECT_EQ(t.rowCount(), 3);
    // The comment lines go in as comma text (whose rules the storage tests hold).
    EXPECT_EQ(t.cell(5, 1), commaTextJoin({"first line", "second"}));

    // Column 0 of row 2 belongs to the "Mail" login, so this edit turns it into "Post".
    t.setCurrentCell(0, 2);
    auto edited = m_vault->editCurrentLogin(login("Post"));
    EXPECT_EQ(edited.confirmation, "Confirmation, You have changed your password info");
    EXPECT_EQ(t.cell(0, 2), "Post");

    // Deleting row 1 ("Bank") moves "Post" up from row 2 to row 1 and leaves two rows.
    t.setCurrentCell(0, 1);
    EXPECT_TRUE(m_vault->deleteCurrentLogin().ok());
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.cell(0, 1), "Post");

    // What was saved is what the next start reads.
    PasswordVault again(DataFolder(m_dir.path()), KdfLimits::minimum());
    ASSERT_TRUE(again.store().loadPasswordFile());
    ASSERT_TRUE(again.store().unlock("vault").ok());
    EXPECT_EQ(again.table().rowCount(), 2);
    EXPECT_EQ(again.table().cell(0, 1), "Post");
}

TEST_F(VaultFixture, CaptionRowIsNeverEditedOrDeleted) {
    m_vault->table().setCurrentCell(0, 0);
    EXPECT_FALSE(m_vault->editCurrentLogin(login("x")).ok());
    EXPECT_FALSE(m_vault->deleteCurrentLogin().ok());
    EXPECT_EQ(m_vault->table().cell(0, 0), "Title");
}

TEST_F(VaultFixture, ClickOnEmptyCellGivesNothingElseTheLoginAndItsInformation) {
    m_vault->addLogin(login("Bank", {"a b", "c"}));
    EXPECT_FALSE(m_vault->loginAtClick(0, 5).has_value());
    // Row 5 lies past the last row, and emptying column 2 of row 1 makes a click on that cell
    // yield no login either.
    m_vault->table().setCell(2, 1, QString());
    EXPECT_FALSE(m_vault->loginAtClick(2, 1).has_value());
    const auto clicked = m_vault->loginAtClick(0, 1);
    ASSERT_TRUE(clicked.has_value());
    EXPECT_EQ(clicked->comments, QStringList({"a b", "c"}));
    // Column 2 of row 1 was emptied above, so the Account ID line is blank even though the login
    // was added with "42".
    EXPECT_EQ(PasswordVault::informationText(*clicked),
              "Title:       Bank\nUser Name:   me\nAccount ID:  \nPassword:    pw\n"
              "Location:    https://example.org\nComments:    " +
                  commaTextJoin({"a b", "c"}));
}

TEST_F(VaultFixture, LockedVaultRefusesChanges) {
    // Once locked, addLogin must refuse, and the file bytes read before and after the call show
    // that nothing was written.
    m_vault->store().lock();
    const QByteArray before = [&] {
        QFile f(m_dir.filePath("Passwords.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(m_vault->addLogin(login("x")).ok());
    QFile f(m_dir.filePath("Passwords.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
