/*
 * Lists or fetches messages of a POP3 mailbox, and passes send on to the mail send command.
 * runMailCommand picks the verb, and parseOptions turns the arguments into Pop3Settings, with the
 * password read from a file and the security mode chosen from the flags and the port. listMessages
 * or getMessage then run a Pop3Session over a curl client. Both warn on stderr when a login went
 * through unencrypted and add a hint when only a missing STLS blocked it. JSON goes to stdout, and
 * the exit status is 2 for bad arguments, 1 for a failed session or save, otherwise 0.
 */
#include "cli/mail/mail_command.h"

#include "cli/json_output.h"
#include "cli/mail/mail_send_command.h"
#include "mail/pop3/attachment_name.h"
#include "mail/pop3/curl_pop3_client.h"
#include "mail/pop3/pop3_session.h"
#include "storage/file_text.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace norvane::cli {

namespace {

void printUsage() {
    std::printf(
        "usage: organizer-cli mail list --host H --port P --user U --password-file F\n"
        "                               [--tls|--starttls|--plain] [--cafile CERT]\n"
        "       organizer-cli mail get N (same options) [--save-attachments DIR]\n"
        "\n"
        "  --tls        TLS from the first byte (the default on port 995)\n"
        "  --starttls   upgrade with STLS (the default on other ports): without it the\n"
        "               password is never sent\n"
        "  --plain      STLS when the server offers it, otherwise send the password\n"
        "               unencrypted (anyone on the way can read it)\n"
        "  --cafile     trust this certificate file instead of the system's store\n"
        "list prints one JSON object per message; get prints the message as one JSON object\n"
        "and saves its attachments under safe names.\n");
    printMailSendUsage();
}

// What parseOptions fills: the connection settings, the message number for get (0 for list) and
// the attachment folder, which stays empty when attachments are not saved.
struct Options {
    mail::Pop3Settings settings;
    int number = 0;
    QString saveDir;
};

// Fills `options` from the arguments after the verb; returns false with a message.
bool parseOptions(QStringList args, bool wantsNumber, Options& options, QString& error) {
    QString passwordFile;
    bool tls = false, startTls = false, plain = false, portGiven = false;
    if (wantsNumber) {
        bool ok = false;
        // The number must come right after get; a missing or non-numeric one leaves ok false and
        // fails here.
        options.number = args.isEmpty() ? 0 : args.takeFirst().toInt(&ok);
        if (!ok || options.number < 1) {
            error = QStringLiteral("mail get: the message number must be 1 or more");
            return false;
        }
    }
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        // An option given last without its value reads as an empty string; the required-field
        // checks below catch that for --host, --user and --password-file, and --port fails its
        // number test.
        const auto value = [&]() -> QString {
            return args.isEmpty() ? QString() : args.takeFirst();
        };
        if (option == QLatin1String("--tls")) {
            tls = true;
        } else if (option == QLatin1String("--starttls")) {
            startTls = true;
        } else if (option == QLatin1String("--plain")) {
            plain = true;
        } else if (option == QLatin1String("--host")) {
            options.settings.host = value();
        } else if (option == QLatin1String("--port")) {
            bool ok = false;
            options.settings.port = value().toInt(&ok);
            if (!ok || options.settings.port < 1 || options.settings.port > 65535) {
                error = QStringLiteral("--port needs a number from 1 to 65535");
                return false;
            }
            portGiven = true;
        } else if (option == QLatin1String("--user")) {
            options.settings.userName = value();
        } else if (option == QLatin1String("--password-file")) {
            passwordFile = value();
        } else if (option == QLatin1String("--cafile")) {
            options.settings.caFile = value();
        } else if (option == QLatin1String("--save-attachments") && wantsNumber) {
            options.saveDir = value();
        } else {
            error = QStringLiteral("unknown option: ") + option;
            return false;
        }
    }
    // Counting the set flags rejects any two of the three given together.
    if (int(tls) + int(startTls) + int(plain) > 1) {
        error = QStringLiteral("--tls, --starttls and --plain exclude each other");
        return false;
    }
    if (options.settings.host.isEmpty() || options.settings.userName.isEmpty() ||
        passwordFile.isEmpty()) {
        error = QStringLiteral("--host, --user and --password-file are needed");
        return false;
    }
    // Without --port, --tls picks 995 and anything else picks 110, the standard POP3S and POP3
    // ports.
    if (!portGiven)
        options.settings.port = tls ? 995 : 110;
    // The password comes from a file so that it never shows in the process list.
    QByteArray bytes;
    if (auto read = storage::readFileBytes(passwordFile, bytes); !read) {
        error = read.message;
        return false;
    }
    // Only the first line of the file counts, and any carriage return is removed from it, so a
    // file saved with CRLF line ends still gives the bare password.
    options.settings.password = QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0);
    options.settings.password.remove(QLatin1Char('\r'));
    // Port 995 means TLS even without --tls, and even with --starttls; on other ports --plain lets
    // the session go on when STLS is not offered, and otherwise STLS is required.
    if (tls || options.settings.port == 995)
        options.settings.security = mail::Pop3Security::Tls;
    else
        options.settings.security =
            plain ? mail::Pop3Security::StartTlsIfOffered : mail::Pop3Security::StartTlsRequired;
    return true;
}

