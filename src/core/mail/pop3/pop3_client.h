#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace norvane::mail {

// How the connection is protected.
enum class Pop3Security {
    Tls,              // TLS from the first byte (port 995)
    StartTlsRequired, // STLS must succeed, otherwise nothing is sent in the clear
    // STLS when the server offers it. A plain text login only when it offered none: never after
    // an STLS that was offered and then refused or broken.
    StartTlsIfOffered,
};

// Where and how to connect.
struct Pop3Settings {
    QString host;
    int port = 110;
    QString userName;
    QString password;
    Pop3Security security = Pop3Security::StartTlsRequired;
    QString caFile; // trusted certificate file; empty: the system's store
    int connectTimeoutSeconds = 20;
};

// Outcome of one protocol step: success, or the message to show (server text and library text).
struct Pop3Result {
    bool ok = true;
    QString message;
    // The connection dropped and could not be used further; marks on the server are void.
    bool connectionLost = false;
    // The server offered no STLS and a plain text login was not allowed: the password was kept.
    bool startTlsMissing = false;

    static Pop3Result success() { return {}; }
    static Pop3Result failure(QString text, bool lost = false) {
        return {false, std::move(text), lost, false};
    }
    explicit operator bool() const { return ok; }
};

struct Pop3ListEntry {
    int number = 0;
    qint64 size = 0;
};

struct Pop3UidlEntry {
    int number = 0;
    QString uidl;
};

// The protocol steps the mailbox needs, over one session at a time. The real one is
// CurlPop3Client; tests of the mailbox logic may put a scripted one in its place. Calls come from
// one thread at a time; only cancel() may be called from another thread.
class Pop3Client {
public:
    virtual ~Pop3Client() = default;

    // Connects and logs in; an open session is quit first.
    virtual Pop3Result open(const Pop3Settings& settings) = 0;
    virtual bool isOpen() const = 0;
    // Whether the open session runs over TLS; false after a permitted plain text login.
    virtual bool isEncrypted() const = 0;

    virtual Pop3Result list(QVector<Pop3ListEntry>& entries) = 0;
    virtual Pop3Result uidl(QVector<Pop3UidlEntry>& entries) = 0;
    // TOP n lines: the header and the first `lines` lines of the body.
    virtual Pop3Result top(int number, int lines, QByteArray& bytes) = 0;
    virtual Pop3Result retrieve(int number, QByteArray& bytes) = 0;
    virtual Pop3Result markDeleted(int number) = 0;
    virtual Pop3Result reset() = 0;
    // QUIT: the server removes the marked messages and the session ends.
    virtual Pop3Result quit() = 0;

    // Stops the step now running as soon as it can; that step fails.
    virtual void cancel() = 0;
};

} // namespace norvane::mail
