// The mailbox against a real POP3 server (dovecot on loopback, started by the test).
#include "mail/pop3/curl_pop3_client.h"
#include "mail/pop3/mailbox_controller.h"
#include "mail/pop3/pop3_session.h"
#include "storage/file_text.h"
#include "support/pop3_test_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::mail;
using norvane::test::Pop3TestServer;

namespace {

// Filled by ServerEnvironment. It stays null when the server cannot be run or fails to start, and
// serverError then holds the reason.
Pop3TestServer* server = nullptr;
QString serverError;
// A second dovecot without TLS at all: its plain port offers no STLS.
Pop3TestServer* noStlsServer = nullptr;

// One server for the whole program: started before the first test, stopped after the last.
class ServerEnvironment : public ::testing::Environment {
public:
    // Qt needs a core application for the event loop that QSignalSpy::wait runs and that the
    // controller's signals use. argc and argv are static because QCoreApplication keeps references
    // to them.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "pop3_server_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // When the test server cannot run here, server stays null and each test skips in its
        // SetUp.
        if (!Pop3TestServer::available(&serverError))
            return;
        server = new Pop3TestServer;
        if (!server->start(&serverError)) {
            delete server;
            server = nullptr;
            return;
        }
        noStlsServer = new Pop3TestServer;
        // The false argument starts the second server without TLS. If it fails, the first server
        // is torn down too, so a test never runs with only one of them.
        if (!noStlsServer->start(&serverError, false)) {
            delete noStlsServer;
            noStlsServer = nullptr;
            delete server;
            server = nullptr;
        }
    }
    void TearDown() override {
        delete noStlsServer;
        noStlsServer = nullptr;
        delete server;
        server = nullptr;
    }
};

// The comma expression registers the environment during static initialisation, before the tests
// run. The bool only gives that call a place to happen.
const bool environmentAdded = (::testing::AddGlobalTestEnvironment(new ServerEnvironment), true);

class Pop3ServerTest : public ::testing::Test {
protected:
    // With no server, a test is skipped when the machine lacks the server, and it fails with the
    // start error when the server was there but did not start.
    void SetUp() override {
        if (!server) {
            QString why;
            if (!Pop3TestServer::available(&why))
                GTEST_SKIP() << why.toStdString();
            FAIL() << serverError.toStdString();
        }
    }

    // Every test user shares the password "secret". TLS from the first byte uses the TLS port and
    // the name "localhost", and the other modes use the plain port on 127.0.0.1. caFile is the
    // server's certificate, which verification is checked against.
    static Pop3Settings settings(const QString& user,
                                 Pop3Security security = Pop3Security::StartTlsRequired) {
        Pop3Settings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = security == Pop3Security::Tls ? server->tlsPort() : server->plainPort();
        if (security == Pop3Security::Tls)
            s.host = QStringLiteral("localhost");
        s.userName = user;
        s.password = QStringLiteral("secret");
        s.security = security;
        s.caFile = server->certificate();
        return s;
    }

    // Each call gives a new session with its own client, so tests share no connection.
    static Pop3Session session() { return Pop3Session(std::make_unique<CurlPop3Client>()); }

    static QStringList subjects(const CheckResult& check) {
        QStringList list;
        for (const auto& h : check.headers)
            list << h.subject;
        return list;
    }
};

const QStringList allSubjects = {"Plain hello", "Two text parts", "With attachment", "Hostile name",
                                 QString::fromUtf8("Grüße")};

struct SecurityCase {
    const char* name;
    Pop3Security security;
};

class Pop3SecurityTest : public Pop3ServerTest,
                         public ::testing::WithParamInterface<SecurityCase> {};

