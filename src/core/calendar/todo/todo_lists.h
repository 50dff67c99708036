#pragma once

#include "calendar/todo/todo_file.h"
#include "calendar/todo/todo_mime.h"

#include <array>

namespace norvane::calendar {

// One category list of the To Do List page: its names, column captions and widths, file, and the
// labels its double-click summary uses.
struct CategoryListInfo {
    const char* listName; // DBTodoList1
    const char* pageName; // Page1
    const char* category; // "Appointments"
    const char* subjectColumn;
    const char* resourceColumn;
    const char* notesColumn;
    const char* firstDateColumn;
    const char* secondDateColumn;
    int subjectWidth;
    int resourceWidth;
    const char* file; // catalogue path
    std::array<const char*, 5> summaryLabels;
    std::array<const char*, 5> fieldLabels; // to1, to2, to3, creation picker, due picker
};

// One weekday list of the calendar page's week appointments.
struct WeekdayListInfo {
    const char* listName; // DBTodoList2
    const char* caption;  // "Monday Event"
    const char* file;
    const char* entryLabel; // "Monday Event:"
};

inline constexpr int CheckColumnWidth = 32;
inline constexpr int NotesColumnWidth = 250;
inline constexpr int DateColumnWidth = 150;
inline constexpr int WeekdayCheckWidth = 25;
inline constexpr int WeekdayNotesWidth = 100;
// Where the Windows program read the "Appointments" list from; read once while the list's own
// file does not exist yet.
inline constexpr char LegacyAppointmentsFile[] = "ToDoList.dat";

// Pages 0 to 8 in order; entry 0 is "Appointments".
const std::array<CategoryListInfo, 9>& categoryLists();
// Monday to Sunday.
const std::array<WeekdayListInfo, 7>& weekdayLists();

// The items of one list and whether its file could be read. A list whose file exists but could
// not be read never overwrites that file.
class TodoList {
public:
    TodoItems items;

    storage::IoResult load(const QString& path);
    // `skipped` tells the caller that the file was kept because it could not be read.
    storage::IoResult save(const QString& path, bool* skipped = nullptr) const;
    bool fileKept() const { return m_fileKept; }

private:
    friend storage::IoResult loadAppointmentsList(TodoList&, const QString&, const QString&);
    bool m_fileKept = false;
    // A list never read (start-up stopped before it) must not replace its file with nothing.
    bool m_loaded = false;
};

// Reads the "Appointments" list from its own file; while that does not exist, from the legacy
// file once (the next save creates the own file). Neither present gives an empty list.
storage::IoResult loadAppointmentsList(TodoList& list, const QString& ownPath,
                                       const QString& legacyPath);

// The side panel's fields as an item ("Add") or onto an item ("Edit").
struct TodoEntry {
    QString subject;
    QString notes; // the memo's text; its lines become the item's notes
    QString resource;
    QDateTime creation;
    QDateTime due;
};
TodoItem newTodoItem(const TodoEntry& entry);
void applyTodoEntry(TodoItem& item, const TodoEntry& entry);
TodoEntry todoEntryOf(const TodoItem& item);

// A planner appointment dropped on a category list.
TodoItem todoItemFromAppointment(const DroppedAppointment& appointment);
// "Add Task to This Day": the field's text becomes the notes.
TodoItem weekdayTodoItem(const QString& text);

// The double-click summary of an item of `list` (six lines, the notes' own breaks kept).
QStringList todoSummaryLines(const CategoryListInfo& list, const TodoItem& item);
// What a weekday item shows in "Day Notes".
QString dayNotesText(const TodoItem& item);
QString notesText(const QStringList& notes);

} // namespace norvane::calendar
