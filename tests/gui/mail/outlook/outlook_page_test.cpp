// The "Outlook_Tab" page offscreen: mail really leaves through a private SMTP server (aiosmtpd)
// on loopback, and the groupware folders are real files in a temporary data folder. The test runs
// without a session bus, so no keyring answers and the page asks for the password: the path of
// every desktop without a Secret Service.
#include "groupware/calendar_folder.h"
#include "groupware/contact_folder.h"
#include "groupware/maildir_folder.h"
#include "gui/mail/outlook/outlook_page.h"
#include "gui/shell/shell_actions.h"
#include "gui/widgets/file_dialogs.h"
#include "support/page_harness.h"
#include "support/radicale_test_server.h"
#include "support/smtp_test_server.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace norvane;
using test::SmtpTestServer;

// Receives the outcome of the About page's note, as that page does.
class FeedbackReceiver : public QObject {
    Q_OBJECT
public:
    // Set only by feedbackFinished: done marks that the result arrived, sent holds its ok flag and
    // text its message.
    bool done = false;
    bool sent = false;
    QString text;
public Q_SLOTS:
    void feedbackFinished(bool ok, const QString& message) {
        done = true;
        sent = ok;
        text = message;
    }
};

// The SMTP server is started once for the whole test case with STARTTLS and the login "sam:right";
// a fresh page is built for each test and deleted in cleanup. Every prompt the page shows is
// answered by the hook that initTestCase installs.
class OutlookPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void controlsCarryTheirNames_data();
    void controlsCarryTheirNames();
    void mailLeavesThroughTheServerAndACopyIsKept();
    void refusalsAreShownAndTheFormStaysUsable_data();
    void refusalsAreShownAndTheFormStaysUsable();
    void rememberedAddressesAreSavedAtOnce();
    void contactIsWrittenAndTheListsFillFromTheFolder();
    void appointmentIsWrittenOnlyWhenItsNumbersAreNumbers();
    void inboxIsReadAndItsPageWrittenEscaped();
    void feedbackGoesThroughTheAccountOrSaysThereIsNone();
    void syncNowCarriesBothFoldersToRadicaleAndBack();

private:
    QWidget* searchRoot() const override { return m_page; }
    void setAccount(bool withUser);
    void setText(const char* name, const QString& text) { find<QLineEdit>(name)->setText(text); }
    // Waits up to 30 s for both conditions: the page no longer sending, and sendFinished seen
    // through m_finished.
    bool waitSent() {
        return QTest::qWaitFor([this] { return !m_page->isSending() && m_finished; }, 30000);
    }

    SmtpTestServer m_server;
    // Checked in each init, so every test fails with the server's start error instead of waiting
    // for a send that cannot work.
    bool m_serverUp = false;
    QString m_serverError;
    gui::OutlookPage* m_page = nullptr;
    QStringList m_prompts;
    QHash<QString, QString> m_answers; // prompt -> what the user types
    // Returned for every prompt that starts with "Password". init resets it to "right" because the
    // refusal rows change it.
    QString m_password = QStringLiteral("right");
    bool m_finished = false;
};

void OutlookPageTest::initTestCase() {
    test::MessageLog::install();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Points the session bus at a socket path that does not exist, so no keyring can answer and
    // the page must prompt for the password.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    m_serverUp =
        m_server.start(SmtpTestServer::StartTls, QStringLiteral("sam:right"), &m_serverError);
    // Records every prompt so tests can count them.
    gui::OutlookPage::setPromptForTests([this](const QString& prompt) {
        m_prompts << prompt;
        if (prompt.startsWith(QLatin1String("Password")))
            return m_password;
        return m_answers.value(prompt, QStringLiteral("new@example.org"));
    });
}

void OutlookPageTest::cleanupTestCase() {
    gui::OutlookPage::setPromptForTests({});
    test::MessageLog::uninstall();
}

void OutlookPageTest::init() {
    // Each test fails at once if the shared server did not start.
    QVERIFY2(m_serverUp, qPrintable(m_serverError));
    startHarness({}, MainWindow::None);
    // The page has no parent and is deleted in cleanup before the harness stops.
    m_page = new gui::OutlookPage(*m_shell);
    m_page->resize(1200, 800);
    // Connected before m_finished is reset, so only sends from this test are counted.
    connect(m_page, &gui::OutlookPage::sendFinished, this, [this] { m_finished = true; });
    m_finished = false;
    m_prompts.clear();
    m_password = QStringLiteral("right");
}

