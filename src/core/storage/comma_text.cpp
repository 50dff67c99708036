#include "storage/comma_text.h"

namespace norvane::storage {

// TODO(storage): the full rules; a placeholder until it lands.
QString commaTextJoin(const QStringList& items) {
    return items.join(QLatin1Char(','));
}
QStringList commaTextSplit(const QString& text) {
    return text.split(QLatin1Char(','));
}

} // namespace norvane::storage
