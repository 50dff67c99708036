#pragma once

#include "contacts/vcard_creator/vcard_record.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QString>

namespace norvane::contacts {

// Reads a vCard text into a card. Nothing is rejected: lines that are not properties the card
// knows are skipped, and a text that is no vCard at all gives an empty card. Each property is
// taken from the first line that names it, so a second ADR, TEL, EMAIL or URL fills the next slot.
VCardRecord readVCardText(const QString& text);
// The same over a file's bytes: UTF-8, or Windows-1252 when they are not valid UTF-8.
VCardRecord readVCardBytes(const QByteArray& bytes);
// Reads the file at `path`; fails only when it cannot be read.
storage::IoResult ReadVCardFile(const QString& path, VCardRecord& record);

} // namespace norvane::contacts
