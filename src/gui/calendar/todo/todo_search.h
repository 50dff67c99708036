#pragma once

#include "search/record_list_search.h"

#include <memory>

namespace norvane::gui {

class TodoListModel;

// The items of some to-do lists as one search source: an item is known by its subject (an item
// with none, like a weekday item, by the first line of its notes) and found by its notes and
// resource too. A hit's `record` is the item's row and its `key` the list's place in `lists`.
std::shared_ptr<search::RecordListSearch> makeTodoSearch(const QString& pageName,
                                                         const QString& caption,
                                                         const QVector<TodoListModel*>& lists);

} // namespace norvane::gui
