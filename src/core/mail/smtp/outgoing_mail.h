#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace norvane::mail {

// One message as the send form describes it, before it becomes MIME.
struct OutgoingMail {
    QString fromName;
    QString fromAddress;
    QStringList to; // single addresses, see splitAddressList
    QStringList cc;
    QString subject;
    QString text;           // sent as text/plain UTF-8, line breaks kept
    QString attachmentPath; // empty: no attachment
    QDateTime date;         // invalid: now
    QString messageId;      // empty: a new one under the sender's domain
};

} // namespace norvane::mail