void OutlookPageTest::cleanup() {
    delete m_page;
    m_page = nullptr;
    // Clears any open-file hook a test left installed.
    gui::setOpenFileHookForTests({});
    stopHarness();
}

// Copies the page's settings and aims them at the loopback server, requiring STARTTLS and trusting
// the server's own certificate. With withUser false the user name is empty.
void OutlookPageTest::setAccount(bool withUser) {
    groupware::GroupwareSettings settings = m_page->settings();
    settings.account.host = QStringLiteral("127.0.0.1");
    settings.account.port = m_server.port();
    settings.account.security = mail::SmtpSecurity::StartTlsRequired;
    settings.account.caFile = m_server.certificate();
    settings.account.senderName = QStringLiteral("Sam Sender");
    settings.account.senderAddress = QStringLiteral("sam@example.org");
    settings.account.userName = withUser ? QStringLiteral("sam") : QString();
    m_page->setSettings(settings);
}

void OutlookPageTest::controlsCarryTheirNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // Each row gives a control's name, caption and tool tip; the appointments button has an empty
    // tool tip.
    QTest::addRow("send") << "Outlook_Send"
                          << "Send Email"
                          << "Send Email";
    QTest::addRow("open text") << "Outlook_Open"
                               << "Open Text File"
                               << "Load a text file in your email";
    QTest::addRow("open attachment") << "Open_Outlook1"
                                     << "Open"
                                     << "Open Attachment";
    QTest::addRow("add contact") << "XiButton17"
                                 << "Add to Outlook Address Book"
                                 << "Click here to add the contact to MS Outlook - Outlook "
                                    "Express Address Book.";
    QTest::addRow("contacts") << "AdvGlowMenuButton555"
                              << "Contacts"
                              << "Contacts";
    QTest::addRow("appointments") << "Appointments1"
                                  << "Appointments"
                                  << "";
}

void OutlookPageTest::controlsCarryTheirNames() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    auto* button = find<QPushButton>(qPrintable(name));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
    // The default subject, message text and the address buttons' tool tips are checked in every
    // row.
    QCOMPARE(find<QLineEdit>("Subject")->text(), QStringLiteral("RE: Norvane OrganiZer"));
    QCOMPARE(find<QPlainTextEdit>("MessageText")->toPlainText(),
             QStringLiteral("Type your message in here."));
    QCOMPARE(find<QToolButton>("email_add")->toolTip(), QStringLiteral("Add Email Address"));
    QCOMPARE(find<QToolButton>("email_delete")->toolTip(), QStringLiteral("Delete Email Address"));
}

void OutlookPageTest::mailLeavesThroughTheServerAndACopyIsKept() {
    setAccount(true);
    QTemporaryDir files;
    // A non-ASCII file name checks that the attachment's name arrives unchanged.
    const QString attachment = files.filePath(QStringLiteral("Übersicht.txt"));
    QVERIFY(test::writeFile(attachment, "attached\n"));
    // Two recipients in one field, separated by "; ".
    find<QComboBox>("SendTo")->setEditText(QStringLiteral("ann@example.org; bob@example.org"));
    setText("Edit39", QStringLiteral("carol@example.org"));
    setText("Subject", QStringLiteral("Grüße"));
    setText("Attachment", attachment);
    // The body contains "<" and "&", and its base64-decoded text must arrive byte for byte,
    // unescaped.
    find<QPlainTextEdit>("MessageText")->setPlainText(QStringLiteral("a < b & c\nsecond line"));
    find<QPushButton>("Outlook_Send")->click();
    QVERIFY(waitSent());
    QCOMPARE(messages(), QStringList{QStringLiteral("confirmation:The mail has been sent!")});
    // The one prompt is the password prompt, since no keyring answered.
    QCOMPARE(m_prompts.size(), 1); // no keyring: the password was asked for
    QVERIFY(find<QPushButton>("Outlook_Send")->isEnabled());

    QCOMPARE(m_server.messages().size(), 1);
    const QJsonObject got = SmtpTestServer::summary(m_server.messages().last());
    QCOMPARE(got.value(QStringLiteral("subject")).toString(), QStringLiteral("Grüße"));
    QCOMPARE(got.value(QStringLiteral("from")).toString(),
             QStringLiteral("Sam Sender <sam@example.org>"));
    QCOMPARE(QByteArray::fromBase64(got.value(QStringLiteral("text")).toString().toLatin1()),
             QByteArray("a < b & c\nsecond line"));
    QCOMPARE(got.value(QStringLiteral("attachments"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("name")),
             QStringLiteral("Übersicht.txt"));
    // A copy of the sent mail lands in the sent maildir folder with the same subject.
    const auto sent = groupware::MaildirFolder(m_page->settings().sentFolder).entries();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().subject, QStringLiteral("Grüße"));
    // The password was never written anywhere in the data folder.
    QDirIterator it(m_shell->dataFolder().root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QVERIFY2(!test::fileBytes(it.next()).contains("right"), qPrintable(it.filePath()));
}

void OutlookPageTest::refusalsAreShownAndTheFormStaysUsable_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // Empty To is refused before any prompt. With no account set, the refusal says "No account". A
    // wrong password gets the server's 535 reply, and an empty password reports "no password".
    QTest::addRow("empty to") << "" << true << "right"
                              << "Enter at least one address in To.";
    QTest::addRow("no account") << "x@example.org" << false << "right"
                                << "No account";
    QTest::addRow("wrong password") << "x@example.org" << true << "wrong"
                                    << "535";
    QTest::addRow("no password") << "x@example.org" << true << ""
                                 << "no password";
}

