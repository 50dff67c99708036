// The "POPMail_Tab" page offscreen, reading mail from a private dovecot on loopback.
#include "gui/mail/pop3/header_list_model.h"
#include "gui/mail/pop3/mail_web_view.h"
#include "gui/mail/pop3/pop_mail_page.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/record_table_view.h"
#include "search/search_engine.h"
#include "support/page_harness.h"
#include "support/pop3_test_server.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

using namespace norvane;
using norvane::test::Pop3TestServer;

// Each test gets a fresh PopMailPage on a newly started harness, while both POP3 servers live for
// the whole case, so their mailboxes persist between tests; each test that changes a mailbox logs
// in as its own user (bob, carol, grace, heidi) so the others still find five messages.
class PopMailPageTest : public QObject, public test::PageHarness {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void controlsCarryTheirCaptions_data();
    void controlsCarryTheirCaptions();
    void accountsAreAddedEditedAndDeleted();
    void getMailListsEveryHeader_data();
    void getMailListsEveryHeader();
    void openShowsFieldsTextAndAttachments();
    void htmlFileHoldsTheShownText();
    void markAndDisconnectKeepsTheMessage();
    void markAndGetMailRemovesTheMessage();
    void hostileAttachmentNameIsSavedInsideTheFolder();
    void failuresAreShownAndThePageStaysUsable_data();
    void failuresAreShownAndThePageStaysUsable();
    void plainLoginOnlyWhenAllowedAndThenWarned();
    void activatingTheMainWindowEmptiesTheList();
    void searchFindsListedHeadersAndOpensThem();
    void firstDoubleClickOnAHeaderOpensIt();
    void periodicCheckRunsEveryThirtySeconds();

private:
    // Supplies the current page as the harness's root for widget lookups; the pointer changes with
    // every init.
    QWidget* searchRoot() const override { return m_page; }
    void setEdit(const char* name, const QString& text) { find<QLineEdit>(name)->setText(text); }
    void enterAccount(const QString& user, bool tls = false);
    int listedRows() { return find<QTreeView>("lvHeaders")->model()->rowCount(); }
    // Gives up after 20 seconds and then returns false, so callers wrap it in QVERIFY.
    bool waitIdle() {
        return QTest::qWaitFor([this] { return !m_page->mailbox().isBusy(); }, 20000);
    }
    void getMailAndWait(int expectedRows);
    void openRow(int row);

    Pop3TestServer m_server;
    Pop3TestServer m_noStlsServer; // offers no STLS on its plain port
    bool m_serverUp = false;
    // Reason for the first server that failed to start, reported by init in every test.
    QString m_serverError;
    // Owned here: created in init, deleted in cleanup.
    gui::PopMailPage* m_page = nullptr;
};

// When the servers cannot run at all, every test is skipped; a start that fails is instead
// recorded and turned into a failure of each test by init.
void PopMailPageTest::initTestCase() {
    test::MessageLog::install();
    QString why;
    if (!Pop3TestServer::available(&why))
        QSKIP(qPrintable(why));
    // The && stops at the first failure, so the second server is not started and m_serverError
    // keeps the first server's reason.
    m_serverUp = m_server.start(&m_serverError) && m_noStlsServer.start(&m_serverError, false);
}

void PopMailPageTest::cleanupTestCase() {
    m_noStlsServer.stop();
    m_server.stop();
    test::MessageLog::uninstall();
}

void PopMailPageTest::init() {
    QVERIFY2(m_serverUp, qPrintable(m_serverError));
    startHarness({}, MainWindow::None);
    m_page = new gui::PopMailPage(*m_shell);
    m_page->resize(1000, 700);
    // The page must register exactly one stored file named Mail.dat with the shell.
    const auto files = m_shell->storedFiles(QStringLiteral("Mail.dat"));
    QCOMPARE(files.size(), 1);
    files.first().load(m_shell->dataFolder().path(u"Mail.dat")); // missing: starts empty
}

