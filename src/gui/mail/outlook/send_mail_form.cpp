/*
 * Builds the mail form's widgets and turns their clicks into request signals, leaving the work to
 * whoever listens. The To box keeps a list of remembered addresses beside the typed text: the
 * address methods manage the list, while outgoingMail() reads only what is typed. setSending() and
 * setProgress() drive one bar, first as a busy indicator and then as a per-mille fraction.
 */
#include "gui/mail/outlook/send_mail_form.h"

#include "mail/smtp/address_list.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Sets the object name always; a hint, when given, becomes both the tooltip and the accessible
// name.
template <class T> T* named(T* widget, const char* name, const char* hint = nullptr) {
    widget->setObjectName(QLatin1String(name));
    if (hint) {
        widget->setToolTip(QLatin1String(hint));
        widget->setAccessibleName(QLatin1String(hint));
    }
    return widget;
}

QToolButton* toolButton(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* button = named(new QToolButton(parent), name, hint);
    button->setText(QLatin1String(text));
    return button;
}

} // namespace

SendMailForm::SendMailForm(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout;
    m_to = named(new QComboBox(this), "SendTo");
    m_to->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list; items come only through
    // setAddresses() and addAddress().
    m_to->setInsertPolicy(QComboBox::NoInsert);
    m_to->setCurrentIndex(-1);
    m_to->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the box is sized to about 20 characters instead of its longest
    // remembered address.
    m_to->setMinimumContentsLength(20);
    auto* toRow = new QHBoxLayout;
    toRow->addWidget(m_to, 1);
    auto* add = toolButton(this, "email_add", "+", "Add Email Address");
    auto* remove = toolButton(this, "email_delete", "-", "Delete Email Address");
    toRow->addWidget(add);
    toRow->addWidget(remove);
    form->addRow(QStringLiteral("To:"), toRow);
    m_cc = named(new QLineEdit(this), "Edit39");
    form->addRow(QStringLiteral("CC:"), m_cc);
    m_subject =
        named(new QLineEdit(QStringLiteral("RE: Norvane OrganiZer"), this), "Subject", "Subject");
    form->addRow(QStringLiteral("Subject:"), m_subject);
    m_attachment = named(new QLineEdit(this), "Attachment");
    auto* attachRow = new QHBoxLayout;
    attachRow->addWidget(m_attachment, 1);
    auto* open =
        named(new QPushButton(QStringLiteral("Open"), this), "Open_Outlook1", "Open Attachment");
    attachRow->addWidget(open);
    form->addRow(QStringLiteral("Attachment:"), attachRow);

    m_text = named(new QPlainTextEdit(QStringLiteral("Type your message in here."), this),
                   "MessageText");
    m_send =
        named(new QPushButton(QStringLiteral("Send Email"), this), "Outlook_Send", "Send Email");
    auto* load = named(new QPushButton(QStringLiteral("Open Text File"), this), "Outlook_Open",
                       "Load a text file in your email");
    m_progress = named(new QProgressBar(this), "SendProgress");
    m_progress->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_send);
    buttons->addWidget(load);
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // No button sends or loads anything here; each click is only forwarded as a signal.
    connect(m_send, &QPushButton::clicked, this, &SendMailForm::sendRequested);
    connect(load, &QPushButton::clicked, this, &SendMailForm::loadTextRequested);
    connect(open, &QPushButton::clicked, this, &SendMailForm::chooseAttachmentRequested);
    connect(add, &QToolButton::clicked, this, &SendMailForm::addAddressRequested);
    connect(remove, &QToolButton::clicked, this, &SendMailForm::deleteAddressRequested);
}

// The list items, not the typed text, so a typed but unadded address is not included.
QStringList SendMailForm::addresses() const {
    QStringList items;
    for (int i = 0; i < m_to->count(); ++i)
        items << m_to->itemText(i);
    return items;
}

void SendMailForm::setAddresses(const QStringList& addresses) {
    m_to->clear();
    m_to->addItems(addresses);
    // Clearing both index and edit text leaves To empty instead of showing the first address.
    m_to->setCurrentIndex(-1);
    m_to->setEditText(QString());
}

void SendMailForm::addAddress(const QString& address) {
    // Adding to an empty list makes the new item current and puts it in the edit field; saving and
    // restoring keeps what was typed, so "a@x" stays shown after adding "b@y".
    const QString typed = m_to->currentText();
    m_to->addItem(address);
    m_to->setEditText(typed);
}

bool SendMailForm::deleteChosenAddress() {
    const int index = m_to->currentIndex();
    // Refuses when nothing is chosen or the edit text no longer matches the chosen item because
    // the user typed over it.
    if (index < 0 || m_to->itemText(index) != m_to->currentText())
        return false;
    m_to->removeItem(index);
    // Keeps the same index, now on the next item: deleting index 1 of three leaves index 1 on the
    // former third; deleting the last leaves none and clears the edit text.
    m_to->setCurrentIndex(index < m_to->count() ? index : -1);
    if (m_to->currentIndex() < 0)
        m_to->setEditText(QString());
    return true;
}

mail::OutgoingMail SendMailForm::outgoingMail() const {
    mail::OutgoingMail mail;
    // To comes from the typed text split into addresses, not from the remembered list.
    mail.to = mail::splitAddressList(m_to->currentText());
    mail.cc = mail::splitAddressList(m_cc->text());
    mail.subject = m_subject->text();
    mail.text = m_text->toPlainText();
    // Only the attachment path is trimmed; subject and text go as typed.
    mail.attachmentPath = m_attachment->text().trimmed();
    return mail;
}

void SendMailForm::setMessageText(const QString& text) {
    m_text->setPlainText(text);
}

void SendMailForm::setAttachment(const QString& path) {
    m_attachment->setText(path);
}

void SendMailForm::setSending(bool sending) {
    m_send->setEnabled(!sending);
    m_progress->setVisible(sending);
    // A range of 0 to 0 shows a busy bar until setProgress() reports a total.
    m_progress->setRange(0, 0);
}

void SendMailForm::setProgress(qint64 sent, qint64 total) {
    // A total of zero or less keeps the busy bar, which also avoids dividing by zero.
    if (total <= 0)
        return;
    m_progress->setRange(0, 1000);
    // Scaled to per mille in 64 bits before narrowing: 512 of 2048 bytes gives 250.
    m_progress->setValue(int(sent * 1000 / total));
}

} // namespace norvane::gui
