#pragma once

#include "calendar/todo/todo_lists.h"
#include "storage/io_result.h"

#include <QObject>
#include <array>

namespace norvane::gui {

class ShellContext;
class TodoListModel;

// The sixteen to-do lists of one main window, shared by the To Do List page and the calendar
// page's week lists. The first of them to be built creates it; it registers the list files with
// the shell in the start-up and shutdown order.
class TodoStore : public QObject {
    Q_OBJECT
public:
    static TodoStore& of(ShellContext& shell);

    TodoListModel* categoryModel(int index) const { return m_categoryModels[size_t(index)]; }
    TodoListModel* weekdayModel(int index) const { return m_weekdayModels[size_t(index)]; }
    // Writes one category list's file now (right-click delete).
    storage::IoResult saveCategoryList(int index);

private:
    explicit TodoStore(ShellContext& shell);
    void registerFiles();

    ShellContext& m_shell;
    std::array<calendar::TodoList, 9> m_categoryLists;
    std::array<calendar::TodoList, 7> m_weekdayLists;
    std::array<TodoListModel*, 9> m_categoryModels{};
    std::array<TodoListModel*, 7> m_weekdayModels{};
};

} // namespace norvane::gui
