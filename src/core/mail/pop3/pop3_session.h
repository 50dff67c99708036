#pragma once

#include "mail/pop3/mail_message.h"
#include "mail/pop3/pop3_client.h"

#include <functional>
#include <memory>

namespace norvane::mail {

// What a Get Mail found.
struct CheckResult {
    Pop3Result result;
    // The login went through (the password reached the server), and whether over TLS.
    bool loggedIn = false;
    bool encrypted = true;
    int count = 0;
    QVector<MessageHeader> headers;
};

// The mailbox operations in protocol steps, blocking: Get Mail (quit the old session, log in,
// count, list every header), open, mark, disconnect. Runs on one worker thread at a time.
class Pop3Session {
public:
    // Called once the count is known (done 0) and after each header.
    using Progress = std::function<void(const MessageHeader* header, int done, int total)>;

    explicit Pop3Session(std::unique_ptr<Pop3Client> client);

    CheckResult getMail(const Pop3Settings& settings, const Progress& progress = {});
    Pop3Result openMessage(int number, MailMessage& message);
    Pop3Result markForDeletion(int number);
    // RSET (a failure is ignored) then QUIT: marks of this session are undone.
    Pop3Result disconnect();
    // QUIT alone: the server removes the marked messages.
    Pop3Result quit();
    bool isConnected() const { return m_client->isOpen(); }
    bool isEncrypted() const { return m_client->isEncrypted(); }

    // From any thread: the running step stops as soon as it can.
    void cancel() { m_client->cancel(); }

private:
    std::unique_ptr<Pop3Client> m_client;
};

} // namespace norvane::mail
