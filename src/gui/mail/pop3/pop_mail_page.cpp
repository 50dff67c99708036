/*
 * Runs a POP3 reader page: it builds the tool bar, header list, message view, account panel and
 * status bar, routes their controls to page operations, and turns the mailbox controller's signals
 * into list, view and status changes. Get Mail takes the panel's edited account, fetches a missing
 * password from the keyring, then startCheck clears list and view before the controller reports
 * the count, each header and the end of the check. Opening a header asks the controller for that
 * message number; messageOpened fills the view and writes Mail.html for the web tab. The handlers
 * share m_count, m_checking and m_errorShown.
 */
#include "gui/mail/pop3/pop_mail_page.h"

#include "groupware/account_keyring.h"
#include "groupware/pop3_password_move.h"
#include "gui/mail/pop3/header_list_model.h"
#include "gui/mail/pop3/mail_account_panel.h"
#include "gui/mail/pop3/mail_account_tab.h"
#include "gui/mail/pop3/mail_status_bar.h"
#include "gui/mail/pop3/mail_web_view.h"
#include "gui/mail/pop3/message_list_view.h"
#include "gui/mail/pop3/message_view.h"
#include "gui/mail/pop3/pop_mail_tool_bar.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "mail/pop3/attachment_name.h"
#include "mail/pop3/mail_html.h"
#include "search/record_list_search.h"
#include "search/search_engine.h"
#include "storage/data_files.h"
#include "storage/file_text.h"
#include "storage/text_list.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Relative path of the account file, used both for the stored file below and, through
// mailDatPath(), for every account save.
const QString mailDat = storage::relativePath(storage::DataFile::Mail);
// The message text is written to this file in the data folder and the web view loads it from
// there.
const QString mailHtml = QStringLiteral("Mail.html");
const QString attachFolder = QStringLiteral("Attach");

} // namespace

