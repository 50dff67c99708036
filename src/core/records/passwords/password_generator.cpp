/*
 * Builds password lists from random draws: draw uses the injected RandomSource when one is given,
 * otherwise secure_box::uniform. distinctPassword picks characters from a set until it holds the
 * bounded number of distinct ones, and random1 and random2 repeat that with the two fixed sets.
 * generate builds each line from up to three sections. saveList writes a list to a text file,
 * passing owner-only read and write permissions.
 */
#include "records/passwords/password_generator.h"

#include "records/secure_store/secure_box.h"
#include "storage/text_list.h"

#include <QFileDevice>
#include <algorithm>

namespace norvane::records {

const QString& PasswordGenerator::characterSet1() {
    static const QString set = QStringLiteral(
        "!#$%&/()=?@<>|{[]}\\*~+#;:.-_ABCDEFGHIJKLMabcdefghijklm0123456789NOPQRSTUVWXYZ"
        "nopqrstuvwxyz");
    return set;
}

const QString& PasswordGenerator::characterSet2() {
    static const QString set = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    return set;
}

PasswordGenerator::PasswordGenerator(RandomSource source) : m_source(std::move(source)) {}

// A test source's result is reduced modulo bound, so it always lands in range.
quint32 PasswordGenerator::draw(quint32 bound) const {
    return m_source ? m_source(bound) % bound : secure_box::uniform(bound);
}

int PasswordGenerator::boundedLength(const QString& set, int length) {
    const int size = int(set.size());
    if (length > size)
        length = size - 1;
    // Set 1 repeats "#": a password can never be longer than the distinct characters allow.
    QString distinct;
    // Example: set 1 has 90 characters but only 89 distinct ones, so a request for 90 or more
    // gives 89. That cap also keeps distinctPassword's loop from waiting on a character that
    // cannot come.
    for (QChar c : set)
        if (!distinct.contains(c))
            distinct.append(c);
    return std::min(length, int(distinct.size()));
}

QString PasswordGenerator::distinctPassword(const QString& set, int length) const {
    length = boundedLength(set, length);
    QString out;
    // When secure_box is not ready the result is empty, even with a test source.
    if (length <= 0 || !secure_box::ready())
        return out;
    out.reserve(length);
    while (out.size() < length) {
        const QChar c = set.at(int(draw(quint32(set.size()))));
        if (!out.contains(c))
            out.append(c);
    }
    return out;
}

// Pieces are capped at kMaxPieces; length needs no cap here because boundedLength limits it.
QStringList PasswordGenerator::random1(int length, int pieces) const {
    pieces = std::min(pieces, kMaxPieces);
    QStringList out;
    for (int i = 0; i < pieces; ++i)
        out.append(distinctPassword(characterSet1(), length));
    return out;
}

QStringList PasswordGenerator::random2(int length, int pieces) const {
    pieces = std::min(pieces, kMaxPieces);
    QStringList out;
    for (int i = 0; i < pieces; ++i)
        out.append(distinctPassword(characterSet2(), length));
    return out;
}

// Example: 5 gives 2, 6 gives 3, 7 gives 4.
int PasswordGenerator::pairCount(int length) {
    if (length <= 0)
        return 0;
    const int half = length / 2;
    return (length % 2 == 1 && half % 2 == 1) ? half + 1 : half;
}

// Values below 65 move up by 65, then anything above 122 moves down by 10, so 60 becomes 115; 90
// to 96 are then remapped one by one onto letters.
QChar PasswordGenerator::letterFromStartValue(int c) {
    if (c < 65)
        c += 65;
    if (c > 122)
        c -= 10;
    switch (c) {
    case 90:
        c = 68;
        break;
    case 91:
        c = 69;
        break;
    case 92:
        c = 97;
        break;
    case 93:
        c = 98;
        break;
    case 94:
        c = 71;
        break;
    case 95:
        c = 75;
        break;
    case 96:
        c = 80;
        break;
    default:
        break;
    }
    return QChar(c);
}

QChar PasswordGenerator::letter() const {
    return letterFromStartValue(int(draw(122)));
}

// Each line is the digit section, then the letter section, then the letter-digit pairs, each only
// if its flag is set; with no flag set every line is empty. draw(9) gives 0 to 8, so the digit
// section uses 1 to 9.
QStringList PasswordGenerator::generate(int length, int pieces, bool numeric, bool chars,
                                        bool alfaNumeric) const {
    length = std::min(length, kMaxLength);
    pieces = std::min(pieces, kMaxPieces);
    QStringList out;
    const int pairs = pairCount(length);
    for (int i = 0; i < pieces; ++i) {
        QString line;
        if (numeric)
            for (int k = 0; k < length; ++k)
                line.append(QChar('1' + int(draw(9))));
        if (chars)
            for (int k = 0; k < length; ++k)
                line.append(letter());
        if (alfaNumeric)
            for (int k = 0; k < pairs; ++k) {
                line.append(letter());
                line.append(QChar('0' + int(draw(9))));
            }
        out.append(line);
    }
    return out;
}

storage::IoResult PasswordGenerator::saveList(const QStringList& lines, const QString& chosenPath,
                                              QString* writtenPath) {
    // ".txt" is added even when chosenPath already ends in it, and writtenPath reports the full
    // name.
    const QString path = chosenPath + QStringLiteral(".txt");
    if (writtenPath)
        *writtenPath = path;
    return storage::WriteTextList(lines, path,
                                  int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

} // namespace norvane::records
