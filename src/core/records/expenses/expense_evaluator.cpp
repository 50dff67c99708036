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
        if (ch == QLatin1Char('+')) {
            advance();
            return factor();
        }
        if (ch == QLatin1Char('-')) {
            advance();
            return -factor();
        }
        if (ch == QLatin1Char('(')) {
            advance();
            const double value = expression();
            if (failed())
                return 0;
            if (current() != QLatin1Char(')')) {
                fail(atEnd() ? QStringLiteral("a closing bracket \")\" is missing")
                             : unexpectedHere());
                return 0;
            }
            advance();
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

    QStringView m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

CellValue evaluateExpenseCell(QStringView text) {
    return CellParser(text).run();
}

QString formatExpenseAmount(double value) {
    // Sums of typed cents carry binary noise (2.675 is 2.67499...); nudge away from zero before
    // rounding so the shown cents are the ones the user typed.
    const double nudged = value + std::copysign(1e-9 * std::max(1.0, std::abs(value)), value);
    double cents = std::round(nudged * 100.0);
    if (cents == 0)
        cents = 0; // never "-0.00"
    return QString::number(cents / 100.0, 'f', 2);
}

} // namespace norvane::records
