#include "records/expenses/expense_evaluator.h"

#include <cmath>

namespace norvane::records {

namespace {

// Recursive descent over one cell. Blanks (spaces) are skipped everywhere, also inside numbers.
class CellParser {
public:
    explicit CellParser(QStringView text) : m_text(text) {}

    CellValue run() {
        skipBlanks();
        if (atEnd()) {
            CellValue empty;
            empty.empty = true;
            return empty;
        }
        const double value = expression();
        if (!m_error.isEmpty())
            return CellValue::failure(m_error);
        if (!atEnd())
            return CellValue::failure(unexpectedHere());
        if (!std::isfinite(value))
            return CellValue::failure(QStringLiteral("the value is too large"));
        return {value, true, false, {}};
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar current() const { return atEnd() ? QChar() : m_text[m_pos]; }
    void skipBlanks() {
        while (!atEnd() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
    }
    void advance() {
        ++m_pos;
        skipBlanks();
    }
    bool failed() const { return !m_error.isEmpty(); }
    void fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why;
    }
    QString unexpectedHere() const {
        return QStringLiteral("unexpected \"%1\"").arg(m_text.mid(m_pos, 1).toString());
    }

    double expression() {
        double value = term();
        while (!failed() && (current() == QLatin1Char('+') || current() == QLatin1Char('-'))) {
            const QChar op = current();
            advance();
            const double rhs = term();
            value = op == QLatin1Char('+') ? value + rhs : value - rhs;
        }
        return value;
    }

    double term() {
        double value = factor();
        while (!failed() && (current() == QLatin1Char('*') || current() == QLatin1Char('/'))) {
            const QChar op = current();
            advance();
            const double rhs = factor();
            if (failed())
                break;
            if (op == QLatin1Char('/')) {
                if (rhs == 0) {
                    fail(QStringLiteral("division by zero"));
                    break;
                }
                value /= rhs;
            } else {
                value *= rhs;
            }
        }
        return value;
    }

    double factor() {
        if (failed())
            return 0;
        if (atEnd()) {
            fail(m_pos == 0 ? QStringLiteral("no amount")
                            : QStringLiteral("an amount is missing at the end"));
            return 0;
        }
        const QChar ch = current();
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('(')) {
            // Each level costs stack; a cell read from a damaged or hostile file must not
            // be able to exhaust it.
            if (m_depth == kMaxNesting) {
                fail(
                    QStringLiteral("brackets and signs nested more than %1 deep").arg(kMaxNesting));
                return 0;
            }
            ++m_depth;
            const double value = nested(ch);
            --m_depth;
            return value;
        }
        if (ch == QLatin1Char('$')) {
            advance();
            if (!current().isDigit() && current() != QLatin1Char('.')) {
                fail(QStringLiteral("\"$\" must be followed by a number"));
                return 0;
            }
            return number();
        }
        if (ch.isDigit() || ch == QLatin1Char('.'))
            return number();
        fail(unexpectedHere());
        return 0;
    }

    // A signed factor or a bracketed expression, one level below the current one.
    double nested(QChar opener) {
        advance();
        if (opener == QLatin1Char('+'))
            return factor();
        if (opener == QLatin1Char('-'))
            return -factor();
        const double value = expression();
        if (failed())
            return 0;
        if (current() != QLatin1Char(')')) {
            fail(atEnd() ? QStringLiteral("a closing bracket \")\" is missing") : unexpectedHere());
            return 0;
        }
        advance();
        return value;
    }

