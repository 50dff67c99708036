#include "interchange/vcard/vcard.h"
#include "storage/file_text.h"

#include <QStringDecoder>

namespace norvane::interchange {

namespace {

bool isQuotedPrintableLine(const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

// Joins folded lines (a line starting with a blank continues the one before) and the soft line
// breaks of 2.1 quoted-printable values (a line ending in "=").
QByteArrayList unfoldedLines(const QByteArray& bytes) {
    QByteArrayList lines;
    for (QByteArray raw : bytes.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const bool continues =
            !lines.isEmpty() &&
            ((!raw.isEmpty() && (raw.at(0) == ' ' || raw.at(0) == '\t')) ||
             (isQuotedPrintableLine(lines.last()) && lines.last().endsWith('=')));
        if (continues) {
            if (raw.startsWith(' ') || raw.startsWith('\t'))
                raw.remove(0, 1);
            if (lines.last().endsWith('=') && isQuotedPrintableLine(lines.last()))
                lines.last().chop(1);
            lines.last() += raw;
        } else if (!raw.trimmed().isEmpty()) {
            lines << raw;
        }
    }
    return lines;
}

QByteArray decodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int value = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(value);
                i += 2;
                continue;
            }
        }
        out += in.at(i);
    }
    return out;
}

QString decodeText(const QByteArray& bytes, const QString& charset) {
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return storage::decodeFileText(bytes);
}

// Splits at the separator where it is not escaped and undoes the escapes.
QStringList splitValue(const QString& value, QChar separator, bool unescape) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            if (!unescape)
                current += c, current += next;
            else if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                current += QLatin1Char('\n');
            else
                current += next;
        } else if (c == separator) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

// "TYPE=WORK,VOICE" / "TYPE=\"a,b\"" / "WORK" into the property's parameters.
void addParameter(VCardProperty& property, const QString& text) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const QString name = (equals < 0 ? text : text.left(equals)).trimmed().toUpper();
    QStringList values;
    if (equals >= 0) {
        QString current;
        bool quoted = false;
        for (const QChar c : text.mid(equals + 1)) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                values << current, current.clear();
            else
                current += c;
        }
        values << current;
    }
    // Several programs quote the whole TYPE list ("work,voice") as if it were one value.
    if (name == QLatin1String("TYPE")) {
        QStringList split;
        for (const QString& value : std::as_const(values))
            split += value.split(QLatin1Char(','));
        values = split;
    }
    property.parameters.append({name, values});
}

// Splits the part before the value at ";" outside quotes.
QStringList headerPieces(const QString& header) {
    QStringList pieces;
    QString current;
    bool quoted = false;
    for (const QChar c : header) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted)
            pieces << current, current.clear();
        else
            current += c;
    }
    pieces << current;
    return pieces;
}

// The colon that ends the name and parameters: the first one outside quotes.
qsizetype valueStart(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}

bool parseLine(const QByteArray& line, VCardProperty& property) {
    const qsizetype colon = valueStart(line);
    if (colon <= 0)
        return false;
    const QStringList pieces = headerPieces(QString::fromUtf8(line.left(colon)));
    QString name = pieces.first().trimmed();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        property.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    property.name = name.toUpper();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        addParameter(property, pieces.at(i));
    QByteArray raw = line.mid(colon + 1);
    const QStringList encoding = property.parameter(QStringLiteral("ENCODING"));
    const bool qp = encoding.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive) ||
                    property.hasType(QStringLiteral("QUOTED-PRINTABLE"));
    if (qp)
        raw = decodeQuotedPrintable(raw);
    const QStringList charset = property.parameter(QStringLiteral("CHARSET"));
    const QString value = decodeText(raw, charset.isEmpty() ? QString() : charset.first());
    // 2.1 quoted-printable values carry no backslash escapes; neither do binary ones.
    const bool binary = encoding.contains(QStringLiteral("b"), Qt::CaseInsensitive) ||
                        encoding.contains(QStringLiteral("BASE64"), Qt::CaseInsensitive);
    property.components = splitValue(value, QLatin1Char(';'), !qp && !binary);
    return !property.name.isEmpty();
}

} // namespace

bool readVCards(const QByteArray& bytes, QVector<VCard>& cards, QString* error) {
    const qsizetype before = cards.size();
    VCard* card = nullptr;
    VCard current;
    for (const QByteArray& line : unfoldedLines(bytes)) {
        const QByteArray upper = line.trimmed().toUpper();
        if (upper == "BEGIN:VCARD") {
            current = VCard();
            current.version.clear();
            card = &current;
            continue;
        }
        if (!card)
            continue;
        if (upper == "END:VCARD") {
            cards << current;
            card = nullptr;
            continue;
        }
        VCardProperty property;
        if (!parseLine(line, property))
            continue; // a broken line costs only itself
        if (property.name == QLatin1String("VERSION"))
            current.version = property.value();
        else if (property.name != QLatin1String("BEGIN") && property.name != QLatin1String("END"))
            current.properties << property;
    }
    if (cards.size() == before) {
        if (error)
            *error = QStringLiteral("The file holds no vCard (no BEGIN:VCARD ... END:VCARD).");
        return false;
    }
    return true;
}

} // namespace norvane::interchange