void PopMailPageTest::cleanup() {
    delete m_page;
    m_page = nullptr;
    // Clears a save-dialog hook that a test may have installed, so it cannot answer dialogs in
    // later tests.
    gui::setSaveFileHookForTests({});
    stopHarness();
}

void PopMailPageTest::enterAccount(const QString& user, bool tls) {
    setEdit("Edit6_Mail", user);
    setEdit("Edit1_Mail", tls ? QStringLiteral("pop3s://localhost") : QStringLiteral("127.0.0.1"));
    setEdit("Edit2_Mail", user);
    setEdit("Edit3_Mail", QStringLiteral("secret"));
    setEdit("Edit4_Mail", QString::number(tls ? m_server.tlsPort() : m_server.plainPort()));
    setEdit("CertFile_Mail", m_server.certificate());
}

// A clean check logs nothing, so any logged message is a failure and is printed with it.
void PopMailPageTest::getMailAndWait(int expectedRows) {
    find<QPushButton>("AdvGlow_Get1_Mail")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->mailbox().isBusy(), 20000);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
    QCOMPARE(listedRows(), expectedRows);
}

// Calls openMessage directly instead of clicking, so the result does not depend on mouse handling.
void PopMailPageTest::openRow(int row) {
    auto* list = find<QTreeView>("lvHeaders");
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    m_page->openMessage(index);
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->mailbox().isBusy(), 20000);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
}

// Each row gives a button's object name, its caption and its tooltip; the leading space in " Add"
// and the empty tooltip of "Atach1" are compared exactly.
void PopMailPageTest::controlsCarryTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addRow("add") << "AdvGlowButton1_Mail"
                         << " Add"
                         << "Add Email Account";
    QTest::addRow("edit") << "AdvGlowButton2_Mail"
                          << "Edit"
                          << "Edit Email Account";
    QTest::addRow("delete") << "AdvGlowButton3_Mail"
                            << "Delete"
                            << "Delete Email Account";
    QTest::addRow("get") << "AdvGlow_Get1_Mail"
                         << "Get Mail"
                         << "Check Selected Email Account";
    QTest::addRow("periodic") << "AdvOfficeCheckBox_Check"
                              << "5 Min Check"
                              << "Check email every 5 minutes";
    QTest::addRow("tool get") << "AdvToolBarMenuButton1_Mail"
                              << "Get Mail"
                              << "Check your Mail";
    QTest::addRow("attachment") << "Attach123"
                                << "Attachment"
                                << "Save Attachments";
    QTest::addRow("setup") << "AdvToolBarMenuButton16_Mail"
                           << "Setup Account"
                           << "Setup New Email Account";
    QTest::addRow("delete email") << "AdvToolBarMenuButton18_Mail"
                                  << "Delete Email"
                                  << "Delete Email";
    QTest::addRow("disconnect") << "AdvToolBarMenuButton20_Mail"
                                << "Disconnect"
                                << "Disconnect";
    QTest::addRow("save") << "Atach1"
                          << "Save Attachments"
                          << "";
}

void PopMailPageTest::controlsCarryTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    // QAbstractButton matches the push buttons, tool buttons and check box in the table alike.
    auto* button = m_page->findChild<QAbstractButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), hint);
}