    // Digits, at most one ".", and "," only between groups of exactly three digits before the
    // decimal point ("1,234,567.89").
    double number() {
        QString digits;
        int groupDigits = -1; // digits since the last ","; -1 while no "," was seen
        int leadingDigits = 0;
        bool point = false;
        const qsizetype start = m_pos;
        while (!atEnd()) {
            const QChar ch = current();
            if (ch.isDigit() && ch.unicode() < 128) {
                digits += ch;
                if (!point) {
                    if (groupDigits >= 0)
                        ++groupDigits;
                    else
                        ++leadingDigits;
                }
            } else if (ch == QLatin1Char('.')) {
                if (point) {
                    fail(QStringLiteral("more than one decimal point in \"%1\"")
                             .arg(numberText(start)));
                    return 0;
                }
                if (groupDigits >= 0 && groupDigits != 3)
                    return badGrouping(start);
                point = true;
                digits += ch;
            } else if (ch == QLatin1Char(',')) {
                if (point || leadingDigits == 0 || (groupDigits < 0 && leadingDigits > 3) ||
                    (groupDigits >= 0 && groupDigits != 3))
                    return badGrouping(start);
                groupDigits = 0;
            } else {
                break;
            }
            advance();
        }
        if (groupDigits >= 0 && !point && groupDigits != 3)
            return badGrouping(start);
        if (digits == QLatin1String(".")) {
            fail(QStringLiteral("\".\" is not a number"));
            return 0;
        }
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            fail(QStringLiteral("the value is too large"));
            return 0;
        }
        return value;
    }

    double badGrouping(qsizetype start) {
        fail(QStringLiteral("\",\" must separate groups of three digits in \"%1\"")
                 .arg(numberText(start)));
        return 0;
    }

    // The number being read, up to the first character that cannot belong to it.
    QString numberText(qsizetype start) const {
        qsizetype end = start;
        while (end < m_text.size() &&
               (m_text[end].isDigit() || m_text[end] == QLatin1Char('.') ||
                m_text[end] == QLatin1Char(',') || m_text[end] == QLatin1Char(' ')))
            ++end;
        return m_text.mid(start, end - start).toString().trimmed();
    }

    // Far beyond any amount a person types, far below what the stack holds.
    static constexpr int kMaxNesting = 100;

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
    QString m_error;
};

} // namespace

CellValue evaluateExpenseCell(QStringView text) {
    return CellParser(text).run();
}

QString formatExpenseAmount(double value) {
    // Past a quintillion no sheet holds real money, and the digits would run to hundreds of
    // characters (the largest double) that no longer read back as a number.
    if (!std::isfinite(value) || std::abs(value) >= kLargestShownAmount)
        return QStringLiteral("too large");
    // Rounded on the decimal digits of the value, not on its binary form: sums of typed cents
    // carry binary noise (2.675 is 2.67499..., 0.605 + 0.4 is 1.00499...), which 15 significant
    // digits drop while keeping every cent of amounts up to a trillion.
    const QString scientific = QString::number(std::abs(value), 'e', 14); // "d.ddd...e+XX"
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const QString digits = scientific.left(1) + scientific.mid(2, e - 2); // 15 digits
    const int exponent = scientific.mid(e + 1).toInt();
    // The value is digits × 10^(exponent - 14); in cents, digits × 10^(exponent - 12).
    const int shift = exponent - 12;
    QString cents;
    if (shift >= 0) {
        cents = digits + QString(shift, QLatin1Char('0'));
    } else if (-shift <= digits.size()) {
        const qsizetype kept = digits.size() + shift;
        qint64 whole = kept > 0 ? digits.left(kept).toLongLong() : 0;
        if (digits.at(kept) >= QLatin1Char('5'))
            ++whole; // half away from zero
        cents = QString::number(whole);
    }
    while (cents.size() > 1 && cents.startsWith(QLatin1Char('0')))
        cents.remove(0, 1);
    if (cents.isEmpty())
        cents = QStringLiteral("0");
    const bool zero = cents == QLatin1String("0");
    cents = cents.rightJustified(3, QLatin1Char('0'));
    cents.insert(cents.size() - 2, QLatin1Char('.'));
    return (value < 0 && !zero ? QStringLiteral("-") : QString()) + cents; // never "-0.00"
}

} // namespace norvane::records
