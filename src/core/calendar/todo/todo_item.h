#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace norvane::calendar {

enum class TodoPriority : std::uint8_t { tpLowest = 0, tpLow, tpNormal, tpHigh, tpHighest };
enum class TodoStatus : std::uint8_t { tsNotStarted = 0, tsCompleted, tsInProgress, tsDeferred };

// One entry of a to-do list, exactly the fields a to-do list file stores. Dates stay the doubles
// the file holds (days since 30 December 1899, time as the fraction; 0 is "no date") so a file
// read and written again keeps every bit.
struct TodoItem {
    bool complete = false;
    std::uint8_t completion = 0;
    double completionDate = 0.0;
    double creationDate = 0.0;
    double dueDate = 0.0;
    std::int32_t imageIndex = -1;
    QStringList notes;
    std::uint8_t priority = std::uint8_t(TodoPriority::tpNormal);
    QString resource;
    std::uint8_t status = std::uint8_t(TodoStatus::tsNotStarted);
    QString subject;
    std::int32_t tag = 0;
    double totalTime = 0.0;
    QString project;
    QString category;

    bool operator==(const TodoItem&) const = default;
};

// Day-count dates of the file and the program's date-times.
double toTodoDate(const QDateTime& when);
QDateTime fromTodoDate(double days);
bool isNullTodoDate(double days);

// "Lowest" … "Highest", "Not started" … "Deferred"; out-of-range values show their number.
QString priorityText(std::uint8_t priority);
QString statusText(std::uint8_t status);
// The list's date cells: "ddd,mmm,d,yyyy" ("Mon,Mar,3,2014"), "None" for a null date.
QString todoListDateText(double days);

} // namespace norvane::calendar