void PopMailPageTest::accountsAreAddedEditedAndDeleted() {
    auto* grid = find<gui::RecordTableView>("AdvStringGrid5");
    // Before anything is entered the port edit holds 110, and plain-text login is off.
    QCOMPARE(find<QLineEdit>("Edit4_Mail")->text(), QStringLiteral("110"));
    QVERIFY(!find<QCheckBox>("PlainLogin_Mail")->isChecked());
    enterAccount(QStringLiteral("Work"));
    find<QPushButton>("AdvGlowButton1_Mail")->click();
    enterAccount(QStringLiteral("Home"));
    find<QPushButton>("AdvGlowButton1_Mail")->click();
    const QString path = m_shell->dataFolder().path(u"Mail.dat");
    QVERIFY(QFile::exists(path));
    // The saved account file is readable and writable by its owner only.
    QCOMPARE(QFile(path).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(m_page->accounts().accountCount(), 2);
    QCOMPARE(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("Home"));
    QVERIFY(grid->isColumnHidden(3)); // the password

    // Choosing an account copies it into the edits.
    m_page->findChild<QLineEdit*>(QStringLiteral("Edit6_Mail"))->clear();
    // Choosing copies the chosen entry, here "Work", back into the edits and sets the message
    // count label to 0.
    m_page->accounts().table().setCurrentCell(0, 2);
    m_page->chooseAccount(0, 2);
    QCOMPARE(find<QLineEdit>("Edit6_Mail")->text(), QStringLiteral("Work"));
    QCOMPARE(find<QLabel>("Label2_Mail")->text(), QStringLiteral("0"));

    setEdit("Edit6_Mail", QStringLiteral("Alpha"));
    // account(1) is the entry the edits came from, so Edit renames "Work" to "Alpha".
    find<QPushButton>("AdvGlowButton2_Mail")->click();
    QCOMPARE(m_page->accounts().account(1).name, QStringLiteral("Alpha"));

    m_page->accounts().table().setCurrentCell(0, 1);
    find<QPushButton>("AdvGlowButton3_Mail")->click();
    QCOMPARE(m_page->accounts().accountCount(), 1);
    // Deleting also empties the edits.
    QVERIFY(find<QLineEdit>("Edit6_Mail")->text().isEmpty());

    mail::MailAccountBook reread;
    // Reading the saved file back shows the deletion was written: the one entry left, "Home", is
    // account(1).
    QVERIFY(reread.load(path));
    QCOMPARE(reread.account(1).name, QStringLiteral("Home"));
    QVERIFY(messages().isEmpty());
}

// Plain port with STLS, and TLS from the start, must list the same five headers.
void PopMailPageTest::getMailListsEveryHeader_data() {
    QTest::addColumn<bool>("tls");
    QTest::addRow("STLS on the plain port") << false;
    QTest::addRow("TLS from the first byte") << true;
}

void PopMailPageTest::getMailListsEveryHeader() {
    QFETCH(bool, tls);
    enterAccount(QStringLiteral("alice"), tls);
    find<QPushButton>("AdvGlow_Get1_Mail")->click();
    // The check runs asynchronously: right after the click it is still busy and the button is
    // disabled.
    QVERIFY(m_page->mailbox().isBusy());
    QVERIFY(!find<QPushButton>("AdvGlow_Get1_Mail")->isEnabled());
    // A timer tick while the check runs is skipped.
    m_page->getMail();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->mailbox().isBusy(), 20000);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
    // alice's mailbox on the test server holds five messages.
    QCOMPARE(listedRows(), 5);
    auto* model = find<QTreeView>("lvHeaders")->model();
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Byte(s)"));
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Plain hello"));
    QCOMPARE(model->data(model->index(0, 1)).toString(),
             QStringLiteral("Alice Example <alice@example.org>"));
    // Compared exactly, including the three spaces the page puts between month and year.
    QCOMPARE(model->data(model->index(0, 2)).toString(), QStringLiteral("November   2023"));
    QCOMPARE(model->data(model->index(0, 3)).toString(), QStringLiteral("457"));
    // Icon 5 marks a listed message that is not marked for deletion; marking it shows icon 3.
    QCOMPARE(model->data(model->index(0, 0), gui::HeaderListModel::IconIndexRole).toInt(), 5);
    QCOMPARE(find<QLabel>("Label2_Mail")->text(), QStringLiteral("5"));
    // Both the count label and the first status panel show the number of listed messages.
    QCOMPARE(find<QLabel>("StatusBar2_MailPanel0")->text(), QStringLiteral("5"));
    // The headers are there: the status no longer says it is connecting.
    const QString afterListing = find<QLabel>("StatusBar2_MailPanel1")->text();
    QVERIFY2(!afterListing.contains(QStringLiteral("Connecting")), qPrintable(afterListing));

    // A click on a header shows its sender's address in the second status panel and hides the
    // account panel.
    m_page->headerClicked(model->index(2, 0));
    QCOMPARE(find<QLabel>("StatusBar2_MailPanel1")->text(), QStringLiteral("dave@example.org"));
    QVERIFY(find<QWidget>("AdvToolPanel1_Mail")->isHidden());
}

