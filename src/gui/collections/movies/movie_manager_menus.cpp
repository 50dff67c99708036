#include "gui/collections/movies/movie_manager_menus.h"

#include "gui/collections/movies/movie_manager_page.h"
#include "gui/shell/shell_context.h"

namespace norvane::gui {

using collections::CommandForm;

QVector<PageCommand> movieCommands(MovieManagerPage& page, ShellContext& shell) {
    constexpr auto Bar = CommandPlace::ToolBar;
    constexpr auto Menu = CommandPlace::DropDownMenu;
    MovieManagerPage* p = &page;
    ShellContext* s = &shell;
    const auto onPage = [p, s](auto command) {
        return [p, s, command] {
            s->showPage(QStringLiteral("Movie_Manager"));
            (p->*command)();
        };
    };
    return {
        {Bar, "AdvToolButton16", "&New", "Add New Movie", [p] { p->newMovie(); }},
        {Bar, "AdvToolButton10", "&Edit", "Edit or Chage Information on this Movie",
         [p] { p->slideOutEditPanel(); }},
        {Bar, "AdvToolButton11", "&Open", "Load a DVD Cover for the Movie",
         [p] { p->loadCover(); }},
        {Bar, "AdvToolButton12", "&Delete", "Delete Current Movie",
         [p] { p->deleteMovie(CommandForm::Toolbar); }},
        {Bar, "AdvToolButton13", "&HTML", "Save your Movie List as HTML Page",
         [p] { p->exportHtml(); }},
        {Bar, "AdvToolButton14", "&Sort", "Sort your Movie List",
         [p] { p->sortList(CommandForm::Toolbar); }},
        {Bar, "Clear_22", "&Clear Edit Fields", "Clear List", [p] { p->clearFields(); }},
        {Bar, "Burn12", "&Burn DVD", "Burn DVD", [s] { s->showPage(QStringLiteral("DVD_Burn")); }},
        {Bar, "Burn4a", "&Import Movie List", "Import Movie List",
         [p] { p->importList(CommandForm::Toolbar); }},
        {Menu, "MenuItem9", "Add New Movie", {}, [p] { p->newMovie(); }},
        {Menu, "MenuItem10", "Edit Movie", {}, onPage(&MovieManagerPage::slideOutEditPanel)},
        {Menu, "MenuItem11", "Load DVD Cover", {}, [p] { p->loadCover(); }},
        {Menu, "MenuItem12", "Delete Movie", {}, [p] { p->deleteMovie(CommandForm::Menu); }},
        {Menu, "MenuItem_SaveHtml", "Save as HTML Page", {}, [p] { p->exportHtml(); }},
        {Menu, "MenuItem_Sort", "Sort The Movie List", {}, [p] { p->sortList(CommandForm::Menu); }},
        {Menu, "MenuItem_ClearEdits", "Clear All Edits", {}, [p] { p->clearFields(); }},
        {Menu,
         "MenuItem_Import",
         "Import Movie List",
         {},
         [p] { p->importList(CommandForm::Menu); }},
        {Menu, "MenuItem_Export", "Export Movie List", {}, [p] { p->exportCsv(); }},
        {Menu, "MenuItem_ClearData", "Clear All Movie Data", {}, [p] { p->clearAllMovieData(); }},
        {Menu, "MenuItem_Rental", "Movie Rental", {}, onPage(&MovieManagerPage::openRental), true},
        {Menu, "MenuItem_CalendarFlash", "Calendar Flash", {}, [p] { p->calendarFlash(); }},
        {CommandPlace::TablePopup, "ClearAll1", "Clear All", {}, [p] { p->clearAll(); }},
    };
}

} // namespace norvane::gui
