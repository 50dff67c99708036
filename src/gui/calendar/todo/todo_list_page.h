#pragma once

#include <QWidget>
#include <array>

class QFont;
class QStackedWidget;

namespace norvane::gui {

class ShellContext;
class TodoEntryPanel;
class TodoListView;
class TodoStore;

// The "To Do List" page: nine category lists on a pager with hidden tabs, and the side panel that
// adds, edits and summarises their items.
class TodoListPage : public QWidget {
    Q_OBJECT
public:
    static QWidget* create(ShellContext& shell, QWidget* parent);
    TodoListPage(ShellContext& shell, QWidget* parent = nullptr);

    TodoListView* list(int index) const { return m_lists[size_t(index)]; }
    TodoEntryPanel* sidePanel() const { return m_panel; }
    void showCategory(int index);
    void showSidePanel();

    void addItem(int category);
    void editItem(int category);
    void summarise(int category, int row);
    // Shows an item selected in its list, with its summary in the side panel.
    void openItem(int category, int row);
    void deleteSelected(int category);
    void setPreviewFont(const QFont& font);
    void setPriorityFont(const QFont& font);

private:
    QWidget* buildNavigationPanel();
    void joinSearch();

    ShellContext& m_shell;
    TodoStore& m_store;
    QStackedWidget* m_pager;
    TodoEntryPanel* m_panel;
    std::array<TodoListView*, 9> m_lists{};
};

} // namespace norvane::gui
