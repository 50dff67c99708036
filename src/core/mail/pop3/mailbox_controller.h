#pragma once

#include "mail/pop3/mail_message.h"
#include "mail/pop3/pop3_client.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace norvane::mail {

class Pop3Session;

// Runs the mailbox's protocol steps on a worker thread, one at a time, and reports on the thread
// that created it. A second check, open or mark is refused while a step runs; disconnecting
// cancels the running step first.
class MailboxController : public QObject {
    Q_OBJECT
public:
    using ClientFactory = std::function<std::unique_ptr<Pop3Client>()>;

    // Without a factory the real client (libcurl) is used.
    explicit MailboxController(ClientFactory factory = {}, QObject* parent = nullptr);
    // Stops the worker; an open session is dropped without QUIT, so nothing marked is removed.
    ~MailboxController() override;

    bool isBusy() const { return m_pending > 0; }
    bool isConnected() const { return m_connected; }

    bool getMail(const Pop3Settings& settings);
    bool openMessage(int number);
    bool markForDeletion(int number);
    // RSET then QUIT. A step that runs is cancelled, and nothing more is reported of it.
    void disconnectFromServer();
    // QUIT alone (the account was changed); cancels like disconnectFromServer.
    void quitServer();

Q_SIGNALS:
    void busyChanged(bool busy);
    // A Get Mail logged in; `encrypted` is false after a permitted plain text login.
    void loggedIn(bool encrypted);
    void countKnown(int count);
    void headerListed(const norvane::mail::MessageHeader& header, int done, int total);
    void mailChecked(int count);
    void messageOpened(int number, const norvane::mail::MailMessage& message);
    void messageMarked(int number);
    void disconnected();
    // A step failed; `connectionLost` says the session is gone and with it every mark;
    // `startTlsMissing` that the server offered no STLS and plain login was not allowed.
    void failed(const QString& message, bool connectionLost, bool startTlsMissing);

private:
    // Runs `step` with the session on the worker thread and hands what it returns to `report`
    // on this object's thread; the controller is busy from now until `report` has run.
    template <typename Step, typename Report> void runStep(Step step, Report report);
    // A failed step is reported as `failed`; a good one runs `announce`. Neither is heard while a
    // disconnect cancels what was running.
    void reportOutcome(const Pop3Result& result, const std::function<void()>& announce);
    // Cancels the step that runs, if any; true when there was one.
    bool cancelRunningStep();

    std::unique_ptr<Pop3Session> m_session;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
    int m_pending = 0;
    // Disconnects asked for while a step ran: until they are done, what that step reports is
    // stale (the user has moved on) and is dropped.
    int m_cancelling = 0;
    bool m_connected = false;
};

} // namespace norvane::mail
