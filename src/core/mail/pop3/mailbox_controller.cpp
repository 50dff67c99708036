#include "mail/pop3/mailbox_controller.h"

#include "mail/pop3/curl_pop3_client.h"
#include "mail/pop3/pop3_session.h"

#include <QMetaObject>
#include <QThread>

namespace norvane::mail {

MailboxController::MailboxController(ClientFactory factory, QObject* parent) : QObject(parent) {
    std::unique_ptr<Pop3Client> client =
        factory ? factory() : std::unique_ptr<Pop3Client>(new CurlPop3Client);
    m_session = std::make_unique<Pop3Session>(std::move(client));
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("pop3"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

MailboxController::~MailboxController() {
    m_session->cancel();
    m_thread->quit();
    m_thread->wait();
}

void MailboxController::post(std::function<void()> work) {
    if (++m_pending == 1)
        Q_EMIT busyChanged(true);
    QMetaObject::invokeMethod(m_worker, std::move(work), Qt::QueuedConnection);
}

void MailboxController::finishStep() {
    if (--m_pending == 0)
        Q_EMIT busyChanged(false);
}

void MailboxController::reportFailure(const Pop3Result& result) {
    if (result.connectionLost)
        m_connected = false;
    if (m_cancelling == 0)
        Q_EMIT failed(result.message, result.connectionLost);
}

bool MailboxController::getMail(const Pop3Settings& settings) {
    if (isBusy())
        return false;
    Pop3Session* session = m_session.get();
    post([this, session, settings] {
        const auto progress = [&](const MessageHeader* header, int done, int total) {
            const MessageHeader copy = header ? *header : MessageHeader();
            const bool isHeader = header != nullptr;
            QMetaObject::invokeMethod(
                this,
                [this, copy, isHeader, done, total] {
                    if (m_cancelling > 0)
                        return;
                    if (isHeader)
                        Q_EMIT headerListed(copy, done, total);
                    else
                        Q_EMIT countKnown(total);
                },
                Qt::QueuedConnection);
        };
        const CheckResult check = session->getMail(settings, progress);
        const bool connected = session->isConnected();
        QMetaObject::invokeMethod(
            this,
            [this, check, connected] {
                m_connected = connected;
                if (check.result && m_cancelling == 0)
                    Q_EMIT mailChecked(check.count);
                else if (!check.result)
                    reportFailure(check.result);
                finishStep();
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool MailboxController::openMessage(int number) {
    if (isBusy())
        return false;
    Pop3Session* session = m_session.get();
    post([this, session, number] {
        MailMessage message;
        const Pop3Result result = session->openMessage(number, message);
        QMetaObject::invokeMethod(
            this,
            [this, result, number, message] {
                if (result && m_cancelling == 0)
                    Q_EMIT messageOpened(number, message);
                else if (!result)
                    reportFailure(result);
                finishStep();
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool MailboxController::markForDeletion(int number) {
    if (isBusy())
        return false;
    Pop3Session* session = m_session.get();
    post([this, session, number] {
        const Pop3Result result = session->markForDeletion(number);
        QMetaObject::invokeMethod(
            this,
            [this, result, number] {
                if (result && m_cancelling == 0)
                    Q_EMIT messageMarked(number);
                else if (!result)
                    reportFailure(result);
                finishStep();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void MailboxController::disconnectFromServer() {
    const bool cancelling = isBusy();
    if (cancelling) {
        ++m_cancelling;
        m_session->cancel();
    }
    Pop3Session* session = m_session.get();
    post([this, session, cancelling] {
        const Pop3Result result = session->disconnect();
        QMetaObject::invokeMethod(
            this,
            [this, result, cancelling] {
                m_connected = false;
                if (cancelling)
                    --m_cancelling;
                if (result)
                    Q_EMIT disconnected();
                else
                    reportFailure(result);
                finishStep();
            },
            Qt::QueuedConnection);
    });
}

void MailboxController::quitServer() {
    const bool cancelling = isBusy();
    if (cancelling) {
        ++m_cancelling;
        m_session->cancel();
    }
    Pop3Session* session = m_session.get();
    post([this, session, cancelling] {
        session->quit();
        QMetaObject::invokeMethod(
            this,
            [this, cancelling] {
                m_connected = false;
                if (cancelling)
                    --m_cancelling;
                Q_EMIT disconnected();
                finishStep();
            },
            Qt::QueuedConnection);
    });
}

} // namespace norvane::mail
