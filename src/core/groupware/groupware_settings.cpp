/*
 * Reads and writes the groupware folders and the send account in an INI file of the data folder
 * through QSettings. load starts from defaults and lets each key present in the file override it,
 * so a missing file or key gives the default folders, port 587, StartTlsRequired and empty
 * strings. save writes the same keys back in the same two groups. Security is stored as a word,
 * which securityName and securityFromName map to and from the three modes. The password is never
 * read or written here: smtpSettings takes it as an argument when the sending settings are built.
 */
#include "groupware/groupware_settings.h"

#include "storage/file_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace norvane::groupware {

namespace {

// Not among the start-up and shutdown files: the page reads it when it first needs it.
QString settingsPath(const storage::DataFolder& dataFolder) {
    return dataFolder.path(u"Groupware\\Groupware.ini");
}

// Maps each mode to the word save writes; securityFromName reads these words back, so the two
// functions must stay in step.
const char* securityName(mail::SmtpSecurity security) {
    switch (security) {
    case mail::SmtpSecurity::Tls:
        return "tls";
    case mail::SmtpSecurity::StartTlsRequired:
        return "starttls";
    case mail::SmtpSecurity::StartTlsIfOffered:
        return "plain";
    }
    // Reached only for a value outside the three listed cases, which is then written as the word
    // of the default mode.
    return "starttls";
}

// Anything unknown, including the empty string of a missing key, reads as StartTlsRequired, the
// default of SendAccount.
mail::SmtpSecurity securityFromName(const QString& name) {
    if (name == QLatin1String("tls"))
        return mail::SmtpSecurity::Tls;
    if (name == QLatin1String("plain"))
        return mail::SmtpSecurity::StartTlsIfOffered;
    return mail::SmtpSecurity::StartTlsRequired;
}

} // namespace

QString SendAccount::keyringKey() const {
    return QStringLiteral("%1@%2:%3").arg(userName, host).arg(port);
}

mail::SmtpSettings SendAccount::smtpSettings(const QString& password) const {
    mail::SmtpSettings settings;
    settings.host = host;
    settings.port = port;
    settings.security = security;
    settings.userName = userName;
    settings.password = password;
    settings.caFile = caFile;
    return settings;
}

// The four folders sit under the data folder's Groupware/ folder; the account keeps its own member
// defaults.
GroupwareSettings GroupwareSettings::defaults(const storage::DataFolder& dataFolder) {
    GroupwareSettings s;
    s.contactsFolder = dataFolder.path(u"Groupware/contacts");
    s.calendarFolder = dataFolder.path(u"Groupware/calendar");
    s.inboxFolder = dataFolder.path(u"Groupware/Mail/INBOX");
    s.sentFolder = dataFolder.path(u"Groupware/Mail/Sent");
    return s;
}

GroupwareSettings GroupwareSettings::load(const storage::DataFolder& dataFolder) {
    // Starting from defaults means every key absent from the file keeps its default value.
    GroupwareSettings s = defaults(dataFolder);
    QSettings ini(settingsPath(dataFolder), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Folders"));
    s.contactsFolder = ini.value(QStringLiteral("Contacts"), s.contactsFolder).toString();
    s.calendarFolder = ini.value(QStringLiteral("Calendar"), s.calendarFolder).toString();
    s.inboxFolder = ini.value(QStringLiteral("Inbox"), s.inboxFolder).toString();
    s.sentFolder = ini.value(QStringLiteral("Sent"), s.sentFolder).toString();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("SendAccount"));
    SendAccount& a = s.account;
    // Host, user, sender and CA file have no fallback, so a missing key gives an empty string, and
    // isSet stays false until host and sender address are saved.
    a.host = ini.value(QStringLiteral("Host")).toString();
    a.port = ini.value(QStringLiteral("Port"), a.port).toInt();
    a.security = securityFromName(ini.value(QStringLiteral("Security")).toString());
    a.userName = ini.value(QStringLiteral("User")).toString();
    a.senderName = ini.value(QStringLiteral("SenderName")).toString();
    a.senderAddress = ini.value(QStringLiteral("SenderAddress")).toString();
    a.caFile = ini.value(QStringLiteral("CaFile")).toString();
    return s;
}

storage::IoResult GroupwareSettings::save(const storage::DataFolder& dataFolder) const {
    const QString path = settingsPath(dataFolder);
    // Makes the INI file's folder before QSettings writes the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Folders"));
    ini.setValue(QStringLiteral("Contacts"), contactsFolder);
    ini.setValue(QStringLiteral("Calendar"), calendarFolder);
    ini.setValue(QStringLiteral("Inbox"), inboxFolder);
    ini.setValue(QStringLiteral("Sent"), sentFolder);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("SendAccount"));
    ini.setValue(QStringLiteral("Host"), account.host);
    ini.setValue(QStringLiteral("Port"), account.port);
    ini.setValue(QStringLiteral("Security"), QLatin1String(securityName(account.security)));
    ini.setValue(QStringLiteral("User"), account.userName);
    ini.setValue(QStringLiteral("SenderName"), account.senderName);
    ini.setValue(QStringLiteral("SenderAddress"), account.senderAddress);
    ini.setValue(QStringLiteral("CaFile"), account.caFile);
    ini.endGroup();
    // Writes the file now, so status reports a failed write here rather than after ini goes out of
    // scope.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return storage::IoResult::failure(
            storage::cannotCreateMessage(path, QStringLiteral("the settings cannot be written")));
    return storage::IoResult::success();
}

} // namespace norvane::groupware
