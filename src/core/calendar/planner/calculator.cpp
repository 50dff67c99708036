/*
 * Desk-calculator logic fed one key at a time. press edits the display text for digits, the point,
 * backspace and sign. On an operator or equals it uses applyPending to fold the display into the
 * accumulator with the operator remembered from before. m_startNew marks that the next digit
 * begins a new number, and m_error blocks every key except "C".
 */
#include "calendar/planner/calculator.h"

#include <cmath>

namespace norvane::calendar {

namespace {

QString formatNumber(double value) {
    // Leftover floating-point error is snapped to zero, and 12 significant digits hide the rest,
    // so 0.1 + 0.2 shows "0.3".
    if (std::abs(value) < 1e-12)
        value = 0;
    return QString::number(value, 'g', 12);
}

} // namespace

void Calculator::applyPending() {
    const double operand = m_display.toDouble();
    // The first operand of a chain has no operator before it, so it simply becomes the
    // accumulator.
    if (m_pending.isNull()) {
        m_accumulator = operand;
        return;
    }
    switch (m_pending.unicode()) {
    case '+':
        m_accumulator += operand;
        break;
    case '-':
        m_accumulator -= operand;
        break;
    case '*':
        m_accumulator *= operand;
        break;
    case '/':
        if (operand == 0) {
            m_error = true;
            return;
        }
        m_accumulator /= operand;
        break;
    default:
        break;
    }
}

void Calculator::press(const QString& key) {
    if (key == QLatin1String("C")) {
        *this = Calculator();
        return;
    }
    if (m_error)
        return; // only "C" leaves an error
    if (key.size() == 1 && key[0].isDigit()) {
        if (m_startNew || m_display == QLatin1String("0"))
            m_display.clear();
        m_startNew = false;
        if (m_display.size() < 16)
            m_display += key;
        return;
    }
    if (key == QLatin1String(".")) {
        if (m_startNew) {
            m_display = QStringLiteral("0");
            m_startNew = false;
        }
        if (!m_display.contains(QLatin1Char('.')))
            m_display += QLatin1Char('.');
        return;
    }
    if (key == QLatin1String("<")) {
        if (!m_startNew) {
            m_display.chop(1);
            if (m_display.isEmpty() || m_display == QLatin1String("-"))
                m_display = QStringLiteral("0");
        }
        return;
    }
    if (key == QLatin1String("+/-")) {
        if (m_display != QLatin1String("0"))
            m_display = m_display.startsWith(QLatin1Char('-')) ? m_display.mid(1)
                                                               : QLatin1Char('-') + m_display;
        return;
    }
    if (key == QLatin1String("=") || key == QLatin1String("+") || key == QLatin1String("-") ||
        key == QLatin1String("*") || key == QLatin1String("/")) {
        // A second operator with no new digits only replaces the pending one. For 2 + 3 * 4 =, "+"
        // stores 2, "*" gives 5 and "=" gives 20, working left to right.
        if (!m_startNew || key == QLatin1String("="))
            applyPending();
        if (m_error) {
            m_display = QStringLiteral("Error");
            return;
        }
        m_display = formatNumber(m_accumulator);
        m_pending = key == QLatin1String("=") ? QChar() : key[0];
        m_startNew = true;
        if (key == QLatin1String("="))
            m_accumulator = m_display.toDouble();
    }
}

} // namespace norvane::calendar
