#include "gui/calendar/todo/todo_list_page.h"

#include "gui/calendar/reminders/reminder_panel.h"
#include "gui/calendar/todo/todo_entry_panel.h"
#include "gui/calendar/todo/todo_list_model.h"
#include "gui/calendar/todo/todo_list_view.h"
#include "gui/calendar/todo/todo_search.h"
#include "gui/calendar/todo/todo_store.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/message_boxes.h"
#include "search/search_engine.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using namespace calendar;

namespace {
// Lists "Vacation Plans" to "Projects" take appointments dropped from the planner.
constexpr int firstDropList = 1;
constexpr int lastDropList = 7;
} // namespace

QWidget* TodoListPage::create(ShellContext& shell, QWidget* parent) {
    // The reminder notes panel has no page of its own; it comes with the calendar-and-tasks
    // pages, and installing it twice does nothing.
    installReminderNotes(shell);
    return new TodoListPage(shell, parent);
}

TodoListPage::TodoListPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_store(TodoStore::of(shell)) {
    auto* layout = new QHBoxLayout(this);
    m_pager = new QStackedWidget(this);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1_ToDo"));
    for (int i = 0; i < 9; ++i) {
        const CategoryListInfo& info = categoryLists()[size_t(i)];
        auto* page = new QWidget(m_pager);
        page->setObjectName(QLatin1String(info.pageName));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* view = new TodoListView(m_store.categoryModel(i), QLatin1String(info.listName), page);
        // Only list 0 can be dragged onto the planner, and only lists firstDropList to
        // lastDropList (1 to 7) accept appointments. List 8 does neither.
        view->setDragsToPlanner(i == 0);
        view->setAcceptsAppointments(i >= firstDropList && i <= lastDropList);
        pageLayout->addWidget(view);
        m_pager->addWidget(page);
        m_lists[size_t(i)] = view;
        connect(view, &TodoListView::itemDoubleClicked, this,
                [this, i](int row) { summarise(i, row); });
        // A right-click deletes at once, with no menu: the view has already selected the row under
        // the mouse.
        connect(view, &TodoListView::rightClicked, this, [this, i] { deleteSelected(i); });
    }
    layout->addWidget(m_pager, 1);

    m_panel = new TodoEntryPanel(this);
    layout->addWidget(m_panel);
    connect(m_panel, &TodoEntryPanel::categoryChosen, this, &TodoListPage::showCategory);
    connect(m_panel, &TodoEntryPanel::addRequested, this, &TodoListPage::addItem);
    connect(m_panel, &TodoEntryPanel::editRequested, this, &TodoListPage::editItem);

    // The action may run after the page is destroyed, so the lambda holds a QPointer instead of a
    // raw pointer.
    shell.setNavigationPanel(NavigationPanel::ToDoList, buildNavigationPanel());
    QPointer<TodoListPage> self(this);
    shell.registerAction(QLatin1String(actions::ShowToDoSidePanel), [self](const QVariant&) {
        if (!self)
            return;
        self->m_shell.showPage(QStringLiteral("ToDoList_Main"));
        self->showSidePanel();
    });
    joinSearch();
}

void TodoListPage::joinSearch() {
    auto* engine = m_shell.service<search::SearchEngine>();
    if (!engine)
        return;
    QVector<TodoListModel*> lists;
    for (int i = 0; i < 9; ++i)
        lists.append(m_store.categoryModel(i));
    engine->add(
        makeTodoSearch(QStringLiteral("ToDoList_Main"), QStringLiteral("To-do lists"), lists),
        [self = QPointer<TodoListPage>(this)](const search::SearchHit& hit) {
            // The hit's key carries the category index and its record the row, matching openItem's
            // arguments.
            if (self)
                self->openItem(hit.key.toInt(), hit.record);
        });
}

void TodoListPage::openItem(int category, int row) {
    // Search hits can be stale after edits, so both the category and the row are checked before
    // anything is shown.
    if (category < 0 || category >= 9 || row < 0 ||
        row >= m_lists[size_t(category)]->todoModel()->items().size())
        return;
    m_shell.showPage(QStringLiteral("ToDoList_Main"));
    showCategory(category);
    m_lists[size_t(category)]->selectRow(row);
    showSidePanel();
    summarise(category, row);
}

QWidget* TodoListPage::buildNavigationPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("ToDoNavigationPanel"));
    auto* layout = new QVBoxLayout(panel);
    // Each button's text doubles as its object name.
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(text);
        layout->addWidget(b);
        return b;
    };
    // The navigation bar owns the panel; these connections end with the page.
    connect(button(QStringLiteral("Select Preview Font")), &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The dialog starts from list 0's current font, and the chosen font is applied to list 0's
        // model only.
        const QFont font = QFontDialog::getFont(&ok, m_store.categoryModel(0)->previewFont(), this,
                                                QStringLiteral("Select Preview Font"));
        if (ok)
            setPreviewFont(font);
    });
    connect(button(QStringLiteral("Select Priority Font")), &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, m_store.categoryModel(0)->priorityFont(), this,
                                                QStringLiteral("Select Priority Font"));
        if (ok)
            setPriorityFont(font);
    });
    connect(button(QStringLiteral("Create Task")), &QPushButton::clicked, this, [this] {
        m_shell.showPage(QStringLiteral("ToDoList_Main"));
        showSidePanel();
    });
    layout->addStretch(1);
    // The panel has no parent here; it is deleted after the page, so its buttons never call into a
    // dead page.
    connect(this, &QObject::destroyed, panel, &QObject::deleteLater);
    return panel;
}

void TodoListPage::showCategory(int index) {
    if (index >= 0 && index < m_pager->count())
        m_pager->setCurrentIndex(index);
}

void TodoListPage::showSidePanel() {
    m_panel->show();
}

void TodoListPage::addItem(int category) {
    TodoListView* view = m_lists[size_t(category)];
    // The new item goes to the end of the chosen list, and that list is brought forward and its
    // new row selected, so the user sees what was added.
    const int row = view->todoModel()->appendItem(newTodoItem(m_panel->entry()));
    showCategory(category);
    view->selectRow(row);
}

void TodoListPage::editItem(int category) {
    TodoListView* view = m_lists[size_t(category)];
    const int row = view->selectedRow();
    // With nothing selected in that list, Edit does nothing.
    if (row < 0)
        return;
    // The item is copied so that fields the entry does not hold survive applyTodoEntry, and then
    // written back through the model so the views repaint.
    TodoItem item = view->todoModel()->items().at(row);
    applyTodoEntry(item, m_panel->entry());
    view->todoModel()->replaceItem(row, item);
}

void TodoListPage::summarise(int category, int row) {
    const TodoListModel* model = m_lists[size_t(category)]->todoModel();
    if (row < 0 || row >= model->items().size())
        return;
    m_panel->showItem(categoryLists()[size_t(category)], model->items().at(row));
}

void TodoListPage::deleteSelected(int category) {
    TodoListView* view = m_lists[size_t(category)];
    // selectedRow() gives -1 with no selection, removeItem then returns false, and nothing is
    // saved.
    if (!view->todoModel()->removeItem(view->selectedRow()))
        return;
    // The list is saved at once after a delete; if saving fails, the error is shown but the row
    // stays removed.
    if (const auto saved = m_store.saveCategoryList(category); !saved)
        showError(this, saved.message);
}

void TodoListPage::setPreviewFont(const QFont& font) {
    m_store.categoryModel(0)->setPreviewFont(font);
}

void TodoListPage::setPriorityFont(const QFont& font) {
    m_store.categoryModel(0)->setPriorityFont(font);
}

} // namespace norvane::gui
