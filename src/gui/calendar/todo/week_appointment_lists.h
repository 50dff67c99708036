#pragma once

#include <QWidget>
#include <array>

class QGridLayout;
class QLineEdit;
class QMenu;
class QScrollArea;

namespace norvane::gui {

class ShellContext;
class TodoListView;
class TodoStore;

// The calendar page's "Week Appointments" view: the seven weekday lists, as many side by side (up
// to four) as fit with their whole captions, the rest below, scrolled together when the view is
// short. A click on an item offers its notes for the "Day Notes" box; a right-click offers
// "Delete Selected".
class WeekAppointmentLists : public QWidget {
    Q_OBJECT
public:
    static WeekAppointmentLists* create(ShellContext& shell, QWidget* parent = nullptr);

    // Monday (0) to Sunday (6).
    TodoListView* list(int weekday) const { return m_lists[size_t(weekday)]; }
    QMenu* deleteMenu() const { return m_menu; }
    // "Delete Selected" on one list; nothing without a selected item.
    void deleteSelected(int weekday);
    // How many lists stand side by side now.
    int columnCount() const { return m_columns; }
    // Brings the lists up with an item selected and its notes offered, as a click on it does.
    void openItem(int weekday, int row);

Q_SIGNALS:
    // The text for the "Day Notes" box; the calendar page shows it and slides that panel out.
    void dayNotesRequested(const QString& text);
    // The lists want to be the page's view (a search hit is opened in them).
    void shown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WeekAppointmentLists(TodoStore& store, QWidget* parent);
    void arrange(int columns);

    std::array<TodoListView*, 7> m_lists{};
    QScrollArea* m_scroll = nullptr;
    QGridLayout* m_grid = nullptr;
    int m_columns = 0;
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
