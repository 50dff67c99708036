/*
 * Fixed date settings: a "-" separator and an English month-and-year format. An invalid date gives
 * an empty text.
 */
#include "storage/date_format.h"

#include <QLocale>

namespace norvane::storage {

QChar processDateSeparator() {
    return QLatin1Char('-');
}

QString shortDateFormat() {
    return QStringLiteral("MMMM   YYYY");
}

QString shortDateText(const QDate& date) {
    if (!date.isValid())
        return {};
    return QLocale(QLocale::English).toString(date, QStringLiteral("MMMM   yyyy"));
}

} // namespace norvane::storage
