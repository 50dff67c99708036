#pragma once

#include "calendar/todo/todo_item.h"

#include <QByteArray>
#include <QDateTime>
#include <optional>

// Drag and drop between the to-do lists and the day/week planner.
//
// A to-do item leaves a list as TodoItemMimeType: the UTF-8 JSON object of todoItemToJson (every
// field by name, "Notes" an array of lines, dates as day-count doubles). The drag offers
// Qt::MoveAction only; a planner that accepts it with Qt::MoveAction makes the item an appointment
// and the list drops the item.
//
// A planner appointment arrives as AppointmentMimeType: a UTF-8 JSON object
// {"subject": caption text, "notes": the text (lines joined by "\n"), "start": ISO date-time,
// "end": ISO date-time}. The planner offers Qt::CopyAction | Qt::MoveAction; the list accepts
// with Qt::MoveAction when Alt is held at the drop (the planner then deletes the appointment from
// itself and its store) and with Qt::CopyAction otherwise.
namespace norvane::calendar {

inline constexpr char TodoItemMimeType[] = "application/x-norvane-todo-item";
inline constexpr char AppointmentMimeType[] = "application/x-norvane-appointment";

QByteArray encodeTodoItemMime(const TodoItem& item);
std::optional<TodoItem> decodeTodoItemMime(const QByteArray& bytes);

struct DroppedAppointment {
    QString subject;
    QString notes;
    QDateTime start;
    QDateTime end;
};

QByteArray encodeAppointmentMime(const DroppedAppointment& appointment);
std::optional<DroppedAppointment> decodeAppointmentMime(const QByteArray& bytes);

} // namespace norvane::calendar