void PopMailPageTest::openShowsFieldsTextAndAttachments() {
    enterAccount(QStringLiteral("alice"));
    getMailAndWait(5);
    openRow(0);
    QCOMPARE(find<QLabel>("From_Mail")->text(),
             QStringLiteral("Alice Example <alice@example.org>"));
    QCOMPARE(find<QLabel>("Recipients_Mail")->text(),
             QStringLiteral("Bob Example <bob@example.org>, carol@example.org"));
    QCOMPARE(find<QLabel>("Cc_Mail")->text(), QStringLiteral("Dave <dave@example.org>"));
    QCOMPARE(find<QLabel>("Subject_Mail")->text(), QStringLiteral("Plain hello"));
    // The expected date is built in UTC and shown in local time, so the comparison holds in any
    // time zone.
    QCOMPARE(find<QLabel>("Date_Mail")->text(),
             QDateTime(QDate(2023, 11, 14), QTime(10, 0), Qt::UTC)
                 .toLocalTime()
                 .toString(QStringLiteral("dd MMM yyyy hh:mm:ss")));
    QCOMPARE(find<QLabel>("Receipt_Mail")->text(), QStringLiteral("alice@example.org"));
    QCOMPARE(find<QLabel>("Organization_Mail")->text(), QStringLiteral("Example Org"));
    QCOMPARE(find<QLabel>("Priority_Mail")->text(), QStringLiteral("1"));
    QCOMPARE(find<QPlainTextEdit>("AdvMemo1_Mail")->toPlainText(),
             QStringLiteral("Hello Bob,\nthis is a plain message.\n"));
    // A message without attachments keeps the attachment panel hidden.
    QVERIFY(find<QWidget>("pnlAttachments")->isHidden());
    QCOMPARE(find<QLabel>("StatusBar2_MailPanel0")->text().size(), 16); // the message's UIDL

    openRow(2);
    QVERIFY(!find<QWidget>("pnlAttachments")->isHidden());
    auto* parts = find<QTreeWidget>("lvMessageParts");
    // The header caption is compared exactly as the page spells it.
    QCOMPARE(parts->headerItem()->text(0), QStringLiteral("Fille Name"));
    QCOMPARE(parts->topLevelItemCount(), 1);
    QCOMPARE(parts->topLevelItem(0)->text(0), QStringLiteral("notes.txt"));
    QCOMPARE(parts->topLevelItem(0)->text(1), QStringLiteral("text/plain"));
    // Label1_Mail counts the listed attachments.
    QCOMPARE(find<QLabel>("Label1_Mail")->text(), QStringLiteral("1"));

    openRow(4);
    // Checks that non-ASCII text in both the subject and the body comes out as UTF-8.
    QCOMPARE(find<QLabel>("Subject_Mail")->text(), QString::fromUtf8("Grüße"));
    QCOMPARE(find<QPlainTextEdit>("AdvMemo1_Mail")->toPlainText().trimmed(),
             QString::fromUtf8("Grüße aus Köln"));
}

