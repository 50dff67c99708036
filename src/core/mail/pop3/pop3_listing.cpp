#include "mail/pop3/pop3_listing.h"

#include <algorithm>

namespace norvane::mail {

namespace {

// The two words of a listing line; false when the line is not "word word".
bool splitPair(const QByteArray& line, QByteArray& first, QByteArray& second) {
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.size() < 2)
        return false;
    first = parts[0];
    second = parts[1];
    return true;
}

// Decimal digits only: the conversions would also take signs, blanks or stop at a NUL byte.
bool isDigits(const QByteArray& word) {
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QVector<Pop3ListEntry> parseListResponse(const QByteArray& body) {
    QVector<Pop3ListEntry> entries;
    for (const QByteArray& line : body.split('\n')) {
        QByteArray number, size;
        if (!splitPair(line, number, size) || !isDigits(number) || !isDigits(size))
            continue;
        bool okNumber = false, okSize = false;
        const Pop3ListEntry entry{number.toInt(&okNumber), size.toLongLong(&okSize)};
        if (okNumber && okSize && entry.number > 0 && entry.size >= 0)
            entries.append(entry);
    }
    return entries;
}

QVector<Pop3UidlEntry> parseUidlResponse(const QByteArray& body) {
    QVector<Pop3UidlEntry> entries;
    for (const QByteArray& line : body.split('\n')) {
        QByteArray number, id;
        if (!splitPair(line, number, id) || !isDigits(number))
            continue;
        bool ok = false;
        const int n = number.toInt(&ok);
        if (ok && n > 0)
            entries.append({n, QString::fromLatin1(id)});
    }
    return entries;
}

} // namespace norvane::mail
