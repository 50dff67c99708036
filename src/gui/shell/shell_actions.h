#pragma once

// Hooks that the navigation, the menus and the launcher call. The module that owns the behaviour
// registers the hook with ShellContext::registerAction; until it does, the shell falls back to
// showing the module's page. Arguments travel as a QVariant (a QPoint for panel positions).
namespace norvane::gui::actions {

inline constexpr char OpenOutlook[] = "Outlook_Tab/openOutlook";
inline constexpr char OpenCreditCardPanel[] = "Credit_Card/openPasswordPanel"; // QPoint
inline constexpr char OpenPasswordPanel[] = "Passwords/openPasswordPanel";     // QPoint
inline constexpr char OpenRental[] = "Movie_Manager/openRental";
inline constexpr char FastCalendar[] = "Calendar/fastCalendar";
// Turns a month calendar (QObject*: a QCalendarWidget) to the month the planner's calendar shows.
inline constexpr char ShowPlannerMonth[] = "Calendar/showPlannerMonth";
inline constexpr char ShowBurnPanel[] = "DVD_Burn/showBurnPanel";
inline constexpr char ShowCarFirstPage[] = "Car/showCar1";
inline constexpr char OpenCalendarMaker[] = "CalendarMaker/open"; // bool: hide the main window
inline constexpr char ShowToDoSidePanel[] = "ToDoList_Main/showSidePanel";
inline constexpr char StartSlideShow[] = "Movie_Collection/startSlideShow";
inline constexpr char StartSlideShowFromMenu[] = "Movie_Collection/startSlideShowMenu";
inline constexpr char StopSlideShow[] = "Movie_Collection/stopSlideShow";
inline constexpr char ResetBrowser[] = "Movie_Browser/reset";
inline constexpr char ShowPdfCreator[] = "Movie_Browser/showPdf";
// Book searches in the browser page (QUrl); until one is registered the desktop opens them.
inline constexpr char BookCoverSearch[] = "Movie_Browser/bookCoverSearch";
inline constexpr char BookStoreSearch[] = "Movie_Browser/bookStoreSearch";
// Opens any address (QUrl) in the browser page; until that page registers it the desktop opens it.
inline constexpr char OpenInBrowser[] = "Movie_Browser/openUrl";
// A web search of the movie side bar. QVariantMap: "button" ("m1".."m5m6"), "text" (the button's
// field), "releaseDate".
inline constexpr char MovieSearch[] = "Movie_Browser/movieSearch";
// The movie page's "Trailer View" with a web address. QVariantMap: "caption", "url" (QUrl).
inline constexpr char ShowTrailer[] = "Movie_Browser/showTrailer";
// The browser's "Add Movie Info" panel fills the movie page's fields (QVariantList: column, text)
// and adds the movie they hold.
inline constexpr char SetMovieField[] = "Movie_Manager/setField";
inline constexpr char AddMovieFromBrowser[] = "Movie_Manager/addFromBrowser";
// The same for the "Book Information" panel and the book page.
inline constexpr char SetBookField[] = "Book_Collection/setField";
inline constexpr char AddBookFromBrowser[] = "Book_Collection/addFromBrowser";
inline constexpr char MoneyExchange[] = "Movie_Browser/moneyExchange";
inline constexpr char WorldTime[] = "World_Time/show";
inline constexpr char QuickNotes[] = "Shell/quickNotes"; // QPoint
inline constexpr char CheckForUpdates[] = "Shell/checkForUpdates";
// Sends the About page's note through the user's send account. Argument: QVariantMap with "name",
// "email", "message" and "notify", a QObject whose slot feedbackFinished(bool sent, QString text)
// is invoked when sending ends; the mail module shows the outcome.
inline constexpr char SendFeedback[] = "Outlook_Tab/sendFeedback";
// Registered by the shell for the modules: the movie page enables the toolbar's rental button when
// a movie row is clicked (bool: enabled).
inline constexpr char EnableRentalButton[] = "Shell/enableRentalButton";
// Shows the theme panel at its place (registered by the shell).
inline constexpr char ShowThemePanel[] = "Shell/showThemePanel";
// Closes the main window through the shutdown sequence (registered by the shell).
inline constexpr char CloseApplication[] = "Shell/closeApplication";
// Backs the data folder up into one archive, restores one, sets automatic backups (registered by
// the shell).
inline constexpr char BackUpDataFolder[] = "Shell/backUpDataFolder";
inline constexpr char RestoreDataFolder[] = "Shell/restoreDataFolder";
inline constexpr char ImportWindowsFolder[] = "Shell/importWindowsFolder";
inline constexpr char BackupSettings[] = "Shell/backupSettings";
// Opens the search over every module with the text typed so far (QString; registered by the
// shell).
inline constexpr char Search[] = "Shell/search";
// Opens the program's home page in the browser (registered by the shell).
inline constexpr char OpenHomePage[] = "Shell/openHomePage";
// Shows a day/week appointment (QString: its key) on the calendar page with its notes.
inline constexpr char OpenAppointment[] = "Calendar/openAppointment";
// The notifications, tray and autostart settings (registered by the alerts).
inline constexpr char AlertSettings[] = "Shell/alertSettings";

} // namespace norvane::gui::actions