// m_book is a member and already exists when the tab takes it; the panel pointer is taken from the
// tab before its signals are wired below.
PopMailPage::PopMailPage(ShellContext& shell, QWidget* parent,
                         mail::MailboxController::ClientFactory clientFactory)
    : QWidget(parent), m_shell(shell),
      m_mailbox(std::make_unique<mail::MailboxController>(std::move(clientFactory))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new PopMailToolBar(this);
    layout->addWidget(m_toolBar);

    // The account panel sits at the right: when a header click puts it away, the list grows
    // to the right and nothing moves under the mouse, so the click's double-click still lands.
    auto* body = new QHBoxLayout;
    m_panelTab = new MailAccountTab(m_book, this);
    m_panel = m_panelTab->panel();

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_headers = new HeaderListModel(this);
    m_list = new MessageListView(m_headers, splitter);
    // A click only selects and updates the status; activation opens the message on the server.
    connect(m_list, &QTreeView::clicked, this, &PopMailPage::headerClicked);
    connect(m_list, &QTreeView::activated, this, &PopMailPage::openMessage);
    connect(m_list, &MessageListView::markRequested, this, &PopMailPage::markForDeletion);
    m_view = new MessageView(splitter);
    splitter->addWidget(m_list);
    splitter->addWidget(m_view);
    // The message view gets twice the stretch of the header list.
    splitter->setStretchFactor(1, 2);
    body->addWidget(splitter, 1);
    body->addWidget(m_panelTab);
    layout->addLayout(body, 1);

    m_status = new MailStatusBar(this);
    layout->addWidget(m_status);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1z"));
    // Every 30000 ms the timer calls getMail, which skips the tick while the mailbox is busy or an
    // error box is open; the timer runs only while the periodic check box is ticked.
    m_timer->setInterval(30000);
    connect(m_timer, &QTimer::timeout, this, &PopMailPage::getMail);

    connect(m_toolBar->getMailButton(), &QToolButton::clicked, this, &PopMailPage::getMail);
    connect(m_toolBar->attachmentButton(), &QToolButton::clicked, this,
            &PopMailPage::saveAttachments);
    connect(m_toolBar->setupButton(), &QToolButton::clicked, this,
            [this] { showAccountPanel(true); });
    connect(m_toolBar->deleteButton(), &QToolButton::clicked, this, &PopMailPage::markForDeletion);
    connect(m_toolBar->disconnectButton(), &QToolButton::clicked, this,
            &PopMailPage::disconnectFromServer);
    connect(m_panel, &MailAccountPanel::accountClicked, this, &PopMailPage::chooseAccount);
    connect(m_panel->addButton(), &QPushButton::clicked, this, &PopMailPage::addAccount);
    connect(m_panel->editButton(), &QPushButton::clicked, this, &PopMailPage::editAccount);
    connect(m_panel->deleteButton(), &QPushButton::clicked, this, &PopMailPage::deleteAccount);
    connect(m_panel->getMailButton(), &QPushButton::clicked, this, &PopMailPage::getMail);
    connect(m_panel->periodicCheck(), &QCheckBox::toggled, this, &PopMailPage::setPeriodicCheck);
    connect(m_view, &MessageView::pagerChanged, this, &PopMailPage::refreshWebView);
    connect(m_view->saveButton(), &QPushButton::clicked, this, &PopMailPage::saveAttachments);
    connect(m_view, &MessageView::attachmentActivated, this, &PopMailPage::saveAttachment);
    // Runs after the list model, view and status bar exist, because the mailbox handlers use all
    // three.
    connectMailbox();

    // The list empties whenever the main window becomes active; connection and message stay.
    // Coming back from the search box that opened a header is no return to the window.
    connect(&shell, &ShellContext::mainWindowActivated, m_headers, [this] {
        // m_keepHeaders starts at 0 and so has expired, and the first activation clears the list;
        // showHeader sets 2000 ms, so an activation within that keeps it.
        if (m_keepHeaders.hasExpired())
            m_headers->clear();
        // Resetting to 0 makes the grace cover one activation only.
        m_keepHeaders = QDeadlineTimer(0);
    });
    // Needs m_headers, which the search source reads and watches.
    joinSearch();

    StoredFile file;
    file.relativePath = mailDat;
    // The attachment folder is made on every load, whether or not the account file exists.
    file.load = [this](const QString& path) {
        QDir().mkpath(attachmentFolder());
        // No starting file either: the list simply starts empty.
        if (!QFile::exists(path))
            return storage::IoResult::success();
        const storage::IoResult read = m_book.load(path);
        // Passwords are moved to the keyring only after a successful read, so they leave Mail.dat
        // only once the accounts are in memory.
        if (read)
            movePasswordsToKeyring();
        return read;
    };
    file.save = [this](const QString& path) { return m_book.saveAtShutdown(path); };
    // Pairs with the missing-file branch above: the load still runs and creates the attachment
    // folder.
    file.loadWhenMissing = true;
    shell.addStoredFile(std::move(file));
}

PopMailPage::~PopMailPage() = default;

QString PopMailPage::attachmentFolder() const {
    return m_shell.dataFolder().path(attachFolder);
}

QString PopMailPage::mailDatPath() const {
    return m_shell.dataFolder().path(mailDat);
}

