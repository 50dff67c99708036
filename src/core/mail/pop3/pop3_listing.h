#pragma once

#include "mail/pop3/pop3_client.h"

#include <QByteArray>
#include <QVector>

namespace norvane::mail {

// The scan listings of LIST and UIDL as the server sends them after "+OK": one "n size" or
// "n id" line per message. Lines that are not such a pair (the status line, the final ".",
// noise) are skipped; message numbers must be 1 or more and sizes 0 or more.
QVector<Pop3ListEntry> parseListResponse(const QByteArray& body);
QVector<Pop3UidlEntry> parseUidlResponse(const QByteArray& body);

} // namespace norvane::mail
