#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace norvane::interchange {

// One content line of a vCard: "TEL;TYPE=WORK,VOICE:+1 555" has the name "TEL", the parameter
// TYPE with the values WORK and VOICE, and one value. Structured values (N, ADR) keep their
// components apart; the writer escapes and the reader unescapes them.
struct VCardProperty {
    QString group;                                 // "item1" of "item1.EMAIL"; usually empty
    QString name;                                  // upper case
    QList<QPair<QString, QStringList>> parameters; // names upper case, in the order read
    QStringList components;                        // ";"-separated parts of the value
    // Written as it stands, without escapes: URIs (a data: URI has ";" and ","), and lists whose
    // items the caller escaped and joined with "," itself.
    bool verbatim = false;

    QString value() const { return components.join(QLatin1Char(';')); }
    // Every value of the parameter, TYPE values also taken from bare 2.1 parameters ("WORK").
    QStringList parameter(const QString& name) const;
    bool hasType(const QString& type) const;
};

// One card: its properties in file order (BEGIN, VERSION and END are not kept as properties).
struct VCard {
    QString version = QStringLiteral("3.0");
    QVector<VCardProperty> properties;
    int line = 0;            // the file line of its BEGIN:VCARD, when read
    QStringList unreadLines; // lines of the card that are no property (no name or colon)

    // The first property of that name; null when there is none.
    const VCardProperty* find(const QString& name) const;
    QVector<const VCardProperty*> findAll(const QString& name) const;
    QString text(const QString& name) const; // value() of the first, or empty
    void add(const QString& name, const QStringList& components,
             const QList<QPair<QString, QStringList>>& parameters = {});
};

// A card the reader began but had to leave out, and why.
struct VCardFault {
    int line = 0; // the file line of its BEGIN:VCARD
    QString reason;
};

// vCard 3.0 (RFC 2426) or 4.0 (RFC 6350) text, as `version` says: CRLF line ends, lines folded at
// 75 octets without splitting a UTF-8 sequence, "\\", ",", ";" and line breaks escaped in values.
QByteArray writeVCard(const VCard& card);
// A text value with the escapes of 3.0 and 4.0.
QString escapeVCardText(const QString& text);

// Reads every card of a file (3.0, 4.0 and the 2.1 forms other programs still write: bare type
// parameters, QUOTED-PRINTABLE values with soft breaks, CHARSET). Text that is not UTF-8 is read
// as Windows-1252. Returns false with a message when no card could be read at all. A card that
// never ends (the file is cut short, or a BEGIN:VCARD comes first) is left out and, when `faults`
// is given, listed there.
bool readVCards(const QByteArray& bytes, QVector<VCard>& cards, QString* error,
                QVector<VCardFault>* faults = nullptr);

} // namespace norvane::interchange