// The callback runs once before the first header with done 0 and then after each one, so five
// messages give 0 to 5.
TEST_P(Pop3SecurityTest, ListsEveryHeaderInServerOrder) {
    Pop3Session s = session();
    QVector<int> progress;
    const CheckResult check =
        s.getMail(settings(QStringLiteral("alice"), GetParam().security),
                  [&](const MessageHeader*, int done, int) { progress << done; });
    ASSERT_TRUE(check.result.ok) << check.result.message.toStdString();
    EXPECT_EQ(check.count, 5);
    EXPECT_EQ(subjects(check), allSubjects);
    EXPECT_EQ(progress, (QVector<int>{0, 1, 2, 3, 4, 5}));
    const MessageHeader& first = check.headers.first();
    EXPECT_EQ(first.number, 1);
    // The size is the one the server lists for message 1.
    EXPECT_EQ(first.size, 457);
    EXPECT_EQ(first.from, QStringLiteral("Alice Example <alice@example.org>"));
    EXPECT_EQ(first.fromAddress, QStringLiteral("alice@example.org"));
    EXPECT_EQ(first.date.toUTC(), QDateTime(QDate(2023, 11, 14), QTime(10, 0), Qt::UTC));
    EXPECT_NE(first.uidl, QStringLiteral("n/a"));
    EXPECT_EQ(check.headers.last().from, QString::fromUtf8("Jürgen <juergen@example.org>"));
    EXPECT_TRUE(s.isConnected());
    EXPECT_TRUE(check.loggedIn);
    // Even StartTlsIfOffered ends up encrypted, because this server offers STLS.
    EXPECT_TRUE(check.encrypted) << "a server offering STLS is always used with it";
    EXPECT_TRUE(s.isEncrypted());
}

INSTANTIATE_TEST_SUITE_P(
    Connections, Pop3SecurityTest,
    ::testing::Values(SecurityCase{"StlsRequired", Pop3Security::StartTlsRequired},
                      SecurityCase{"StlsIfOffered", Pop3Security::StartTlsIfOffered},
                      SecurityCase{"TlsFromFirstByte", Pop3Security::Tls}),
    [](const auto& info) { return std::string(info.param.name); });

// The password goes out in clear text only when the account allows it and the server offered
// no STLS; the session then says it is not encrypted.
TEST_F(Pop3ServerTest, ServerWithoutStlsGetsNoPasswordUnlessPlainLoginIsAllowed) {
    // grace on the server without STLS, first with the default mode, StartTlsRequired.
    Pop3Settings noStls = settings(QStringLiteral("grace"));
    noStls.port = noStlsServer->plainPort();

    Pop3Session refused = session();
    const CheckResult refusal = refused.getMail(noStls);
    // The session stops before logging in: it flags the missing STLS, says the password was not
    // sent, and leaves no connection open.
    EXPECT_FALSE(refusal.result.ok);
    EXPECT_TRUE(refusal.result.startTlsMissing);
    EXPECT_FALSE(refusal.loggedIn);
    EXPECT_TRUE(refusal.result.message.contains(QStringLiteral("STLS not supported")))
        << refusal.result.message.toStdString();
    EXPECT_TRUE(refusal.result.message.contains(QStringLiteral("password was not sent")));
    EXPECT_FALSE(refused.isConnected());

    // StartTlsIfOffered allows the clear-text login. The session then works fully and reports that
    // it is not encrypted.
    noStls.security = Pop3Security::StartTlsIfOffered;
    Pop3Session allowed = session();
    const CheckResult plain = allowed.getMail(noStls);
    ASSERT_TRUE(plain.result.ok) << plain.result.message.toStdString();
    EXPECT_EQ(plain.count, 5);
    EXPECT_TRUE(plain.loggedIn);
    EXPECT_FALSE(plain.encrypted);
    EXPECT_FALSE(allowed.isEncrypted());
    MailMessage message;
    ASSERT_TRUE(allowed.openMessage(1, message).ok);
    EXPECT_EQ(message.subject, QStringLiteral("Plain hello"));
}

TEST_F(Pop3ServerTest, EmptyMailboxCountsZero) {
    Pop3Session s = session();
    // The "empty" user has no messages.
    const CheckResult check = s.getMail(settings(QStringLiteral("empty")));
    ASSERT_TRUE(check.result.ok) << check.result.message.toStdString();
    EXPECT_EQ(check.count, 0);
    EXPECT_TRUE(check.headers.isEmpty());
}