void OutlookPageTest::refusalsAreShownAndTheFormStaysUsable() {
    QFETCH(QString, to);
    QFETCH(bool, account);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    if (account)
        setAccount(true);
    m_password = password;
    // The server's count is recorded so the check after the refusal proves no mail was sent.
    const int before = int(m_server.messages().size());
    find<QComboBox>("SendTo")->setEditText(to);
    find<QPushButton>("Outlook_Send")->click();
    // Sending runs asynchronously, so the test waits up to 30 s for the refusal message.
    QTRY_VERIFY_WITH_TIMEOUT(!messages().isEmpty(), 30000);
    QVERIFY2(messages().last().startsWith(QLatin1String("error:")), qPrintable(messages().last()));
    QVERIFY2(messages().last().contains(expected), qPrintable(messages().last()));
    // After the refusal the Send button becomes usable again.
    QTRY_VERIFY(find<QPushButton>("Outlook_Send")->isEnabled());
    QCOMPARE(int(m_server.messages().size()), before);
    if (to.isEmpty())
        QVERIFY(m_prompts.isEmpty()); // refused before anything else happened
}

void OutlookPageTest::rememberedAddressesAreSavedAtOnce() {
    const QString path = m_shell->dataFolder().path(u"Email_SendTo.csv");
    // Two CRLF-terminated addresses written before the stored files are loaded; the combo then
    // holds both with nothing selected.
    QVERIFY(test::writeFile(path, "a@example.org\r\nb@example.org\r\n"));
    QVERIFY(loadStoredFiles().isEmpty());
    auto* to = find<QComboBox>("SendTo");
    QCOMPARE(to->count(), 2);
    QCOMPARE(to->currentIndex(), -1);
    find<QToolButton>("email_add")->click();
    QCOMPARE(to->count(), 3);
    QCOMPARE(test::fileBytes(path),
             QByteArray("a@example.org\r\nb@example.org\r\nnew@example.org\r\n"));
    to->setCurrentIndex(2); // the last one
    find<QToolButton>("email_delete")->click();
    QCOMPARE(to->currentIndex(), -1);
    to->setCurrentIndex(0);
    find<QToolButton>("email_delete")->click();
    QCOMPARE(to->currentText(), QStringLiteral("b@example.org"));
    QCOMPARE(test::fileBytes(path), QByteArray("b@example.org\r\n"));
}

