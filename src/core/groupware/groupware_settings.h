#pragma once

#include "mail/smtp/smtp_settings.h"
#include "storage/data_folder.h"
#include "storage/io_result.h"

#include <QString>

namespace norvane::groupware {

// The send account; its password is never part of it (see AccountKeyring).
struct SendAccount {
    QString host;
    int port = 587;
    mail::SmtpSecurity security = mail::SmtpSecurity::StartTlsRequired;
    QString userName;
    QString senderName;
    QString senderAddress;
    QString caFile;

    bool isSet() const { return !host.isEmpty() && !senderAddress.isEmpty(); }
    // The name the keyring keeps its password under: "user@host:port".
    QString keyringKey() const;
    mail::SmtpSettings smtpSettings(const QString& password) const;
};

// Where the groupware folders are and which account sends, kept in "Groupware/Groupware.ini" of
// the data folder. Folders default to the data folder's own Groupware/ folders; the settings
// dialog may point them elsewhere (an existing ~/Maildir, a vdirsyncer folder).
struct GroupwareSettings {
    QString contactsFolder;
    QString calendarFolder;
    QString inboxFolder;
    QString sentFolder;
    SendAccount account;

    static GroupwareSettings defaults(const storage::DataFolder& dataFolder);
    static GroupwareSettings load(const storage::DataFolder& dataFolder);
    storage::IoResult save(const storage::DataFolder& dataFolder) const;
};

} // namespace norvane::groupware