TEST_F(Pop3ServerTest, OpensPlainMessageWithEveryHeaderField) {
    Pop3Session s = session();
    ASSERT_TRUE(s.getMail(settings(QStringLiteral("alice"))).result.ok);
    MailMessage m;
    ASSERT_TRUE(s.openMessage(1, m).ok);
    EXPECT_EQ(m.from, QStringLiteral("Alice Example <alice@example.org>"));
    // The To header holds two addresses and comes back as two entries.
    EXPECT_EQ(m.to, (QStringList{"Bob Example <bob@example.org>", "carol@example.org"}));
    EXPECT_EQ(m.cc, (QStringList{"Dave <dave@example.org>"}));
    EXPECT_EQ(m.subject, QStringLiteral("Plain hello"));
    EXPECT_EQ(m.organization, QStringLiteral("Example Org"));
    EXPECT_EQ(m.receipt, QStringLiteral("alice@example.org"));
    EXPECT_EQ(m.priority, 1);
    // A single-part message shows its own body.
    EXPECT_EQ(m.text, QStringLiteral("Hello Bob,\nthis is a plain message.\n"));
    EXPECT_FALSE(m.textIsHtml);
    EXPECT_TRUE(m.attachments.isEmpty());
}

TEST_F(Pop3ServerTest, OpensMessagesOfEveryShape) {
    Pop3Session s = session();
    // Runs over TLS from the first byte, so opening messages is also tested on that kind of
    // connection.
    ASSERT_TRUE(s.getMail(settings(QStringLiteral("alice"), Pop3Security::Tls)).result.ok);

    MailMessage two;
    ASSERT_TRUE(s.openMessage(2, two).ok);
    EXPECT_TRUE(two.textIsHtml) << "the last of two text parts is shown";
    EXPECT_TRUE(two.text.contains(QStringLiteral("Second text part")));
    EXPECT_FALSE(two.text.contains(QStringLiteral("First text part")));

    MailMessage three;
    ASSERT_TRUE(s.openMessage(3, three).ok);
    EXPECT_EQ(three.text.trimmed(), QStringLiteral("See the attached notes."));
    ASSERT_EQ(three.attachments.size(), 1);
    EXPECT_EQ(three.attachments[0].fileName, QStringLiteral("notes.txt"));
    EXPECT_EQ(three.attachments[0].contentType, QStringLiteral("text/plain"));
    EXPECT_EQ(three.attachments[0].data, QByteArray("Notes for Bob\nline two\n"));

    MailMessage four;
    // Parsing keeps the attachment name as sent. Cleaning it happens only when it is saved, as the
    // command line test shows.
    ASSERT_TRUE(s.openMessage(4, four).ok);
    ASSERT_EQ(four.attachments.size(), 1);
    EXPECT_EQ(four.attachments[0].fileName, QStringLiteral("../../.bashrc"));
    EXPECT_EQ(four.attachments[0].contentType, QStringLiteral("application/x-sh"));

    MailMessage five;
    ASSERT_TRUE(s.openMessage(5, five).ok);
    EXPECT_EQ(five.subject, QString::fromUtf8("Grüße"));
    EXPECT_EQ(five.text.trimmed(), QString::fromUtf8("Grüße aus Köln"));
}

// Each test that deletes uses its own user, so no mailbox is changed for another test.
TEST_F(Pop3ServerTest, MarkThenDisconnectKeepsTheMessage) {
    Pop3Session s = session();
    ASSERT_TRUE(s.getMail(settings(QStringLiteral("bob"))).result.ok);
    ASSERT_TRUE(s.markForDeletion(1).ok);
    // After marking, disconnect leaves all five messages on the server.
    ASSERT_TRUE(s.disconnect().ok);
    EXPECT_FALSE(s.isConnected());
    const CheckResult again = s.getMail(settings(QStringLiteral("bob")));
    ASSERT_TRUE(again.result.ok);
    EXPECT_EQ(subjects(again), allSubjects);
}

TEST_F(Pop3ServerTest, MarkThenGetMailRemovesTheMessage) {
    Pop3Session s = session();
    ASSERT_TRUE(s.getMail(settings(QStringLiteral("carol"))).result.ok);
    ASSERT_TRUE(s.markForDeletion(1).ok);
    // A second getMail on the same session makes the mark take effect, so the new list no longer
    // has the first subject.
    const CheckResult again = s.getMail(settings(QStringLiteral("carol")));
    ASSERT_TRUE(again.result.ok);
    EXPECT_EQ(subjects(again), allSubjects.mid(1));
}

