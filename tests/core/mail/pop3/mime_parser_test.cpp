/*
 * Tests four helpers used when a fetched message is shown or saved. safeAttachmentName turns a
 * name taken from a message into a single file name and cuts long names to at most 200 UTF-8 bytes
 * while keeping the extension. freeFilePath picks a numbered name when the plain one exists.
 * parseMailMessage reads headers, parts and priority words. mailHtmlLines and isMailViewUrlAllowed
 * prepare the view and limit what it may load.
 */
#include "mail/pop3/attachment_name.h"
#include "mail/pop3/mail_html.h"
#include "mail/pop3/mime_parser.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::mail;

namespace {

struct NameCase {
    const char* name;
    const char* given;
    const char* safe;
};

class SafeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, NameStaysInsideTheFolder) {
    EXPECT_EQ(safeAttachmentName(QString::fromUtf8(GetParam().given)),
              QString::fromUtf8(GetParam().safe));
}

// Directory parts are dropped with either slash, and so are leading dots, so "../../.bashrc"
// becomes "bashrc". A name left empty falls back to "attachment". Control characters are removed,
// and letters outside ASCII are kept.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeNameTest,
    ::testing::Values(NameCase{"Plain", "report.pdf", "report.pdf"},
                      NameCase{"UnixParents", "../../.bashrc", "bashrc"},
                      NameCase{"WindowsParents", "..\\..\\Windows\\evil.exe", "evil.exe"},
                      NameCase{"Absolute", "/etc/passwd", "passwd"},
                      NameCase{"OnlyDots", "..", "attachment"}, NameCase{"Empty", "", "attachment"},
                      NameCase{"ControlCharacters", "a\nb\tc\x01.txt", "abc.txt"},
                      NameCase{"TrailingSlash", "folder/", "attachment"},
                      NameCase{"KeepsUnicode", "Grüße.txt", "Grüße.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LongNameCase {
    const char* name;
    QString given;
    QString extension;
};

class LongNameTest : public ::testing::TestWithParam<LongNameCase> {};

// The result is 190 to 200 UTF-8 bytes long and keeps the extension. What stays of the stem is the
// start of the given name.
TEST_P(LongNameTest, IsShortenedAndKeepsItsExtension) {
    const QString safe = safeAttachmentName(GetParam().given);
    EXPECT_LE(safe.toUtf8().size(), 200);
    EXPECT_GE(safe.toUtf8().size(), 190);
    EXPECT_TRUE(safe.endsWith(GetParam().extension)) << safe.toStdString();
    EXPECT_TRUE(GetParam().given.startsWith(safe.chopped(GetParam().extension.size())));
    // A lone surrogate would not survive the UTF-8 round trip, so a cut between the two halves of
    // a pair makes the strings differ.
    EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe) << "no half of a character is left";
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongNameTest,
    ::testing::Values(
        LongNameCase{"Ascii", QString(300, QLatin1Char('a')) + ".pdf", ".pdf"},
        LongNameCase{"TwoByteLetters", QString(300, QChar(0xe4)) + ".txt", ".txt"},
        // Characters outside the basic plane are two UTF-16 units: a cut must not split one.
        LongNameCase{"Emoji", QString::fromUtf8("\xf0\x9f\x98\x80").repeated(100) + ".png", ".png"},
        LongNameCase{"NoExtension", QString(500, QLatin1Char('b')), ""},
        // A name of megabytes, as a hostile message may give, is cut at once, not letter by
        // letter.
        LongNameCase{"Megabytes", QString(4 << 20, QChar(0x20ac)) + ".doc", ".doc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeName, FreePathNeverReplacesAFile) {
    QTemporaryDir dir;
    // With no file there yet, the plain name is used.
    const QString first = freeFilePath(dir.path(), QStringLiteral("notes.txt"));
    EXPECT_EQ(first, dir.filePath(QStringLiteral("notes.txt")));
    QFile(first).open(QIODevice::WriteOnly);
    // Once the file exists, the number is put before the extension.
    EXPECT_EQ(freeFilePath(dir.path(), QStringLiteral("notes.txt")),
              dir.filePath(QStringLiteral("notes (2).txt")));
}

TEST(MimeParser, SinglePartWithoutHeadersShowsItsBody) {
    const MailMessage m = parseMailMessage("Subject: hi\r\n\r\nbody line\r\n");
    EXPECT_EQ(m.subject, QStringLiteral("hi"));
    EXPECT_EQ(m.text.trimmed(), QStringLiteral("body line"));
    // No Importance or X-Priority header gives 3. A message without a Date header has an invalid
    // date.
    EXPECT_EQ(m.priority, 3);
    EXPECT_FALSE(m.date.isValid());
}

// The unnamed part is the second of the multipart body. Its name is "part2" plus an extension
// taken from its content type. The text part is shown as the body and is not listed as an
// attachment.
TEST(MimeParser, PartWithoutNameIsListedUnderAMadeUpName) {
    const MailMessage m = parseMailMessage(
        "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n"
        "text\r\n--b\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\n"
        "iVBORw0K\r\n--b--\r\n");
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].fileName, QStringLiteral("part2.png"));
    // The expected data is the base64 body decoded.
    EXPECT_EQ(m.attachments[0].data, QByteArray("\x89PNG\r\n"));
}

TEST(MimeParser, PriorityWords) {
    // Importance words map to 5 for low and 1 for high, matched without regard to case. An
    // X-Priority number is taken as it is.
    EXPECT_EQ(parseMailMessage("Importance: low\r\n\r\nx").priority, 5);
    EXPECT_EQ(parseMailMessage("Importance: High\r\n\r\nx").priority, 1);
    EXPECT_EQ(parseMailMessage("X-Priority: 4\r\n\r\nx").priority, 4);
}

TEST(MailHtml, PlainTextIsEscapedHtmlStaysAsItIs) {
    // With false, the text is treated as plain: it is HTML-escaped and follows a UTF-8 meta line.
    // With true, the markup is passed on unchanged as the last line.
    const QStringList plain = mailHtmlLines(QStringLiteral("a < b\n<script>x</script>"), false);
    const QString joined = plain.join(QLatin1Char('\n'));
    EXPECT_TRUE(joined.startsWith(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(joined.contains(QStringLiteral("a &lt; b")));
    EXPECT_FALSE(joined.contains(QStringLiteral("<script>")));
    const QStringList html = mailHtmlLines(QStringLiteral("<p>x</p>"), true);
    EXPECT_EQ(html.last(), QStringLiteral("<p>x</p>"));
}

TEST(MailHtml, OnlyLocalContentLoads) {
    // Local files and data: URLs may load. http, https and scheme-relative URLs are refused.
    EXPECT_TRUE(isMailViewUrlAllowed(QUrl::fromLocalFile(QStringLiteral("/tmp/Mail.html"))));
    EXPECT_TRUE(isMailViewUrlAllowed(QUrl(QStringLiteral("data:image/png;base64,AAAA"))));
    EXPECT_FALSE(isMailViewUrlAllowed(QUrl(QStringLiteral("http://tracker.invalid/p.gif"))));
    EXPECT_FALSE(isMailViewUrlAllowed(QUrl(QStringLiteral("https://example.org/x.js"))));
    EXPECT_FALSE(isMailViewUrlAllowed(QUrl(QStringLiteral("//example.org/x.css"))));
}

} // namespace
