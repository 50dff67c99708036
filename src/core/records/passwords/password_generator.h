#pragma once

#include "storage/io_result.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace norvane::records {

// The vault's password generator: "Random 1" and "Random 2" make passwords of pairwise different
// characters from a fixed set, "Generate" mixes digits, letters and letter-digit pairs. Every draw
// comes from the system's secure random source.
class PasswordGenerator {
public:
    // Uniform integer in 0 .. bound - 1. Tests may pass their own source.
    using RandomSource = std::function<quint32(quint32 bound)>;

    // 90 characters; "#" occurs twice, so 89 distinct ones.
    static const QString& characterSet1();
    static const QString& characterSet2();

    // Bounds of the page's spin boxes and the command line: large enough for any real password
    // list, small enough that a slip of the finger cannot freeze the program.
    static constexpr int kMaxLength = 1000;
    static constexpr int kMaxPieces = 1000;

    explicit PasswordGenerator(RandomSource source = {});

    // One password of distinct characters from `set` (length bounded as the set allows).
    QString distinctPassword(const QString& set, int length) const;
    QStringList random1(int length, int pieces) const;
    QStringList random2(int length, int pieces) const;
    QStringList generate(int length, int pieces, bool numeric, bool chars, bool alfaNumeric) const;

    // The length a distinct-character password of `set` really gets for a requested length.
    static int boundedLength(const QString& set, int length);
    // Length / 2 rounded to the nearest whole number, halves to the even neighbour.
    static int pairCount(int length);
    // Maps a start value 0 .. 121 to a letter ("A" .. "Y", "a" .. "z").
    static QChar letterFromStartValue(int value);

    // Writes the lines to `chosenPath` + ".txt" (always appended) and returns that path.
    static storage::IoResult saveList(const QStringList& lines, const QString& chosenPath,
                                      QString* writtenPath = nullptr);

private:
    quint32 draw(quint32 bound) const;
    QChar letter() const;

    RandomSource m_source;
};

} // namespace norvane::records
