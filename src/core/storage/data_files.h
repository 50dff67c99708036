#pragma once

#include <QString>
#include <QStringList>

namespace norvane::storage {

// The data-folder files that the start-up reads or the shutdown writes, one name each.
enum class DataFile {
    PlannerMonthDatabase,
    PlannerDayDatabase,
    QuickNotes,
    ContactCardDatabasePath,
    ContactCardPicture,
    Software,
    Album,
    Games,
    Expenses,
    Mail,
    Reminders,
    SendToAddresses,
    AppointmentsList, // the first list of the To Do List page
    WeekdayList1,     // the calendar page's weekday lists, by file number
    WeekdayList2,
    WeekdayList3,
    WeekdayList4,
    WeekdayList5,
    WeekdayList6,
    WeekdayList7,
    TodoList2, // the other lists of the To Do List page, by file number
    TodoList3,
    TodoList4,
    TodoList5,
    TodoList6,
    TodoList7,
    TodoList8,
    TodoList9,
    Car,
    VoiceRecordings,
    Diary,
    Budget,
    CreditCardPassword,
    CreditCards,
    Passwords,
    VaultPassword,
    MoviesCopy,
    Movies,
    ContactNotes,
    Contacts,
    MovieBrowserHome,
    Books,
    BookNotes,
    BurnLog,
    HomeInventory,
    Music,
    Payees,
    Categories,
    Recipes,
    HomePageAddress,
};

// One file: where it lives, which module keeps it, and its place in the start-up reads and in
// the shutdown writes (1 is first; 0 when that sequence leaves it alone).
struct DataFileEntry {
    DataFile file;
    const char* relativePath; // as the file catalogue writes it: "Contacts\\Contacts.dat"
    const char* module;       // object name of the page that keeps it; "Shell" for the shell
    int startupStep;
    int shutdownStep;
};

// The one place a data file's path is written down. The start-up and shutdown orders are read
// from here, and a module registers its file by the same entry.
// clang-format off
inline constexpr DataFileEntry DataFiles[] = {
    {DataFile::PlannerMonthDatabase, "dbplanner.mdb", "Calendar", 1, 0},
    {DataFile::PlannerDayDatabase, "Calendar.mdb", "Calendar", 2, 0},
    {DataFile::QuickNotes, "Quick.csv", "Shell", 3, 42},
    {DataFile::ContactCardDatabasePath, "Load.dat", "Contact_Card", 4, 0},
    {DataFile::ContactCardPicture, "Contacts\\actors.JPG", "Contact_Card", 5, 0},
    {DataFile::Software, "Software\\Software.dat", "Software_Main", 6, 1},
    {DataFile::Album, "Album\\Album.dat", "Album", 7, 2},
    {DataFile::Games, "Games\\Game.dat", "Game_Manager", 8, 3},
    {DataFile::Expenses, "Expenses.dat", "Expenses", 9, 4},
    {DataFile::Mail, "Mail.dat", "POPMail_Tab", 10, 5},
    {DataFile::Reminders, "Reminder.dat", "ToDoList_Main", 11, 6},
    {DataFile::SendToAddresses, "Email_SendTo.csv", "Outlook_Tab", 12, 0},
    {DataFile::AppointmentsList, "ToDoList\\ToDoList1a.dat", "ToDoList_Main", 13, 30},
    {DataFile::WeekdayList1, "ToDoList\\ToDoList1.dat", "Calendar", 14, 23},
    {DataFile::WeekdayList2, "ToDoList\\ToDoList2.dat", "Calendar", 15, 24},
    {DataFile::WeekdayList3, "ToDoList\\ToDoList3.dat", "Calendar", 16, 25},
    {DataFile::WeekdayList4, "ToDoList\\ToDoList4.dat", "Calendar", 17, 26},
    {DataFile::WeekdayList5, "ToDoList\\ToDoList5.dat", "Calendar", 18, 27},
    {DataFile::WeekdayList6, "ToDoList\\ToDoList6.dat", "Calendar", 19, 28},
    {DataFile::WeekdayList7, "ToDoList\\ToDoList7.dat", "Calendar", 20, 29},
    {DataFile::TodoList2, "ToDoList\\ToDoList2a.dat", "ToDoList_Main", 21, 31},
    {DataFile::TodoList3, "ToDoList\\ToDoList3a.dat", "ToDoList_Main", 22, 32},
    {DataFile::TodoList4, "ToDoList\\ToDoList4a.dat", "ToDoList_Main", 23, 33},
    {DataFile::TodoList5, "ToDoList\\ToDoList5a.dat", "ToDoList_Main", 24, 34},
    {DataFile::TodoList6, "ToDoList\\ToDoList6a.dat", "ToDoList_Main", 25, 35},
    {DataFile::TodoList7, "ToDoList\\ToDoList7a.dat", "ToDoList_Main", 26, 36},
    {DataFile::TodoList8, "ToDoList\\ToDoList8a.dat", "ToDoList_Main", 27, 37},
    {DataFile::TodoList9, "ToDoList\\ToDoList9a.dat", "ToDoList_Main", 28, 38},
    {DataFile::Car, "Car\\Car5.csv", "Car", 29, 9},
    {DataFile::VoiceRecordings, "Voice\\Voice_Recorder.dat", "Diary", 30, 11},
    {DataFile::Diary, "Diary\\Diary.csv", "Diary", 31, 12},
    {DataFile::Budget, "Budget\\Budget.csv", "Budget", 32, 22},
    {DataFile::CreditCardPassword, "CreditCards.ini", "Credit_Card", 33, 0},
    {DataFile::CreditCards, "CreditCard.dat", "Credit_Card", 34, 21},
    {DataFile::Passwords, "Passwords.dat", "Passwords", 35, 20},
    {DataFile::VaultPassword, "Password.ini", "Passwords", 36, 0},
    // Read first and replaced by "Movie.dat"; written after it with the same table.
    {DataFile::MoviesCopy, "photo\\photo1\\Movie_Edit.dat", "Movie_Manager", 37, 14},
    {DataFile::Movies, "photo\\photo1\\Movie.dat", "Movie_Manager", 38, 13},
    {DataFile::ContactNotes, "photo\\photo1\\memo_Info.txt", "Contacts", 39, 16},
    {DataFile::Contacts, "Contacts\\Contacts.dat", "Contacts", 40, 15},
    {DataFile::MovieBrowserHome, "Movie.htm", "Movie_Browser", 41, 0},
    {DataFile::Books, "Books\\Books1\\Book.dat", "Book_Collection", 42, 18},
    {DataFile::BookNotes, "Books\\Books1\\Book_Memo2.dat", "Book_Collection", 43, 17},
    {DataFile::BurnLog, "Burned_Movies.txt", "DVD_Burn", 44, 19},
    {DataFile::HomeInventory, "inventory\\Home_Inventory.dat", "Home_Inventory", 45, 8},
    {DataFile::Music, "Music\\Music1\\Music_Collection.csv", "Music_Collection", 46, 10},
    {DataFile::Payees, "Budget\\Payee.csv", "Budget", 47, 39},
    {DataFile::Categories, "Budget\\Category.csv", "Budget", 48, 40},
    {DataFile::Recipes, "Food\\Food.dat", "Food_Recipes", 49, 7},
    {DataFile::HomePageAddress, "Norvane_Text.txt", "Shell", 0, 41},
};
// clang-format on

constexpr const DataFileEntry& dataFileEntry(DataFile file) {
    for (const DataFileEntry& entry : DataFiles)
        if (entry.file == file)
            return entry;
    return DataFiles[0]; // every enumerator has a row; the catalogue test holds to that
}

// "Contacts\\Contacts.dat"; usable where a constant is needed.
constexpr const char* dataFilePath(DataFile file) {
    return dataFileEntry(file).relativePath;
}

inline QString relativePath(DataFile file) {
    return QString::fromLatin1(dataFilePath(file));
}

// The entry of a relative path; null for a path the catalogue does not know.
const DataFileEntry* findDataFile(const QString& relativePath);

// The relative paths in the order the start-up reads them, and the shutdown writes them.
QStringList startupReadOrder();
QStringList shutdownWriteOrder();

} // namespace norvane::storage
