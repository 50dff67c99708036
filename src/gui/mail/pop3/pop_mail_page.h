#pragma once

#include "mail/pop3/mail_account_book.h"
#include "mail/pop3/mailbox_controller.h"

#include <QDeadlineTimer>
#include <QWidget>

class QTimer;

namespace norvane::gui {

class HeaderListModel;
class MailAccountPanel;
class MailAccountTab;
class MailStatusBar;
class MessageListView;
class MessageView;
class PopMailToolBar;
class ShellContext;

// The "POPMail_Tab" page: a small POP3 reader over the account list in "Mail.dat". Every
// network step runs on the mailbox's worker thread; the page only shows what comes back.
class PopMailPage : public QWidget {
    Q_OBJECT
public:
    explicit PopMailPage(ShellContext& shell, QWidget* parent = nullptr,
                         mail::MailboxController::ClientFactory clientFactory = {});
    ~PopMailPage() override;

    mail::MailAccountBook& accounts() { return m_book; }
    mail::MailboxController& mailbox() { return *m_mailbox; }
    MailStatusBar* statusBar() const { return m_status; }
    int messageCount() const { return m_count; }
    QString attachmentFolder() const;

    // The page's operations, one per control.
    void chooseAccount(int column, int row);
    void addAccount();
    void editAccount();
    void deleteAccount();
    void getMail();
    void headerClicked(const QModelIndex& index);
    // Selects a listed header as a click on it does.
    void showHeader(int row);
    void openMessage(const QModelIndex& index);
    void markForDeletion();
    void disconnectFromServer();
    void saveAttachments();
    void saveAttachment(int index);
    void setPeriodicCheck(bool on);
    void refreshWebView();
    void showAccountPanel(bool shown);

private:
    void connectMailbox();
    void joinSearch();
    void startCheck(const mail::Pop3Settings& settings);
    void movePasswordsToKeyring();
    void setBusy(bool busy);
    void showFailure(const QString& message, bool connectionLost, bool startTlsMissing = false);
    void writeMailHtml();
    void setStatus(int panel, const QString& text);
    QString mailDatPath() const;

    ShellContext& m_shell;
    mail::MailAccountBook m_book;
    std::unique_ptr<mail::MailboxController> m_mailbox;
    HeaderListModel* m_headers = nullptr;
    PopMailToolBar* m_toolBar = nullptr;
    MailAccountTab* m_panelTab = nullptr;
    MailAccountPanel* m_panel = nullptr;
    MessageListView* m_list = nullptr;
    MessageView* m_view = nullptr;
    MailStatusBar* m_status = nullptr;
    QTimer* m_timer = nullptr;
    int m_count = 0;
    bool m_checking = false;
    bool m_errorShown = false;
    // Until then the window's next activation leaves the header list as it is.
    QDeadlineTimer m_keepHeaders{0};
};

// The page factory for the module registry.
QWidget* createPopMailPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
