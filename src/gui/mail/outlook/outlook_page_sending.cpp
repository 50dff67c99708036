// The page's operations that talk to the outside: sending, the keyring, the settings and the
// synchronisation.
#include "groupware/account_keyring.h"
#include "gui/mail/outlook/groupware_settings_dialog.h"
#include "gui/mail/outlook/outlook_page.h"
#include "gui/mail/outlook/send_job.h"
#include "gui/mail/outlook/send_mail_form.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "mail/smtp/address_list.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// When set, the test answer stands in for every text and password dialog on all pages; it is empty
// by default.
OutlookPage::Prompt g_prompt;

QString noAccountText() {
    return QStringLiteral("No account to send mail with is set up yet. Enter your mail server, "
                          "user name and sender address under Settings.");
}

} // namespace

void OutlookPage::setPromptForTests(Prompt prompt) {
    g_prompt = std::move(prompt);
}

bool OutlookPage::isSending() const {
    // m_job becomes null once the job object is deleted, so a finished and deleted job counts as
    // not sending.
    return m_job && m_job->isRunning();
}

QString OutlookPage::askText(const QString& title, const QString& prompt) {
    // The test prompt receives only the prompt text, not the title.
    return g_prompt ? g_prompt(prompt) : QInputDialog::getText(this, title, prompt);
}

void OutlookPage::rememberAddress() {
    const QString address = askText(QStringLiteral("Add Item"),
                                    QStringLiteral("What Email would you like to add to the list"));
    // A cancelled or empty answer adds and saves nothing. The address is stored as typed, with no
    // checking.
    if (address.isEmpty())
        return;
    m_sendForm->addAddress(address);
    if (const storage::IoResult saved = saveAddresses(); !saved)
        showError(this, saved.message);
}

QString OutlookPage::askPassword() {
    const QString prompt = QStringLiteral("Password for %1 on %2 (not kept: no keyring answered)")
                               .arg(m_settings.account.userName, m_settings.account.host);
    if (g_prompt)
        return g_prompt(prompt);
    return QInputDialog::getText(this, QStringLiteral("Send Email"), prompt, QLineEdit::Password);
}

void OutlookPage::sendEmail() {
    mail::OutgoingMail mail = m_sendForm->outgoingMail();
    // An empty To list is rejected before the form is locked for sending.
    if (mail.to.isEmpty())
        return showError(this, QStringLiteral("Enter at least one address in To."));
    // The form stays locked until done runs. Each early return in startSending, and the job's
    // finished signal, call done, which unlocks it.
    m_sendForm->setSending(true);
    startSending(std::move(mail), [this](bool sent, const QString& text) {
        m_sendForm->setSending(false);
        if (sent)
            showConfirmation(this, text);
        else
            showError(this, text);
    });
}

void OutlookPage::startSending(mail::OutgoingMail mail, std::function<void(bool, QString)> done) {
    const groupware::SendAccount& account = m_settings.account;
    // The account is checked before the busy check, so without an account the user always sees the
    // setup message.
    if (!account.isSet()) {
        done(false, noAccountText());
        return;
    }
    if (isSending()) {
        done(false, QStringLiteral("A message is still being sent; try again when it has gone."));
        return;
    }
    // A sender name already set on the mail (for example a feedback note's) is kept, but the From
    // address is always the account's own.
    if (mail.fromName.isEmpty())
        mail.fromName = account.senderName;
    mail.fromAddress = account.senderAddress;
    // An account with no user name sends without logging in, so the keyring is never asked.
    if (account.userName.isEmpty()) {
        runSendJob(mail, QString(), std::move(done));
        return;
    }
    // The keyring answers asynchronously, so mail and done are copied into the callback.
    groupware::AccountKeyring::read(
        account.keyringKey(),
        [this, mail, done](const groupware::KeyringAnswer& answer) {
            if (answer.found)
                return runSendJob(mail, answer.password, done);
            const QString password = askPassword();
            if (password.isEmpty())
                return done(false, QStringLiteral("The mail was not sent: no password."));
            // A keyring that answered but knew no password keeps this one for next time.
            if (answer.available)
                groupware::AccountKeyring::write(m_settings.account.keyringKey(), password,
                                                 [](bool, const QString&) {});
            runSendJob(mail, password, done);
        },
        this);
}

void OutlookPage::runSendJob(const mail::OutgoingMail& mail, const QString& password,
                             std::function<void(bool, QString)> done) {
    // The job is a child of the page. m_job tracks it only until it is deleted.
    auto* job =
        new SendJob(mail, m_settings.account.smtpSettings(password), m_settings.sentFolder, this);
    m_job = job;
    // Queued connections make progress and the finished handler run from the event loop later, not
    // inside the job's emit.
    connect(job, &SendJob::progress, m_sendForm, &SendMailForm::setProgress, Qt::QueuedConnection);
    connect(
        job, &SendJob::finished, this,
        [this, job, done](const groupware::DeliveryResult& result) {
            // The job is deleted later. After that, m_job turns null and isSending reports false,
            // so a new send can start.
            job->deleteLater();
            done(result.sent, result.message);
            Q_EMIT sendFinished(result.sent, result.message);
        },
        Qt::QueuedConnection);
    job->start();
}

