/*
 * Writes and reads the comma list of one cell: join quotes an item only when it needs it, and
 * split accepts blanks around items and commas and undoubles quotes inside quoted items.
 */
#include "storage/comma_text.h"

namespace norvane::storage {

namespace {

// Any space or control character forces quotes, because split drops blanks around unquoted items.
bool needsQuotes(const QString& item) {
    for (QChar ch : item)
        if (ch.unicode() <= u' ' || ch == u'"' || ch == u',')
            return true;
    return false;
}

bool isBlank(QChar ch) {
    return ch.unicode() <= u' ';
}

} // namespace

QString commaTextJoin(const QStringList& items) {
    // Without this, a lone empty item would join to an empty string, which split reads as no items
    // at all.
    if (items.size() == 1 && items.first().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        const QString& item = items[i];
        if (needsQuotes(item)) {
            QString quoted = item;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            out += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            out += item;
        }
    }
    return out;
}

QStringList commaTextSplit(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            // A quoted item runs to the first quote that is not doubled; an unclosed one to the
            // end.
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const qsizetype start = i;
            // An unquoted item ends at a blank as well as at a comma, so "a b" splits into two
            // items.
            while (i < n && !isBlank(text[i]) && text[i] != u',')
                ++i;
            item = text.mid(start, i - start);
        }
        items.append(item);
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            // Only a comma that is the very last character adds an empty last item: "a," splits
            // into a and an empty item, but "a, " into a alone.
            if (i + 1 == n)
                items.append(QString());
            ++i;
            while (i < n && isBlank(text[i]))
                ++i;
        }
    }
    return items;
}

} // namespace norvane::storage
