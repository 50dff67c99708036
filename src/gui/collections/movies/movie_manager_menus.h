#pragma once

#include "gui/widgets/page_commands.h"

namespace norvane::gui {

class MovieManagerPage;
class ShellContext;

// The Movie Manager's commands as the user reaches them: the tool bar above the list (its last
// button, "&Import Movie List", is on only while the page is shown), the drop-down menu of the
// "Movie Manager" top button and the list's pop-up. Every one runs one command of the page.
QVector<PageCommand> movieCommands(MovieManagerPage& page, ShellContext& shell);

} // namespace norvane::gui
