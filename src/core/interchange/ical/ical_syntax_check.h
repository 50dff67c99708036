#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace norvane::interchange {

// A line-level check of an iCalendar text before libical reads it: libical mends what it cannot
// read silently, so the faults a user must be told about (with their line) are found here.
struct ICalSyntax {
    QString error; // "Line 7: ..." for the first fault; empty when the text is sound
    // The first line of every component in document order, with its name ("VEVENT").
    struct Component {
        QByteArray name;
        int line = 0;
    };
    QVector<Component> components;
};

ICalSyntax checkICalSyntax(const QByteArray& utf8);

} // namespace norvane::interchange