// The session is destroyed without disconnect, and the marked message is still there afterwards.
TEST_F(Pop3ServerTest, EndingWithoutQuitKeepsMarkedMessages) {
    {
        Pop3Session s = session();
        ASSERT_TRUE(s.getMail(settings(QStringLiteral("dave"))).result.ok);
        ASSERT_TRUE(s.markForDeletion(2).ok);
    } // the program ends with the session open
    Pop3Session s = session();
    EXPECT_EQ(s.getMail(settings(QStringLiteral("dave"))).count, 5);
}

struct FailureCase {
    const char* name;
    const char* user;
    const char* password;
    bool useCa;
    bool serverThere;
    // The message must contain this text, compared without regard to case.
    const char* expected; // in the message
};

class Pop3FailureTest : public Pop3ServerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Pop3FailureTest, FailsWithTheServersOrLibrarysMessage) {
    const FailureCase& c = GetParam();
    // Every case uses TLS from the first byte, so certificate trust is part of the connection.
    Pop3Settings s = settings(QString::fromLatin1(c.user), Pop3Security::Tls);
    s.password = QString::fromLatin1(c.password);
    // Without caFile only the default trust is left, and it does not accept the test certificate.
    if (!c.useCa)
        s.caFile.clear();
    if (!c.serverThere) {
        s.port = 1; // nothing listens on port 1 here
        s.connectTimeoutSeconds = 5;
    }
    Pop3Session session = Pop3ServerTest::session();
    QElapsedTimer timer;
    timer.start();
    const CheckResult check = session.getMail(s);
    EXPECT_FALSE(check.result.ok);
    EXPECT_TRUE(check.result.message.contains(QString::fromLatin1(c.expected), Qt::CaseInsensitive))
        << check.result.message.toStdString();
    EXPECT_TRUE(check.headers.isEmpty());
    EXPECT_FALSE(session.isConnected());
    // The 15-second limit shows that each failure, including the unreachable port with its
    // 5-second connect timeout, ends instead of hanging.
    EXPECT_LT(timer.elapsed(), 15000);
}

INSTANTIATE_TEST_SUITE_P(Failures, Pop3FailureTest,
                         ::testing::Values(FailureCase{"WrongPassword", "alice", "wrong", true,
                                                       true, "Authentication failed"},
                                           FailureCase{"UntrustedCertificate", "alice", "secret",
                                                       false, true, "certificate"},
                                           FailureCase{"ServerNotThere", "alice", "secret", true,
                                                       false, "connect"}),
                         [](const auto& info) { return std::string(info.param.name); });

// getMail starts the work and returns at once, with the controller busy. While it is busy, a
// second check and an open are refused. QSignalSpy::wait runs the event loop so that queued
// signals arrive. The check reports 5 messages. headerListed fires once per header with the
// running count as its second argument. busyChanged fires twice, on and off, and the connection
// stays open afterwards.
TEST_F(Pop3ServerTest, ControllerWorksOffTheCallingThreadAndRefusesASecondCheck) {
    MailboxController controller;
    QSignalSpy checked(&controller, &MailboxController::mailChecked);
    QSignalSpy listed(&controller, &MailboxController::headerListed);
    QSignalSpy busy(&controller, &MailboxController::busyChanged);
    ASSERT_TRUE(controller.getMail(settings(QStringLiteral("erin"))));
    EXPECT_TRUE(controller.isBusy());
    EXPECT_FALSE(controller.getMail(settings(QStringLiteral("erin"))));
    EXPECT_FALSE(controller.openMessage(1));
    ASSERT_TRUE(checked.wait(20000));
    EXPECT_EQ(checked.first().at(0).toInt(), 5);
    EXPECT_EQ(listed.size(), 5);
    EXPECT_EQ(listed.last().at(1).toInt(), 5);
    EXPECT_FALSE(controller.isBusy());
    EXPECT_EQ(busy.size(), 2);
    EXPECT_TRUE(controller.isConnected());

    // openMessage works again once the check is done, and the message arrives as the second signal
    // argument.
    QSignalSpy opened(&controller, &MailboxController::messageOpened);
    ASSERT_TRUE(controller.openMessage(3));
    ASSERT_TRUE(opened.wait(20000));
    EXPECT_EQ(opened.first().at(1).value<MailMessage>().attachments.size(), 1);

    QSignalSpy marked(&controller, &MailboxController::messageMarked);
    ASSERT_TRUE(controller.markForDeletion(3));
    ASSERT_TRUE(marked.wait(20000));
    QSignalSpy disconnected(&controller, &MailboxController::disconnected);
    controller.disconnectFromServer();
    ASSERT_TRUE(disconnected.wait(20000));
    EXPECT_FALSE(controller.isConnected());
}

