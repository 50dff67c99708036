// Session logic for server behaviour the test server (dovecot) never shows: no UIDL command, and a
// connection that breaks in the middle of the header list. A scripted client stands in for the
// server here; every other path runs against the real server in pop3_server_test.
#include "mail/pop3/mailbox_controller.h"
#include "mail/pop3/pop3_session.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using namespace norvane::mail;

namespace {

// Fake client whose answers are fixed: LIST reports two messages of 100 and 200 bytes, UIDL names
// them u1 and u2, and TOP makes a one-line Subject header from the message number. Each scripted
// failure clears open_ first, so isOpen reports the connection as gone, the way a server that
// hangs up would leave it.
class ScriptedClient : public Pop3Client {
public:
    // Counts open calls so a test can see that the session logged in again.
    int opens = 0;
    // When false, UIDL fails as a lost connection and closes the connection.
    bool hasUidl = true;
    // Message number whose TOP fails; LIST only hands out 1 and 2, so the default 0 never fails.
    int failTopAt = 0;
    std::atomic<bool> open_{false};

    // Settings are ignored; opening always succeeds and marks the connection open.
    Pop3Result open(const Pop3Settings&) override {
        ++opens;
        open_ = true;
        return Pop3Result::success();
    }
    bool isOpen() const override { return open_; }
    bool isEncrypted() const override { return true; }
    Pop3Result list(QVector<Pop3ListEntry>& e) override {
        e = {{1, 100}, {2, 200}};
        return Pop3Result::success();
    }
    Pop3Result uidl(QVector<Pop3UidlEntry>& e) override {
        if (!hasUidl) {
            open_ = false;
            return Pop3Result::failure(QStringLiteral("-ERR unknown command"), true);
        }
        e = {{1, QStringLiteral("u1")}, {2, QStringLiteral("u2")}};
        return Pop3Result::success();
    }
    // For n = 2 this builds "Subject: message 2" followed by the blank line that ends a header,
    // which the first test expects to read back as the subject.
    Pop3Result top(int n, int, QByteArray& b) override {
        if (n == failTopAt) {
            open_ = false;
            return Pop3Result::failure(QStringLiteral("connection reset"), true);
        }
        b = "Subject: message " + QByteArray::number(n) + "\r\n\r\n";
        return Pop3Result::success();
    }
    Pop3Result retrieve(int, QByteArray&) override { return Pop3Result::success(); }
    Pop3Result markDeleted(int) override { return Pop3Result::success(); }
    Pop3Result reset() override { return Pop3Result::success(); }
    Pop3Result quit() override {
        open_ = false;
        return Pop3Result::success();
    }
    // Nothing to interrupt, because no scripted call here ever blocks.
    void cancel() override {}
};

// A refused UIDL costs the session its connection, so it must open again (two opens in all) and
// still list every message, with "n/a" in place of the id, the size from LIST and the subject from
// TOP.
TEST(Pop3Session, ServerWithoutUidlListsWithNotAvailable) {
    auto client = std::make_unique<ScriptedClient>();
    client->hasUidl = false;
    // Pointer kept before the session takes ownership, so the test can still read the counter.
    ScriptedClient* raw = client.get();
    Pop3Session session(std::move(client));
    const CheckResult check = session.getMail({});
    ASSERT_TRUE(check.result.ok);
    EXPECT_EQ(raw->opens, 2) << "logged in again after the refused UIDL";
    ASSERT_EQ(check.headers.size(), 2);
    EXPECT_EQ(check.headers[0].uidl, QStringLiteral("n/a"));
    EXPECT_EQ(check.headers[1].subject, QStringLiteral("message 2"));
    EXPECT_EQ(check.headers[1].size, 200);
}

// TOP succeeds for message 1 and fails for message 2, and the header already read for message 1
// must be dropped, not returned. The client's text and lost-connection flag come through
// unchanged.
TEST(Pop3Session, BrokenConnectionMidListLeavesTheListEmpty) {
    auto client = std::make_unique<ScriptedClient>();
    client->failTopAt = 2;
    Pop3Session session(std::move(client));
    const CheckResult check = session.getMail({});
    EXPECT_FALSE(check.result.ok);
    EXPECT_TRUE(check.result.connectionLost);
    EXPECT_EQ(check.result.message, QStringLiteral("connection reset"));
    EXPECT_TRUE(check.headers.isEmpty());
    EXPECT_FALSE(session.isConnected());
}

} // namespace

namespace {

// A server that stalls on the first header until the client gives up; dovecot cannot be made
// to stall on demand.
class StallingClient : public ScriptedClient {
public:
    // Set by cancel from the controller's side, and polled by top.
    std::atomic<bool> cancelled{false};
    // Lets the test wait until a check is really inside top before it starts a second one.
    std::atomic<bool> stalled{false};
    // Blocks, polling every 5 ms, until cancel is called, then fails as a lost connection.
    Pop3Result top(int, int, QByteArray&) override {
        stalled = true;
        while (!cancelled)
            QThread::msleep(5);
        open_ = false;
        return Pop3Result::failure(QStringLiteral("cancelled"), true);
    }
    void cancel() override { cancelled = true; }
};

// Quitting while a check is stalled must end with only the disconnected signal, and neither failed
// nor mailChecked.
TEST(MailboxController, ChangingAccountDuringACheckCancelsItQuietly) {
    // Static because the application object keeps argc and argv for its whole life, and argv needs
    // its null entry.
    static int argc = 1;
    static char name[] = "pop3_session_test";
    static char* argv[] = {name, nullptr};
    // Only one application may exist, and another test in this binary may already have made it;
    // the spies and waits below need one.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    StallingClient* raw = nullptr;
    // The controller builds its own client through this factory, so the pointer is captured by
    // reference to reach the client it made.
    MailboxController controller([&raw] {
        auto client = std::make_unique<StallingClient>();
        raw = client.get();
        return client;
    });
    // Spies are attached before the first check, so no emission can be missed.
    QSignalSpy failed(&controller, &MailboxController::failed);
    QSignalSpy checked(&controller, &MailboxController::mailChecked);
    QSignalSpy disconnected(&controller, &MailboxController::disconnected);
    ASSERT_TRUE(controller.getMail({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw->stalled.load(); }, 5000));
    EXPECT_FALSE(controller.getMail({})) << "a second check never starts while one runs";
    // In the shown client, only cancel ends the stall, so the disconnect awaited below needs
    // quitServer to reach it.
    controller.quitServer();
    ASSERT_TRUE(disconnected.wait(5000));
    EXPECT_FALSE(controller.isBusy());
    EXPECT_FALSE(controller.isConnected());
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(checked.isEmpty());
}

} // namespace
