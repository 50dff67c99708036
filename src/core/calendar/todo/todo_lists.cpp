#include "calendar/todo/todo_lists.h"

#include "storage/data_files.h"
#include "storage/text_list.h"

#include <QFileInfo>
#include <QLocale>

namespace norvane::calendar {

// Built once, on the first call, so each data file path is taken at that moment and kept from then
// on.
const std::array<CategoryListInfo, 9>& categoryLists() {
    static const std::array<CategoryListInfo, 9> lists = {{
        {"DBTodoList1",
         "Page1",
         "Appointments",
         "Subject",
         "Resource",
         "Appointments",
         "Creation Date",
         "Due Date",
         100,
         75,
         storage::dataFilePath(storage::DataFile::AppointmentsList),
         {"Subject:  ", "Notes:  ", "Resource:  ", "Creation:    ", "Due Date:   "},
         {"Subject:", "Notes:", "Resource: ", "Creation:", "Due Date:"}},
        {"DBTodoList2a",
         "Page2",
         "Vacation Plans",
         "Destination",
         "People Going",
         "Vacation Plans",
         "Date Leaving",
         "Date Returning",
         125,
         100,
         storage::dataFilePath(storage::DataFile::TodoList2),
         {"Destination:  ", "Vacation Plans:  ", "People Going:  ", "Creation:    ",
          "Due Date:   "},
         {"Destination:", "Vacation Plans:", "People Going: ", "Date Leaving:", "Date Returning:"}},
        {"DBTodoList3a",
         "Page3",
         "Books I read",
         "Title",
         "Pages",
         "Books I Read",
         "Date Started",
         "Date Finished",
         125,
         75,
         storage::dataFilePath(storage::DataFile::TodoList3),
         {"Title:  ", "Books I Read:  ", "Pages:  ", "Creation:    ", "Due Date:   "},
         {"Title:", "Books I Read:", "Pages: ", "Date Started:", "Date Finished:"}},
        {"DBTodoList4a",
         "Page4",
         "Ideas",
         "Subject",
         "Resource",
         "Ideas",
         "Creation Date",
         "Due Date",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList4),
         {"Subject:  ", "Ideas:  ", "Resource:  ", "Date Started:    ", "Date Finished:   "},
         {"Title:", "Ideas:", "Resource: ", "Date Started:", "Date Finished:"}},
        {"DBTodoList5a",
         "Page5",
         "Shopping List",
         "Store",
         "Cost",
         "Shopping List",
         "Date Started",
         "Date Finished",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList5),
         {"Store:  ", "Shopping List:  ", "Cost:  ", "Date Started:    ", "Date Finished:   "},
         {"Title:", "Shopping List:", "Cost: ", "Date Started:", "Date Finished:"}},
        {"DBTodoList6a",
         "Page6",
         "Things to Buy",
         "Subject",
         "Resource",
         "Things to Buy",
         "Buy Date",
         "Paid Date",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList6),
         {"Subject:  ", "Things to Buy:  ", "Resource:  ", "Creation:    ", "Due Date:   "},
         {"Subject:", "Things to Buy:", "Resource: ", "Creation Date:", "Due Date:"}},
        {"DBTodoList7a",
         "Page7",
         "School Work",
         "Class",
         "Teacher",
         "School Work",
         "Class Date",
         "Due Work Date",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList7),
         {"Class:  ", "School Work:  ", "Teacher:  ", "Class Date:    ", "Due Work Date:   "},
         {"Class:", "School Work:", "Teacher: ", "Class Date:", "Due Work Date:"}},
        {"DBTodoList8a",
         "Page8",
         "Projects",
         "Subject",
         "Resource",
         "Projects",
         "Creation Date",
         "Due Date",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList8),
         {"Subject:  ", "Projects:  ", "Resource:  ", "Creation:    ", "Due Date:   "},
         {"Subject:", "Projects:", "Resource: ", "Creation Date:", "Due Date:"}},
        {"DBTodoList9aa",
         "Page9",
         "Christmas List",
         "Person",
         "Store",
         "Description of Present",
         "Date Bought",
         "Date Returned",
         100,
         75,
         storage::dataFilePath(storage::DataFile::TodoList9),
         {"Person:  ", "Description of Present:  ", "Store:  ", "Date Bought:    ",
          "Date Returned:   "},
         {"Person:", "Description of Present:", "Store:", "Date Bought:", "Date Returned:"}},
    }};
    return lists;
}

