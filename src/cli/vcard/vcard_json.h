#pragma once

#include "contacts/vcard_creator/vcard_record.h"

#include <QJsonObject>

namespace norvane::cli {

// A card as JSON, with the record's field names as keys; flags are lists of their tokens.
QJsonObject vCardToJson(const contacts::VCardRecord& record);
// The reverse; a missing key leaves its field empty, unknown flag tokens are ignored.
contacts::VCardRecord vCardFromJson(const QJsonObject& object);

} // namespace norvane::cli
