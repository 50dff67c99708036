#pragma once

#include "mail/pop3/mail_message.h"

#include <QByteArray>

namespace norvane::mail {

// Decodes a message as the server sends it (RETR) with GMime: header fields with their encoded
// words, text parts in their own charsets, attachments in their transfer encodings.
MailMessage parseMailMessage(const QByteArray& bytes);

// The header fields of TOP n 0 (number, size and uidl stay as given).
void parseMessageHeader(const QByteArray& bytes, MessageHeader& header);

} // namespace norvane::mail
