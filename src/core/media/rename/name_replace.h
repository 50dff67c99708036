#pragma once

#include <QString>

namespace norvane::media {

// `name` with every occurrence of `search` replaced by `by`; case ignored unless asked for. An
// empty `search` leaves the name as it is.
QString replaceInName(const QString& name, const QString& search, const QString& by,
                      bool caseSensitive);

} // namespace norvane::media
