/*
 * Maps module, window and hook keys to freedesktop icon names and sets up Qt's icon-theme lookup
 * so that those names resolve. setUpIconThemes must run before icons are fetched: it widens the
 * search paths, records whether the program picked the theme itself and sets the fallback theme.
 * followIconBackground later swaps between the light and dark fallback themes, using the flag that
 * setUpIconThemes set. The lookups read a hash built lazily from the static key table.
 */
#include "gui/shell/module_icons.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace norvane::gui {

namespace {

struct IconChoice {
    const char* key;
    const char* iconName;
};

// Colourful application, place, device and mime-type icons where the theme has one, so that the
// modules stay apart at a glance; every name is distinct.
const IconChoice kIcons[] = {
    // module pages
    {"Calendar", "office-calendar"},
    {"Contacts", "x-office-address-book"},
    {"ToDoList_Main", "korg-todo"},
    {"Movie_Manager", "folder-videos"},
    {"Movie_Collection", "x-office-presentation"},
    {"Book_Collection", "application-epub+zip"},
    {"Movie_Browser", "video-x-generic"},
    {"DVD_Burn", "media-optical-recordable"},
    {"Passwords", "dialog-password"},
    {"Credit_Card", "view-financial-account-credit-card"},
    {"Home_Inventory", "package-x-generic"},
    {"Budget", "kmymoney"},
    {"Outlook_Tab", "internet-mail"},
    {"Music_Collection", "folder-music"},
    {"MP3_Player", "audio-x-mpeg"},
    {"Diary", "view-pim-journal"},
    {"Car", "car"},
    {"Food_Recipes", "food"},
    {"vCard_Creator", "text-x-vcard"},
    {"POPMail_Tab", "mail-client"},
    {"Expenses", "x-office-spreadsheet"},
    {"Game_Manager", "applications-games"},
    {"Thumbs", "image-x-generic"},
    {"Rename", "krename"},
    {"Album", "folder-pictures"},
    {"Contact_Card", "x-office-contact"},
    {"Software_Main", "system-software-install"},
    {"Business_Cards", "scanner"},
    {"About", "help-about"},
    {"World_Time", "preferences-system-time"},
    // secondary windows
    {"TPrint_Pr", "document-print-preview"},
    {"TRental1", "view-calendar-upcoming-events"},
    {"TSoftware", "system-software-install"},
    {"TCalendarMakerMain", "preferences-desktop-wallpaper"},
    {"TBusiness_Card", "scanner"},
    // hooks that open something other than their page
    {"Movie_Manager/openRental", "view-calendar-upcoming-events"},
    {"Outlook_Tab/openOutlook", "kontact"},
    {"Calendar/fastCalendar", "view-calendar-day"},
    {"CalendarMaker/open", "preferences-desktop-wallpaper"},
    {"Movie_Browser/showPdf", "application-pdf"},
    {"Movie_Browser/moneyExchange", "view-currency-list"},
    {"Shell/quickNotes", "knotes"},
    {"Shell/checkForUpdates", "system-software-update"},
    {"Shell/showThemePanel", "preferences-desktop-theme"},
    {"Shell/closeApplication", "application-exit"},
    {"Shell/openHomePage", "go-home"},
};

// True when the program chose the theme itself because the desktop named none.
bool s_ownTheme = false;

// Built once from kIcons on first use; if a key appeared twice, the later row would win, because
// insert replaces.
const QHash<QString, QString>& iconTable() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const IconChoice& c : kIcons)
            t.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.iconName));
        return t;
    }();
    return table;
}

// Keeps Qt's current search paths in order and appends ~/.icons and every icons directory in the
// generic data locations, skipping duplicates and folders that do not exist.
QStringList iconFolders() {
    QStringList folders = QIcon::themeSearchPaths();
    const QStringList candidates =
        QStringList{QDir::homePath() + QStringLiteral("/.icons")} +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& folder : candidates)
        if (!folders.contains(folder) && QDir(folder).exists())
            folders.append(folder);
    return folders;
}

} // namespace

void setUpIconThemes() {
    // Runs once per process; later calls return at once, so the theme decision is never redone.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The search paths are widened first, so themes in the appended folders can be found.
    QIcon::setThemeSearchPaths(iconFolders());
    const QString desktopTheme = QIcon::themeName();
    // hicolor is the freedesktop base every theme inherits, not a theme a desktop chose.
    s_ownTheme = desktopTheme.isEmpty() || desktopTheme == QLatin1String("hicolor");
    if (s_ownTheme)
        QIcon::setThemeName(QString::fromLatin1(kFallbackIconTheme));
    // The fallback is set in both cases, so icons missing from the desktop's theme still come from
    // Breeze.
    QIcon::setFallbackThemeName(QString::fromLatin1(kFallbackIconTheme));
}

void followIconBackground(const QColor& background) {
    // Lightness below 128 counts as dark: a background of lightness 60 selects the dark theme, and
    // one of 200 the light one.
    const QString wanted = QString::fromLatin1(background.lightness() < 128 ? kFallbackIconThemeDark
                                                                            : kFallbackIconTheme);
    // Returns early when the fallback already matches, which avoids resetting the theme.
    if (wanted == fallbackIconTheme())
        return;
    QIcon::setFallbackThemeName(wanted);
    // Setting the theme name again makes every icon already handed out look itself up anew.
    if (s_ownTheme)
        QIcon::setThemeName(wanted);
}

QString fallbackIconTheme() {
    return QIcon::fallbackThemeName();
}

// An unknown key gives an empty string, QHash::value's default.
QString moduleIconName(const QString& key) {
    return iconTable().value(key);
}

// Follows kIcons order rather than the hash's, so the list comes out the same every time.
QStringList moduleIconKeys() {
    QStringList keys;
    for (const IconChoice& c : kIcons)
        keys.append(QString::fromLatin1(c.key));
    return keys;
}

QIcon moduleIcon(const QString& key) {
    const QString name = moduleIconName(key);
    // An unknown key gives a null icon without asking the theme.
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

} // namespace norvane::gui
