/*
 * Runs one asynchronous fetch of the version file and emits its outcome through finished().
 * start() drops any reply still running, then ties the new reply's progress to a size limit and
 * its finished signal to done(). done() turns a network error into Unreachable; otherwise it
 * passes at most kLongestFile bytes to compare(), which parses them with VersionFile and ranks the
 * two versions.
 */
#include "tools/shell_tools/update_check.h"

#include "tools/shell_tools/version_file.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace norvane::tools {

namespace {

constexpr int kTimeoutMs = 20000;
constexpr qint64 kLongestFile = 64 * 1024;

QString name() {
    return QStringLiteral("Norvane OrganiZer");
}

} // namespace

UpdateCheck::UpdateCheck(QVersionNumber running, QObject* parent)
    : QObject(parent), m_running(std::move(running)), m_network(new QNetworkAccessManager(this)) {}

void UpdateCheck::start(const QUrl& versionFile) {
    if (m_reply) {
        // Disconnecting before abort keeps the old reply's finished signal from reaching done()
        // and emitting a second, stale result.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (!versionFile.isValid() || versionFile.isEmpty()) {
        // The result keeps its default NoAddress outcome.
        UpdateCheckResult r;
        r.message = QStringLiteral("No address for the update check is set in the settings.");
        // Queued, so every caller sees the same order: start() returns, then finished().
        QTimer::singleShot(0, this, [this, r] { Q_EMIT finished(r); });
        return;
    }
    QNetworkRequest request(versionFile);
    // A transfer that receives nothing for 20 s ends with a timeout error, which done() reports as
    // Unreachable.
    request.setTransferTimeout(kTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("NorvaneOrganiZer/%1").arg(m_running.toString()));
    m_reply = m_network->get(request);
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        // The abort ends the reply with an error, so an oversized file is reported as Unreachable
        // rather than parsed.
        if (received > kLongestFile)
            reply->abort(); // not a version file
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { done(reply); });
}

void UpdateCheck::done(QNetworkReply* reply) {
    // deleteLater rather than delete, because the reply is still inside its own finished signal;
    // m_reply is cleared only when this is the current reply.
    reply->deleteLater();
    if (reply == m_reply)
        m_reply = nullptr;
    UpdateCheckResult r;
    if (reply->error() != QNetworkReply::NoError) {
        r.outcome = UpdateCheckResult::Outcome::Unreachable;
        r.message = QStringLiteral("The update check could not reach %1: %2")
                        .arg(reply->url().toDisplayString(), reply->errorString());
    } else {
        r = compare(m_running, reply->read(kLongestFile));
    }
    Q_EMIT finished(r);
}

UpdateCheckResult UpdateCheck::compare(const QVersionNumber& running, const QByteArray& file) {
    UpdateCheckResult r;
    const VersionFile version = VersionFile::parse(file);
    r.latest = version.version;
    if (version.version.isNull()) {
        r.outcome = UpdateCheckResult::Outcome::Unreadable;
        r.message = QStringLiteral("The update information names no version.");
    } else if (QVersionNumber::compare(version.version.normalized(), running.normalized()) > 0) {
        r.outcome = UpdateCheckResult::Outcome::NewerVersion;
        r.message = QStringLiteral("%1 %2 is available (you have %3). Install it with your "
                                   "system's package manager.")
                        .arg(name(), version.version.toString(), running.toString());
        if (!version.notes.isEmpty())
            r.message += QStringLiteral("\n\n") + version.notes;
    } else {
        r.outcome = UpdateCheckResult::Outcome::UpToDate;
        r.message = QStringLiteral("You have the newest version of %1 (%2).")
                        .arg(name(), running.toString());
    }
    return r;
}

} // namespace norvane::tools
