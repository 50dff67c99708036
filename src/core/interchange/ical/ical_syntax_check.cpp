/*
 * Checks an iCalendar text line by line and reports the first fault with its line number.
 * logicalLines unfolds continuation lines while keeping the number each line began at, and
 * propertyName splits each line into name and value. badDateItem checks the values of date
 * properties, and checkICalSyntax keeps a stack of open BEGIN components to match each END. Every
 * BEGIN is also recorded in the result's component list, VCALENDAR included.
 */
#include "interchange/ical/ical_syntax_check.h"

#include <QByteArrayList>
#include <QDate>

namespace norvane::interchange {

namespace {

struct LogicalLine {
    QByteArray text;
    int line = 0;
};

// Unfolds continuation lines (a leading space or tab) and remembers where each line began.
QVector<LogicalLine> logicalLines(const QByteArray& bytes) {
    QVector<LogicalLine> lines;
    // number counts raw lines, blank and folded ones included, so it stays the line a user sees in
    // an editor.
    int number = 0;
    for (QByteArray raw : bytes.split('\n')) {
        ++number;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Only the one fold character is dropped. A space at the very start of the text has no
        // line to join, so it is kept as a line of its own and then fails the name check.
        if ((raw.startsWith(' ') || raw.startsWith('\t')) && !lines.isEmpty()) {
            lines.last().text += raw.mid(1);
            continue;
        }
        if (raw.trimmed().isEmpty())
            continue;
        lines.append({raw, number});
    }
    return lines;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// The property name, or empty when the line is not "NAME[;PARAM=...]:VALUE".
QByteArray propertyName(const QByteArray& line, QByteArray* value) {
    // The name is letters, digits and "-", followed by ":" or ";". The value starts after the
    // first colon outside double quotes, so a quoted parameter such as ALTREP="mailto:..." does
    // not end the parameters. Name and value are upper-cased, so "begin:vevent" matches
    // "END:VEVENT".
    int i = 0;
    while (i < line.size() && isNameChar(line[i]))
        ++i;
    if (i == 0 || i == line.size() || (line[i] != ':' && line[i] != ';'))
        return {};
    const QByteArray name = line.left(i).toUpper();
    bool quoted = false;
    for (; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            *value = line.mid(i + 1).trimmed().toUpper();
            return name;
        }
    }
    return {};
}

// "yyyyMMdd" or "yyyyMMddTHHmmss" with an optional "Z", naming a real day and time.
bool isDateOrDateTime(const QByteArray& value) {
    // 8 characters is a date, 15 a local date and time, 16 a UTC one ending in "Z"; position 8
    // must be "T", position 15 "Z", and every other position a digit.
    const bool timed = value.size() == 15 || (value.size() == 16 && value.endsWith('Z'));
    if (value.size() != 8 && !timed)
        return false;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const bool digit = c >= '0' && c <= '9';
        if (i == 8 ? c != 'T' : (i == 15 ? c != 'Z' : !digit))
            return false;
    }
    auto number = [&](int at, int length) { return value.mid(at, length).toInt(); };
    // QDate rejects days that do not exist, such as a 30th of February.
    if (!QDate(number(0, 4), number(4, 2), number(6, 2)).isValid())
        return false;
    // Seconds may reach 60, for a leap second.
    return !timed || (number(9, 2) < 24 && number(11, 2) < 60 && number(13, 2) < 61);
}

// The first item of a date property's value that is no date, or empty when all are.
QByteArray badDateItem(const QByteArray& name, const QByteArray& value) {
    static const QByteArrayList dateProperties = {"DTSTART",       "DTEND",   "DUE",
                                                  "RECURRENCE-ID", "EXDATE",  "RDATE",
                                                  "LAST-MODIFIED", "DTSTAMP", "CREATED"};
    if (!dateProperties.contains(name))
        return {};
    for (const QByteArray& item : value.split(',')) {
        // An RDATE item holding "/" is a period and is not checked.
        if (name == "RDATE" && item.contains('/'))
            continue; // a period
        if (!isDateOrDateTime(item.trimmed()))
            return item.isEmpty() ? QByteArray("(empty)") : item;
    }
    return {};
}

QString quoteLine(const QByteArray& text) {
    // Error messages show only the first 60 bytes of a long line, followed by an ellipsis.
    QString shown = QString::fromUtf8(text.left(60));
    if (text.size() > 60)
        shown += QStringLiteral("…");
    return shown;
}

} // namespace

ICalSyntax checkICalSyntax(const QByteArray& utf8) {
    ICalSyntax result;
    auto fail = [&](int line, const QString& what) {
        result.error = QStringLiteral("Line %1: %2").arg(QString::number(line), what);
        return result;
    };
    if (utf8.contains('\0'))
        return fail(1 + int(utf8.left(utf8.indexOf('\0')).count('\n')),
                    QStringLiteral("the text holds a zero byte"));
    const QVector<LogicalLine> lines = logicalLines(utf8);
    if (lines.isEmpty())
        return fail(1, QStringLiteral("the file is empty"));
    QVector<ICalSyntax::Component> open;
    for (const LogicalLine& l : lines) {
        QByteArray value;
        const QByteArray name = propertyName(l.text, &value);
        // The order of the checks decides which fault is reported for a line: its form first, then
        // its dates, then whether it lies inside a VCALENDAR.
        if (name.isEmpty())
            return fail(l.line,
                        QStringLiteral("\"%1\" is not an iCalendar line").arg(quoteLine(l.text)));
        if (const QByteArray bad = badDateItem(name, value); !bad.isEmpty())
            return fail(l.line, QStringLiteral("\"%1\" is not a date or a date and time (%2)")
                                    .arg(QString::fromUtf8(bad), QString::fromUtf8(name)));
        // This guard also means open is never empty in the steps below, so the END branch can read
        // open.last().
        if (open.isEmpty() && !(name == "BEGIN" && value == "VCALENDAR"))
            return fail(
                l.line,
                QStringLiteral("expected BEGIN:VCALENDAR, found \"%1\"").arg(quoteLine(l.text)));
        if (name == "BEGIN") {
            if (value.isEmpty())
                return fail(l.line, QStringLiteral("BEGIN names no component"));
            open.append({value, l.line});
            result.components.append({value, l.line});
        } else if (name == "END") {
            // Both names were upper-cased by propertyName, so case does not matter here.
            if (value != open.last().name)
                return fail(l.line,
                            QStringLiteral("END:%1 does not close BEGIN:%2 of line %3")
                                .arg(QString::fromUtf8(value), QString::fromUtf8(open.last().name),
                                     QString::number(open.last().line)));
            open.removeLast();
        }
    }
    // The innermost unclosed component is named, with the line of its BEGIN.
    if (!open.isEmpty())
        return fail(
            open.last().line,
            QStringLiteral("BEGIN:%1 is never closed").arg(QString::fromUtf8(open.last().name)));
    return result;
}

} // namespace norvane::interchange
