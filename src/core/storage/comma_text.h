#pragma once

#include <QString>
#include <QStringList>

namespace norvane::storage {

// A short list kept in one table cell: items joined by commas, items with blanks, quotes or
// commas quoted with inner quotes doubled; one empty item is written as two double quotes.
QString commaTextJoin(const QStringList& items);
QStringList commaTextSplit(const QString& text);

} // namespace norvane::storage