// A failed login names the way out when only the missing STLS stood in the way.
void printFailure(const mail::Pop3Result& result) {
    QString text = result.message;
    if (result.startTlsMissing)
        text += QStringLiteral("\nGive --plain to send the password unencrypted anyway (anyone on "
                               "the way can read it).");
    printError(text);
}

void warnWhenUnencrypted(const mail::CheckResult& check, const Options& options) {
    // Warns only when a login went through; a failed connection says nothing about encryption.
    if (check.loggedIn && !check.encrypted)
        printError(QStringLiteral("warning: the connection to %1 is not encrypted: the password "
                                  "and the mail went over it in clear text")
                       .arg(options.settings.host));
}

QString isoDate(const QDateTime& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

int listMessages(const Options& options) {
    mail::Pop3Session session(std::make_unique<mail::CurlPop3Client>());
    const mail::CheckResult check =
        session.getMail(options.settings, [](const mail::MessageHeader* h, int, int) {
            if (!h)
                return;
            printJson(QJsonObject{{QStringLiteral("number"), h->number},
                                  {QStringLiteral("subject"), h->subject},
                                  {QStringLiteral("from"), h->from},
                                  {QStringLiteral("date"), isoDate(h->date)},
                                  {QStringLiteral("size"), double(h->size)}});
        });
    warnWhenUnencrypted(check, options);
    if (!check.result) {
        printFailure(check.result);
        return 1;
    }
    session.disconnect();
    return 0;
}

int getMessage(const Options& options) {
    mail::Pop3Session session(std::make_unique<mail::CurlPop3Client>());
    mail::CheckResult check = session.getMail(options.settings);
    warnWhenUnencrypted(check, options);
    // A number beyond the mailbox's count becomes a failure before any fetch; e.g. get 5 on a
    // mailbox of 3 reports "There is no message 5; the mailbox holds 3."
    if (check.result && options.number > check.count)
        check.result = mail::Pop3Result::failure(
            QStringLiteral("There is no message %1; the mailbox holds %2.")
                .arg(options.number)
                .arg(check.count));
    mail::MailMessage message;
    mail::Pop3Result result = check.result;
    if (result)
        result = session.openMessage(options.number, message);
    // Disconnecting before any output or file work ends the session whether the fetch worked or
    // not.
    session.disconnect();
    if (!result) {
        printFailure(result);
        return 1;
    }
    // The save folder is made once, before any attachment; if it cannot be made, the command fails
    // with nothing saved and no message JSON printed.
    if (!options.saveDir.isEmpty() && !QDir().mkpath(options.saveDir)) {
        printError(QStringLiteral("Cannot create the folder ") + options.saveDir);
        return 1;
    }
    QJsonArray attachments;
    int status = 0;
    for (const mail::MailAttachment& a : std::as_const(message.attachments)) {
        // Files are saved under the sanitized name, and the JSON keeps the original name next to
        // it.
        const QString safe = mail::safeAttachmentName(a.fileName);
        QJsonObject item{{QStringLiteral("name"), a.fileName},
                         {QStringLiteral("safeName"), safe},
                         {QStringLiteral("contentType"), a.contentType},
                         {QStringLiteral("size"), double(a.data.size())}};
        if (!options.saveDir.isEmpty()) {
            // freeFilePath picks a path in the folder for that name; a failed save is reported and
            // sets status to 1, but the loop goes on with the remaining attachments.
            const QString path = mail::freeFilePath(options.saveDir, safe);
            if (auto saved = storage::saveFileAtomically(path, a.data); saved) {
                item.insert(QStringLiteral("savedAs"), path);
            } else {
                printError(saved.message);
                status = 1;
            }
        }
        attachments.append(item);
    }
    printJson(QJsonObject{
        {QStringLiteral("number"), options.number},
        {QStringLiteral("from"), message.from},
        {QStringLiteral("to"), QJsonArray::fromStringList(message.to)},
        {QStringLiteral("cc"), QJsonArray::fromStringList(message.cc)},
        {QStringLiteral("subject"), message.subject},
        {QStringLiteral("date"), isoDate(message.date)},
        {QStringLiteral("receipt"), message.receipt},
        {QStringLiteral("organization"), message.organization},
        {QStringLiteral("priority"), message.priority},
        {QStringLiteral("text"), message.text},
        {QStringLiteral("textIsHtml"), message.textIsHtml},
        {QStringLiteral("attachments"), attachments},
    });
    // The message JSON is printed even when some attachment failed to save; only the exit status
    // shows it.
    return status;
}

} // namespace

int runMailCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    const QString verb = args.isEmpty() ? QString() : args.takeFirst();
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h")) {
        printUsage();
        return 0;
    }
    // send is checked before the list/get test and does its own argument parsing.
    if (verb == QLatin1String("send"))
        return runMailSend(args, input.dataFolder);
    if (verb != QLatin1String("list") && verb != QLatin1String("get")) {
        printUsage();
        return 2;
    }
    Options options;
    QString error;
    // get is the only verb that takes a message number.
    if (!parseOptions(args, verb == QLatin1String("get"), options, error)) {
        printError(error);
        return 2;
    }
    return verb == QLatin1String("list") ? listMessages(options) : getMessage(options);
}

} // namespace norvane::cli
