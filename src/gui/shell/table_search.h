#pragma once

#include "search/record_table_search.h"

#include <QObject>
#include <functional>

namespace norvane::gui {

class ShellContext;

// Offers a page's record table to the shell's search. `open` runs with the hit's table row while
// `owner` lives; nothing is offered when the shell has no search.
void joinTableSearch(ShellContext& shell, QObject* owner, storage::RecordTable& table,
                     search::RecordTableSearch::Description description,
                     std::function<void(int row)> open);

} // namespace norvane::gui
