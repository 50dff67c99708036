#include "migration/import_plan.h"

#include "migration/windows_folder.h"

namespace norvane::migration {

const QVector<ImportItem>& importPlan() {
    using K = ImportKind;
    // clang-format off
    static const QVector<ImportItem> plan = {
        {"dbplanner.mdb", K::MonthPlanner, "Planner (month)"},
        {"Calendar.mdb", K::DayPlanner, "Planner (day and week)"},
        {"ToDoList.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList1a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList2a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList3a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList4a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList5a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList6a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList7a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList8a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList9a.dat", K::Todo, "To-do lists"},
        {"ToDoList\\ToDoList1.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList2.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList3.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList4.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList5.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList6.dat", K::Todo, "Week appointment lists"},
        {"ToDoList\\ToDoList7.dat", K::Todo, "Week appointment lists"},
        {"Reminder.dat", K::TextList, "Reminder notes"},
        {"Quick.csv", K::Csv, "Quick notes"},
        {"Norvane_Text.txt", K::TextList, "Quick notes"},
        {"Load.dat", K::CardDatabase, "Contact cards"},
        {"Contacts\\actors.JPG", K::Copy, "Contact cards"},
        {"Contacts\\Contacts.dat", K::Grid, "Contacts"},
        {"photo\\photo1\\memo_Info.txt", K::TextList, "Contacts"},
        {"Contacts\\Contacts_Print.dat", K::Grid, "Contacts"},
        {"Contacts\\Contacts_Print1.dat", K::Grid, "Contacts"},
        {"Mail.dat", K::Grid, "Mail"},
        {"Email_SendTo.csv", K::TextList, "Mail"},
        {"photo\\photo1\\Movie.dat", K::Grid, "Movies"},
        {"photo\\photo1\\Movie_Edit.dat", K::Grid, "Movies"},
        {"photo\\photo1\\Movie_Rental.csv", K::Csv, "Movies"},
        {"Movie.htm", K::Copy, "Movies"},
        {"Books\\Books1\\Book.dat", K::Grid, "Books"},
        {"Books\\Books1\\Book_Memo2.dat", K::TextList, "Books"},
        {"Music\\Music1\\Music_Collection.csv", K::Csv, "Music"},
        {"Games\\Game.dat", K::Grid, "Games"},
        {"Software\\Software.dat", K::Grid, "Software"},
        {"inventory\\Home_Inventory.dat", K::Grid, "Home inventory"},
        {"Food\\Food.dat", K::Grid, "Recipes"},
        {"Passwords.dat", K::Passwords, "Password vault"},
        {"Password.ini", K::PlainPassword, "Password vault"},
        {"CreditCard.dat", K::CreditCards, "Credit cards"},
        {"CreditCards.ini", K::PlainPassword, "Credit cards"},
        {"Budget\\Budget.csv", K::Csv, "Budget"},
        {"Budget\\Payee.csv", K::TextList, "Budget"},
        {"Budget\\Category.csv", K::TextList, "Budget"},
        {"Expenses.dat", K::Grid, "Expenses"},
        {"Diary\\Diary.csv", K::Csv, "Diary"},
        {"Voice\\Voice_Recorder.dat", K::TextList, "Diary"},
        {"Car\\Car5.csv", K::Csv, "Car"},
        {"Burned_Movies.txt", K::TextList, "Disc burning"},
        {"Album\\Album.dat", K::Grid, "Photo album"},
        {"Cal_Maker\\Cal1\\Caption.txt", K::TextList, "Calendar maker"},
        {"Cal_Maker\\Cal1\\Footer.txt", K::TextList, "Calendar maker"},
    };
    // clang-format on
    return plan;
}

// Both the asked path and each listed path go through WindowsFolder::key, so whatever matching key
// computes applies to both sides alike. The search is linear and returns the first match, or null
// when the file is not in the plan.
const ImportItem* findImportItem(const QString& relativePath) {
    const QString key = WindowsFolder::key(relativePath);
    for (const ImportItem& item : importPlan())
        if (WindowsFolder::key(QString::fromLatin1(item.relativePath)) == key)
            return &item;
    return nullptr;
}

} // namespace norvane::migration
