/*
 * Splits the To and CC text into single entries and reduces one entry to the address a server
 * receives. Both return empty results rather than failing: blank pieces are dropped, and an entry
 * with nothing deliverable gives an empty address.
 */
#include "mail/smtp/address_list.h"

#include <QRegularExpression>

namespace norvane::mail {

QStringList splitAddressList(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList entries;
    for (const QString& piece : text.split(separators)) {
        const QString entry = piece.trimmed();
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

QString bareAddress(const QString& entry) {
    QString address = entry.trimmed();
    // The last '<' is taken, so "A <b> <c@d>" yields "c@d"; a '<' with no '>' after it gives
    // empty.
    const qsizetype open = address.lastIndexOf(QLatin1Char('<'));
    if (open >= 0) {
        const qsizetype close = address.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            return {};
        address = address.mid(open + 1, close - open - 1).trimmed();
    }
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    // The last '@' must have text on both sides: "@x.org" and "ann@" both give empty.
    if (at <= 0 || at == address.size() - 1)
        return {};
    // Anything a server would read as the end of the command or a second parameter.
    for (const QChar c : address)
        if (c.isSpace() || c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char('\x7f'))
            return {};
    return address;
}

} // namespace norvane::mail