void OutlookPage::sendFeedback(const QVariantMap& note) {
    // notify is optional. The QPointer skips a requester that has since been destroyed, and the
    // reply is found by the method name feedbackFinished(bool, QString).
    QPointer<QObject> notify = note.value(QStringLiteral("notify")).value<QObject*>();
    const auto finish = [this, notify](bool sent, const QString& text) {
        if (sent)
            showConfirmation(this, text);
        else
            showError(this, text);
        if (notify)
            QMetaObject::invokeMethod(notify, "feedbackFinished", Q_ARG(bool, sent),
                                      Q_ARG(QString, text));
    };
    // The failure is reported first, then settings are offered. No mail goes out on this request,
    // even if the user sets up an account now.
    if (!m_settings.account.isSet()) {
        finish(false, noAccountText());
        if (askYesNo(this, QStringLiteral("Send"), QStringLiteral("Open the mail settings now?")))
            openSettings();
        return;
    }
    mail::OutgoingMail mail;
    // The subject default applies only when the key is absent; a present but empty subject stays
    // empty.
    mail.to = mail::splitAddressList(note.value(QStringLiteral("email")).toString());
    if (mail.to.isEmpty()) {
        finish(false, QStringLiteral("Enter an address in Email."));
        return;
    }
    mail.subject =
        note.value(QStringLiteral("subject"), QStringLiteral("Norvane OrganiZer")).toString();
    mail.text = note.value(QStringLiteral("message")).toString();
    // The note goes out under the name typed in the form, from the user's own address.
    mail.fromName = note.value(QStringLiteral("name")).toString().trimmed();
    // A success is always reported with this fixed text, while a failure keeps the text from the
    // job.
    startSending(mail, [finish](bool sent, const QString& text) {
        finish(sent, sent ? QStringLiteral("Your Mail Has Been Sent!") : text);
    });
}

void OutlookPage::openSettings() {
    // exec() blocks. A cancelled dialog changes nothing, not even in memory.
    GroupwareSettingsDialog dialog(m_settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings = dialog.settings();
    // The new settings are used in memory even when saving them fails.
    if (const storage::IoResult saved = m_settings.save(m_shell.dataFolder()); !saved)
        showError(this, saved.message);
    const QString password = dialog.password();
    // An empty password field leaves the keyring as it is, and an account with no user name never
    // stores one.
    if (password.isEmpty() || m_settings.account.userName.isEmpty())
        return;
    groupware::AccountKeyring::write(
        m_settings.account.keyringKey(), password,
        [this](bool stored, const QString& error) {
            if (!stored)
                showError(this, error + QStringLiteral("\nThe password was not kept; it will be "
                                                       "asked for each time you send."));
        },
        this);
}

void OutlookPage::syncNow() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
    // The executable is looked up again at each click, since the tool row checked only once.
    if (program.isEmpty())
        return showError(this, QStringLiteral("vdirsyncer is not installed, so the folders cannot "
                                              "be synchronised (Debian package \"vdirsyncer\")."));
    // Only one sync runs at a time; a click during a sync is silently ignored.
    if (m_sync)
        return;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("SyncDialog"));
    dialog->setWindowTitle(QStringLiteral("Sync now"));
    // Closing the window deletes the output view, but the process keeps running; the view QPointer
    // lets both handlers skip the text.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* output = new QPlainTextEdit(dialog);
    output->setObjectName(QStringLiteral("SyncOutput"));
    output->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(output, 1);
    layout->addWidget(buttons);
    dialog->resize(620, 400);

    auto* process = new QProcess(this);
    m_sync = process;
    // Merging the channels puts vdirsyncer's errors into the same view as its normal output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QPointer<QPlainTextEdit> view(output);
    connect(process, &QProcess::readyRead, this, [process, view] {
        const QString text = QString::fromUtf8(process->readAll());
        if (view)
            view->moveCursor(QTextCursor::End), view->insertPlainText(text);
    });
    connect(process, &QProcess::finished, this, [this, process, view](int code) {
        if (view)
            view->appendPlainText(code == 0 ? QStringLiteral("\nSynchronised.")
                                            : QStringLiteral("\nvdirsyncer stopped with exit "
                                                             "status %1.")
                                                  .arg(code));
        m_sync = nullptr; // a new sync may start at once
        process->deleteLater();
        Q_EMIT syncFinished(code);
    });
    output->appendPlainText(QStringLiteral("$ vdirsyncer sync\n"));
    // The process runs "vdirsyncer sync" with no other arguments.
    process->start(program, {QStringLiteral("sync")});
    dialog->show();
}

} // namespace norvane::gui
