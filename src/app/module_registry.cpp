/*
 * Holds the two static tables the shell builds its windows from: the module pages in page-control
 * order and the secondary windows created at start. Each table is a function-local static, built
 * once on the first call and then handed out by const reference for the rest of the program, so
 * callers never rebuild it. Other code pairs things with pages by position: the navigation bar
 * gives panel i the icon of modulePages().value(i), so inserting an entry shifts every later
 * pairing. Factories mix static create members and free functions, all stored as the same factory
 * type.
 */
#include "app/module_registry.h"

#include "gui/calendar/planner/calendar_page.h"
#include "gui/calendar/todo/todo_list_page.h"
#include "gui/collections/books/book_collection_page.h"
#include "gui/collections/games/game_manager_page.h"
#include "gui/collections/inventory/home_inventory_page.h"
#include "gui/collections/movie_covers/movie_collection_page.h"
#include "gui/collections/movies/movie_manager_page.h"
#include "gui/collections/music/music_collection_page.h"
#include "gui/collections/recipes/food_recipes_page.h"
#include "gui/collections/rental/rental_window.h"
#include "gui/collections/software/installed_software_window.h"
#include "gui/collections/software/software_page.h"
#include "gui/contacts/business_cards/business_card_window.h"
#include "gui/contacts/business_cards/business_cards_page.h"
#include "gui/contacts/cards/contact_card_page.h"
#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/contacts/print_preview/contact_print_preview.h"
#include "gui/contacts/vcard_creator/vcard_creator_page.h"
#include "gui/mail/outlook/outlook_page.h"
#include "gui/mail/pop3/pop_mail_page.h"
#include "gui/media/album/album_page.h"
#include "gui/media/burn/burn_page.h"
#include "gui/media/mp3/mp3_player_page.h"
#include "gui/media/rename/rename_page.h"
#include "gui/media/thumbs/thumbs_page.h"
#include "gui/media/voice/voice_recorder_panel.h"
#include "gui/records/budget/budget_page.h"
#include "gui/records/car/car_page.h"
#include "gui/records/credit_cards/credit_card_page.h"
#include "gui/records/diary/diary_page.h"
#include "gui/records/expenses/expenses_page.h"
#include "gui/records/passwords/password_page.h"
#include "gui/tools/about/about_page.h"
#include "gui/tools/calendar_maker/calendar_maker_window.h"
#include "gui/tools/world_time/world_time_page.h"
#include "gui/web/movie_browser_page.h"

namespace norvane::app {

namespace {

// The diary page carries the voice recorder; it is handed in here, so the records pages link no
// sound library.
QWidget* createDiaryWithRecorder(gui::ShellContext& shell, QWidget* parent) {
    // createVoiceRecorderPanel is passed uncalled, as a third argument; this wrapper gives the
    // diary page the two-argument shape the page table needs.
    return gui::createDiaryPage(shell, parent, gui::createVoiceRecorderPanel);
}

} // namespace

// Each entry's index equals its position, 0 through 29, and callers here index by position, so the
// two must stay in step when adding. Example: position 3 holds index 3, "Movie_Manager", built by
// createMovieManagerPage. Some captions, such as "MP3_Player" or "Software_Main", repeat the
// object name with its underscore.
const QVector<ModulePageEntry>& modulePages() {
    static const QVector<ModulePageEntry> pages = {
        {0, "Calendar", "Calendar", &gui::CalendarPage::create},
        {1, "Contacts", "Contacts", &gui::ContactBookPage::create},
        {2, "ToDoList_Main", "To Do List", &gui::TodoListPage::create},
        {3, "Movie_Manager", "Movie Manager", gui::createMovieManagerPage},
        {4, "Movie_Collection", "Movie Collection", gui::createMovieCollectionPage},
        {5, "Book_Collection", "Book Collection", gui::createBookCollectionPage},
        {6, "Movie_Browser", "Movie Browser", gui::createMovieBrowserPage},
        {7, "DVD_Burn", "DVD Burn", &gui::BurnPage::create},
        {8, "Passwords", "Passwords", gui::createPasswordPage},
        {9, "Credit_Card", "Credit Card", gui::createCreditCardPage},
        {10, "Home_Inventory", "Home Inventory", gui::createHomeInventoryPage},
        {11, "Budget", "Budget", gui::createBudgetPage},
        {12, "Outlook_Tab", "Outlook_Tab", gui::createOutlookPage},
        {13, "Music_Collection", "Music Collection", gui::createMusicCollectionPage},
        {14, "MP3_Player", "MP3_Player", gui::createMp3PlayerPage},
        {15, "Diary", "Diary", createDiaryWithRecorder},
        {16, "Car", "Car", gui::createCarPage},
        {17, "Food_Recipes", "Food Recipes", gui::createFoodRecipesPage},
        {18, "vCard_Creator", "vCard Creator", &gui::VCardCreatorPage::create},
        {19, "POPMail_Tab", "POPMail_Tab", gui::createPopMailPage},
        {20, "Expenses", "Expenses", gui::createExpensesPage},
        {21, "Game_Manager", "Game Manager", gui::createGameManagerPage},
        {22, "Thumbs", "Thumbs", gui::createThumbsPage},
        {23, "Rename", "Rename", gui::createRenamePage},
        {24, "Album", "Album", gui::createAlbumPage},
        {25, "Contact_Card", "Contact Card", &gui::ContactCardPage::create},
        {26, "Software_Main", "Software_Main", gui::createSoftwarePage},
        {27, "Business_Cards", "Business Cards", gui::createBusinessCardsPage},
        {28, "About", "About", gui::createAboutPage},
        {29, "World_Time", "World Time", gui::createWorldTimePage},
    };
    // The returned reference stays valid after return because the vector is static.
    return pages;
}

// Five windows, built in this order; the Calendar Maker caption keeps its two leading spaces as
// given, and no object name here matches a module page name.
const QVector<SecondaryWindowEntry>& secondaryWindows() {
    static const QVector<SecondaryWindowEntry> windows = {
        {"TPrint_Pr", "Print Preview Contacts", gui::createContactPrintPreview},
        {"TRental1", "Movie Rental", gui::createRentalWindow},
        {"TSoftware", "Software Installed", gui::createInstalledSoftwareWindow},
        {"TCalendarMakerMain", "  Calendar Maker", gui::createCalendarMakerWindow},
        {"TBusiness_Card", "Business Card Scanner", gui::createBusinessCardWindow},
    };
    return windows;
}

} // namespace norvane::app
