#pragma once

#include "groupware/address_lists.h"
#include "groupware/groupware_settings.h"
#include "mail/smtp/outgoing_mail.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QProcess;

namespace norvane::gui {

class AddressBookForm;
class AppointmentPanel;
class ContactListsPanel;
class EmailCheckerPanel;
class SendJob;
class SendMailForm;
class ShellContext;

// The "Outlook_Tab" page: sending mail through the user's SMTP account, the remembered
// addresses, and the groupware folders in place of Outlook (contacts, calendar, inbox).
class OutlookPage : public QWidget {
    Q_OBJECT
public:
    explicit OutlookPage(ShellContext& shell, QWidget* parent = nullptr);
    ~OutlookPage() override;

    // Tests answer the page's input boxes (address to add, password) instead of a user.
    using Prompt = std::function<QString(const QString& prompt)>;
    static void setPromptForTests(Prompt prompt);

    const groupware::GroupwareSettings& settings() const { return m_settings; }
    void setSettings(const groupware::GroupwareSettings& settings);
    bool isSending() const;

    // The page's operations, one per control.
    void sendEmail();
    void loadMessageText();
    void chooseAttachment();
    void rememberAddress();
    void forgetAddress();
    void addContact();
    void readInbox();
    void showInboxHtml();
    void fillNames();
    void fillPropertyList(groupware::ContactProperty property);
    void fillCards(groupware::CardShape shape);
    void showContact(int index);
    void showCalendar();
    void showContactsFolder();
    void addAppointment();
    void openSettings();
    void syncNow();
    void openMailProgram();
    void sendFeedback(const QVariantMap& note);

Q_SIGNALS:
    // A message left (or failed to leave): the text shown to the user.
    void sendFinished(bool sent, const QString& text);
    void syncFinished(int exitCode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void joinSearch();
    QWidget* buildRightSide();
    QWidget* buildToolRow();
    QString sendToPath() const;
    storage::IoResult saveAddresses();
    // Finds the password (keyring, else the user) and hands the mail to a send job.
    void startSending(mail::OutgoingMail mail, std::function<void(bool, QString)> done);
    void runSendJob(const mail::OutgoingMail& mail, const QString& password,
                    std::function<void(bool, QString)> done);
    QString askPassword();
    QString askText(const QString& title, const QString& prompt);

    ShellContext& m_shell;
    groupware::GroupwareSettings m_settings;
    QVector<groupware::GroupwareContact> m_contacts;
    SendMailForm* m_sendForm = nullptr;
    AddressBookForm* m_addressBook = nullptr;
    EmailCheckerPanel* m_checker = nullptr;
    ContactListsPanel* m_lists = nullptr;
    AppointmentPanel* m_appointments = nullptr;
    QPointer<SendJob> m_job;
    QPointer<QProcess> m_sync;
    bool m_inboxRead = false;
};

// The page factory for the module registry.
QWidget* createOutlookPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
