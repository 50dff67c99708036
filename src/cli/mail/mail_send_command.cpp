/*
 * Turns the "mail send" arguments into SMTP settings and one outgoing message, hands both to the
 * groupware delivery step, and prints the outcome as JSON. runMailSend parses the options first,
 * then the SMTP URL. Only after both succeed does it read the password file and the body file, so
 * a usage mistake is reported before any file is opened. Every failure before delivery prints the
 * error and returns 2. A failed delivery returns 1 when a message id was assigned and 2 when none
 * was.
 */
#include "cli/mail/mail_send_command.h"

#include "cli/json_output.h"
#include "groupware/groupware_settings.h"
#include "groupware/mail_delivery.h"
#include "mail/smtp/address_list.h"
#include "storage/file_text.h"

#include <cstdio>

namespace norvane::cli {

namespace {

// Raw option text as typed; an empty string means the option was not given, and --cc and --attach
// may stay empty.
struct SendOptions {
    QString url;
    QString user;
    QString passwordFile;
    QString caFile;
    QString from;
    QString to;
    QString cc;
    QString subject;
    QString bodyFile;
    QString attachment;
    bool plain = false;
};

// Each valued option takes the next argument as its value, and a repeated option overwrites the
// earlier one, so "--to a --to b" leaves to as "b". --plain is the only option without a value.
bool parseSendOptions(QStringList args, SendOptions& o, QString& error) {
    const QList<QPair<QLatin1String, QString*>> valued = {
        {QLatin1String("--url"), &o.url},
        {QLatin1String("--user"), &o.user},
        {QLatin1String("--password-file"), &o.passwordFile},
        {QLatin1String("--cafile"), &o.caFile},
        {QLatin1String("--from"), &o.from},
        {QLatin1String("--to"), &o.to},
        {QLatin1String("--cc"), &o.cc},
        {QLatin1String("--subject"), &o.subject},
        {QLatin1String("--body-file"), &o.bodyFile},
        {QLatin1String("--attach"), &o.attachment},
    };
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--plain")) {
            o.plain = true;
            continue;
        }
        QString* target = nullptr;
        // The loop does not stop at a match, but every name in the list is distinct, so at most
        // one field is chosen.
        for (const auto& [name, field] : valued)
            if (option == name)
                target = field;
        // This separates two failures: "--subject" as the last argument gives "--subject needs a
        // value", while "--bcc x" gives "unknown option: --bcc".
        if (!target || args.isEmpty()) {
            error = target ? option + QStringLiteral(" needs a value")
                           : QStringLiteral("unknown option: ") + option;
            return false;
        }
        *target = args.takeFirst();
    }
    if (o.url.isEmpty() || o.from.isEmpty() || o.to.isEmpty() || o.bodyFile.isEmpty()) {
        error = QStringLiteral("--url, --from, --to and --body-file are needed");
        return false;
    }
    // Both must be given or neither; a user without a password file is refused, and so is a
    // password file without a user.
    if (o.user.isEmpty() != o.passwordFile.isEmpty()) {
        error = QStringLiteral("--user and --password-file go together");
        return false;
    }
    return true;
}

// The first line of the file: the password never shows in the process list.
bool readPassword(const QString& path, QString& password, QString& error) {
    QByteArray bytes;
    if (auto read = storage::readFileBytes(path, bytes); !read) {
        error = read.message;
        return false;
    }
    // Only the text before the first newline counts, and every carriage return in it is dropped,
    // so "secret\r\nmore" gives "secret".
    password = QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0);
    password.remove(QLatin1Char('\r'));
    return true;
}

bool buildMail(const SendOptions& o, mail::OutgoingMail& mail, QString& error) {
    QByteArray body;
    if (auto read = storage::readFileBytes(o.bodyFile, body); !read) {
        error = read.message;
        return false;
    }
    mail.text = QString::fromUtf8(body);
    mail.fromAddress = mail::bareAddress(o.from);
    const qsizetype open = o.from.lastIndexOf(QLatin1Char('<'));
    if (open > 0)
        mail.fromName = o.from.left(open).trimmed().remove(QLatin1Char('"'));
    mail.to = mail::splitAddressList(o.to);
    mail.cc = mail::splitAddressList(o.cc);
    mail.subject = o.subject;
    mail.attachmentPath = o.attachment;
    return true;
}

} // namespace

void printMailSendUsage() {
    std::printf(
        "       organizer-cli mail send --url smtp[s]://HOST:PORT [--user U --password-file F]\n"
        "                               [--cafile CERT] [--plain] --from A --to A[,B]\n"
        "                               [--cc C] --subject S --body-file F [--attach FILE]\n"
        "  send: smtps is TLS from the first byte; smtp upgrades with STARTTLS and, when a\n"
        "  user is given, sends nothing unless the upgrade succeeds (--plain allows clear\n"
        "  text). Prints {\"sent\": true} once the server accepted the message.\n");
}

int runMailSend(const QStringList& arguments, const storage::DataFolder& dataFolder) {
    SendOptions options;
    QString error;
    mail::SmtpSettings settings;
    // The URL is parsed only if the options parsed. parseSmtpUrl is also told whether a user was
    // given and whether --plain was set.
    if (!parseSendOptions(arguments, options, error) ||
        !mail::parseSmtpUrl(options.url, !options.user.isEmpty(), options.plain, settings,
                            &error)) {
        printError(error);
        return 2;
    }
    settings.userName = options.user;
    settings.caFile = options.caFile;
    mail::OutgoingMail outgoing;
    // The password file is read only when one was named, and the body is read only after the
    // password succeeded.
    if ((!options.passwordFile.isEmpty() &&
         !readPassword(options.passwordFile, settings.password, error)) ||
        !buildMail(options, outgoing, error)) {
        printError(error);
        return 2;
    }
    // The copy goes where the page keeps its own: the Sent folder of the groupware settings.
    const groupware::GroupwareSettings groupwareSettings =
        groupware::GroupwareSettings::load(dataFolder);
    // The message goes out through curl together with the Sent folder loaded from the groupware
    // settings of the chosen data folder.
    mail::CurlSmtpSender sender;
    const groupware::DeliveryResult delivered =
        groupware::deliverMail(outgoing, settings, groupwareSettings.sentFolder, sender);
    if (!delivered.sent) {
        printError(delivered.message);
        printJson(QJsonObject{{QStringLiteral("sent"), false}});
        // A failed delivery that still has a message id exits 1; one without an id exits 2, the
        // same as an input error.
        return delivered.messageId.isEmpty() ? 2 : 1;
    }
    // On success the JSON also carries the message id and the sentCopy value from the delivery
    // result.
    printJson(QJsonObject{{QStringLiteral("sent"), true},
                          {QStringLiteral("messageId"), delivered.messageId},
                          {QStringLiteral("sentCopy"), delivered.sentCopy}});
    return 0;
}

} // namespace norvane::cli
