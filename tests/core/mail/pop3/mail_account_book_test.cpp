/*
 * Tests settingsForAccount, which turns a stored mail account into POP3 connection settings, and
 * MailAccountBook, which keeps accounts in a table with a caption row and saves it to a file.
 * Parameterised cases map host text, port text and the plain-login switch to a port and a security
 * mode, or to a refusal with a message. The book tests pass a file path to each add, edit and
 * delete and check sorting, the captions, column widths, file permissions, loading an older
 * six-column file, and that an unreadable file is kept at shutdown.
 */
#include "mail/pop3/mail_account_book.h"
#include "storage/file_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::mail;

namespace {

// Every field is filled, so only the case under test can make an account fail. The address comes
// from the name, and the port defaults to "110".
MailAccount account(const QString& name, const QString& port = QStringLiteral("110")) {
    MailAccount a;
    a.name = name;
    a.host = QStringLiteral("mail.example.org");
    a.userName = QStringLiteral("user");
    a.password = QStringLiteral("pw");
    a.port = port;
    a.address = name + QStringLiteral("@example.org");
    return a;
}

// When ok is false, settingsForAccount must fail with a message, and expectedPort and security are
// not checked.
struct PortCase {
    const char* name;
    const char* host;
    const char* port;
    bool plainLogin;
    bool ok;
    int expectedPort;
    Pop3Security security;
};

class AccountSettingsTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(AccountSettingsTest, PortAndSwitchDecideTheConnection) {
    const PortCase& c = GetParam();
    MailAccount a = account(QStringLiteral("Home"), QString::fromLatin1(c.port));
    a.host = QString::fromLatin1(c.host);
    a.plainLogin = c.plainLogin;
    Pop3Settings s;
    QString error;
    ASSERT_EQ(settingsForAccount(a, s, &error), c.ok) << error.toStdString();
    if (!c.ok) {
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_EQ(s.port, c.expectedPort);
    EXPECT_EQ(s.security, c.security);
    EXPECT_EQ(s.host, QStringLiteral("mail.example.org"));
}

INSTANTIATE_TEST_SUITE_P(
    Ports, AccountSettingsTest,
    ::testing::Values(
        PortCase{"Tls995", "mail.example.org", "995", false, true, 995, Pop3Security::Tls},
        PortCase{"Stls110", "mail.example.org", "110", false, true, 110,
                 Pop3Security::StartTlsRequired},
        PortCase{"PlainAllowed", "mail.example.org", "110", true, true, 110,
                 Pop3Security::StartTlsIfOffered},
        PortCase{"OtherPortIsUsed", "mail.example.org", "2110", false, true, 2110,
                 Pop3Security::StartTlsRequired},
        PortCase{"EmptyPortIs110", "mail.example.org", "", false, true, 110,
                 Pop3Security::StartTlsRequired},
        PortCase{"SchemeForcesTls", "pop3s://mail.example.org", "1995", true, true, 1995,
                 Pop3Security::Tls},
        PortCase{"NotANumber", "mail.example.org", "11o", false, false, 0, Pop3Security::Tls},
        PortCase{"OutOfRange", "mail.example.org", "70000", false, false, 0, Pop3Security::Tls},
        PortCase{"NoHost", "", "110", false, false, 0, Pop3Security::Tls}),
    [](const auto& info) { return std::string(info.param.name); });

class AccountBookTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory, so the saved file starts absent.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Mail.dat")); }
};

// Row 0 holds the captions and accounts start at row 1. Work is added at row 1. Home sorts before
// it and takes row 1, pushing Work to row 2. Renaming Home to Zeta then moves it to row 2 and Work
// back to row 1.
TEST_F(AccountBookTest, AddEditDeleteKeepTheTableSortedAndSaved) {
    MailAccountBook book;
    int row = 0;
    ASSERT_TRUE(book.addAccount(account(QStringLiteral("Work")), path(), &row));
    EXPECT_EQ(row, 1);
    ASSERT_TRUE(book.addAccount(account(QStringLiteral("Home")), path(), &row));
    EXPECT_EQ(row, 1) << "sorted on the name";
    EXPECT_EQ(book.account(2).name, QStringLiteral("Work"));
    EXPECT_FALSE(book.account(1).plainLogin) << "new accounts log in plainly only when allowed";

    MailAccount changed = account(QStringLiteral("Zeta"), QStringLiteral("995"));
    ASSERT_TRUE(book.editAccount(1, changed, path(), &row));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(book.account(1).name, QStringLiteral("Work"));

    // Every add and edit has already written the file, so a fresh book loading it sees both
    // accounts with the captions and widths.
    MailAccountBook reread;
    ASSERT_TRUE(reread.load(path()));
    EXPECT_EQ(reread.accountCount(), 2);
    EXPECT_EQ(reread.table().cell(0, 0), QStringLiteral("Email Name"));
    EXPECT_EQ(reread.table().columnWidth(0), 185);
    EXPECT_EQ(reread.table().columnWidth(3), 0) << "the password column stays hidden";

    // The first delete removes Work from row 1. Zeta then moves up to row 1, so deleting row 1
    // again empties the book.
    ASSERT_TRUE(book.deleteAccount(1, path()));
    ASSERT_TRUE(book.deleteAccount(1, path()));
    EXPECT_EQ(book.accountCount(), 0);
    EXPECT_EQ(book.table().cell(0, 0), QStringLiteral("Email Name"));
    // With no account chosen, edit and delete leave the captions alone.
    ASSERT_TRUE(book.editAccount(0, account(QStringLiteral("X")), path()));
    ASSERT_TRUE(book.deleteAccount(0, path()));
    EXPECT_EQ(book.table().cell(0, 0), QStringLiteral("Email Name"));
}

TEST_F(AccountBookTest, AccountWithoutANameIsRefused) {
    MailAccountBook book;
    // Both a null name and a name of spaces count as no name.
    for (const QString& name : {QString(), QStringLiteral("  ")}) {
        // The result converts to false and carries the message shown to the user.
        const auto added = book.addAccount(account(name), path());
        EXPECT_FALSE(added);
        EXPECT_EQ(added.message, QStringLiteral("Enter an Email Name for the account."));
    }
    EXPECT_EQ(book.accountCount(), 0);
    EXPECT_FALSE(QFile::exists(path())) << "nothing is saved";
}

TEST_F(AccountBookTest, FileWithPasswordsIsOnlyForTheUser) {
    MailAccountBook book;
    ASSERT_TRUE(book.addAccount(account(QStringLiteral("Home")), path()));
    // Only the owner may read and write the file. ReadUser and WriteUser show up too because Qt
    // also reports the current user's rights, and here the user is the owner.
    EXPECT_EQ(QFile(path()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(AccountBookTest, OldSixColumnFileKeepsWorking) {
    // The first line gives the table size, "cw" lines give column widths, and the other lines are
    // column, row and text. The account row has no address cell.
    const QByteArray old = "6,2\r\ncw 0,185\r\ncw 1,0\r\ncw 2,0\r\ncw 3,0\r\ncw 4,0\r\ncw 5,64\r\n"
                           "0,0,Email Name\r\n1,0,Mail Server Account\r\n2,0,UserName\r\n"
                           "3,0,Password\r\n4,0,Port\r\n5,0,Email Address\r\n"
                           "0,1,Old\r\n1,1,pop.example.org\r\n2,1,me\r\n3,1,pw\r\n4,1,110\r\n";
    ASSERT_TRUE(norvane::storage::saveFileAtomically(path(), old));
    MailAccountBook book;
    // Loading widens the table to ColumnCount. It fills in the "Plain Login" caption and gives the
    // eighth column zero width.
    ASSERT_TRUE(book.load(path()));
    EXPECT_EQ(book.table().columnCount(), MailAccountBook::ColumnCount);
    EXPECT_EQ(book.table().cell(6, 0), QStringLiteral("Plain Login"));
    EXPECT_EQ(book.table().columnWidth(7), 0);
    const MailAccount a = book.account(1);
    EXPECT_EQ(a.host, QStringLiteral("pop.example.org"));
    // Nobody allowed a plain text login for it: the password goes out only over TLS.
    EXPECT_FALSE(a.plainLogin);
    Pop3Settings s;
    // Without plainLogin, port 110 maps to STLS being required.
    ASSERT_TRUE(settingsForAccount(a, s, nullptr));
    EXPECT_EQ(s.security, Pop3Security::StartTlsRequired);
}

TEST_F(AccountBookTest, UnreadableFileIsNotReplacedAtShutdown) {
    // "0,5" describes a table that the book cannot load.
    ASSERT_TRUE(norvane::storage::saveFileAtomically(path(), "0,5\r\n"));
    MailAccountBook book;
    EXPECT_FALSE(book.load(path()));
    // saveAtShutdown still reports success but leaves the bytes as they were, so a file that
    // failed to load is not replaced by an empty table.
    ASSERT_TRUE(book.saveAtShutdown(path()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("0,5\r\n"));
}

} // namespace
