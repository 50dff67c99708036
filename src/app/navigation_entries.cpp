/*
 * Describes every navigation control of the main window as plain data: quick-access buttons,
 * module menu buttons, the window and tool menus, the slide-show menu and panel, and the launcher.
 * Each entry carries a NavTarget built by one of three helpers. show names a page, hook names a
 * shell action with an optional fallback page and argument, and showThen names a page and an
 * action and sets the final flag. Page strings are object names from the module registry, such as
 * "Movie_Manager", and action names come from gui::actions. The functions return fresh values on
 * each call.
 */
#include "app/navigation_entries.h"

#include "gui/shell/shell_actions.h"

#include <QPoint>

namespace norvane::app {

namespace a = gui::actions;

namespace {

// Converts through UTF-8 because some captions, such as "Back up data folder…", hold a non-ASCII
// ellipsis that Latin-1 decoding would garble.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

using P = gui::NavigationPanel;

// Action and argument stay empty and the last flag false; reset defaults to false and panel to
// None, so a plain show("Budget") only names a page.
NavTarget show(const char* page, P panel = P::None, bool reset = false) {
    return {s(page), {}, {}, panel, reset, false};
}

// The panel is always None here, and the fallback page may be empty, as in every window-menu
// entry. The argument is any QVariant; callers pass a QPoint for several panels.
NavTarget hook(const char* action, const char* fallbackPage = "", QVariant argument = {},
               bool reset = false) {
    return {s(fallbackPage), s(action), std::move(argument), P::None, reset, false};
}

// The only helper that sets the last flag, and the only one filling both page and action while
// leaving the argument empty.
NavTarget showThen(const char* page, const char* action, P panel = P::None, bool reset = false) {
    return {s(page), s(action), {}, panel, reset, true};
}

// Puts the caption in the second field and leaves the first and third empty, the reverse of the
// quick-access and launcher rows, which leave the second empty and use the third.
NavEntry item(const char* caption, NavTarget target) {
    return {{}, s(caption), {}, std::move(target)};
}

} // namespace

QString homePageAddress() {
    return QStringLiteral("https://norvane-organizer.example.org/");
}

// Six captions, one per navigation-bar panel, whose order must follow the first six module pages
// because the bar pairs them by position; "Movie Slide Show" sits at position 4, the
// "Movie_Collection" page.
QStringList navigationBarCaptions() {
    return {s("Calendar"),      s("Contacts"),         s("To Do List"),
            s("Movie Manager"), s("Movie Slide Show"), s("Book Collection")};
}

// The credit-card and password entries pass QPoint(330, 300) as their argument, while the tool
// menu's entries for the same actions pass QPoint(330, 200).
QVector<NavEntry> quickAccessEntries() {
    return {
        {s("AdvGlowButton1"), {}, s("Music Collector"), show("Music_Collection")},
        {s("AdvGlowButton12"),
         {},
         s("Open OutLook"),
         hook(a::OpenOutlook, "Outlook_Tab", {}, true)},
        {s("AdvGlowButton5"),
         {},
         s("Credit Crads"),
         hook(a::OpenCreditCardPanel, "Credit_Card", QPoint(330, 300))},
        {s("tol8"),
         {},
         s("Password Manager"),
         hook(a::OpenPasswordPanel, "Passwords", QPoint(330, 300))},
        {s("tol7"), {}, s("Rental Loan Manager"), hook(a::OpenRental, "Movie_Manager")},
        {s("tol6"), {}, s("Fast Calendar"), hook(a::FastCalendar, "Calendar")},
        {s("tol5"), {}, s("Burn DVD/CD"), hook(a::ShowBurnPanel, "DVD_Burn")},
        {s("tol4"), {}, s("Contacts"), show("Contacts", P::Contacts, true)},
        {s("tol3"), {}, s("Home Inventory"), show("Home_Inventory")},
        {s("tol2"), {}, s("Bill Tracker"), show("Budget")},
        {s("AdvGlowButton9"),
         {},
         s("Send,Check, Emails Outlook/POP/AddressBook"),
         show("Outlook_Tab")},
        {s("AdvGlowButton19"), {}, s("MP3 Player"), show("MP3_Player")},
        {s("AdvGlow_Diary"), {}, s("Diary Book"), show("Diary")},
        {s("Car_Info1"), {}, s("Vehicle Repair Information"), showThen("Car", a::ShowCarFirstPage)},
        {s("AdvGlowButton11_Food"), {}, s("Food Recipes"), show("Food_Recipes")},
        {s("AdvGlowButton11"), {}, s("vCard Creator"), show("vCard_Creator")},
        {s("AdvGlowButton6"), {}, s("Check POP Mail"), show("POPMail_Tab")},
        {s("AdvGlowButton13"), {}, s("Monthly Expenses"), show("Expenses")},
        {s("AdvGlowButton18"), {}, s("Games Manager"), show("Game_Manager")},
        {s("AdvGlowB"), {}, s("Thumbnail creator"), show("Thumbs")},
        {s("AdvGlowButton3_Rename1"), {}, s("Rename Files and Images"), show("Rename")},
        {s("AdvGlowButton3_Album"), {}, s("Family Photo Album"), show("Album")},
        {s("AdvGlowButton3_Cal_Maker"),
         {},
         s("Calendar Maker"),
         hook(a::OpenCalendarMaker, "", true)},
        {s("AdvGlowButton1444"), {}, s("Software Manager"), show("Software_Main")},
        {s("AdvGlow_Business"), {}, s("Business Card Scanner"), show("Business_Cards")},
    };
}

// The fifth field repeats the page name for five buttons; the To Do and Music buttons leave it
// out. The To Do button goes through showThen, so it names both its page and a side-panel action.
QVector<NavEntry> moduleMenuButtonEntries() {
    return {
        {s("AdvGlowMenuButton1"), s("Book Manager"), s("Book Collection Tab"),
         show("Book_Collection", P::BookCollection, true), s("Book_Collection")},
        {s("AdvGlowMenuButton2"), s("Calendar"), s("Calendar Tab"),
         show("Calendar", P::Calendar, true), s("Calendar")},
        {s("AdvGlowMenuButton3"), s("Movie Manager"), s("Movie Manager Tab"),
         show("Movie_Manager", P::MovieManager, true), s("Movie_Manager")},
        {s("AdvGlowMenuButton4"), s("To Do List"), s("To Do List Tab"),
         showThen("ToDoList_Main", a::ShowToDoSidePanel, P::ToDoList, true)},
        {s("AdvGlowMenuButton5"), s("Contacts"), s("Contacts Tab"),
         show("Contacts", P::Contacts, true), s("Contacts")},
        {s("AdvGlowMenuButton6"), s("Movie Slide Show"), s("Slide Show Tab"),
         show("Movie_Collection", P::MovieSlideShow), s("Movie_Collection")},
        {s("AdvGlowButton2"), s("Music Manager"), s("Music Manager Tab"), show("Music_Collection")},
    };
}

// Every item here is a bare hook: none names a page or panel, and only Quick Notes passes an
// argument, QPoint(450, 200).
QVector<NavEntry> windowMenuEntries() {
    return {
        item("Change Norvane OrganiZer Form Style", hook(a::ShowThemePanel)),
        item("Quick Notes", hook(a::QuickNotes, "", QPoint(450, 200))),
        item("Back up data folder…", hook(a::BackUpDataFolder)),
        item("Restore…", hook(a::RestoreDataFolder)),
        item("Import from Windows data folder…", hook(a::ImportWindowsFolder)),
        item("Automatic Backups…", hook(a::BackupSettings)),
        item("Notifications and Tray…", hook(a::AlertSettings)),
        item("Close Application", hook(a::CloseApplication)),
    };
}

// Four groups; the last has a null title, unlike the three named ones. Several actions also appear
// in quickAccessEntries or launcherEntries with the same fallback page, for example OpenRental
// with "Movie_Manager".
QVector<NavMenuGroup> toolMenuEntries() {
    return {
        {s("Contacts"),
         {
             item("Contacts", show("Contacts", P::Contacts)),
             item("Contact Card", show("Contact_Card")),
             item("OutLook Add Contact", show("Outlook_Tab")),
             item("Outlook Open", hook(a::OpenOutlook, "Outlook_Tab", {}, true)),
             item("vCard Creator", show("vCard_Creator")),
             item("POP Mail Check", show("POPMail_Tab")),
         }},
        {s("Movie/Music Manager"),
         {
             item("Burn DVD/CD", hook(a::ShowBurnPanel, "DVD_Burn")),
             item("MP3 Player/Tag", show("MP3_Player")),
             item("Movie Manager", show("Movie_Manager", P::MovieManager, true)),
             item("Movie Loan Manager", hook(a::OpenRental, "Movie_Manager")),
             item("Music Manager", show("Music_Collection")),
         }},
        {s("Programs"),
         {
             item("Bill Tracker", show("Budget")),
             item("Business Card Scanner", show("Business_Cards")),
             item("Calendar Maker", hook(a::OpenCalendarMaker, "", false)),
             item("Credit Card Manager",
                  hook(a::OpenCreditCardPanel, "Credit_Card", QPoint(330, 200), true)),
             item("Diary Book", show("Diary")),
             item("Family Photo Album", show("Album")),
             item("Food Recipes", show("Food_Recipes")),
             item("Game Collections", show("Game_Manager")),
             item("Home Inventory", show("Home_Inventory")),
             item("Monthly Expenses", show("Expenses")),
             item("Password Manager",
                  hook(a::OpenPasswordPanel, "Passwords", QPoint(330, 200), true)),
             item("PDF Creator", hook(a::ShowPdfCreator, "Movie_Browser")),
             item("Rename Files", show("Rename")),
             item("Software Manager", show("Software_Main")),
             item("Thumbnail Maker", show("Thumbs")),
             item("Vehicle Information", show("Car")),
         }},
        {QString(),
         {
             item("Change Norvane OrganiZer Form Style", hook(a::ShowThemePanel)),
             item("Fast Calendar", hook(a::FastCalendar, "Calendar")),
             item("Quick Notes", hook(a::QuickNotes, "", QPoint(450, 200))),
             item("Money Exchange Live", hook(a::MoneyExchange, "Movie_Browser")),
             item("World Time Zones", hook(a::WorldTime, "World_Time")),
             item("Check for Norvane OrganiZer Updates", hook(a::CheckForUpdates)),
             item("Contact Us", show("About")),
         }},
    };
}

// Stop names "Movie_Collection" through showThen, while the start item is a bare hook with no
// page.
QVector<NavEntry> slideShowMenuEntries() {
    return {
        item("Start Your Movie Slide Show", hook(a::StartSlideShowFromMenu)),
        item("Stop SlidShow", showThen("Movie_Collection", a::StopSlideShow)),
    };
}

// Here it is the other way round: start carries "Movie_Collection" as its fallback, and stop is a
// bare hook.
QVector<NavEntry> slideShowPanelEntries() {
    return {
        {s("AdvGlowButton_StartSlideShow"), s("Start SlideShow"), s("Start Your Movie Slide Show"),
         hook(a::StartSlideShow, "Movie_Collection")},
        {s("AdvGlowButton_StopSlideShow"), s("Stop SlidShow"), s("Stop Your Movie Slide Show"),
         hook(a::StopSlideShow)},
    };
}

// The first six rows name a panel matching the navigation bar's six, without the reset flag; the
// rest name no panel.
QVector<NavEntry> launcherEntries() {
    return {
        {s("AdvOfficeImage4"), {}, s("Calendar"), show("Calendar", P::Calendar)},
        {s("AdvOfficeImage3"), {}, s("Contacts"), show("Contacts", P::Contacts)},
        {s("AdvOfficeImage9"), {}, s("To Do List"), show("ToDoList_Main", P::ToDoList)},
        {s("AdvOfficeImage8"), {}, s("Movie Manager"), show("Movie_Manager", P::MovieManager)},
        {s("AdvOfficeImage10"),
         {},
         s("Movie SlideShow"),
         show("Movie_Collection", P::MovieSlideShow)},
        {s("AdvOfficeImage2"),
         {},
         s("Book Collection"),
         show("Book_Collection", P::BookCollection)},
        {s("AdvOfficeImage5"), {}, s("OutLook Mail/Contacts"), show("Outlook_Tab")},
        {s("AdvOfficeImage12"), {}, s("MP3 Tagger"), show("MP3_Player")},
        {s("AdvOfficeImage13"), {}, s("CD Collection"), show("Music_Collection")},
        {s("AdvOfficeImage14"), {}, s("Bill Tracker"), show("Budget")},
        {s("AdvOfficeImage16"), {}, s("Home Inventory"), show("Home_Inventory")},
        {s("AdvOfficeImage11"), {}, s("Burn Movie"), hook(a::ShowBurnPanel, "DVD_Burn")},
        {s("AdvOfficeImage6"),
         {},
         s("Passwords"),
         hook(a::OpenPasswordPanel, "Passwords", QPoint(330, 300))},
        {s("AdvOfficeImage15"),
         {},
         s("Credit Crds"),
         hook(a::OpenCreditCardPanel, "Credit_Card", QPoint(330, 300))},
        {s("AdvOfficeImage7"), {}, s("Norvane OrganiZer Home"), hook(a::OpenHomePage)},
    };
}

} // namespace norvane::app
