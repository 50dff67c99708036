/*
 * Edits the groupware folders and the SMTP send account in one dialog, filled from a
 * GroupwareSettings value. Each folder row pairs an edit with a button that opens a directory
 * picker; the account fields are plain controls. settings() builds a new value from the controls,
 * trimming every text. The password is read separately through password(), because the dialog
 * neither receives one nor puts one in the settings.
 */
#include "gui/mail/outlook/groupware_settings_dialog.h"

#include "gui/widgets/file_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Sets the object name and the accessible name and hands the same edit back, so an edit can be
// created and named in one expression.
QLineEdit* named(QLineEdit* edit, const char* name, const QString& caption) {
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(caption);
    return edit;
}

} // namespace

GroupwareSettingsDialog::GroupwareSettingsDialog(const groupware::GroupwareSettings& s,
                                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("GroupwareSettingsDialog"));
    setWindowTitle(QStringLiteral("Mail and Groupware Settings"));
    auto* folders = new QGroupBox(QStringLiteral("Folders"), this);
    auto* folderForm = new QFormLayout(folders);
    m_contacts = folderRow(folderForm, "ContactsFolder", QStringLiteral("Contacts (vCard folder):"),
                           s.contactsFolder);
    m_calendar = folderRow(folderForm, "CalendarFolder",
                           QStringLiteral("Calendar (iCalendar folder):"), s.calendarFolder);
    m_inbox =
        folderRow(folderForm, "InboxFolder", QStringLiteral("Inbox (Maildir):"), s.inboxFolder);
    m_sent = folderRow(folderForm, "SentFolder", QStringLiteral("Sent (Maildir):"), s.sentFolder);

    auto* account = new QGroupBox(QStringLiteral("Send account"), this);
    auto* form = new QFormLayout(account);
    m_senderName = named(new QLineEdit(s.account.senderName, account), "SenderName",
                         QStringLiteral("Sender name"));
    form->addRow(QStringLiteral("Sender name:"), m_senderName);
    m_senderAddress = named(new QLineEdit(s.account.senderAddress, account), "SenderAddress",
                            QStringLiteral("Sender address"));
    form->addRow(QStringLiteral("Sender address:"), m_senderAddress);
    m_host = named(new QLineEdit(s.account.host, account), "SmtpServer", QStringLiteral("Server"));
    form->addRow(QStringLiteral("Server:"), m_host);
    m_port = new QSpinBox(account);
    m_port->setObjectName(QStringLiteral("SmtpPort"));
    // The range keeps the value a valid TCP port number; QSpinBox clamps a stored port that falls
    // outside it.
    m_port->setRange(1, 65535);
    m_port->setValue(s.account.port);
    form->addRow(QStringLiteral("Port:"), m_port);
    m_security = new QComboBox(account);
    m_security->setObjectName(QStringLiteral("SmtpSecurity"));
    // Each item carries its SmtpSecurity value as int data, so the choice is matched and read back
    // by value rather than by row.
    m_security->addItem(QStringLiteral("TLS (port 465)"), int(mail::SmtpSecurity::Tls));
    m_security->addItem(QStringLiteral("STARTTLS (port 587)"),
                        int(mail::SmtpSecurity::StartTlsRequired));
    m_security->addItem(QStringLiteral("STARTTLS when offered, else unencrypted"),
                        int(mail::SmtpSecurity::StartTlsIfOffered));
    // If the stored value matches none of the three items, findData returns -1 and no item is
    // shown as chosen.
    m_security->setCurrentIndex(m_security->findData(int(s.account.security)));
    form->addRow(QStringLiteral("Security:"), m_security);
    m_user =
        named(new QLineEdit(s.account.userName, account), "SmtpUser", QStringLiteral("User name"));
    form->addRow(QStringLiteral("User name:"), m_user);
    // This field always starts empty, whatever was stored before; its text leaves the dialog only
    // through password().
    m_password = named(new QLineEdit(account), "SmtpPassword", QStringLiteral("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(QStringLiteral("kept in the desktop keyring"));
    form->addRow(QStringLiteral("Password:"), m_password);
    m_caFile = named(new QLineEdit(s.account.caFile, account), "SmtpCaFile",
                     QStringLiteral("Trusted certificate file"));
    // The placeholder only shows while the field is empty; an empty field is returned as an empty
    // caFile.
    m_caFile->setPlaceholderText(QStringLiteral("the system's certificates"));
    form->addRow(QStringLiteral("Certificate file:"), m_caFile);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folders);
    layout->addWidget(account);
    layout->addWidget(buttons);
}

QLineEdit* GroupwareSettingsDialog::folderRow(QFormLayout* form, const char* name,
                                              const QString& caption, const QString& value) {
    // The row layout gets no parent here; addRow below takes it into the form.
    auto* row = new QHBoxLayout;
    auto* edit = named(new QLineEdit(value, this), name, caption);
    edit->setMinimumWidth(280);
    auto* browse = new QPushButton(QStringLiteral("Choose…"), this);
    browse->setAccessibleName(caption);
    // The edit and caption are captured by value, and the dialog as the context ends the
    // connection together with the dialog.
    connect(browse, &QPushButton::clicked, this, [this, edit, caption] {
        const QString chosen = askExistingDirectory(this, caption, edit->text());
        // An empty result leaves the edit unchanged.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    row->addWidget(edit, 1);
    row->addWidget(browse);
    form->addRow(caption, row);
    return edit;
}

groupware::GroupwareSettings GroupwareSettingsDialog::settings() const {
    // This is a new value, so any member of GroupwareSettings without a control here keeps its
    // default rather than the value passed to the constructor.
    groupware::GroupwareSettings s;
    s.contactsFolder = m_contacts->text().trimmed();
    s.calendarFolder = m_calendar->text().trimmed();
    s.inboxFolder = m_inbox->text().trimmed();
    s.sentFolder = m_sent->text().trimmed();
    s.account.host = m_host->text().trimmed();
    s.account.port = m_port->value();
    // Converts the int stored with the chosen item back into the enum.
    s.account.security = mail::SmtpSecurity(m_security->currentData().toInt());
    s.account.userName = m_user->text().trimmed();
    s.account.senderName = m_senderName->text().trimmed();
    s.account.senderAddress = m_senderAddress->text().trimmed();
    s.account.caFile = m_caFile->text().trimmed();
    return s;
}

QString GroupwareSettingsDialog::password() const {
    // Returned untrimmed, unlike the other texts, so leading or trailing spaces stay part of the
    // password.
    return m_password->text();
}

} // namespace norvane::gui
