#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace norvane::storage {

// The process date format every module uses for date texts: separator "-" and the short format
// "MMMM   YYYY" (month name, three blanks, four-digit year), English month names.
QChar processDateSeparator();
QString shortDateFormat();
QString shortDateText(const QDate& date);

} // namespace norvane::storage