void PopMailPage::connectMailbox() {
    using mail::MailboxController;
    connect(m_mailbox.get(), &MailboxController::busyChanged, this, &PopMailPage::setBusy);
    connect(m_mailbox.get(), &MailboxController::loggedIn, this,
            [this](bool encrypted) { m_status->setUnencryptedWarning(!encrypted); });
    // m_count is read later by headerClicked and by the messageOpened handler for the status bar.
    connect(m_mailbox.get(), &MailboxController::countKnown, this, [this](int count) {
        m_count = count;
        setStatus(1, QString()); // connected: the progress bar tells the rest
        m_status->showCount(count);
    });
    connect(m_mailbox.get(), &MailboxController::headerListed, this,
            [this](const mail::MessageHeader& header, int done, int) {
                m_headers->append(header);
                m_status->setHeadersListed(done);
            });
    // Clearing m_checking here means a later failure no longer empties the list that was just
    // filled.
    connect(m_mailbox.get(), &MailboxController::mailChecked, this, [this](int count) {
        m_checking = false;
        m_count = count;
        // The check is over: "Connecting to ..." would no longer be true.
        setStatus(1, QString());
        m_status->setCountText(QString::number(count));
        m_status->hideProgress();
    });
    connect(m_mailbox.get(), &MailboxController::messageOpened, this,
            [this](int number, const mail::MailMessage& message) {
                // Searches every row for the opened message number; its uidl goes to panel 0, and
                // with no match panel 0 keeps its text.
                for (int row = 0; row < m_headers->rowCount(); ++row)
                    if (m_headers->header(row)->number == number)
                        setStatus(0, m_headers->header(row)->uidl);
                m_view->showMessage(message);
                setStatus(1, message.fromAddress);
                m_status->setCountText(QString::number(m_count));
                // The file is written before showWebPage and navigate, so the web view loads this
                // message's text rather than the previous one.
                writeMailHtml();
                m_view->showWebPage();
                m_view->webView()->navigate(
                    QUrl::fromLocalFile(m_shell.dataFolder().path(mailHtml)));
            });
    connect(m_mailbox.get(), &MailboxController::messageMarked, this,
            [this](int number) { m_headers->setMarked(number, true); });
    connect(m_mailbox.get(), &MailboxController::disconnected, this, [this] {
        // RSET undid the marks (or QUIT carried them out); the icons must not claim otherwise.
        m_headers->clearMarks();
        m_checking = false;
        m_status->setUnencryptedWarning(false);
    });
    connect(m_mailbox.get(), &MailboxController::failed, this, &PopMailPage::showFailure);
}

// Busy state drives the cursor, the panel's Get Mail button and the tool bar; going idle also
// hides the progress bar.
void PopMailPage::setBusy(bool busy) {
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    m_panel->getMailButton()->setEnabled(!busy);
    m_toolBar->setBusy(busy);
    if (!busy)
        m_status->hideProgress();
}

// Builds the text, then undoes what the failure made untrue: marks and the unencrypted warning
// after a lost connection, the list after a failed check.
void PopMailPage::showFailure(const QString& text, bool connectionLost, bool startTlsMissing) {
    QString message = text;
    if (startTlsMissing)
        message += QStringLiteral(
            "\n\nTo log in without encryption on this server anyway, tick \"Allow plain text "
            "login\" for the account and press \"Edit\". The password can then be read by "
            "anyone on the way.");
    if (connectionLost) {
        m_headers->clearMarks();
        m_status->setUnencryptedWarning(false);
    }
    if (m_checking) {
        // A failed Get Mail leaves the list empty.
        m_checking = false;
        m_headers->clear();
    }
    m_status->hideProgress();
    setStatus(1, message);
    if (m_errorShown)
        return; // a periodic check must not stack one error box on another
    // While showError has not returned, m_errorShown stays true, so getMail and further
    // showFailure calls return early instead of opening another box.
    m_errorShown = true;
    showError(this, message);
    m_errorShown = false;
}

void PopMailPage::chooseAccount(int column, int row) {
    const storage::RecordTable& table = m_book.table();
    // The panel shows the account only for a non-empty cell on an account row; the session reset
    // below runs for any click.
    if (!table.cell(column, row).isEmpty() && m_book.isAccountRow(row))
        m_panel->showAccount(m_book.account(row));
    // Another account: the old session ends and nothing of it stays on screen.
    if (m_mailbox->isConnected() || m_mailbox->isBusy())
        m_mailbox->quitServer();
    m_checking = false;
    m_status->setCountText(QStringLiteral("0"));
    m_view->clearTextAndAttachments();
    m_headers->clear();
}

void PopMailPage::addAccount() {
    // Saves into Mail.dat; only a successful save moves passwords on to the keyring.
    if (auto saved = m_book.addAccount(m_panel->editedAccount(), mailDatPath()); !saved)
        showError(this, saved.message);
    else
        movePasswordsToKeyring();
}