void PopMailPageTest::htmlFileHoldsTheShownText() {
    enterAccount(QStringLiteral("alice"));
    getMailAndWait(5);
    openRow(1);
    auto* pager = find<QTabWidget>("AdvOfficePager1_Mail");
    // An HTML message switches the pager to its "Web" tab.
    QCOMPARE(pager->tabText(pager->currentIndex()), QStringLiteral("Web"));
    auto* web = find<gui::MailWebView>("z1mail");
    const QString html = m_shell->dataFolder().path(u"Mail.html");
    QCOMPARE(web->url(), QUrl::fromLocalFile(html));
    QVERIFY(!web->engineStarted()); // started only when the page is on screen
    QFile file(html);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    QVERIFY(written.contains(QStringLiteral("<p>Second text part</p>")));
    // Only the HTML part is written to Mail.html; the message's first text part is left out.
    QVERIFY(!written.contains(QStringLiteral("First text part")));
    file.close();

    // A plain message is shown as text, not read as markup; a pager change writes it again.
    openRow(0);
    // The file is removed first, so finding it afterwards proves the pager change wrote it again.
    QFile::remove(html);
    pager->setCurrentIndex(0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString plain = QString::fromUtf8(file.readAll());
    QVERIFY(plain.contains(QStringLiteral("<pre")));
    QVERIFY(plain.contains(QStringLiteral("this is a plain message.")));
}

// Marking only flags the message on the server; disconnecting without a Get Mail keeps it, so the
// next check still lists five.
void PopMailPageTest::markAndDisconnectKeepsTheMessage() {
    enterAccount(QStringLiteral("bob"));
    getMailAndWait(5);
    auto* list = find<QTreeView>("lvHeaders");
    list->setCurrentIndex(list->model()->index(0, 0));
    find<QToolButton>("AdvToolBarMenuButton18_Mail")->click();
    QVERIFY(waitIdle());
    QCOMPARE(list->model()->rowCount(), 5); // the item stays in the list
    QCOMPARE(list->model()->index(0, 0).data(gui::HeaderListModel::IconIndexRole).toInt(), 3);
    find<QToolButton>("AdvToolBarMenuButton20_Mail")->click();
    QVERIFY(waitIdle());
    QVERIFY(!m_page->mailbox().isConnected());
    // After disconnecting, the row's icon returns from 3 to 5.
    QCOMPARE(list->model()->index(0, 0).data(gui::HeaderListModel::IconIndexRole).toInt(), 5);
    getMailAndWait(5);
}

// carol's mailbox loses a message for good here; the next Get Mail lists four, and the message
// that was at row 2 moves up to row 1.
void PopMailPageTest::markAndGetMailRemovesTheMessage() {
    enterAccount(QStringLiteral("carol"));
    getMailAndWait(5);
    auto* list = find<QTreeView>("lvHeaders");
    list->setCurrentIndex(list->model()->index(1, 0));
    m_page->markForDeletion();
    QVERIFY(waitIdle());
    getMailAndWait(4);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("With attachment"));
}

void PopMailPageTest::hostileAttachmentNameIsSavedInsideTheFolder() {
    enterAccount(QStringLiteral("alice"));
    getMailAndWait(5);
    // The message at row 3 carries an attachment whose name, if used as given, would write .bashrc
    // into the test directory instead of the attachment folder.
    openRow(3);
    QStringList proposed;
    // Records every proposed path and accepts it only for the "Save Attachment" dialog; any other
    // dialog gets an empty answer.
    gui::setSaveFileHookForTests([&](const QString& caption, const QString& path, const QString&) {
        proposed << path;
        return caption == QLatin1String("Save Attachment") ? path : QString();
    });
    find<QToolButton>("Attach123")->click();
    QCOMPARE(proposed.size(), 1);
    const QString expected = QDir(m_page->attachmentFolder()).filePath(QStringLiteral("bashrc"));
    QCOMPARE(proposed.first(), expected);
    // The attachment folder lies inside the harness's temporary directory.
    QVERIFY(m_page->attachmentFolder().startsWith(m_dir->path()));
    QFile saved(expected);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("echo owned\n"));
    // Nothing was written under the hidden name outside the folder.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral(".bashrc"))));

    // Saving again proposes a free name instead of replacing the first file.
    auto* parts = find<QTreeWidget>("lvMessageParts");
    // Selects the part and saves through "Atach1"; bashrc already exists from the first save.
    parts->topLevelItem(0)->setSelected(true);
    find<QPushButton>("Atach1")->click();
    QCOMPARE(proposed.last(),
             QDir(m_page->attachmentFolder()).filePath(QStringLiteral("bashrc (2)")));
}