TEST_F(Pop3ServerTest, ControllerReportsFailureAndIsUsableAfterIt) {
    MailboxController controller;
    QSignalSpy failed(&controller, &MailboxController::failed);
    // frank with a wrong password makes the check fail.
    Pop3Settings wrong = settings(QStringLiteral("frank"));
    wrong.password = QStringLiteral("nope");
    ASSERT_TRUE(controller.getMail(wrong));
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_TRUE(failed.first().at(1).toBool());
    // After the failure the controller is no longer busy and accepts a new check, which then
    // succeeds with the right password.
    EXPECT_FALSE(controller.isBusy());
    QSignalSpy checked(&controller, &MailboxController::mailChecked);
    ASSERT_TRUE(controller.getMail(settings(QStringLiteral("frank"))));
    ASSERT_TRUE(checked.wait(20000));
    EXPECT_EQ(checked.first().at(0).toInt(), 5);
}

} // namespace

namespace {

// organizer-cli end to end: list, then fetch the hostile message and save its attachment.
TEST_F(Pop3ServerTest, CommandLineListsAndSavesUnderSafeNames) {
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath(QStringLiteral("pw"));
    // The file ends in a newline and the login with "secret" succeeds, so the command line drops
    // the line end from the password.
    ASSERT_TRUE(norvane::storage::saveFileAtomically(passwordFile, "secret\n"));
    // NORVANE_BINARY_DIR comes from the build and points at the built program.
    const QString cli = QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli");
    const QStringList common = {QStringLiteral("--host"),
                                QStringLiteral("localhost"),
                                QStringLiteral("--port"),
                                QString::number(server->tlsPort()),
                                QStringLiteral("--tls"),
                                QStringLiteral("--user"),
                                QStringLiteral("heidi"),
                                QStringLiteral("--password-file"),
                                passwordFile,
                                QStringLiteral("--cafile"),
                                server->certificate()};
    QProcess list;
    list.start(cli, QStringList{QStringLiteral("mail"), QStringLiteral("list")} + common);
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    // The list prints one JSON object per line, one per message.
    const QList<QByteArray> lines = list.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    const QJsonObject first = QJsonDocument::fromJson(lines.first()).object();
    EXPECT_EQ(first.value(QStringLiteral("number")).toInt(), 1);
    EXPECT_EQ(first.value(QStringLiteral("subject")).toString(), QStringLiteral("Plain hello"));
    EXPECT_EQ(first.value(QStringLiteral("size")).toInt(), 457);

    const QString out = dir.filePath(QStringLiteral("out"));
    QProcess get;
    // Message 4 carries the attachment named "../../.bashrc".
    get.start(cli, QStringList{QStringLiteral("mail"), QStringLiteral("get"), QStringLiteral("4")} +
                       common + QStringList{QStringLiteral("--save-attachments"), out});
    ASSERT_TRUE(get.waitForFinished(30000));
    ASSERT_EQ(get.exitCode(), 0) << get.readAllStandardError().toStdString();
    const QJsonObject message = QJsonDocument::fromJson(get.readAllStandardOutput()).object();
    EXPECT_EQ(message.value(QStringLiteral("subject")).toString(), QStringLiteral("Hostile name"));
    const QJsonObject attachment =
        message.value(QStringLiteral("attachments")).toArray().first().toObject();
    // The output keeps the name from the message under "name" and reports the cleaned path under
    // "savedAs".
    EXPECT_EQ(attachment.value(QStringLiteral("name")).toString(), QStringLiteral("../../.bashrc"));
    EXPECT_EQ(attachment.value(QStringLiteral("savedAs")).toString(),
              QDir(out).filePath(QStringLiteral("bashrc")));
    QFile saved(QDir(out).filePath(QStringLiteral("bashrc")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("echo owned\n"));
    // Nothing was written outside the chosen folder under the name from the message.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".bashrc"))));

    // Without --cafile the test certificate is checked against the system store.
    QProcess refused;
    refused.start(cli, QStringList{QStringLiteral("mail"), QStringLiteral("list"),
                                   QStringLiteral("--host"), QStringLiteral("localhost"),
                                   QStringLiteral("--port"), QString::number(server->tlsPort()),
                                   QStringLiteral("--tls"), QStringLiteral("--user"),
                                   QStringLiteral("heidi"), QStringLiteral("--password-file"),
                                   passwordFile});
    ASSERT_TRUE(refused.waitForFinished(30000));
    EXPECT_EQ(refused.exitCode(), 1) << "the system store does not trust the test certificate";
    EXPECT_TRUE(refused.readAllStandardError().contains("certificate"));
}

} // namespace

namespace {

// status is the expected exit code, listed the expected number of output lines, and flags are
// appended after the common arguments.
struct CliSecurityCase {
    const char* name;
    QStringList flags;
    int status;
    QStringList inError; // texts the error output must hold
    int listed;
    bool offersStls = false; // the server with STLS instead of the one without
};

class CommandLineSecurity : public Pop3ServerTest,
                            public ::testing::WithParamInterface<CliSecurityCase> {};

// Without --tls or --starttls the command line never sends a password in clear text unless
// --plain says so; then it warns.
TEST_P(CommandLineSecurity, PlainLoginNeedsTheFlagAndIsAnnounced) {
    const CliSecurityCase& c = GetParam();
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath(QStringLiteral("pw"));
    ASSERT_TRUE(norvane::storage::saveFileAtomically(passwordFile, "secret\n"));
    QProcess cli;
    cli.start(
        QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
        QStringList{QStringLiteral("mail"), QStringLiteral("list"), QStringLiteral("--host"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                    QString::number(c.offersStls ? server->plainPort() : noStlsServer->plainPort()),
                    QStringLiteral("--user"), QStringLiteral("grace"),
                    QStringLiteral("--password-file"), passwordFile, QStringLiteral("--cafile"),
                    server->certificate()} +
            c.flags);
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), c.status) << err.toStdString();
    for (const QString& text : c.inError)
        EXPECT_TRUE(err.contains(text)) << err.toStdString();
    // A case that lists no expected texts must print nothing on standard error, which covers no
    // warning when STLS was used.
    if (c.inError.isEmpty()) {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
    const QByteArray out = cli.readAllStandardOutput().trimmed();
    // Empty output counts as zero lines, because splitting an empty array still gives one element.
    EXPECT_EQ(out.isEmpty() ? 0 : int(out.split('\n').size()), c.listed);
}

// Exit status 1 is a refused connection and 2 a conflict between flags. Without a flag, or with
// --starttls, a server without STLS is refused. --plain logs in unencrypted with a warning, but
// still uses STLS when the server offers it.
INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLineSecurity,
    ::testing::Values(
        CliSecurityCase{"NoFlagRefuses", {}, 1, {"STLS not supported", "--plain"}, 0},
        CliSecurityCase{"StartTlsRefuses", {"--starttls"}, 1, {"STLS not supported"}, 0},
        CliSecurityCase{"PlainWarns", {"--plain"}, 0, {"warning:", "not encrypted"}, 5},
        CliSecurityCase{"PlainStillUsesOfferedStls", {"--plain"}, 0, {}, 5, true},
        CliSecurityCase{"DefaultUsesStls", {}, 0, {}, 5, true},
        CliSecurityCase{"PlainExcludesStartTls",
                        {"--plain", "--starttls"},
                        2,
                        {"--tls, --starttls and --plain exclude each other"},
                        0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
