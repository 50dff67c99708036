/*
 * Turns a VCardRecord into a version 1.2 card: first its text lines, then bytes, then a file.
 * vCardLines writes the BEGIN and VERSION lines, and then the helpers append the name, addresses,
 * phones and e-mails, business data, and notes with URLs, in that fixed order. Each helper leaves
 * out the parts that are empty. vCardBytes encodes each line with storage::encodeFileText and ends
 * it with CR LF. WriteVCardFile passes those bytes to storage::saveFileAtomically.
 */
#include "contacts/vcard_creator/vcard_writer.h"

#include "contacts/vcard_creator/vcard_tokens.h"
#include "storage/file_text.h"

namespace norvane::contacts {

namespace {

// Appends ";TOKEN" for each set flag, in index order. For example, address flags 4 and 5 set give
// "ADR;HOME;WORK". `tokens` needs at least N entries, because at() is used.
template <std::size_t N>
QString withFlags(const char* name, const QStringList& tokens, const std::array<bool, N>& flags) {
    QString text = QLatin1String(name);
    for (std::size_t i = 0; i < N; ++i)
        if (flags[i])
            text += QLatin1Char(';') + tokens.at(qsizetype(i));
    return text;
}

QString joined(std::initializer_list<QString> parts) {
    return QStringList(parts).join(QLatin1Char(';'));
}

void addName(QStringList& lines, const VCardRecord& r) {
    if (!r.FormattedName.isEmpty())
        lines.append(QLatin1String("FN:") + r.FormattedName);
    const QString n = joined({r.FamilyName, r.GivenName, r.AdditionalNames, r.Prefix, r.Suffix});
    // Example: with all five parts empty the join is ";;;;" (size 4) and no N line is written.
    // "Doe;;;;" (size 7) is written.
    if (n.size() > 4) // more than the four separators: some part has text
        lines.append(QLatin1String("N:") + n);
}

void addAddresses(QStringList& lines, const VCardRecord& r) {
    // Only addresses with text are written. joined() keeps empty parts as adjacent separators, so
    // each part stays at its fixed position.
    for (const VCardAddress& a : r.addresses)
        if (a.hasText())
            lines.append(withFlags("ADR", addressTokens(), a.flags) + QLatin1Char(':') +
                         joined({a.POAddress, a.ExtendedAddress, a.Street, a.Locality, a.Region,
                                 a.PostalCode, a.Country}));
}

void addPhonesAndEmails(QStringList& lines, const VCardRecord& r) {
    for (const VCardPhone& p : r.phones)
        if (!p.Number.isEmpty())
            lines.append(withFlags("TEL", phoneTokens(), p.flags) + QLatin1Char(':') + p.Number);
    // EmailType indexes emailTokens(). QList::value() yields an empty string rather than failing
    // for an index outside 0..12, and type 0 gives the empty token as well.
    for (const VCardEmail& e : r.emails)
        if (!e.Address.isEmpty())
            lines.append(QLatin1String("EMAIL;") + emailTokens().value(e.EmailType) +
                         QLatin1Char(':') + e.Address);
}

void addBusiness(QStringList& lines, const VCardRecord& r) {
    // The separator is always written, so a company with no unit gives "ORG:Acme;".
    if (!r.CompanyName.isEmpty() || !r.CompanyUnit.isEmpty())
        lines.append(QLatin1String("ORG:") + r.CompanyName + QLatin1Char(';') + r.CompanyUnit);
    if (!r.Title.isEmpty())
        lines.append(QLatin1String("TITLE:") + r.Title);
    if (!r.Role.isEmpty())
        lines.append(QLatin1String("ROLE:") + r.Role);
}

void addExplanatory(QStringList& lines, const VCardRecord& r) {
    // The first comment line carries "NOTE:" and each later line starts with two spaces. For
    // example, {"a","b"} gives "NOTE:a" and "  b". An empty list writes no NOTE at all.
    for (qsizetype i = 0; i < r.Comment.size(); ++i)
        lines.append((i == 0 ? QLatin1String("NOTE:") : QLatin1String("  ")) + r.Comment.at(i));
    for (const QString* url : {&r.URL1, &r.URL2})
        if (!url->isEmpty())
            lines.append(QLatin1String("URL:") + *url);
}

} // namespace

QStringList vCardLines(const VCardRecord& record) {
    QStringList lines = {QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:1.2")};
    addName(lines, record);
    addAddresses(lines, record);
    addPhonesAndEmails(lines, record);
    addBusiness(lines, record);
    addExplanatory(lines, record);
    lines.append(QStringLiteral("END:VCARD"));
    return lines;
}

QByteArray vCardBytes(const VCardRecord& record) {
    QByteArray bytes;
    for (const QString& line : vCardLines(record))
        bytes += storage::encodeFileText(line) + "\r\n";
    return bytes;
}

storage::IoResult WriteVCardFile(const VCardRecord& record, const QString& path) {
    return storage::saveFileAtomically(path, vCardBytes(record));
}

} // namespace norvane::contacts