// A port of 0 keeps the server's real port, 1 points at a port with no server, and -1 puts
// non-numeric text in the port edit; the expected text is matched without regard to case.
void PopMailPageTest::failuresAreShownAndThePageStaysUsable_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected");
    QTest::addRow("wrong password") << "wrong" << 0 << "Authentication failed";
    QTest::addRow("server not there") << "secret" << 1 << "connect";
    QTest::addRow("port not a number") << "secret" << -1 << "not a number";
}

void PopMailPageTest::failuresAreShownAndThePageStaysUsable() {
    QFETCH(QString, password);
    QFETCH(int, port);
    QFETCH(QString, expected);
    enterAccount(QStringLiteral("grace"));
    setEdit("Edit3_Mail", password);
    if (port > 0)
        setEdit("Edit4_Mail", QString::number(port));
    else if (port < 0)
        setEdit("Edit4_Mail", QStringLiteral("pop"));
    find<QPushButton>("AdvGlow_Get1_Mail")->click();
    // A failed check is reported as a logged message; the test waits for it and then for the
    // mailbox to go idle.
    QTRY_VERIFY_WITH_TIMEOUT(!messages().isEmpty(), 20000);
    QVERIFY(waitIdle());
    // Exactly one message per failure.
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages().first().contains(expected, Qt::CaseInsensitive),
             qPrintable(messages().first()));
    QCOMPARE(listedRows(), 0);
    QVERIFY(find<QPushButton>("AdvGlow_Get1_Mail")->isEnabled());
    // Clears the log so that getMailAndWait's check for no messages applies to the retry; a retry
    // with correct values then lists all five.
    messages().clear();
    enterAccount(QStringLiteral("grace"));
    getMailAndWait(5);
}

void PopMailPageTest::plainLoginOnlyWhenAllowedAndThenWarned() {
    auto* warning = find<QLabel>("Unencrypted_Mail");
    auto* plainLogin = find<QCheckBox>("PlainLogin_Mail");
    enterAccount(QStringLiteral("grace"));
    // This server's plain port does not offer STLS.
    setEdit("Edit4_Mail", QString::number(m_noStlsServer.plainPort()));
    QVERIFY(!plainLogin->isChecked());
    find<QPushButton>("AdvGlow_Get1_Mail")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!messages().isEmpty(), 20000);
    QVERIFY(waitIdle());
    // The refusal names the switch that would allow it.
    QVERIFY2(messages().first().contains(QStringLiteral("STLS not supported")),
             qPrintable(messages().first()));
    QVERIFY2(messages().first().contains(QStringLiteral("\"Allow plain text login\"")),
             qPrintable(messages().first()));
    QCOMPARE(listedRows(), 0);
    // No session was opened, so no warning is shown.
    QVERIFY(warning->isHidden());
    messages().clear();

    plainLogin->setChecked(true);
    getMailAndWait(5);
    // The page itself is never shown here, so visibility is checked relative to the page rather
    // than on screen.
    QVERIFY(warning->isVisibleTo(m_page));
    QVERIFY(warning->text().contains(QStringLiteral("Not encrypted")));

    // The same switch on a server that offers STLS still gets an encrypted session.
    setEdit("Edit4_Mail", QString::number(m_server.plainPort()));
    getMailAndWait(5);
    QVERIFY(warning->isHidden());
}

