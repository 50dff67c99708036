#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::mail {

// One line of the message list: what TOP n 0 and LIST n tell about a message.
struct MessageHeader {
    int number = 0; // position on the server in this session, 1 first
    qint64 size = 0;
    QString uidl; // "n/a" when the server has no UIDL
    QString subject;
    QString from;        // display name and address
    QString fromAddress; // address only
    QDateTime date;      // invalid when the message has none
    bool markedForDeletion = false;
};

struct MailAttachment {
    QString fileName;    // as the message names it; see safeAttachmentName before saving
    QString contentType; // "application/pdf"
    QByteArray data;     // decoded content
};

// A whole message, decoded.
struct MailMessage {
    QString from;
    QString fromAddress;
    QStringList to;
    QStringList cc;
    QString subject;
    QDateTime date;
    QString receipt; // where a read receipt should go
    QString organization;
    int priority = 3; // 1 highest, 3 normal, 5 lowest
    // The text shown: the last text part (a single-part message's own body counts as one).
    QString text;
    bool textIsHtml = false;
    QVector<MailAttachment> attachments;
};

} // namespace norvane::mail

Q_DECLARE_METATYPE(norvane::mail::MessageHeader)
Q_DECLARE_METATYPE(norvane::mail::MailMessage)