// Index 0 is Monday and index 6 Sunday; the data file numbers do not follow weekday order, so an
// entry's index and its file number differ.
const std::array<WeekdayListInfo, 7>& weekdayLists() {
    static const std::array<WeekdayListInfo, 7> lists = {{
        {"DBTodoList2", "Monday Event", storage::dataFilePath(storage::DataFile::WeekdayList1),
         "Monday Event:"},
        {"DBTodoList4", "Tuesday Event", storage::dataFilePath(storage::DataFile::WeekdayList3),
         "Tuesday Event:"},
        {"DBTodoList6", "Wednesday Event", storage::dataFilePath(storage::DataFile::WeekdayList5),
         "Wednesday Event:"},
        {"DBTodoList3", "Thursday Event", storage::dataFilePath(storage::DataFile::WeekdayList2),
         "Thursday Event:"},
        {"DBTodoList5", "Friday Event", storage::dataFilePath(storage::DataFile::WeekdayList4),
         "Friday Event:"},
        {"DBTodoList7", "Saturday Event", storage::dataFilePath(storage::DataFile::WeekdayList6),
         "Saturday Event:"},
        {"DBTodoList8", "Sunday Event", storage::dataFilePath(storage::DataFile::WeekdayList7),
         "Sunday Event:"},
    }};
    return lists;
}

storage::IoResult TodoList::load(const QString& path) {
    const storage::IoResult result = ReadTodoFile(items, path);
    // Only a file that is there and could not be read is protected; a missing one is created.
    m_fileKept = !result && QFileInfo::exists(path);
    m_loaded = bool(result);
    return result;
}

storage::IoResult TodoList::save(const QString& path, bool* skipped) const {
    // A list never loaded from an existing file would overwrite it with whatever items it holds,
    // so that case is refused too.
    const bool neverRead = !m_loaded && QFileInfo::exists(path);
    // skipped is optional; when given, it is set on every call and is true exactly when the save
    // is refused.
    if (skipped)
        *skipped = m_fileKept || neverRead;
    if (m_fileKept || neverRead)
        return storage::IoResult::failure(
            QStringLiteral("The to-do list file \"%1\" could not be read, so it is kept as it is "
                           "and the list was not saved.")
                .arg(path));
    return WriteTodoFile(items, path);
}

storage::IoResult loadAppointmentsList(TodoList& list, const QString& ownPath,
                                       const QString& legacyPath) {
    // With its own file present, this is a normal load, kept-file guard included.
    if (QFileInfo::exists(ownPath))
        return list.load(ownPath);
    list.m_fileKept = false;
    // The own file does not exist, so saving can lose nothing: a legacy file that cannot be read
    // leaves an empty list, and the legacy file itself is never written.
    list.m_loaded = true;
    if (!QFileInfo::exists(legacyPath)) {
        list.items.clear();
        return storage::IoResult::success();
    }
    // If the legacy file cannot be read, the error is returned with an empty list, but m_loaded
    // stays true, so the next save still writes ownPath.
    return ReadTodoFile(list.items, legacyPath);
}

TodoItem newTodoItem(const TodoEntry& entry) {
    TodoItem item;
    applyTodoEntry(item, entry);
    return item;
}

// Only the fields the entry edits are set, so completion, priority, status and the rest of an
// existing item are kept; an invalid creation or due date-time stores 0.0, the null date.
void applyTodoEntry(TodoItem& item, const TodoEntry& entry) {
    item.subject = entry.subject;
    item.notes = storage::splitFileLines(entry.notes);
    item.resource = entry.resource;
    item.creationDate = toTodoDate(entry.creation);
    item.dueDate = toTodoDate(entry.due);
}

TodoEntry todoEntryOf(const TodoItem& item) {
    // A null date 0.0 comes back as the epoch day at midnight, a valid date-time, which toTodoDate
    // maps back to 0.0.
    return {item.subject, notesText(item.notes), item.resource, fromTodoDate(item.creationDate),
            fromTodoDate(item.dueDate)};
}

// Only the subject and notes carry over; every other field keeps the new-item default.
TodoItem todoItemFromAppointment(const DroppedAppointment& appointment) {
    TodoItem item;
    item.subject = appointment.subject;
    item.notes = storage::splitFileLines(appointment.notes);
    return item;
}

TodoItem weekdayTodoItem(const QString& text) {
    TodoItem item;
    item.notes = storage::splitFileLines(text);
    return item;
}

QString notesText(const QStringList& notes) {
    return notes.join(QLatin1Char('\n'));
}

namespace {

QString summaryDate(double days) {
    if (isNullTodoDate(days))
        return QStringLiteral("None");
    // Full month name and two-digit day, as in "March, 03, 2014".
    return QLocale(QLocale::English).toString(fromTodoDate(days).date(), "MMMM, dd, yyyy");
}

} // namespace

QStringList todoSummaryLines(const CategoryListInfo& list, const TodoItem& item) {
    const auto& l = list.summaryLabels;
    const QString cr = QStringLiteral("\r");
    // The parts are joined with CR and split again, so each note gets its own line: a subject, two
    // notes and both dates give 7 lines (subject, blank, first note, second note, resource,
    // creation, due).
    const QString text = QLatin1String(l[0]) + item.subject + cr + cr + QLatin1String(l[1]) +
                         item.notes.join(cr) + cr + QLatin1String(l[2]) + item.resource + cr +
                         QLatin1String(l[3]) + summaryDate(item.creationDate) + cr +
                         QLatin1String(l[4]) + summaryDate(item.dueDate);
    return text.split(cr);
}

QString dayNotesText(const TodoItem& item) {
    return notesText(item.notes);
}

} // namespace norvane::calendar
