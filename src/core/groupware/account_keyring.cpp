/*
 * Wraps QtKeychain's read, write and delete jobs behind callbacks that deliver a KeyringAnswer, or
 * an ok flag with a message. Each call makes a self-deleting job through newJob, connects the
 * job's finished signal to a lambda, and starts it. The lambda first checks the optional context
 * through a QPointer, so a context destroyed in the meantime gets no reply. readNow and writeNow
 * run a local QEventLoop until their callback quits it.
 */
#include "groupware/account_keyring.h"

#include <QEventLoop>
#include <QPointer>
#include <qt6keychain/keychain.h>

namespace norvane::groupware {

namespace {

// The job is keyed by the service name plus `key`. With auto-delete set, the library frees the job
// after it finishes, so no caller owns or deletes it.
template <class Job> Job* newJob(const QString& key) {
    auto* job = new Job(AccountKeyring::serviceName());
    job->setKey(key);
    job->setAutoDelete(true);
    // Never the library's plain-text settings file: a secret stays in a keyring or nowhere.
    job->setInsecureFallback(false);
    return job;
}

QString failureText(const QKeychain::Job* job) {
    return QStringLiteral("The desktop keyring did not answer (%1).").arg(job->errorString());
}

} // namespace

void AccountKeyring::read(const QString& key, ReadReply reply, QObject* context) {
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    QPointer<QObject> guard(context);
    // Needed because a null QPointer cannot tell "no context was given" from "the context has
    // since been destroyed". Only the second case suppresses the reply.
    const bool guarded = context != nullptr;
    // The job is also the connection's context, so the lambda lives exactly as long as the job.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, reply, guard, guarded] {
        if (guarded && !guard)
            return;
        KeyringAnswer answer;
        // Three outcomes. A secret found sets available and found. A missing entry means the
        // keyring answered but holds nothing, so available is true and found is false. Any other
        // error leaves available false and carries a message.
        switch (job->error()) {
        case QKeychain::NoError:
            answer.available = answer.found = true;
            answer.password = job->textData();
            break;
        case QKeychain::EntryNotFound:
            answer.available = true;
            break;
        default:
            answer.error = failureText(job);
            break;
        }
        reply(answer);
    });
    job->start();
}

void AccountKeyring::write(const QString& key, const QString& password, WriteReply reply,
                           QObject* context) {
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, reply, guard, guarded] {
        if (guarded && !guard)
            return;
        const bool ok = job->error() == QKeychain::NoError;
        reply(ok, ok ? QString() : failureText(job));
    });
    job->start();
}

void AccountKeyring::remove(const QString& key, WriteReply reply, QObject* context) {
    auto* job = newJob<QKeychain::DeletePasswordJob>(key);
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, reply, guard, guarded] {
        if (guarded && !guard)
            return;
        // Deleting an entry that is already absent counts as success, so removing twice is not
        // reported as a failure.
        const bool ok =
            job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        reply(ok, ok ? QString() : failureText(job));
    });
    job->start();
}

// No context is passed, so the reply is always delivered and quits the loop. The lambda captures
// `result` and `loop` by reference, and both live until exec() returns.
KeyringAnswer AccountKeyring::readNow(const QString& key) {
    QEventLoop loop;
    KeyringAnswer result;
    read(key, [&](const KeyringAnswer& answer) {
        result = answer;
        loop.quit();
    });
    loop.exec();
    return result;
}

bool AccountKeyring::writeNow(const QString& key, const QString& password, QString* error) {
    QEventLoop loop;
    bool stored = false;
    // `error` is optional. When it is given, it receives an empty string on success and the
    // failure text otherwise.
    write(key, password, [&](bool ok, const QString& text) {
        stored = ok;
        if (error)
            *error = text;
        loop.quit();
    });
    loop.exec();
    return stored;
}

} // namespace norvane::groupware