// Passwords typed into the account list go to the desktop's keyring and leave "Mail.dat";
// without a keyring they stay where they are, as before.
void PopMailPage::movePasswordsToKeyring() {
    // The per-item callback does nothing here, so the move reports nothing per account.
    groupware::movePop3PasswordsToKeyring(
        m_book, mailDatPath(), [](int, const QString&) {}, this);
}

void PopMailPage::editAccount() {
    // Edit and delete act on the table's current row; a row that is not an account row is ignored.
    const int row = m_book.table().currentRow();
    if (!m_book.isAccountRow(row))
        return;
    if (auto saved = m_book.editAccount(row, m_panel->editedAccount(), mailDatPath()); !saved)
        showError(this, saved.message);
    else
        movePasswordsToKeyring();
}

void PopMailPage::deleteAccount() {
    const int row = m_book.table().currentRow();
    if (!m_book.isAccountRow(row))
        return;
    // The panel's edits are cleared before the row goes, whether or not the save succeeds.
    m_panel->clearEdits();
    if (auto saved = m_book.deleteAccount(row, mailDatPath()); !saved)
        showError(this, saved.message);
}

void PopMailPage::getMail() {
    // The timer skips a tick while a check runs or its error is still on screen.
    if (m_mailbox->isBusy() || m_errorShown)
        return;
    mail::Pop3Settings settings;
    QString error;
    const mail::MailAccount account = m_panel->editedAccount();
    // Invalid account settings go through showFailure without touching marks or the encryption
    // warning.
    if (!mail::settingsForAccount(account, settings, &error)) {
        showFailure(error, false);
        return;
    }
    // A typed password starts the check at once, as does an empty user name; only a user name with
    // an empty password is looked up in the keyring.
    if (!settings.password.isEmpty() || settings.userName.isEmpty())
        return startCheck(settings);
    // The password lives in the keyring once it was moved there.
    groupware::AccountKeyring::read(
        groupware::pop3KeyringKey(account),
        [this, settings](const groupware::KeyringAnswer& answer) mutable {
            if (!answer.found)
                return showFailure(
                    QStringLiteral("No password is known for this account: enter it in "
                                   "\"Password\" and press \"Edit\".%1")
                        .arg(answer.error.isEmpty() ? QString() : QLatin1Char('\n') + answer.error),
                    false);
            settings.password = answer.password;
            // startCheck checks busy again, since another check may have started while the keyring
            // answered.
            startCheck(settings);
        },
        this);
}

void PopMailPage::startCheck(const mail::Pop3Settings& settings) {
    if (m_mailbox->isBusy())
        return;
    // List and view are emptied before connecting, so nothing from an earlier session remains
    // during the check.
    m_headers->clear();
    m_view->clearMessage();
    m_status->setUnencryptedWarning(false);
    setStatus(1, QStringLiteral("Connecting to %1 ...").arg(settings.host));
    // m_checking takes getMail's result, so a start that is refused leaves no check pending for
    // showFailure to clean up.
    m_checking = m_mailbox->getMail(settings);
}

void PopMailPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    // Without a search engine in the shell the page simply is not searchable.
    if (!engine)
        return;
    // The headers listed so far: found by subject and sender, never by fetching anything.
    QPointer<HeaderListModel> headers(m_headers);
    auto source = std::make_shared<search::RecordListSearch>(search::RecordListSearch::Description{
        QStringLiteral("POPMail_Tab"), QStringLiteral("Mail"), [headers] {
            QVector<search::RecordListSearch::Record> records;
            for (int row = 0; headers && row < headers->rowCount(); ++row) {
                const mail::MessageHeader* h = headers->header(row);
                const QString subject = h->subject.simplified();
                // Each record carries the row as its key, which the hit handler passes back to
                // showHeader; an empty subject becomes "(no subject)".
                records.append({subject.isEmpty() ? QStringLiteral("(no subject)") : subject,
                                {h->from},
                                row,
                                {}});
            }
            return records;
        }});
    source->watch(m_headers);
    // Hits arriving after the page is destroyed are dropped.
    engine->add(source, [page = QPointer<PopMailPage>(this)](const search::SearchHit& hit) {
        if (page)
            page->showHeader(hit.record);
    });
}

