#pragma once

#include <QObject>
#include <QUrl>
#include <QVersionNumber>

class QNetworkAccessManager;
class QNetworkReply;

namespace norvane::tools {

// What an update check found, with the sentence to show.
struct UpdateCheckResult {
    enum class Outcome { NewerVersion, UpToDate, NoAddress, Unreachable, Unreadable };
    Outcome outcome = Outcome::NoAddress;
    QVersionNumber latest;
    QString message;
};

// Fetches the version file from an address (http, https or file) without blocking the caller and
// compares it with the running version. It only tells: installing a newer version is the
// package manager's work.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QVersionNumber running, QObject* parent = nullptr);

    // Starts a check; finished() follows, also for an empty address. A running check is dropped.
    void start(const QUrl& versionFile);

    static UpdateCheckResult compare(const QVersionNumber& running, const QByteArray& file);

Q_SIGNALS:
    void finished(const norvane::tools::UpdateCheckResult& result);

private:
    void done(QNetworkReply* reply);

    QVersionNumber m_running;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
};

} // namespace norvane::tools
