/*
 * Parses a vCard text into a fixed-shape VCardRecord by lookup rather than by walking the lines.
 * The text is split into lines, and each field asks PropertyLines for the first remaining line
 * that names its property; that line and its folded continuations are removed. Repeated slots
 * (addresses, phones, e-mails and two URLs) each take once, so the nth ADR fills the nth slot and
 * any beyond the slots are ignored. A missing property gives an empty Property and so empty
 * fields. Parameters and values are split at every ';' without unescaping.
 */
#include "contacts/vcard_creator/vcard_reader.h"

#include "contacts/vcard_creator/vcard_tokens.h"
#include "storage/file_text.h"

namespace norvane::contacts {

namespace {

// Trims blanks and control characters, as the lines of a card were always trimmed.
QString trimmedLine(const QString& line) {
    // Every character up to U+0020 counts, so tabs, CR and other control characters are trimmed
    // along with blanks.
    qsizetype begin = 0, end = line.size();
    while (begin < end && line.at(begin).unicode() <= ' ')
        ++begin;
    while (end > begin && line.at(end - 1).unicode() <= ' ')
        --end;
    return line.mid(begin, end - begin);
}

// CRLF, a lone CR and a lone LF each end a line. A final line without a break is kept, a trailing
// break adds no empty line, and empty lines in between stay as empty strings.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// One property as found: its parameters (the first is its name) and its values.
struct Property {
    // E.g. "TEL;WORK;VOICE:+1 555" gives parameters {"TEL", "WORK", "VOICE"} and values {"+1
    // 555"}.
    QStringList parameters;
    QStringList values;

    QString value(int i) const { return values.value(i); }
    template <std::size_t N>
    void setFlags(const QStringList& tokens, std::array<bool, N>& flags) const {
        // A flag is set only when a whole parameter equals its token, ignoring case; the tokens
        // list must hold at least N entries.
        for (std::size_t i = 0; i < N; ++i)
            flags[i] = parameters.contains(tokens.at(qsizetype(i)), Qt::CaseInsensitive);
    }
};

// The lines still unread; each lookup takes the first line naming the property, with the
// continuation lines below it, out of the list.
class PropertyLines {
public:
    explicit PropertyLines(QStringList lines) : m_lines(std::move(lines)) {}

    Property take(const QString& name) {
        const qsizetype at = find(name);
        if (at < 0)
            return {};
        // Each continuation line is trimmed and joined with one blank; e.g. "NOTE:first" followed
        // by " second" gives "NOTE:first second".
        QString text = trimmedLine(m_lines.at(at));
        qsizetype next = at + 1;
        while (next < m_lines.size() && isContinuation(m_lines.at(next)))
            text += QLatin1Char(' ') + trimmedLine(m_lines.at(next++));
        m_lines.remove(at, next - at);
        return split(text);
    }

private:
    qsizetype find(const QString& name) const {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString& line = m_lines.at(i);
            // The name must be followed by ':' or ';', so looking up "N" skips "NOTE:" and
            // "NICKNAME;". Matching is case-insensitive and only at the start of a line, so an
            // indented continuation line never matches.
            if (line.size() <= name.size() || !line.startsWith(name, Qt::CaseInsensitive))
                continue;
            const QChar after = line.at(name.size());
            if (after == QLatin1Char(':') || after == QLatin1Char(';'))
                return i;
        }
        return -1;
    }

    static bool isContinuation(const QString& line) {
        return line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'));
    }

    static Property split(const QString& text) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return {text.split(QLatin1Char(';')), {}};
        return {text.left(colon).split(QLatin1Char(';')),
                text.mid(colon + 1).split(QLatin1Char(';'))};
    }

    QStringList m_lines;
};

void readAddress(const Property& p, VCardAddress& a) {
    a.POAddress = p.value(0);
    a.ExtendedAddress = p.value(1);
    a.Street = p.value(2);
    a.Locality = p.value(3);
    a.Region = p.value(4);
    a.PostalCode = p.value(5);
    a.Country = p.value(6);
    p.setFlags(addressTokens(), a.flags);
}

void readEmail(const Property& p, VCardEmail& e) {
    e.Address = p.value(0);
    e.EmailType = 0;
    const QStringList& tokens = emailTokens();
    // The name at index 0 is skipped. Because a type must beat the one already found, the highest
    // matching token index wins, and index 0 is only ever the default.
    for (qsizetype i = 1; i < p.parameters.size(); ++i)
        for (int type = 0; type < tokens.size(); ++type)
            if (type > e.EmailType &&
                p.parameters.at(i).compare(tokens.at(type), Qt::CaseInsensitive) == 0)
                e.EmailType = type;
}

} // namespace

VCardRecord readVCardText(const QString& text) {
    PropertyLines lines(splitLines(text));
    VCardRecord r;
    const Property n = lines.take(QStringLiteral("N"));
    r.FamilyName = n.value(0);
    r.GivenName = n.value(1);
    r.AdditionalNames = n.value(2);
    r.Prefix = n.value(3);
    r.Suffix = n.value(4);
    r.FormattedName = lines.take(QStringLiteral("FN")).value(0);
    for (VCardAddress& a : r.addresses)
        readAddress(lines.take(QStringLiteral("ADR")), a);
    for (VCardPhone& phone : r.phones) {
        const Property p = lines.take(QStringLiteral("TEL"));
        phone.Number = p.value(0);
        p.setFlags(phoneTokens(), phone.flags);
    }
    for (VCardEmail& e : r.emails)
        readEmail(lines.take(QStringLiteral("EMAIL")), e);
    const Property org = lines.take(QStringLiteral("ORG"));
    r.CompanyName = org.value(0);
    r.CompanyUnit = org.value(1);
    r.Title = lines.take(QStringLiteral("TITLE")).value(0);
    r.Role = lines.take(QStringLiteral("ROLE")).value(0);
    // All values are kept, so a NOTE with semicolons comes back as several entries.
    r.Comment = lines.take(QStringLiteral("NOTE")).values;
    r.URL1 = lines.take(QStringLiteral("URL")).value(0);
    r.URL2 = lines.take(QStringLiteral("URL")).value(0);
    return r;
}

VCardRecord readVCardBytes(const QByteArray& bytes) {
    return readVCardText(storage::decodeFileText(bytes));
}

storage::IoResult ReadVCardFile(const QString& path, VCardRecord& record) {
    QByteArray bytes;
    // On a read failure the result is passed on and `record` is left untouched.
    if (storage::IoResult result = storage::readFileBytes(path, bytes); !result)
        return result;
    record = readVCardBytes(bytes);
    return storage::IoResult::success();
}

} // namespace norvane::contacts
