// The inbox reader over a Maildir written by the test and by neomutt, a real mail program.
#include "groupware/maildir_folder.h"
#include "support/groupware_peers.h"
#include "support/test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::groupware;
using norvane::test::GroupwarePeers;
using norvane::test::writeFile;

namespace {

// A multipart/alternative message whose subject is an RFC 2047 word in ISO-8859-1 and whose
// text/plain part is quoted-printable and comes before a text/html part. The first test expects
// the decoded plain part, so the reader takes text/plain from an alternative. The CRLF in front of
// the closing boundary belongs to the delimiter under MIME, so the expected text ends without a
// newline.
const QByteArray Alternative =
    "From: Ann <ann@example.org>\r\nTo: me@example.org\r\nSubject: =?iso-8859-1?q?Gr=FC=DFe?=\r\n"
    "Date: Tue, 05 Jan 2027 10:00:00 +0000\r\nMIME-Version: 1.0\r\n"
    "Content-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n--b1\r\n"
    "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: "
    "quoted-printable\r\n"
    "\r\nSch=F6ne Gr=FC=DFe\r\nzweite Zeile\r\n--b1\r\nContent-Type: text/html\r\n\r\n"
    "<p>Sch&ouml;ne</p>\r\n--b1--\r\n";
// Holds only an HTML body. The first test expects tags, the head and its style block to be dropped
// and entities decoded. Each paragraph lands on its own line: "One & two\nthree <x>".
const QByteArray HtmlOnly =
    "From: bob@example.org\r\nSubject: Markup\r\nDate: Wed, 06 Jan 2027 10:00:00 +0000\r\n"
    "Content-Type: text/html; charset=utf-8\r\n\r\n<html><head><style>p{}</style></head>"
    "<body><p>One &amp; two</p><p>three &lt;x&gt;</p></body></html>\r\n";
// Has no Subject and the oldest Date of the three messages. Its single-part body comes back with
// CRLF turned into LF and the final line break kept, unlike the multipart case.
const QByteArray NoSubjectOld =
    "From: carol@example.org\r\nDate: Mon, 04 Jan 2027 10:00:00 +0000\r\n\r\nplain body\r\n";

// Entries are ordered by their Date headers: HtmlOnly first, then Alternative, then NoSubjectOld.
// This is neither the order of the file names 1, 2, 3 nor a grouping of new/ before cur/.
TEST(MaildirFolder, ReadsSubjectsAndTextNewestFirst) {
    QTemporaryDir dir;
    // new/ holds an unseen delivery without an info suffix, and cur/ names carry ":2," plus flags.
    // The reader has to take messages from both folders.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("new/1.a.host")), Alternative));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("cur/2.b.host:2,S")), HtmlOnly));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("cur/3.c.host:2,")), NoSubjectOld));
    // A message under tmp/ must not be listed, so it is one more file that the count of three has
    // to leave out.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("tmp/4.d.host")), "Subject: half\r\n"));
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));

    // The folder is opened on the Maildir root, the directory that holds cur/, new/ and tmp/.
    const QVector<MaildirEntry> entries = MaildirFolder(dir.path()).entries();
    ASSERT_EQ(entries.size(), 3); // tmp/ holds deliveries in progress
    EXPECT_EQ(entries[0].subject, QStringLiteral("Markup"));
    EXPECT_EQ(entries[0].text, QStringLiteral("One & two\nthree <x>"));
    EXPECT_EQ(entries[1].subject, QStringLiteral("Grüße"));
    EXPECT_EQ(entries[1].text, QStringLiteral("Schöne Grüße\nzweite Zeile"));
    EXPECT_EQ(entries[1].from, QStringLiteral("Ann <ann@example.org>"));
    EXPECT_EQ(entries[2].subject, QString());
    EXPECT_EQ(entries[2].text, QStringLiteral("plain body\n"));
}

// The Sent folder does not exist yet. Reading it gives no entries, and store creates whatever it
// needs before writing.
TEST(MaildirFolder, StoredMessagesAreReadBackAndAMissingFolderIsEmpty) {
    QTemporaryDir dir;
    const MaildirFolder sent(dir.filePath(QStringLiteral("Sent")));
    EXPECT_TRUE(sent.entries().isEmpty());
    QString path;
    ASSERT_TRUE(sent.store(NoSubjectOld, &path));
    // A stored message goes straight into cur/ with the seen flag ":2,S", not into new/, and the
    // path out-parameter reports where.
    EXPECT_TRUE(path.contains(QLatin1String("/cur/")) && path.endsWith(QLatin1String(":2,S")));
    // Nothing is left behind in tmp/ once store returns.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Sent/tmp"))).isEmpty());
    ASSERT_EQ(sent.entries().size(), 1);
    // The message is stored byte for byte, with its CRLF line ends untouched.
    EXPECT_EQ(norvane::test::fileBytes(path), NoSubjectOld);
}

TEST(MaildirFolder, ReadsWhatNeomuttWrote) {
    // The test depends on the external mail program and is skipped rather than failed when it is
    // absent.
    if (!GroupwarePeers::installed("neomutt"))
        GTEST_SKIP() << "neomutt is not installed";
    GroupwarePeers peers;
    const QString maildir = peers.path(QStringLiteral("mail/INBOX"));
    // The three subfolders must exist before the program files its copy of the sent message there.
    for (const char* sub : {"cur", "new", "tmp"})
        QDir().mkpath(maildir + QLatin1Char('/') + QLatin1String(sub));
    // neomutt files its own copy of a sent message into the Maildir; the "sendmail" swallows it.
    peers.write(QStringLiteral("sink"), QStringLiteral("#!/bin/sh\ncat > /dev/null\n"));
    // The sink must be executable for the program to run it as its sendmail.
    QFile::setPermissions(peers.path(QStringLiteral("sink")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // record points at the Maildir and copy=yes makes the program file the sent message there. The
    // utf-8 charsets make it encode the non-ASCII subject and body from UTF-8.
    peers.write(QStringLiteral("muttrc"),
                QStringLiteral("set mbox_type=Maildir\nset record=%1\nset copy=yes\n"
                               "set sendmail=\"%2\"\nset from=\"Nina <nina@example.org>\"\n"
                               "set charset=utf-8\nset send_charset=utf-8\n")
                    .arg(maildir, peers.path(QStringLiteral("sink"))));
    bool ok = false;
    // -n skips the system-wide configuration and -F loads the test one. -s gives the subject, "--"
    // ends the options, and the body is fed on standard input as UTF-8.
    peers.run(QStringLiteral("neomutt"),
              {QStringLiteral("-n"), QStringLiteral("-F"), peers.path(QStringLiteral("muttrc")),
               QStringLiteral("-s"), QStringLiteral("Grüße aus neomutt"), QStringLiteral("--"),
               QStringLiteral("bob@example.org")},
              &ok, QStringLiteral("Hallo Welt – äöü\nZeile zwei\n").toUtf8());
    ASSERT_TRUE(ok) << peers.lastError().toStdString();

    // The filed copy is the only message, so the reader must decode the program's own header and
    // body encoding back to the original text.
    const QVector<MaildirEntry> entries = MaildirFolder(maildir).entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].subject, QStringLiteral("Grüße aus neomutt"));
    EXPECT_EQ(entries[0].text, QStringLiteral("Hallo Welt – äöü\nZeile zwei\n"));
    EXPECT_EQ(entries[0].from, QStringLiteral("Nina <nina@example.org>"));
}

} // namespace
