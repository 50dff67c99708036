/*
 * Drives a Pop3Client through the mailbox operations. getMail quits any open session, logs in and
 * lists the messages. It then fetches UIDLs when the server has them and each header with TOP n 0,
 * calling progress once the count is known and after each header. openMessage retrieves and parses
 * one message; markForDeletion, disconnect and quit pass their step straight to the client. The
 * owned client is the only state, and every step runs over its one open session.
 */
#include "mail/pop3/pop3_session.h"

#include "mail/pop3/mime_parser.h"

#include <QHash>

namespace norvane::mail {

Pop3Session::Pop3Session(std::unique_ptr<Pop3Client> client) : m_client(std::move(client)) {}

CheckResult Pop3Session::getMail(const Pop3Settings& settings, const Progress& progress) {
    CheckResult check;
    if (m_client->isOpen())
        m_client->quit();
    // Each early return keeps the failed step's result in check.result, so the caller sees why;
    // loggedIn stays false when the login itself failed.
    if (check.result = m_client->open(settings); !check.result)
        return check;
    check.loggedIn = true;
    check.encrypted = m_client->isEncrypted();
    QVector<Pop3ListEntry> entries;
    if (check.result = m_client->list(entries); !check.result)
        return check;
    // The count comes from LIST: with 3 entries progress gets (nullptr, 0, 3), then (header, 1, 3)
    // up to (header, 3, 3).
    check.count = int(entries.size());
    if (progress)
        progress(nullptr, 0, check.count);
    // An empty mailbox ends here with success; no UIDL or TOP is sent and the session stays open.
    if (entries.isEmpty())
        return check;

    // UIDL is optional in POP3; a server without it ends the session, so log in again.
    QHash<int, QString> uidls;
    QVector<Pop3UidlEntry> uidlEntries;
    if (m_client->uidl(uidlEntries)) {
        for (const auto& entry : std::as_const(uidlEntries))
            uidls.insert(entry.number, entry.uidl);
    } else if (check.result = m_client->open(settings); !check.result) {
        return check;
    }

    check.headers.reserve(entries.size());
    int done = 0;
    for (const Pop3ListEntry& entry : std::as_const(entries)) {
        QByteArray bytes;
        // A failed TOP discards the headers already read, so the caller never sees a partial list;
        // count still holds the LIST total.
        if (check.result = m_client->top(entry.number, 0, bytes); !check.result) {
            check.headers.clear();
            return check;
        }
        MessageHeader header;
        header.number = entry.number;
        header.size = entry.size;
        // A message number that UIDL did not report also gets "n/a".
        header.uidl = uidls.value(entry.number, QStringLiteral("n/a"));
        parseMessageHeader(bytes, header);
        check.headers.append(header);
        if (progress)
            progress(&check.headers.last(), ++done, check.count);
    }
    return check;
}

Pop3Result Pop3Session::openMessage(int number, MailMessage& message) {
    QByteArray bytes;
    if (auto result = m_client->retrieve(number, bytes); !result)
        return result;
    message = parseMailMessage(bytes);
    return Pop3Result::success();
}

Pop3Result Pop3Session::markForDeletion(int number) {
    return m_client->markDeleted(number);
}

Pop3Result Pop3Session::disconnect() {
    if (!m_client->isOpen())
        return Pop3Result::success();
    m_client->reset(); // a failure drops the session without QUIT, which undoes the marks too
    return m_client->quit();
}

Pop3Result Pop3Session::quit() {
    return m_client->quit();
}

} // namespace norvane::mail
