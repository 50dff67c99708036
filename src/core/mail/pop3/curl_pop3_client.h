#pragma once

#include "mail/pop3/pop3_client.h"

#include <atomic>

namespace norvane::mail {

// The POP3 client over libcurl: one easy handle is one server session, so marks made with DELE
// stay until the QUIT that ends it. A session that breaks is dropped without QUIT, so the server
// keeps every message; curl never silently reconnects behind the mailbox's back.
class CurlPop3Client : public Pop3Client {
public:
    CurlPop3Client();
    ~CurlPop3Client() override;
    CurlPop3Client(const CurlPop3Client&) = delete;
    CurlPop3Client& operator=(const CurlPop3Client&) = delete;

    Pop3Result open(const Pop3Settings& settings) override;
    bool isOpen() const override { return m_curl != nullptr; }
    bool isEncrypted() const override { return m_encrypted; }
    Pop3Result list(QVector<Pop3ListEntry>& entries) override;
    Pop3Result uidl(QVector<Pop3UidlEntry>& entries) override;
    Pop3Result top(int number, int lines, QByteArray& bytes) override;
    Pop3Result retrieve(int number, QByteArray& bytes) override;
    Pop3Result markDeleted(int number) override;
    Pop3Result reset() override;
    Pop3Result quit() override;
    void cancel() override { m_cancel = true; }

    // Filled by the library's callbacks.
    struct Transfer;

private:
    enum class Reuse { MustReuse, MayConnect };
    // A new session handle; `useSsl` is the library's STLS policy (CURLUSESSL_*).
    Pop3Result connect(const Pop3Settings& settings, long useSsl);
    Pop3Result perform(const QString& what, const QString& path, const char* command, bool noBody,
                       QByteArray* body, Reuse reuse);
    Pop3Result checkSession(const QString& what);
    void drop();

    void* m_curl = nullptr; // CURL*
    QString m_baseUrl;
    QString m_serverName;
    std::atomic<bool> m_cancel{false};
    bool m_encrypted = false;
    // What the last step learned about STLS: the library refused to go on without it, and
    // whether the server listed it among its capabilities.
    bool m_lastStepNeededStartTls = false;
    bool m_startTlsOffered = false;
};

} // namespace norvane::mail
