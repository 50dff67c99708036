#pragma once

class QMenu;
class QToolButton;
class QWidget;

namespace norvane::gui {

class MovieManagerPage;
class RecordTableView;
class ShellContext;

// The Movie Manager's commands as the user reaches them; every button and item runs one command
// of the page.

// The toolbar above the movie list, built into `bar`. Returns "&Import Movie List", which is on
// only while the page is shown.
QToolButton* buildMovieToolBar(MovieManagerPage& page, ShellContext& shell, QWidget* bar);
// The drop-down menu of the "Movie Manager" top button (`AdvPopupMenu4`).
QMenu* buildMovieMenu(MovieManagerPage& page, ShellContext& shell);
// The list's pop-up menu with "Clear All".
void addMovieListPopup(MovieManagerPage& page, RecordTableView* view);

} // namespace norvane::gui
