#pragma once

#include "calendar/todo/todo_item.h"

#include <QJsonObject>

namespace norvane::calendar {

// Every field of an item by its name; dates as the doubles the file stores, notes as an array of
// lines. Used by organizer-cli and by drag and drop.
QJsonObject todoItemToJson(const TodoItem& item);
// Missing or mistyped fields keep the defaults of a new item.
TodoItem todoItemFromJson(const QJsonObject& object);

} // namespace norvane::calendar