// The first click on a header puts the account panel away; the double-click that follows at the
// same place still opens the message under the mouse.
void PopMailPageTest::firstDoubleClickOnAHeaderOpensIt() {
    // The page must be on screen for real mouse events to reach the list.
    m_page->resize(900, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    enterAccount(QStringLiteral("heidi"));
    getMailAndWait(5);
    auto* list = find<QTreeView>("lvHeaders");
    auto* panel = find<QWidget>("AdvToolPanel1_Mail");
    QVERIFY(panel->isVisible());
    // Clicks on the sender cell of row 2, not on its subject.
    const QModelIndex third = list->model()->index(2, 1);
    const QPoint at = list->visualRect(third).center();
    const QString subject = list->model()->index(2, 0).data().toString();
    // The first click hides the account panel, which changes the layout around the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(panel->isHidden());
    QApplication::processEvents(); // the page lays itself out anew, as between two real clicks
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double-click must open the message, checked by its subject.
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->mailbox().isBusy(), 20000);
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
    QCOMPARE(find<QLabel>("Subject_Mail")->text(), subject);
}

// Activating the main window empties the header list but keeps the POP3 session open.
void PopMailPageTest::activatingTheMainWindowEmptiesTheList() {
    enterAccount(QStringLiteral("alice"));
    getMailAndWait(5);
    Q_EMIT m_shell->mainWindowActivated();
    QCOMPARE(listedRows(), 0);
    QVERIFY(m_page->mailbox().isConnected()); // the session stays
}

void PopMailPageTest::searchFindsListedHeadersAndOpensThem() {
    auto* engine = m_shell->service<search::SearchEngine>();
    // Only listed headers are searchable, so before any check nothing matches.
    QVERIFY(engine->search(QStringLiteral("hello")).isEmpty()); // nothing listed yet
    enterAccount(QStringLiteral("alice"));
    getMailAndWait(5);
    // The search matches part of a subject, without regard to case.
    const QVector<search::SearchGroup> bySubject = engine->search(QStringLiteral("plain hel"));
    QCOMPARE(bySubject.size(), 1);
    QCOMPARE(bySubject[0].caption, QStringLiteral("Mail"));
    QCOMPARE(bySubject[0].hits.size(), 1);
    QCOMPARE(bySubject[0].hits[0].title, QStringLiteral("Plain hello"));
    const QVector<search::SearchGroup> bySender = engine->search(QStringLiteral("dave@"));
    QCOMPARE(bySender.size(), 1);
    // The hit's record is the list row: row 2 is dave's message, as in getMailListsEveryHeader.
    QCOMPARE(bySender[0].hits[0].record, 2);

    // The search box hands the window back when it closes: the opened header stays listed.
    engine->open(bySender[0], bySender[0].hits[0]);
    // Opening a hit brings the POPMail_Tab page to the front and selects and shows that header.
    QCOMPARE(m_shell->shownPages().last(), QStringLiteral("POPMail_Tab"));
    QCOMPARE(find<QTreeView>("lvHeaders")->currentIndex().row(), 2);
    QCOMPARE(find<QLabel>("StatusBar2_MailPanel1")->text(), QStringLiteral("dave@example.org"));
    Q_EMIT m_shell->mainWindowActivated();
    // The first activation after opening a hit keeps the list.
    QCOMPARE(listedRows(), 5);
    Q_EMIT m_shell->mainWindowActivated(); // a later return empties it as always
    QCOMPARE(listedRows(), 0);
    // Once the list is emptied, its headers can no longer be found.
    QVERIFY(engine->search(QStringLiteral("plain hel")).isEmpty());
}

void PopMailPageTest::periodicCheckRunsEveryThirtySeconds() {
    auto* timer = m_page->findChild<QTimer*>(QStringLiteral("Timer1z"));
    QVERIFY(timer);
    // The timer is off until the box is checked.
    QVERIFY(!timer->isActive());
    find<QCheckBox>("AdvOfficeCheckBox_Check")->setChecked(true);
    // Checking the box starts Timer1z at 30000 ms and hides the account panel; unchecking stops
    // it.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 30000);
    QVERIFY(find<QWidget>("AdvToolPanel1_Mail")->isHidden());
    find<QCheckBox>("AdvOfficeCheckBox_Check")->setChecked(false);
    QVERIFY(!timer->isActive());
}

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(PopMailPageTest)
#include "pop_mail_page_test.moc"