void OutlookPageTest::contactIsWrittenAndTheListsFillFromTheFolder() {
    setText("Edit17", QStringLiteral("Lee"));
    setText("Edit18", QStringLiteral("Ann"));
    setText("Edit27", QStringLiteral("ann@example.org"));
    setText("Edit28", QStringLiteral("ACME"));
    setText("Edit31", QStringLiteral("555-1"));
    find<QPushButton>("XiButton17")->click();
    // A second click writes a second copy of the same contact; the folder then holds two.
    find<QPushButton>("XiButton17")->click(); // the same contact twice
    QCOMPARE(messages().last(),
             QStringLiteral("confirmation:You have added a contact to MS Outlook or Outlook "
                            "Express."));
    const auto contacts = groupware::ContactFolder(m_page->settings().contactsFolder).contacts();
    QCOMPARE(contacts.size(), 2);
    QCOMPARE(contacts.first().businessPhone, QStringLiteral("555-1"));

    // Index -1 is refused with a "Choose a contact" error.
    m_page->showContact(-1);
    QVERIFY(messages().last().startsWith(QLatin1String("error:Choose a contact")));
    // The contacts button fills the name list from the folder, and Label167 shows the count, 2.
    find<QPushButton>("AdvGlowMenuButton555")->click();
    auto* names = find<QListWidget>("ContactNamesCombo");
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->item(0)->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(find<QLabel>("Label167")->text(), QStringLiteral("2"));
    m_page->fillPropertyList(groupware::ContactProperty::FullNameEmail);
    QCOMPARE(names->item(0)->text(), QStringLiteral("Ann Leeann@example.org"));
    // The popup's last action removes duplicates from the name list only.
    find<QMenu>("PopupMenu_Show_Contact")->actions().last()->trigger(); // "Remove Duplicates"
    QCOMPARE(names->count(), 1);
    m_page->fillCards(groupware::CardShape::Company);
    auto* cards = find<QListWidget>("AdvSmoothListBox1");
    // The cards are built from the folder, so both copies still appear. The Company shape puts
    // company, name and e-mail on separate lines.
    QCOMPARE(cards->count(), 2);
    QCOMPARE(cards->item(0)->text(), QStringLiteral("ACME\nAnn Lee\nann@example.org"));
    QCOMPARE(find<QLabel>("ContactsFooter")->text(), QStringLiteral("2 Contacts"));
}

void OutlookPageTest::appointmentIsWrittenOnlyWhenItsNumbersAreNumbers() {
    setText("Appointment1", QStringLiteral("Review"));
    // "ten" is not a number, so the click is refused with a "Reminder must" error and the calendar
    // folder stays empty.
    setText("Rem1", QStringLiteral("ten"));
    setText("Rem2", QStringLiteral("1"));
    setText("Recipients2", QStringLiteral("bob@example.org"));
    find<QPushButton>("Appointments1")->click();
    QVERIFY(messages().last().startsWith(QLatin1String("error:Reminder must")));
    const groupware::CalendarFolder folder(m_page->settings().calendarFolder);
    QVERIFY(folder.events().isEmpty());
    // With "10" the event is written with a 10-minute reminder, the attendee from Recipients2, and
    // a start equal to the picker's date and time.
    setText("Rem1", QStringLiteral("10"));
    find<QPushButton>("Appointments1")->click();
    QVERIFY(messages().last().startsWith(QLatin1String("confirmation:")));
    const auto events = folder.events();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().summary, QStringLiteral("Review"));
    QCOMPARE(events.first().reminderMinutes, 10);
    QCOMPARE(events.first().attendees, QStringList{QStringLiteral("bob@example.org")});
    QCOMPARE(events.first().start, find<QDateTimeEdit>("AdvDateTimePicker1")->dateTime());
}