void PopMailPage::showHeader(int row) {
    const QModelIndex index = m_headers->index(row, 0);
    // A row outside the model gives an invalid index and nothing happens.
    if (!index.isValid())
        return;
    m_shell.showPage(QStringLiteral("POPMail_Tab"));
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
    headerClicked(index);
    // The 2000 ms grace keeps the list when leaving the search box reactivates the main window.
    m_keepHeaders.setRemainingTime(2000);
}

void PopMailPage::headerClicked(const QModelIndex& index) {
    // Any header click puts the account panel away and shows the message count in panel 0 and the
    // sender's address in panel 1.
    showAccountPanel(false);
    setStatus(0, QString::number(m_count));
    if (const mail::MessageHeader* h = m_headers->header(index.row()))
        setStatus(1, h->fromAddress);
}

void PopMailPage::openMessage(const QModelIndex& index) {
    const mail::MessageHeader* h = index.isValid() ? m_headers->header(index.row()) : nullptr;
    if (!h)
        return;
    m_view->clearMessage();
    // The server is asked by message number, not by list row.
    m_mailbox->openMessage(h->number);
}

void PopMailPage::markForDeletion() {
    const mail::MessageHeader* h = m_headers->header(m_list->currentIndex().row());
    // No current row or an already marked header sends nothing to the server.
    if (!h || h->markedForDeletion)
        return;
    m_mailbox->markForDeletion(h->number);
}

void PopMailPage::disconnectFromServer() {
    // With no connection and no work running, Disconnect does nothing.
    if (m_mailbox->isConnected() || m_mailbox->isBusy())
        m_mailbox->disconnectFromServer();
}

void PopMailPage::saveAttachments() {
    // One save dialog per chosen attachment, in list order.
    for (int index : m_view->chosenAttachments())
        saveAttachment(index);
}

void PopMailPage::saveAttachment(int index) {
    const auto& attachments = m_view->message().attachments;
    // An index outside the current message's attachments is ignored.
    if (index < 0 || index >= attachments.size())
        return;
    const mail::MailAttachment& attachment = attachments.at(index);
    QDir().mkpath(attachmentFolder());
    // The proposal is a free path in the attachment folder built from a sanitised name; the dialog
    // may pick any other path.
    const QString proposed =
        mail::freeFilePath(attachmentFolder(), mail::safeAttachmentName(attachment.fileName));
    const QString chosen = askSaveFileName(this, QStringLiteral("Save Attachment"), proposed, {});
    // An empty answer means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    const auto saved = storage::saveFileAtomically(chosen, attachment.data);
    unsetCursor();
    if (!saved)
        showError(this, saved.message);
}

// start() waits a full interval before the first tick, so turning the check on does not fetch at
// once.
void PopMailPage::setPeriodicCheck(bool on) {
    if (on) {
        m_timer->start();
        showAccountPanel(false);
    } else {
        m_timer->stop();
    }
}

void PopMailPage::writeMailHtml() {
    const auto written =
        storage::WriteTextList(mail::mailHtmlLines(m_view->memoText(), m_view->memoIsHtml()),
                               m_shell.dataFolder().path(mailHtml));
    // A failed write shows only in status panel 1; the web view then loads whatever file is
    // already there.
    if (!written)
        setStatus(1, written.message);
}

// Runs on every tab change, so switching tabs rewrites Mail.html from the memo and reloads it.
void PopMailPage::refreshWebView() {
    writeMailHtml();
    m_view->webView()->navigate(QUrl::fromLocalFile(m_shell.dataFolder().path(mailHtml)));
}

void PopMailPage::showAccountPanel(bool shown) {
    m_panelTab->setPanelShown(shown);
}

void PopMailPage::setStatus(int panel, const QString& text) {
    m_status->setPanelText(panel, text);
}

// Builds the page with the default client factory.
QWidget* createPopMailPage(ShellContext& shell, QWidget* parent) {
    return new PopMailPage(shell, parent);
}

} // namespace norvane::gui
