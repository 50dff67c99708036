#include "gui/calendar/todo/week_appointment_lists.h"

#include "calendar/todo/todo_lists.h"
#include "gui/calendar/todo/todo_list_model.h"
#include "gui/calendar/todo/todo_list_view.h"
#include "gui/calendar/todo/todo_store.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace norvane::gui {

using namespace calendar;

WeekAppointmentLists* WeekAppointmentLists::create(ShellContext& shell, QWidget* parent) {
    return new WeekAppointmentLists(TodoStore::of(shell), parent);
}

WeekAppointmentLists::WeekAppointmentLists(TodoStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WeekAppointmentLists"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("WeekAppointmentsPopup"));
    QAction* remove = m_menu->addAction(QStringLiteral("Delete Selected"));
    connect(remove, &QAction::triggered, this, [this] { deleteSelected(m_menuList); });

    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 7; ++i) {
        auto* view = new TodoListView(store.weekdayModel(i),
                                      QLatin1String(weekdayLists()[size_t(i)].listName), this);
        m_lists[size_t(i)] = view;
        // Four lists on the first row, three on the second.
        grid->addWidget(view, i / 4, i % 4);
        connect(view, &TodoListView::itemClicked, this, [this, view](int row) {
            if (row >= 0 && row < view->todoModel()->items().size())
                Q_EMIT dayNotesRequested(dayNotesText(view->todoModel()->items().at(row)));
        });
        connect(view, &TodoListView::rightClicked, this, [this, i](const QPoint& at) {
            m_menuList = i;
            m_menu->popup(at);
        });
    }
}

void WeekAppointmentLists::deleteSelected(int weekday) {
    if (weekday < 0 || weekday >= 7)
        return;
    TodoListView* view = m_lists[size_t(weekday)];
    // Kept in memory; the shutdown writes the weekday files.
    view->todoModel()->removeItem(view->selectedRow());
}

WeekAppointmentEntryPanel* WeekAppointmentEntryPanel::create(ShellContext& shell, QWidget* parent) {
    return new WeekAppointmentEntryPanel(TodoStore::of(shell), parent);
}

WeekAppointmentEntryPanel::WeekAppointmentEntryPanel(TodoStore& store, QWidget* parent)
    : QWidget(parent), m_store(store) {
    setObjectName(QStringLiteral("WeekAppointmentEntryPanel"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 7; ++i) {
        const WeekdayListInfo& info = weekdayLists()[size_t(i)];
        auto* label = new QLabel(QLatin1String(info.entryLabel), this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("%1Entry").arg(QLatin1String(info.listName)));
        label->setBuddy(field);
        auto* add = new QToolButton(this);
        add->setObjectName(QStringLiteral("%1Add").arg(QLatin1String(info.listName)));
        add->setText(QStringLiteral("+"));
        add->setToolTip(QStringLiteral("Add Task to This Day"));
        add->setAccessibleName(QStringLiteral("Add Task to This Day"));
        connect(add, &QToolButton::clicked, this, [this, i] { addTaskToDay(i); });
        connect(field, &QLineEdit::returnPressed, this, [this, i] { addTaskToDay(i); });
        grid->addWidget(label, i * 2, 0, 1, 2);
        grid->addWidget(field, i * 2 + 1, 0);
        grid->addWidget(add, i * 2 + 1, 1);
        m_fields[size_t(i)] = field;
    }
    grid->setRowStretch(14, 1);
}

void WeekAppointmentEntryPanel::addTaskToDay(int weekday) {
    if (weekday < 0 || weekday >= 7)
        return;
    m_store.weekdayModel(weekday)->appendItem(weekdayTodoItem(m_fields[size_t(weekday)]->text()));
}

} // namespace norvane::gui
