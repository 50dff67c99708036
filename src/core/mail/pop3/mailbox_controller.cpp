/*
 * Runs Pop3Session calls on a dedicated thread and reports their outcome as signals on the
 * controller's own thread. Each request wraps a session call in a lambda and hands it to runStep.
 * runStep queues the lambda to a worker object living on the thread, and queues the result back to
 * a report lambda. m_pending counts steps in flight and drives busyChanged. m_cancelling counts
 * disconnects asked for while a step ran, and silences the reports of that step until those
 * disconnects finish. Checking, opening and marking are refused while busy, while disconnect and
 * quit cancel the session and queue their own step behind the running one.
 */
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
    // The session is cancelled first so a running step can return early, then the thread's event
    // loop is stopped and waited for.
    m_session->cancel();
    m_thread->quit();
    m_thread->wait();
}

template <typename Step, typename Report>
void MailboxController::runStep(Step step, Report report) {
    // busyChanged fires only on the 0 to 1 and 1 to 0 transitions. A disconnect queued behind a
    // running step therefore does not announce busy again.
    if (++m_pending == 1)
        Q_EMIT busyChanged(true);
    Pop3Session* session = m_session.get();
    // One worker thread handles queued calls in order, so steps run one after another on the same
    // session. The outcome is captured by value to cross back to this thread.
    QMetaObject::invokeMethod(
        m_worker,
        [this, session, step, report] {
            auto outcome = step(*session);
            QMetaObject::invokeMethod(
                this,
                [this, outcome, report] {
                    report(outcome);
                    if (--m_pending == 0)
                        Q_EMIT busyChanged(false);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void MailboxController::reportOutcome(const Pop3Result& result,
                                      const std::function<void()>& announce) {
    if (!result) {
        // m_connected is cleared even while cancelling, so the state stays right though nothing is
        // announced.
        if (result.connectionLost)
            m_connected = false;
        if (m_cancelling == 0)
            Q_EMIT failed(result.message, result.connectionLost, result.startTlsMissing);
    } else if (m_cancelling == 0) {
        announce();
    }
}

bool MailboxController::cancelRunningStep() {
    if (!isBusy())
        return false;
    // The matching decrement happens in the report of the disconnect or quit that called this.
    ++m_cancelling;
    m_session->cancel();
    return true;
}

bool MailboxController::getMail(const Pop3Settings& settings) {
    if (isBusy())
        return false;
    runStep(
        [this, settings](Pop3Session& session) {
            // Headers are reported one by one as they come, not only when the list is complete.
            const auto progress = [this](const MessageHeader* header, int done, int total) {
                // The progress callback runs on the worker thread. The header is copied because
                // only the copy is carried into the queued call. A null header means only the
                // total is known yet, which is reported as countKnown.
                const MessageHeader copy = header ? *header : MessageHeader();
                const bool isHeader = header != nullptr;
                QMetaObject::invokeMethod(
                    this,
                    [this, copy, isHeader, done, total] {
                        // Progress queued before a disconnect may arrive after it, and is dropped
                        // then.
                        if (m_cancelling > 0)
                            return;
                        if (isHeader)
                            Q_EMIT headerListed(copy, done, total);
                        else
                            Q_EMIT countKnown(total);
                    },
                    Qt::QueuedConnection);
            };
            const CheckResult check = session.getMail(settings, progress);
            // The connection state is read on the worker thread, right after the step, and carried
            // with the result.
            return std::make_pair(check, session.isConnected());
        },
        [this](const std::pair<CheckResult, bool>& outcome) {
            const CheckResult& check = outcome.first;
            m_connected = outcome.second;
            if (check.loggedIn && m_cancelling == 0)
                Q_EMIT loggedIn(check.encrypted);
            reportOutcome(check.result, [&] { Q_EMIT mailChecked(check.count); });
        });
    return true;
}

bool MailboxController::openMessage(int number) {
    if (isBusy())
        return false;
    runStep(
        [number](Pop3Session& session) {
            MailMessage message;
            const Pop3Result result = session.openMessage(number, message);
            return std::make_pair(result, message);
        },
        [this, number](const std::pair<Pop3Result, MailMessage>& outcome) {
            reportOutcome(outcome.first, [&] { Q_EMIT messageOpened(number, outcome.second); });
        });
    return true;
}

bool MailboxController::markForDeletion(int number) {
    if (isBusy())
        return false;
    runStep([number](Pop3Session& session) { return session.markForDeletion(number); },
            [this, number](const Pop3Result& result) {
                reportOutcome(result, [&] { Q_EMIT messageMarked(number); });
            });
    return true;
}

void MailboxController::disconnectFromServer() {
    const bool cancelling = cancelRunningStep();
    runStep([](Pop3Session& session) { return session.disconnect(); },
            [this, cancelling](const Pop3Result& result) {
                // The disconnect leaves m_connected false whatever the result. m_cancelling is
                // decremented before reportOutcome, so a failure is reported only if no other
                // disconnect is still pending.
                m_connected = false;
                if (cancelling)
                    --m_cancelling;
                if (result)
                    Q_EMIT disconnected();
                else
                    reportOutcome(result, [] {});
            });
}

void MailboxController::quitServer() {
    const bool cancelling = cancelRunningStep();
    runStep([](Pop3Session& session) { return session.quit(); },
            [this, cancelling](const Pop3Result&) {
                // QUIT's result is ignored: disconnected is emitted whether or not it succeeded.
                m_connected = false;
                if (cancelling)
                    --m_cancelling;
                Q_EMIT disconnected();
            });
}

} // namespace norvane::mail