void OutlookPageTest::inboxIsReadAndItsPageWrittenEscaped() {
    const QString inbox = m_page->settings().inboxFolder;
    // One message goes in new and one in cur with flags after ":2,"; both directories are read.
    QVERIFY(
        test::writeFile(inbox + QStringLiteral("/new/1.a.host"),
                        "Subject: Old\r\nDate: Mon, 04 Jan 2027 10:00:00 +0000\r\n\r\nfirst\r\n"));
    QVERIFY(test::writeFile(inbox + QStringLiteral("/cur/2.b.host:2,S"),
                            "Subject: <New>\r\nDate: Tue, 05 Jan 2027 10:00:00 +0000\r\n\r\n"
                            "a & b\r\n"));
    find<QPushButton>("CheckInbox")->click();
    auto* memo = find<QPlainTextEdit>("AdvMemo5");
    // Each entry is "subject=body", and a blank line separates entries. The message with the later
    // Date header comes first.
    QCOMPARE(memo->toPlainText(), QStringLiteral("<New>=a & b\n\nOld=first\n"));
    // Switching the pager to index 1 comes before the page file is read. That file declares UTF-8
    // and escapes <, > and & in the entries.
    find<QTabWidget>("AdvOfficePager5")->setCurrentIndex(1);
    const QByteArray html = test::fileBytes(m_shell->dataFolder().path(u"Mail_OutLook.html"));
    QVERIFY(html.contains("<meta charset=\"utf-8\">"));
    QVERIFY(html.contains("&lt;New&gt;=a &amp; b"));
    // The memo's pop-up searches and replaces in the entries.
    m_answers = {{QStringLiteral("Search for:"), QStringLiteral("first")},
                 {QStringLiteral("Replace with:"), QStringLiteral("1st")}};
    auto* popup = find<QMenu>("AdvMemo5Popup");
    // The first action finds and selects "first". The second replaces it and reports how many it
    // replaced.
    popup->actions().at(0)->trigger();
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("first"));
    popup->actions().at(1)->trigger();
    QCOMPARE(messages().last(), QStringLiteral("confirmation:1 replaced."));
    QCOMPARE(memo->toPlainText(), QStringLiteral("<New>=a & b\n\nOld=1st\n"));
    // Cleared so later prompts get the default answer again.
    m_answers.clear();
    // An empty inbox leaves the memo as it was.
    QVERIFY(QFile::remove(inbox + QStringLiteral("/new/1.a.host")));
    QVERIFY(QFile::remove(inbox + QStringLiteral("/cur/2.b.host:2,S")));
    // With both files removed, checking again leaves the memo text, including the replacement,
    // untouched.
    find<QPushButton>("CheckInbox")->click();
    QCOMPARE(memo->toPlainText(), QStringLiteral("<New>=a & b\n\nOld=1st\n"));
}

void OutlookPageTest::feedbackGoesThroughTheAccountOrSaysThereIsNone() {
    FeedbackReceiver receiver;
    // "notify" carries the receiver, whose feedbackFinished slot gets the result.
    const QVariantMap note{{QStringLiteral("name"), QStringLiteral("Pat")},
                           {QStringLiteral("email"), QStringLiteral("pat@example.org")},
                           {QStringLiteral("message"), QStringLiteral("Nice program")},
                           {QStringLiteral("notify"), QVariant::fromValue<QObject*>(&receiver)}};
    // Answer false declines opening the mail settings. Without an account the result arrives
    // during triggerAction, so done is checked without waiting.
    test::MessageLog::install(false); // "Open the mail settings now?" - no
    QVERIFY(m_shell->triggerAction(QLatin1String(gui::actions::SendFeedback), note));
    test::MessageLog::install();
    QVERIFY(receiver.done);
    QVERIFY(!receiver.sent);
    QVERIFY(receiver.text.contains(QLatin1String("No account")));

    setAccount(true);
    // With an account the result arrives only after sending, so the test waits up to 30 s for it.
    receiver.done = false;
    const int before = int(m_server.messages().size());
    QVERIFY(m_shell->triggerAction(QLatin1String(gui::actions::SendFeedback), note));
    QTRY_VERIFY_WITH_TIMEOUT(receiver.done, 30000);
    QVERIFY2(receiver.sent, qPrintable(receiver.text));
    QCOMPARE(receiver.text, QStringLiteral("Your Mail Has Been Sent!"));
    QCOMPARE(int(m_server.messages().size()), before + 1);
    const QJsonObject got = SmtpTestServer::summary(m_server.messages().last());
    // The note's name goes in the sender field with the account's address, and the note's e-mail
    // becomes the recipient.
    QCOMPARE(got.value(QStringLiteral("from")).toString(), QStringLiteral("Pat <sam@example.org>"));
    QCOMPARE(got.value(QStringLiteral("to")).toString(), QStringLiteral("pat@example.org"));
}

