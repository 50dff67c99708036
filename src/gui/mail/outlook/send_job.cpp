#include "gui/mail/outlook/send_job.h"

namespace norvane::gui {

SendJob::SendJob(mail::OutgoingMail mail, mail::SmtpSettings settings, QString sentFolder,
                 QObject* parent)
    : QObject(parent), m_mail(std::move(mail)), m_settings(std::move(settings)),
      m_sentFolder(std::move(sentFolder)) {
    qRegisterMetaType<groupware::DeliveryResult>();
}

SendJob::~SendJob() {
    if (m_thread) {
        // Leaving the page while a message is on its way stops it; nothing half-sent counts.
        m_sender.cancel();
        m_thread->wait();
    }
}

void SendJob::start() {
    m_thread.reset(QThread::create([this] {
        const groupware::DeliveryResult result = groupware::deliverMail(
            m_mail, m_settings, m_sentFolder, m_sender,
            [this](qint64 sent, qint64 total) { Q_EMIT progress(sent, total); });
        Q_EMIT finished(result);
    }));
    m_thread->start();
}

} // namespace norvane::gui
