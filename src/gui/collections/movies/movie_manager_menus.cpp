/*
 * Builds the movie manager page's commands: nine tool-bar buttons, twelve drop-down menu items and
 * one table pop-up entry. Kit commands are reached through the page when they run, because the
 * list is made before the kit exists. onPage commands first ask the shell to show "Movie_Manager",
 * then act on the page. Delete, sort and import are built from helpers that take a CommandForm, so
 * the tool-bar and menu versions differ only in the form they pass.
 */
#include "gui/collections/movies/movie_manager_menus.h"

#include "gui/collections/movies/movie_manager_page.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_page/collection_page_kit.h"

namespace norvane::gui {

using collections::CommandForm;

QVector<PageCommand> movieCommands(MovieManagerPage& page, ShellContext& shell) {
    constexpr auto Bar = CommandPlace::ToolBar;
    constexpr auto Menu = CommandPlace::DropDownMenu;
    // Pointers are captured because the returned lambdas outlive this call; the page and the shell
    // must outlive the commands.
    MovieManagerPage* p = &page;
    ShellContext* s = &shell;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [p](auto command) { return [p, command] { command(*p->kit()); }; };
    // Brings the movie page forward before the command runs, for menu items that can be chosen
    // from another page.
    const auto onPage = [p, s](auto command) {
        return [p, s, command] {
            s->showPage(QStringLiteral("Movie_Manager"));
            command(*p);
        };
    };
    const auto open = [](CollectionPageKit& k) { k.openPanel(); };
    const auto cover = [](CollectionPageKit& k) {
        k.loadPicture(QStringLiteral("Load DVD Cover"));
    };
    // Returns a kit command with the form copied into it.
    const auto remove = [](CommandForm f) {
        return [f](CollectionPageKit& k) { k.deleteRecord(f); };
    };
    const auto sort = [](CommandForm f) { return [f](CollectionPageKit& k) { k.sortRecords(f); }; };
    const auto import = [](CommandForm f) {
        return [f](CollectionPageKit& k) {
            k.importFile(f, QStringLiteral("Import Movie List"), QStringLiteral("photo\\photo1"));
        };
    };
    // One closure serves both the tool-bar and the menu HTML commands.
    const auto html = [p] { p->exportHtml(); };
    // The CSV export is written to "Movie_List.CSV".
    const auto csv = [](CollectionPageKit& k) { k.exportCsv(QStringLiteral("Movie_List.CSV")); };
    // The tool-bar "&Edit" opens the panel where the page is, while the menu "Edit Movie" shows
    // the page first; "&Burn DVD" only switches to the "DVD_Burn" page.
    return {
        {Bar, "AdvToolButton16", "&New", "Add New Movie", [p] { p->newMovie(); }},
        {Bar, "AdvToolButton10", "&Edit", "Edit or Chage Information on this Movie", kit(open)},
        {Bar, "AdvToolButton11", "&Open", "Load a DVD Cover for the Movie", kit(cover)},
        {Bar, "AdvToolButton12", "&Delete", "Delete Current Movie",
         kit(remove(CommandForm::Toolbar))},
        {Bar, "AdvToolButton13", "&HTML", "Save your Movie List as HTML Page", html},
        {Bar, "AdvToolButton14", "&Sort", "Sort your Movie List", kit(sort(CommandForm::Toolbar))},
        {Bar, "Clear_22", "&Clear Edit Fields", "Clear List", [p] { p->clearFields(); }},
        {Bar, "Burn12", "&Burn DVD", "Burn DVD", [s] { s->showPage(QStringLiteral("DVD_Burn")); }},
        {Bar, "Burn4a", "&Import Movie List", "Import Movie List",
         kit(import(CommandForm::Toolbar))},
        {Menu, "MenuItem9", "Add New Movie", {}, [p] { p->newMovie(); }},
        {Menu, "MenuItem10", "Edit Movie", {}, onPage([](MovieManagerPage& m) {
             // Runs after the shell has shown the movie page.
             m.kit()->openPanel();
         })},
        {Menu, "MenuItem11", "Load DVD Cover", {}, kit(cover)},
        {Menu, "MenuItem12", "Delete Movie", {}, kit(remove(CommandForm::Menu))},
        {Menu, "MenuItem_SaveHtml", "Save as HTML Page", {}, html},
        {Menu, "MenuItem_Sort", "Sort The Movie List", {}, kit(sort(CommandForm::Menu))},
        {Menu, "MenuItem_ClearEdits", "Clear All Edits", {}, [p] { p->clearFields(); }},
        {Menu, "MenuItem_Import", "Import Movie List", {}, kit(import(CommandForm::Menu))},
        {Menu, "MenuItem_Export", "Export Movie List", {}, kit(csv)},
        {Menu, "MenuItem_ClearData", "Clear All Movie Data", {}, [p] { p->clearAllMovieData(); }},
        {Menu,
         "MenuItem_Rental",
         "Movie Rental",
         {},
         onPage([](MovieManagerPage& m) { m.openRental(); }),
         true},
        {Menu, "MenuItem_CalendarFlash", "Calendar Flash", {}, [p] { p->calendarFlash(); }},
        {CommandPlace::TablePopup, "ClearAll1", "Clear All", {}, [p] { p->clearAll(); }},
    };
}

} // namespace norvane::gui
