#pragma once

#include "groupware/mail_delivery.h"
#include "mail/smtp/smtp_settings.h"

#include <QObject>
#include <QThread>
#include <memory>

namespace norvane::gui {

// One message on its way: building, sending and filing the copy run on a worker thread; progress
// and the outcome come back as signals on the thread that started it.
class SendJob : public QObject {
    Q_OBJECT
public:
    SendJob(mail::OutgoingMail mail, mail::SmtpSettings settings, QString sentFolder,
            QObject* parent = nullptr);
    ~SendJob() override;

    void start();
    bool isRunning() const { return m_thread && m_thread->isRunning(); }

Q_SIGNALS:
    void progress(qint64 sent, qint64 total);
    void finished(const norvane::groupware::DeliveryResult& result);

private:
    mail::OutgoingMail m_mail;
    mail::SmtpSettings m_settings;
    QString m_sentFolder;
    mail::CurlSmtpSender m_sender;
    std::unique_ptr<QThread> m_thread;
};

} // namespace norvane::gui

Q_DECLARE_METATYPE(norvane::groupware::DeliveryResult)
