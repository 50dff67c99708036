/*
 * Reads vCard bytes into VCard records in three stages. unfoldedLines joins folded lines and
 * quoted-printable soft breaks into logical lines, each keeping the number of its first physical
 * line. CardCollector follows BEGIN and END, including cards nested in an AGENT. parseLine splits
 * each property line into a group, a name, parameters and components. Each value is decoded in a
 * fixed order: quoted-printable first, then the charset, then escapes while splitting. readVCards
 * reports failure only when no card was added.
 */
#include "interchange/vcard/vcard.h"
#include "storage/file_text.h"

#include <QStringDecoder>

namespace norvane::interchange {

namespace {

// Only the part before the first colon is searched, so either ENCODING=QUOTED-PRINTABLE or a bare
// 2.1 parameter matches.
bool isQuotedPrintableLine(const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

struct SourceLine {
    int number; // 1-based, of the line's first physical line
    QByteArray text;
};

// Joins folded lines (a line starting with a blank continues the one before) and the soft line
// breaks of 2.1 quoted-printable values (a line ending in "=").
QVector<SourceLine> unfoldedLines(const QByteArray& bytes) {
    QVector<SourceLine> lines;
    int number = 0;
    // Splitting at '\n' and chopping '\r' reads both CRLF and LF files. The number counts every
    // physical line, empty and continuation lines included.
    for (QByteArray raw : bytes.split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        QByteArray* last = lines.isEmpty() ? nullptr : &lines.last().text;
        // The check is made on the logical line built so far, so a value spread over three lines
        // keeps joining as long as each piece ends in "=".
        const bool softBreak = last && isQuotedPrintableLine(*last) && last->endsWith('=');
        const bool continues =
            last && ((!raw.isEmpty() && (raw.at(0) == ' ' || raw.at(0) == '\t')) || softBreak);
        if (continues) {
            // Exactly one leading blank is removed, and this also happens on a line that follows a
            // soft break.
            if (raw.startsWith(' ') || raw.startsWith('\t'))
                raw.remove(0, 1);
            if (softBreak)
                last->chop(1);
            *last += raw;
        } else if (!raw.trimmed().isEmpty()) {
            lines.append({number, raw});
        }
    }
    return lines;
}

QByteArray decodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // "caf=C3=A9" gives the bytes c a f C3 A9. An "=" in either of the last two positions
        // stays as text.
        if (in.at(i) == '=' && i + 2 < in.size()) {
            bool ok = false;
            // A non-hex pair such as "=ZZ" fails to parse, so the "=" is copied literally.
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
        // The name comes from the CHARSET parameter; a name the decoder does not know falls
        // through to the default decoding.
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return storage::decodeFileText(bytes);
}

// None for binary values, Semicolon for 2.1 or quoted-printable values, All for 3.0 and 4.0 text.
enum class Escapes { None, Semicolon, All };

// Splits at the separator where it is not escaped and undoes the escapes: 3.0 and 4.0 text
// escapes "\\", ",", ";" and line breaks; 2.1 only the ";" of a structured value (its other
// backslashes are text, as in a Windows path).
QStringList splitValue(const QString& value, QChar separator, Escapes escapes) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            // With Semicolon, "C:\dir\;x" keeps "\d" as two characters and turns "\;" into a ";"
            // inside the component. With All, "a\,b" gives "a,b" and "\n" gives a line break.
            if (escapes == Escapes::None || (escapes == Escapes::Semicolon && next != separator))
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
    // There is always at least one part: an empty value gives one empty string, and "a;;b" gives
    // three parts.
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
        // Quotes switch quoting on and off and are dropped; a comma inside quotes stays part of
        // the value.
        for (const QChar c : text.mid(equals + 1)) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                values << current, current.clear();
            else
                current += c;
        }
        // A parameter with "=" always gets at least one value, possibly empty; a bare one such as
        // "WORK" is stored by name with no values.
        values << current;
    }
    // Several programs quote the whole TYPE list ("work,voice") as if it were one value.
    if (name == QLatin1String("TYPE")) {
        QStringList split;
        for (const QString& value : std::as_const(values))
            split += value.split(QLatin1Char(','));
        // TYPE="work,voice" comes out of the loop as one value and is split here into work and
        // voice.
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
        // The quote character itself stays in the piece; addParameter drops it later.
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
    // A colon inside a quoted parameter value does not end the header.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}

bool parseLine(const QByteArray& line, const QString& version, VCardProperty& property) {
    const qsizetype colon = valueStart(line);
    // A colon at position 0 means there is no name, and -1 means there is no colon; neither is a
    // property.
    if (colon <= 0)
        return false;
    // The header is always decoded as UTF-8. CHARSET applies only to the value.
    const QStringList pieces = headerPieces(QString::fromUtf8(line.left(colon)));
    QString name = pieces.first().trimmed();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // "item1.EMAIL" gives the group item1 and the name EMAIL.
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
    // Binary values carry no backslash escapes.
    const bool binary = encoding.contains(QStringLiteral("b"), Qt::CaseInsensitive) ||
                        encoding.contains(QStringLiteral("BASE64"), Qt::CaseInsensitive);
    // The 2.1 line "N;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;Hans" is decoded from quoted-printable
    // first and then split into two components, with only "\;" unescaped.
    const Escapes escapes = binary                                  ? Escapes::None
                            : version == QLatin1String("2.1") || qp ? Escapes::Semicolon
                                                                    : Escapes::All;
    property.components = splitValue(value, QLatin1Char(';'), escapes);
    // A header of blanks, or a bare group such as "item1.:x", gives an empty name and is refused.
    return !property.name.isEmpty();
}

// Reads the cards of a file line by line. A 2.1 AGENT may hold a whole card on the lines after
// it; that card belongs to the agent and is skipped, not taken as a contact of its own.
class CardCollector {
public:
    CardCollector(QVector<VCard>& cards, QVector<VCardFault>* faults)
        : m_cards(cards), m_faults(faults) {}

    // Each logical line moves the state: outside a card, inside one, waiting for an agent's card,
    // or inside a nested agent card.
    void take(const SourceLine& line) {
        const QByteArray upper = line.text.trimmed().toUpper();
        if (upper == "BEGIN:VCARD") {
            // An AGENT with an empty value sets m_agentWaits, so the BEGIN that follows opens a
            // nested card instead of a new contact.
            if (m_open && m_agentWaits) {
                ++m_nested;
                m_agentWaits = false;
                return;
            }
            // The unfinished card is reported by its BEGIN line and then replaced, so it never
            // reaches m_cards.
            if (m_open)
                fault(QStringLiteral("it has no END:VCARD before the next BEGIN:VCARD"));
            m_current = VCard();
            // Cleared so that a card without a VERSION line has an empty version, not the default
            // "3.0".
            m_current.version.clear();
            m_current.line = line.number;
            m_open = true;
            return;
        }
        // Any other line ends the wait, so an agent's card must start on the very next line.
        m_agentWaits = false;
        // Lines outside any card are ignored.
        if (!m_open)
            return;
        if (upper == "END:VCARD") {
            if (m_nested > 0) {
                --m_nested;
            } else {
                m_cards << m_current;
                m_open = false;
            }
            return;
        }
        // Properties of a nested agent card are skipped.
        if (m_nested > 0)
            return;
        VCardProperty property;
        // The version passed is the one read so far, so 2.1 escaping applies only to lines after
        // VERSION:2.1.
        if (!parseLine(line.text, m_current.version, property)) {
            // A broken line costs only itself; the caller decides what to do with its text.
            m_current.unreadLines << storage::decodeFileText(line.text);
            return;
        }
        if (property.name == QLatin1String("VERSION"))
            m_current.version = property.value().trimmed();
        else if (property.name != QLatin1String("BEGIN") && property.name != QLatin1String("END"))
            m_current.properties << property;
        // Only an AGENT with an empty value waits for a card; an AGENT that holds a URI or text
        // does not.
        m_agentWaits = property.name == QLatin1String("AGENT") && property.value().isEmpty();
    }

    void finish() {
        // A card still open at the end is reported but not added.
        if (m_open)
            fault(QStringLiteral("the file ends before its END:VCARD"));
    }

private:
    void fault(const QString& reason) {
        if (m_faults)
            m_faults->append({m_current.line, reason});
    }

    // The caller's vector; finished cards are appended to it.
    QVector<VCard>& m_cards;
    QVector<VCardFault>* m_faults;
    VCard m_current;
    bool m_open = false;
    bool m_agentWaits = false;
    // How many nested agent cards are open; each of their END lines takes one off.
    int m_nested = 0;
};

} // namespace

bool readVCards(const QByteArray& bytes, QVector<VCard>& cards, QString* error,
                QVector<VCardFault>* faults) {
    // Cards are appended to what the caller already holds, so success is measured by growth. A
    // file whose every card is left out returns false.
    const qsizetype before = cards.size();
    CardCollector collector(cards, faults);
    for (const SourceLine& line : unfoldedLines(bytes))
        collector.take(line);
    collector.finish();
    if (cards.size() == before) {
        if (error)
            *error = QStringLiteral("The file holds no vCard (no BEGIN:VCARD ... END:VCARD).");
        return false;
    }
    return true;
}

} // namespace norvane::interchange
