#pragma once

#include "contacts/vcard_creator/vcard_record.h"
#include "storage/io_result.h"

#include <QByteArray>
#include <QStringList>

namespace norvane::contacts {

// The lines of a ".vcf" file for a card, in their fixed order: empty parts are left out, values
// are written as they stand (no escaping, no folding but the comment's continuation lines).
QStringList vCardLines(const VCardRecord& record);
// The file's bytes: the lines in UTF-8, each ended by CR LF.
QByteArray vCardBytes(const VCardRecord& record);
// Writes the card to `path` as given (no extension added), replacing the file whole.
storage::IoResult WriteVCardFile(const VCardRecord& record, const QString& path);

} // namespace norvane::contacts
