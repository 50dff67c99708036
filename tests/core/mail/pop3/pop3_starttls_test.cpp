// What reaches a server that tampers with STLS. dovecot always answers STLS properly once it
// offers it, so a small scripted server on loopback plays the part of someone on the way who
// offers STLS and then refuses it, or strips the offer; the real client talks to it.
#include "mail/pop3/curl_pop3_client.h"

#include <QByteArrayList>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace norvane::mail;

namespace {

// Minimal POP3 server on a loopback port. One thread takes clients one after another, records
// every command line, and answers CAPA with or without STLS. It refuses STLS, ends the
// conversation on QUIT and says +OK to anything else.
class TamperingServer {
public:
    explicit TamperingServer(bool offerStls) : m_offerStls(offerStls) {
        // The address stays zeroed apart from family and host, so port 0 is bound and the kernel
        // picks a free port, which getsockname reads back.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        // Converted to host order; this is the port the test gives the client.
        m_port = ntohs(address.sin_port);
        // Started last, once the listener is listening and the port is known, because serve uses
        // the listener at once.
        m_thread = std::thread([this] { serve(); });
    }
    // Shutting the listener down makes the blocking accept fail, so serve returns; without that,
    // join would wait forever.
    ~TamperingServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }

    int port() const { return m_port; }
    // Returns a copy taken under the lock, since the server thread may still be appending.
    QByteArrayList commands() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }

private:
    void serve() {
        for (;;) {
            // Clients are served one at a time; the next accept waits until converse has returned.
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            converse(client);
            ::close(client);
        }
    }

    // Sends the greeting, then cuts the byte stream at CRLF. A partial line stays in pending
    // across reads, so "CA" followed by "PA\r\n" still yields one "CAPA".
    void converse(int client) {
        send(client, "+OK ready\r\n");
        QByteArray pending;
        char buffer[512];
        for (;;) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            // Zero means the peer closed, and a negative value is an error; both end the
            // conversation.
            if (n <= 0)
                return;
            pending.append(buffer, n);
            qsizetype end;
            while ((end = pending.indexOf("\r\n")) >= 0) {
                const QByteArray line = pending.left(end);
                // Removes the line together with its two CRLF bytes.
                pending.remove(0, end + 2);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // The whole line is stored, arguments included, so a login command is recorded
                    // whatever follows it.
                    m_commands << line;
                }
                // Only the first word, upper-cased, picks the answer: "user x" is handled as
                // "USER".
                if (!answer(client, line.split(' ').first().toUpper()))
                    return;
            }
        }
    }

    // Returns false only for QUIT, after the farewell is sent, which makes converse return so the
    // client is closed.
    bool answer(int client, const QByteArray& verb) {
        // The multi-line CAPA answer ends with a line holding a single dot.
        if (verb == "CAPA")
            send(client, m_offerStls ? "+OK\r\nUSER\r\nSTLS\r\n.\r\n" : "+OK\r\nUSER\r\n.\r\n");
        else if (verb == "STLS")
            send(client, "-ERR not now\r\n");
        else if (verb == "QUIT")
            return send(client, "+OK bye\r\n"), false;
        else
            send(client, "+OK\r\n");
        return true;
    }

    static void send(int client, const char* text) { ::send(client, text, strlen(text), 0); }

    bool m_offerStls;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    QByteArrayList m_commands;
};

// Any command starting with PASS, USER or AUTH counts, because each of them begins sending
// credentials.
bool sentPassword(const QByteArrayList& commands) {
    for (const QByteArray& c : commands)
        if (c.startsWith("PASS") || c.startsWith("USER") || c.startsWith("AUTH"))
            return true;
    return false;
}

// offerStls decides whether CAPA lists STLS; startTlsMissing is the flag the failed open must
// report.
struct TamperCase {
    const char* name;
    bool offerStls;
    Pop3Security security;
    bool startTlsMissing;
};

class StlsTampering : public testing::TestWithParam<TamperCase> {};

// In every case, opening must fail and leave the client closed after CAPA was sent, with no login
// command ever sent.
TEST_P(StlsTampering, PasswordNeverLeavesInClearText) {
    const TamperCase& c = GetParam();
    TamperingServer server(c.offerStls);
    Pop3Settings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port();
    settings.userName = QStringLiteral("alice");
    settings.password = QStringLiteral("secret");
    settings.security = c.security;
    // Bounds the wait, so a client stuck on this server fails the test instead of hanging it.
    settings.connectTimeoutSeconds = 5;
    CurlPop3Client client;
    const Pop3Result result = client.open(settings);
    EXPECT_FALSE(result.ok);
    // Tells a stripped offer (true) apart from an offer that was made and then refused (false).
    EXPECT_EQ(result.startTlsMissing, c.startTlsMissing) << result.message.toStdString();
    EXPECT_FALSE(client.isOpen());
    const QByteArrayList commands = server.commands();
    EXPECT_TRUE(commands.contains("CAPA"));
    EXPECT_FALSE(sentPassword(commands)) << commands.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pop3, StlsTampering,
    testing::Values(
        // Plain login is allowed only when no STLS was offered; a refused offer is not that.
        TamperCase{"OfferedThenRefused_PlainAllowed", true, Pop3Security::StartTlsIfOffered, false},
        TamperCase{"OfferedThenRefused_StlsRequired", true, Pop3Security::StartTlsRequired, false},
        TamperCase{"OfferStripped_StlsRequired", false, Pop3Security::StartTlsRequired, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
