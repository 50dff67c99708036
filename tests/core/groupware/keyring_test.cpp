// Passwords in the desktop keyring. Run twice by ctest: inside a private D-Bus session with an
// unlocked gnome-keyring (tests/support/with-private-keyring), and with no session bus at all,
// where nothing may change and the caller is told no keyring answered.
#include "groupware/account_keyring.h"
#include "groupware/pop3_password_move.h"
#include "support/test_files.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace norvane;
using groupware::AccountKeyring;

namespace {

bool privateKeyring() {
    return qEnvironmentVariableIsSet("NORVANE_PRIVATE_KEYRING");
}

class Keyring : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "groupware_keyring_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Writes a "Mail.dat" with two accounts whose passwords are in the file, as older versions
    // kept them.
    QString oldMailDat() {
        mail::MailAccountBook book;
        mail::MailAccount a;
        a.name = QStringLiteral("Home");
        a.host = QStringLiteral("pop.example.org");
        a.userName = QStringLiteral("ann");
        a.password = QStringLiteral("first secret");
        a.address = QStringLiteral("ann@example.org");
        mail::MailAccount b = a;
        b.name = QStringLiteral("Work");
        b.userName = QStringLiteral("bob");
        b.password = QStringLiteral("second secret");
        const QString path = m_dir.filePath(QStringLiteral("Mail.dat"));
        EXPECT_TRUE(book.addAccount(a, path));
        EXPECT_TRUE(book.addAccount(b, path));
        return path;
    }

    // Runs the move and waits for its answer.
    std::pair<int, QString> move(mail::MailAccountBook& book, const QString& path) {
        QEventLoop loop;
        std::pair<int, QString> result{-1, QString()};
        groupware::movePop3PasswordsToKeyring(book, path, [&](int moved, const QString& problem) {
            result = {moved, problem};
            loop.quit();
        });
        if (result.first < 0) {
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return result;
    }

    QTemporaryDir m_dir;
};

TEST_F(Keyring, PasswordsAreStoredAndFoundOrTheCallerIsToldThereIsNoKeyring) {
    const QString key = QStringLiteral("smtp-user@mail.example.org:587");
    QString error;
    const bool stored = AccountKeyring::writeNow(key, QStringLiteral("pä$$ wörd"), &error);
    const groupware::KeyringAnswer answer = AccountKeyring::readNow(key);
    const groupware::KeyringAnswer missing = AccountKeyring::readNow(QStringLiteral("nobody@x:1"));
    if (privateKeyring()) {
        EXPECT_TRUE(stored) << error.toStdString();
        EXPECT_TRUE(answer.found);
        EXPECT_EQ(answer.password, QStringLiteral("pä$$ wörd"));
        EXPECT_TRUE(missing.available);
        EXPECT_FALSE(missing.found);
    } else {
        EXPECT_FALSE(stored);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(answer.available);
        EXPECT_FALSE(answer.found);
        EXPECT_FALSE(answer.error.isEmpty());
    }
}

TEST_F(Keyring, Pop3PasswordsLeaveMailDatOnlyForAKeyring) {
    const QString path = oldMailDat();
    mail::MailAccountBook book;
    ASSERT_TRUE(book.load(path));
    // An old file with its passwords still reads as it always did.
    EXPECT_EQ(book.account(1).password, QStringLiteral("first secret"));
    const QByteArray before = test::fileBytes(path);
    ASSERT_TRUE(before.contains("second secret"));

    const auto [moved, problem] = move(book, path);
    mail::MailAccountBook reread;
    ASSERT_TRUE(reread.load(path));
    if (privateKeyring()) {
        EXPECT_EQ(moved, 2) << problem.toStdString();
        const QByteArray after = test::fileBytes(path);
        EXPECT_FALSE(after.contains("secret"));
        EXPECT_TRUE(after.contains("pop.example.org"));
        EXPECT_TRUE(reread.account(1).password.isEmpty());
        EXPECT_EQ(AccountKeyring::readNow(groupware::pop3KeyringKey(reread.account(1))).password,
                  QStringLiteral("first secret"));
        EXPECT_EQ(AccountKeyring::readNow(groupware::pop3KeyringKey(reread.account(2))).password,
                  QStringLiteral("second secret"));
        // A second start finds nothing left to move.
        EXPECT_EQ(move(reread, path).first, 0);
    } else {
        EXPECT_EQ(moved, 0);
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_EQ(test::fileBytes(path), before);
        EXPECT_EQ(reread.account(2).password, QStringLiteral("second secret"));
    }
}

} // namespace
