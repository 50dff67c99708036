#pragma once

#include <QString>
#include <QStringList>

namespace norvane::mail {

// The To and CC fields take several addresses separated by commas or semicolons; blank pieces
// between separators are dropped.
QStringList splitAddressList(const QString& text);

// The bare address of one entry: "Ann <ann@example.org>" -> "ann@example.org". Empty when the
// entry holds no address a server could deliver to (no "@", spaces or control characters).
QString bareAddress(const QString& entry);

} // namespace norvane::mail
