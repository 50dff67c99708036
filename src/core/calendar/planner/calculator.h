#pragma once

#include <QString>

namespace norvane::calendar {

// The small pocket calculator under the navigation calendar: digits, a point, the four
// operators, equals, sign change and clear, evaluated left to right like a desk calculator.
class Calculator {
public:
    // Keys: "0"-"9", ".", "+", "-", "*", "/", "=", "C", "+/-", and backspace as "<".
    void press(const QString& key);
    QString display() const { return m_display; }

private:
    void applyPending();

    QString m_display = QStringLiteral("0");
    double m_accumulator = 0;
    QChar m_pending;
    bool m_startNew = true;
    bool m_error = false;
};

} // namespace norvane::calendar
