/*
 * Writes a VCard as text. writeVCard emits BEGIN and VERSION, then one folded line per property
 * built by propertyLine, then END, all with CRLF. propertyLine quotes parameter values through
 * parameterValue and escapes each component with escapeVCardText unless the property is verbatim.
 * Folding counts UTF-8 bytes, so the text is encoded before it is folded.
 */
#include "interchange/vcard/vcard.h"

namespace norvane::interchange {

namespace {

// A parameter value with a character that ends a parameter is written in quotes; quotes inside
// cannot be written at all and are dropped.
QString parameterValue(QString value) {
    // Quotes are removed before the quoting check, so the added pair is the only one.
    value.remove(QLatin1Char('"'));
    // Line breaks become spaces, so a parameter never ends the line.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // "a:b" is written as "\"a:b\"".
    if (value.contains(QLatin1Char(':')) || value.contains(QLatin1Char(';')) ||
        value.contains(QLatin1Char(',')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// Folds after at most 75 octets; a continuation line starts with one space.
void appendFolded(QByteArray& out, const QByteArray& line) {
    qsizetype start = 0;
    // The first line takes 75 octets and each later one 74, which with its leading space is also
    // 75.
    int limit = 75;
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
        // Steps back over continuation bytes (10xxxxxx) so the cut lands where a sequence starts.
        // For "é" (C3 A9) with A9 at the cut, the cut moves back one byte.
        while (cut > start && (uchar(line.at(cut)) & 0xC0) == 0x80)
            --cut; // never inside a UTF-8 sequence
        out += line.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        limit = 74;
    }
    out += line.mid(start);
    out += "\r\n";
}

// A verbatim value still may not end the line early.
QString withoutLineBreaks(QString text) {
    return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString propertyLine(const VCardProperty& property) {
    QString line = property.group.isEmpty() ? property.name
                                            : property.group + QLatin1Char('.') + property.name;
    for (const auto& [name, values] : property.parameters) {
        QStringList written;
        for (const QString& value : values)
            written << parameterValue(value);
        line += QLatin1Char(';') + name;
        // A parameter with no values is written as a bare name, as in 2.1 "WORK".
        if (!written.isEmpty())
            line += QLatin1Char('=') + written.join(QLatin1Char(','));
    }
    QStringList parts;
    for (const QString& component : property.components)
        parts << (property.verbatim ? withoutLineBreaks(component) : escapeVCardText(component));
    // Components are joined with ";" after escaping, so a ";" inside a component stays escaped.
    return line + QLatin1Char(':') + parts.join(QLatin1Char(';'));
}

} // namespace

QString escapeVCardText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            // CRLF becomes a single "\n", and so does a lone CR.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray writeVCard(const VCard& card) {
    QByteArray out = "BEGIN:VCARD\r\nVERSION:" + card.version.toLatin1() + "\r\n";
    for (const VCardProperty& property : card.properties)
        appendFolded(out, propertyLine(property).toUtf8());
    out += "END:VCARD\r\n";
    return out;
}

} // namespace norvane::interchange
