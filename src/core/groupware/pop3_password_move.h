#pragma once

#include "mail/pop3/mail_account_book.h"

#include <QObject>
#include <functional>

namespace norvane::groupware {

// The keyring entry of a POP3 account's password: "pop3:user@host:port".
QString pop3KeyringKey(const mail::MailAccount& account);

// Moves every password still written in "Mail.dat" into the keyring: each one is stored there
// first, and only when all of them are, their cells are emptied and the file is saved. Without a
// keyring nothing changes. `done` gets the number moved and, when the keyring did not answer or
// the save failed, why.
void movePop3PasswordsToKeyring(mail::MailAccountBook& book, const QString& mailDatPath,
                                std::function<void(int moved, const QString& problem)> done,
                                QObject* context = nullptr);

} // namespace norvane::groupware