// vdirsyncer (as the user would have configured it) and a CalDAV/CardDAV server on loopback:
// "Sync now" uploads what the page wrote, and brings back what another client stored.
void OutlookPageTest::syncNowCarriesBothFoldersToRadicaleAndBack() {
    QString why;
    // The test is skipped when the sync tool or the test server is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("vdirsyncer")).isEmpty())
        QSKIP("vdirsyncer is not installed");
    if (!test::RadicaleTestServer::available(&why))
        QSKIP(qPrintable(why));
    test::RadicaleTestServer server;
    QVERIFY2(server.start(&why), qPrintable(why));

    // One contact and one appointment give each folder one item to upload.
    setText("Edit17", QStringLiteral("Lee"));
    setText("Edit18", QStringLiteral("Ann"));
    find<QPushButton>("XiButton17")->click();
    setText("Appointment1", QStringLiteral("Synchronised meeting"));
    find<QPushButton>("Appointments1")->click();

    QTemporaryDir home;
    const groupware::GroupwareSettings& s = m_page->settings();
    // Pairs the page's contacts folder (.vcf) and calendar folder (.ics) with the server's
    // contacts and calendar collections. The sync status is kept under the temporary home.
    const QString config =
        QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n"
                       "[pair contacts]\na = \"contacts_local\"\nb = \"contacts_remote\"\n"
                       "collections = null\n"
                       "[storage contacts_local]\ntype = \"filesystem\"\npath = \"%2\"\n"
                       "fileext = \".vcf\"\n"
                       "[storage contacts_remote]\ntype = \"carddav\"\nurl = \"%3\"\n"
                       "username = \"test\"\npassword = \"x\"\n"
                       "[pair calendar]\na = \"calendar_local\"\nb = \"calendar_remote\"\n"
                       "collections = null\n"
                       "[storage calendar_local]\ntype = \"filesystem\"\npath = \"%4\"\n"
                       "fileext = \".ics\"\n"
                       "[storage calendar_remote]\ntype = \"caldav\"\nurl = \"%5\"\n"
                       "username = \"test\"\npassword = \"x\"\n")
            .arg(home.path(), s.contactsFolder, server.url(QStringLiteral("contacts/")),
                 s.calendarFolder, server.url(QStringLiteral("calendar/")));
    QVERIFY(test::writeFile(home.filePath(QStringLiteral("config")), config.toUtf8()));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME and VDIRSYNCER_CONFIG are pointed at the temporary directory, so the tool reads only
    // this config.
    qputenv("HOME", home.path().toUtf8());
    qputenv("VDIRSYNCER_CONFIG", home.filePath(QStringLiteral("config")).toUtf8());
    // discover must exit with 0 before a sync can run.
    QVERIFY(QProcess::execute(QStringLiteral("vdirsyncer"), {QStringLiteral("discover")}) == 0);

    QSignalSpy finished(m_page, &gui::OutlookPage::syncFinished);
    find<QPushButton>("SyncNow")->click();
    // Waits up to 60 s; the signal's first argument, 0 here, is the sync's result.
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toInt(), 0);
    auto* output = m_page->findChild<QPlainTextEdit*>(QStringLiteral("SyncOutput"));
    QVERIFY(output);
    QVERIFY2(output->toPlainText().contains(QLatin1String("uploading")),
             qPrintable(output->toPlainText()));
    QCOMPARE(server.items(QStringLiteral("contacts")).size(), 1);
    QCOMPARE(server.items(QStringLiteral("calendar")).size(), 1);

    // Another client adds a contact on the server; the next sync brings it into our folder.
    QVERIFY2(server.put(QStringLiteral("contacts/from-phone.vcf"),
                        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:from-phone\r\nFN:Bo Phone\r\n"
                        "N:Phone;Bo;;;\r\nEMAIL:bo@example.org\r\nEND:VCARD\r\n",
                        QStringLiteral("text/vcard"), &why),
             qPrintable(why));
    find<QPushButton>("SyncNow")->click();
    QVERIFY(finished.wait(60000));
    // last() holds the second sync's result.
    QCOMPARE(finished.last().first().toInt(), 0);
    find<QPushButton>("AdvGlowMenuButton555")->click();
    // After the second sync the contacts list must hold "Bo Phone" exactly once.
    const auto names = find<QListWidget>("ContactNamesCombo")
                           ->findItems(QStringLiteral("Bo Phone"), Qt::MatchExactly);
    QCOMPARE(names.size(), 1);
    // Puts back the caller's HOME and drops the config variable.
    qputenv("HOME", oldHome);
    qunsetenv("VDIRSYNCER_CONFIG");
}

QTEST_MAIN(OutlookPageTest)
#include "outlook_page_test.moc"
