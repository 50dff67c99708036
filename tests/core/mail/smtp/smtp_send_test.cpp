// Sending through a real SMTP server (aiosmtpd) on loopback: plain, STARTTLS and TLS from the
// first byte, with and without AUTH; what arrives is read back with Python's mail parser.
#include "mail/smtp/address_list.h"
#include "mail/smtp/curl_smtp_sender.h"
#include "mail/smtp/message_composer.h"
#include "support/smtp_test_server.h"
#include "support/test_files.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::mail;
using norvane::test::SmtpTestServer;

namespace {

// Non-ASCII letters, a dash and a check mark, so the subject must be encoded in the header and
// still read back equal.
const QString Subject = QStringLiteral("Grüße – Ärger über Öl ✓");
// Markup characters, an ampersand, accented letters and a line holding only a dot. In SMTP, a line
// with a single dot ends the message data, so that line must reach the server unchanged as part of
// the text.
const QString Body = QStringLiteral("Line one <b>not bold</b> & more\nLine two: naïve café\n\n"
                                    "A line that starts with a dot follows\n.\nEnd");
// Accented letters and spaces in the name, and a .pdf extension that the test expects to come back
// as application/pdf.
const QString AttachmentName = QStringLiteral("Résumé für Jürgen.pdf");
// Holds a NUL, a 0xff byte and a CRLF, so only an exact binary round trip keeps it equal.
constexpr char AttachmentText[] = "%PDF-1.4\n\x00\x01\x02\xff binary\r\n";
// Every byte of the text, the NUL among them (not the closing one).
const QByteArray AttachmentBytes(AttachmentText, sizeof AttachmentText - 1);

// Security mode of the test server, and whether it demands AUTH.
struct ServerCase {
    const char* name;
    SmtpTestServer::Security security;
    bool auth;
};

class SmtpDelivery : public ::testing::TestWithParam<ServerCase> {};

// The To list mixes ';' and ',' separators, a trailing comma, and bare and named addresses. The
// fixed message id makes the Message-ID header checkable.
OutgoingMail sampleMail(const QString& attachmentPath) {
    OutgoingMail mail;
    mail.fromName = QStringLiteral("Zoë Sender");
    mail.fromAddress = QStringLiteral("zoe@example.org");
    mail.to = splitAddressList(QStringLiteral("ann@example.org; Bob Builder <bob@example.net>,"));
    mail.cc = splitAddressList(QStringLiteral("carol@example.com"));
    mail.subject = Subject;
    mail.text = Body;
    mail.attachmentPath = attachmentPath;
    mail.messageId = QStringLiteral("fixed-id-1@example.org");
    return mail;
}

// For each server mode, one message arrives with the right envelope, TLS state, headers, text and
// attachment.
TEST_P(SmtpDelivery, ServerReceivesHeadersBodyAndAttachmentIntact) {
    const ServerCase c = GetParam();
    SmtpTestServer server;
    QString error;
    ASSERT_TRUE(
        server.start(c.security, c.auth ? QStringLiteral("sam:s3cret pw") : QString(), &error))
        << error.toStdString();
    QTemporaryDir dir;
    const QString attachment = dir.filePath(AttachmentName);
    // The attachment goes into a temporary directory that is removed at the end of the test.
    ASSERT_TRUE(norvane::test::writeFile(attachment, AttachmentBytes));

    const ComposedMessage composed = composeMessage(sampleMail(attachment));
    ASSERT_TRUE(composed.ok) << composed.message.toStdString();
    SmtpSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    // Tls maps to Tls, StartTls to StartTlsRequired and Plain to StartTlsIfOffered, so the plain
    // case exercises a login where no offer is made.
    settings.security = c.security == SmtpTestServer::Tls        ? SmtpSecurity::Tls
                        : c.security == SmtpTestServer::StartTls ? SmtpSecurity::StartTlsRequired
                                                                 : SmtpSecurity::StartTlsIfOffered;
    // Lets the client verify the test server's certificate in both encrypted modes.
    if (c.security != SmtpTestServer::Plain)
        settings.caFile = server.certificate();
    if (c.auth) {
        settings.userName = QStringLiteral("sam");
        settings.password = QStringLiteral("s3cret pw");
    }
    // Starts at -1 so a callback that never runs fails the check below; the last report must equal
    // the full message size.
    qint64 lastProgress = -1;
    const SendResult sent =
        CurlSmtpSender().send(settings, composed.envelopeFrom, composed.rcptTo, composed.bytes,
                              [&](qint64 done, qint64) { lastProgress = done; });
    ASSERT_TRUE(sent.ok) << sent.message.toStdString();
    EXPECT_EQ(lastProgress, composed.bytes.size());

    ASSERT_EQ(server.messages().size(), 1);
    const QJsonObject envelope = server.envelope(1);
    EXPECT_EQ(envelope.value(QStringLiteral("from")).toString(), QStringLiteral("zoe@example.org"));
    // The envelope holds bare addresses from To and then Cc; the display name of the second
    // recipient is not part of it.
    EXPECT_EQ(envelope.value(QStringLiteral("rcpt")).toArray(),
              QJsonArray({QStringLiteral("ann@example.org"), QStringLiteral("bob@example.net"),
                          QStringLiteral("carol@example.com")}));
    // True for both STARTTLS and TLS from the first byte.
    EXPECT_EQ(envelope.value(QStringLiteral("tls")).toBool(), c.security != SmtpTestServer::Plain);

    const QJsonObject got = SmtpTestServer::summary(server.messages().first());
    EXPECT_EQ(got.value(QStringLiteral("subject")).toString(), Subject);
    EXPECT_EQ(got.value(QStringLiteral("from")).toString(),
              QStringLiteral("Zoë Sender <zoe@example.org>"));
    // The To header is joined again with ", ", keeps the display name and drops the trailing
    // separator.
    EXPECT_EQ(got.value(QStringLiteral("to")).toString(),
              QStringLiteral("ann@example.org, Bob Builder <bob@example.net>"));
    EXPECT_EQ(got.value(QStringLiteral("cc")).toString(), QStringLiteral("carol@example.com"));
    EXPECT_EQ(got.value(QStringLiteral("message-id")).toString(),
              QStringLiteral("<fixed-id-1@example.org>"));
    // The date is not fixed, so only its presence is checked.
    EXPECT_FALSE(got.value(QStringLiteral("date")).toString().isEmpty());
    EXPECT_EQ(got.value(QStringLiteral("contentType")).toString(),
              QStringLiteral("multipart/mixed"));
    // The text arrives as plain text, not markup, with its line breaks; on the wire every line
    // ends in CRLF.
    EXPECT_EQ(got.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
    // Decoded from base64, the text part must equal the UTF-8 body byte for byte, with the dot
    // line still present.
    EXPECT_EQ(QByteArray::fromBase64(got.value(QStringLiteral("text")).toString().toLatin1())
                  .toStdString(),
              Body.toUtf8().toStdString());
    const QByteArray raw = norvane::test::fileBytes(server.messages().first());
    // Equal counts mean every LF in the stored message belongs to a CRLF.
    EXPECT_EQ(raw.count("\n"), raw.count("\r\n"));
    const QJsonArray attachments = got.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject file = attachments.first().toObject();
    EXPECT_EQ(file.value(QStringLiteral("name")).toString(), AttachmentName);
    EXPECT_EQ(file.value(QStringLiteral("type")).toString(), QStringLiteral("application/pdf"));
    // The attachment data must decode to exactly the bytes written, NUL and 0xff included.
    EXPECT_EQ(QByteArray::fromBase64(file.value(QStringLiteral("data")).toString().toLatin1()),
              AttachmentBytes);
}

// Plain without AUTH, and STARTTLS and TLS both with AUTH.
INSTANTIATE_TEST_SUITE_P(Servers, SmtpDelivery,
                         ::testing::Values(ServerCase{"plain", SmtpTestServer::Plain, false},
                                           ServerCase{"starttls_auth", SmtpTestServer::StartTls,
                                                      true},
                                           ServerCase{"tls_auth", SmtpTestServer::Tls, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every refusal leaves the server without a message and names the cause.
struct RefusalCase {
    const char* name;
    // Mode of the test server.
    SmtpTestServer::Security server;
    // Security the client asks for.
    SmtpSecurity client;
    // The server accepts only "right"; any other value is rejected.
    const char* password;
    // When false, no caFile is given, and the certificate cases expect verification to fail.
    bool trustCertificate;
    const char* expected; // part of the message
};

class SmtpRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal must fail the send, leave the server with no message and name the cause in the
// message text.
TEST_P(SmtpRefusal, NothingIsDeliveredAndTheReasonIsGiven) {
    const RefusalCase c = GetParam();
    SmtpTestServer server;
    QString error;
    ASSERT_TRUE(server.start(c.server, QStringLiteral("sam:right"), &error)) << error.toStdString();
    // An empty path means the message has no attachment.
    OutgoingMail mail = sampleMail({});
    const ComposedMessage composed = composeMessage(mail);
    ASSERT_TRUE(composed.ok);
    SmtpSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.security = c.client;
    settings.userName = QStringLiteral("sam");
    settings.password = QString::fromLatin1(c.password);
    if (c.trustCertificate)
        settings.caFile = server.certificate();
    const SendResult sent =
        CurlSmtpSender().send(settings, composed.envelopeFrom, composed.rcptTo, composed.bytes);
    EXPECT_FALSE(sent.ok);
    // The expected text is a substring, such as 535, the SMTP reply code the wrong password
    // produces.
    EXPECT_TRUE(sent.message.contains(QLatin1String(c.expected))) << sent.message.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SmtpRefusal,
    ::testing::Values(
        RefusalCase{"wrong_password", SmtpTestServer::StartTls, SmtpSecurity::StartTlsRequired,
                    "wrong", true, "535"},
        RefusalCase{"unverifiable_certificate", SmtpTestServer::StartTls,
                    SmtpSecurity::StartTlsRequired, "right", false, "certificate"},
        RefusalCase{"unverifiable_certificate_tls", SmtpTestServer::Tls, SmtpSecurity::Tls, "right",
                    false, "certificate"},
        // A server without STARTTLS never sees the password when encryption is required.
        RefusalCase{"no_starttls_offered", SmtpTestServer::Plain, SmtpSecurity::StartTlsRequired,
                    "right", false, "STARTTLS"}),
    [](const auto& info) { return std::string(info.param.name); });

// composeMessage refuses a message with no recipients, an unparsable recipient or an attachment
// that cannot be read.
TEST(MessageComposer, RefusesWhatNoServerCouldDeliver) {
    OutgoingMail mail = sampleMail({});
    mail.to.clear();
    EXPECT_FALSE(composeMessage(mail).ok);
    // Separators and spaces alone leave no address at all.
    mail.to = splitAddressList(QStringLiteral(" ; , "));
    EXPECT_TRUE(mail.to.isEmpty());
    mail.to = QStringList{QStringLiteral("not an address")};
    EXPECT_FALSE(composeMessage(mail).ok);
    mail.to = QStringList{QStringLiteral("a@b.c")};
    // With a valid recipient now set, only the missing file can cause the refusal.
    mail.attachmentPath = QStringLiteral("/nonexistent/file.txt");
    const ComposedMessage missing = composeMessage(mail);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.message.isEmpty());
}

// organizer-cli end to end: the password comes from a file, the result is JSON.
TEST(MailSendCli, SendsThroughStartTlsWithAuthAndReportsAWrongPassword) {
    // The server accepts only user sam with password "right".
    SmtpTestServer server;
    QString error;
    ASSERT_TRUE(server.start(SmtpTestServer::StartTls, QStringLiteral("sam:right"), &error))
        << error.toStdString();
    QTemporaryDir dir;
    // The file ends in a newline, so the first run succeeds only if the CLI drops it.
    ASSERT_TRUE(norvane::test::writeFile(dir.filePath(QStringLiteral("pw")), "right\n"));
    ASSERT_TRUE(norvane::test::writeFile(dir.filePath(QStringLiteral("bad")), "wrong\n"));
    ASSERT_TRUE(norvane::test::writeFile(dir.filePath(QStringLiteral("body.txt")), "Hello\n"));
    // Runs the CLI against the server, waits up to 60 s, stores stdout followed by stderr in out
    // and returns the exit code.
    const auto run = [&](const char* passwordFile, QByteArray* out) {
        QProcess cli;
        // The binary path is fixed at build time from NORVANE_BINARY_DIR.
        cli.start(QStringLiteral(NORVANE_BINARY_DIR "/src/cli/organizer-cli"),
                  {QStringLiteral("--data-dir"),
                   dir.filePath(QStringLiteral("data")),
                   QStringLiteral("mail"),
                   QStringLiteral("send"),
                   QStringLiteral("--url"),
                   server.url(),
                   QStringLiteral("--user"),
                   QStringLiteral("sam"),
                   QStringLiteral("--password-file"),
                   dir.filePath(QLatin1String(passwordFile)),
                   QStringLiteral("--cafile"),
                   server.certificate(),
                   QStringLiteral("--from"),
                   QStringLiteral("Sam <sam@example.org>"),
                   QStringLiteral("--to"),
                   QStringLiteral("x@example.org,y@example.org"),
                   QStringLiteral("--subject"),
                   QStringLiteral("Hi"),
                   QStringLiteral("--body-file"),
                   dir.filePath(QStringLiteral("body.txt"))});
        cli.waitForFinished(60000);
        *out = cli.readAllStandardOutput() + cli.readAllStandardError();
        return cli.exitCode();
    };
    QByteArray out;
    EXPECT_EQ(run("pw", &out), 0) << out.toStdString();
    // Accepts either JSON that starts with the messageId key or JSON with "sent":true anywhere in
    // it.
    EXPECT_TRUE(out.startsWith("{\"messageId\":") || out.contains("\"sent\":true"))
        << out.toStdString();
    ASSERT_EQ(server.messages().size(), 1);
    // A wrong password gives exit code 1, "sent":false and the 535 code, and the server still has
    // only the one message.
    EXPECT_EQ(run("bad", &out), 1);
    EXPECT_TRUE(out.contains("\"sent\":false")) << out.toStdString();
    EXPECT_TRUE(out.contains("535")) << out.toStdString();
    EXPECT_EQ(server.messages().size(), 1);
}

} // namespace
