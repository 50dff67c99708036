#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace norvane::groupware {

// What the desktop's keyring said about one secret.
struct KeyringAnswer {
    bool available = false; // a keyring answered at all
    bool found = false;
    QString password;
    QString error; // why no keyring answered, for the user
};

// Account passwords in the desktop's keyring (Secret Service through QtKeychain), under the
// service "Norvane OrganiZer". Nothing ever falls back to a file: without a keyring the caller
// asks the user each time. Calls return at once; the answer arrives on the calling thread's
// event loop. The *Now forms wait for it with a local event loop (command line, tests).
class AccountKeyring {
public:
    using ReadReply = std::function<void(const KeyringAnswer&)>;
    using WriteReply = std::function<void(bool stored, const QString& error)>;

    static void read(const QString& key, ReadReply reply, QObject* context = nullptr);
    static void write(const QString& key, const QString& password, WriteReply reply,
                      QObject* context = nullptr);
    static void remove(const QString& key, WriteReply reply, QObject* context = nullptr);

    static KeyringAnswer readNow(const QString& key);
    static bool writeNow(const QString& key, const QString& password, QString* error = nullptr);

    static QString serviceName() { return QStringLiteral("Norvane OrganiZer"); }
};

} // namespace norvane::groupware
