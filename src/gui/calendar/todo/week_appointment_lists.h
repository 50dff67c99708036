#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QMenu;

namespace norvane::gui {

class ShellContext;
class TodoListView;
class TodoStore;

// The calendar page's "Week Appointments" view: the seven weekday lists. A click on an item
// offers its notes for the "Day Notes" box; a right-click offers "Delete Selected".
class WeekAppointmentLists : public QWidget {
    Q_OBJECT
public:
    static WeekAppointmentLists* create(ShellContext& shell, QWidget* parent = nullptr);

    // Monday (0) to Sunday (6).
    TodoListView* list(int weekday) const { return m_lists[size_t(weekday)]; }
    QMenu* deleteMenu() const { return m_menu; }
    // "Delete Selected" on one list; nothing without a selected item.
    void deleteSelected(int weekday);

Q_SIGNALS:
    // The text for the "Day Notes" box; the calendar page shows it and slides that panel out.
    void dayNotesRequested(const QString& text);

private:
    WeekAppointmentLists(TodoStore& store, QWidget* parent);

    std::array<TodoListView*, 7> m_lists{};
    QMenu* m_menu;
    int m_menuList = -1;
};

// The "Week Appointments" part of the calendar page's side panel: one field per weekday with a
// button that adds the field's text to that day's list.
class WeekAppointmentEntryPanel : public QWidget {
    Q_OBJECT
public:
    static WeekAppointmentEntryPanel* create(ShellContext& shell, QWidget* parent = nullptr);

    void addTaskToDay(int weekday);

private:
    WeekAppointmentEntryPanel(TodoStore& store, QWidget* parent);

    TodoStore& m_store;
    std::array<QLineEdit*, 7> m_fields{};
};

} // namespace norvane::gui
