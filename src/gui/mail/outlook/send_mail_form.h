#pragma once

#include "mail/smtp/outgoing_mail.h"
#include "storage/io_result.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace norvane::gui {

// The send form: To with the remembered addresses, CC, subject, one attachment and the text.
class SendMailForm : public QWidget {
    Q_OBJECT
public:
    explicit SendMailForm(QWidget* parent = nullptr);

    // The remembered addresses of "Email_SendTo.csv", one a line.
    QStringList addresses() const;
    void setAddresses(const QStringList& addresses);
    void addAddress(const QString& address);
    // Removes the chosen address; the one now at its place is chosen (none after the last).
    bool deleteChosenAddress();

    // The message as typed; From is filled in by whoever sends it.
    mail::OutgoingMail outgoingMail() const;
    void setMessageText(const QString& text);
    void setAttachment(const QString& path);
    void setSending(bool sending);
    void setProgress(qint64 sent, qint64 total);

Q_SIGNALS:
    void sendRequested();
    void loadTextRequested();
    void chooseAttachmentRequested();
    void addAddressRequested();
    void deleteAddressRequested();

private:
    QComboBox* m_to;
    QLineEdit* m_cc;
    QLineEdit* m_subject;
    QLineEdit* m_attachment;
    QPlainTextEdit* m_text;
    QPushButton* m_send;
    QProgressBar* m_progress;
};

} // namespace norvane::gui
