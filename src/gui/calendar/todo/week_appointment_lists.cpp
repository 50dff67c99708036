#include "gui/calendar/todo/week_appointment_lists.h"

#include "calendar/todo/todo_lists.h"
#include "gui/calendar/todo/todo_list_model.h"
#include "gui/calendar/todo/todo_list_view.h"
#include "gui/calendar/todo/todo_search.h"
#include "gui/calendar/todo/todo_store.h"
#include "gui/shell/shell_context.h"
#include "search/search_engine.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using namespace calendar;

WeekAppointmentLists* WeekAppointmentLists::create(ShellContext& shell, QWidget* parent) {
    TodoStore& store = TodoStore::of(shell);
    auto* lists = new WeekAppointmentLists(store, parent);
    // Without a search engine service the lists still work; only the search source is left out.
    if (auto* engine = shell.service<search::SearchEngine>()) {
        QVector<TodoListModel*> models;
        for (int i = 0; i < 7; ++i)
            models.append(store.weekdayModel(i));
        engine->add(
            makeTodoSearch(QStringLiteral("Calendar"), QStringLiteral("Week appointments"), models),
            [&shell,
             guarded = QPointer<WeekAppointmentLists>(lists)](const search::SearchHit& hit) {
                if (!guarded)
                    return;
                shell.showPage(QStringLiteral("Calendar"));
                guarded->openItem(hit.key.toInt(), hit.record);
            });
    }
    return lists;
}

void WeekAppointmentLists::openItem(int weekday, int row) {
    // A hit's weekday and row can be stale after later edits, so both are range-checked before any
    // view is touched.
    if (weekday < 0 || weekday >= 7)
        return;
    TodoListView* view = m_lists[size_t(weekday)];
    if (row < 0 || row >= view->todoModel()->items().size())
        return;
    // shown() goes out first, so the page brings these lists up before the row is selected and
    // scrolled into view.
    Q_EMIT shown();
    view->selectRow(row);
    m_scroll->ensureWidgetVisible(view);
    Q_EMIT dayNotesRequested(dayNotesText(view->todoModel()->items().at(row)));
}

WeekAppointmentLists::WeekAppointmentLists(TodoStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WeekAppointmentLists"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("WeekAppointmentsPopup"));
    QAction* remove = m_menu->addAction(QStringLiteral("Delete Selected"));
    connect(remove, &QAction::triggered, this, [this] { deleteSelected(m_menuList); });

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("WeekAppointmentListsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(m_scroll);
    m_grid = new QGridLayout(inner);
    m_scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    for (int i = 0; i < 7; ++i) {
        auto* view = new TodoListView(store.weekdayModel(i),
                                      QLatin1String(weekdayLists()[size_t(i)].listName), inner);
        m_lists[size_t(i)] = view;
        // The notes column takes the rest of the list's width; the list is at least as wide as
        // its check column and its whole caption.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        const QString caption = view->model()->headerData(1, Qt::Horizontal).toString();
        // For example, a 20-pixel check column, a 90-pixel caption and a 1-pixel frame give 20 +
        // 90 + 4 + 24 = 138 pixels. The height minimum is a flat 120.
        view->setMinimumSize(
            view->columnWidth(0) +
                view->horizontalHeader()->fontMetrics().horizontalAdvance(caption) +
                4 * view->frameWidth() + 24,
            120);
        connect(view, &TodoListView::itemClicked, this, [this, view](int row) {
            if (row >= 0 && row < view->todoModel()->items().size())
                Q_EMIT dayNotesRequested(dayNotesText(view->todoModel()->items().at(row)));
        });
        // The menu records which weekday was right-clicked, so its single "Delete Selected" action
        // acts on that list.
        connect(view, &TodoListView::rightClicked, this, [this, i](const QPoint& at) {
            m_menuList = i;
            m_menu->popup(at);
        });
    }
    // m_columns starts at 0, so this first call always places the lists; later resizes can lower
    // the count.
    arrange(4);
}

void WeekAppointmentLists::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The column count is how many of the widest lists fit in the width left after the grid
    // margins and a vertical scroll bar, with one spacing per list. For example, room 600, widest
    // 138 and spacing 6 give (600 + 6) / (138 + 6) = 4. The result is clamped to 1..4.
    int widest = 0;
    for (const TodoListView* view : m_lists)
        widest = qMax(widest, view->minimumWidth());
    const int spacing = m_grid->horizontalSpacing();
    const QMargins margins = m_grid->contentsMargins();
    const int room = event->size().width() - margins.left() - margins.right() -
                     m_scroll->verticalScrollBar()->sizeHint().width();
    arrange(qBound(1, (room + spacing) / (widest + spacing), 4));
}

void WeekAppointmentLists::arrange(int columns) {
    // An unchanged count returns early, so a resize does not remove and re-add all seven views.
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (TodoListView* view : m_lists)
        m_grid->removeWidget(view);
    // Unused columns get zero stretch, so the lists share only the columns they occupy.
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Placement is row by row. With 3 columns, Monday to Wednesday fill row 0, Thursday to
    // Saturday fill row 1, and Sunday sits alone at row 2, column 0.
    for (int i = 0; i < 7; ++i)
        m_grid->addWidget(m_lists[size_t(i)], i / columns, i % columns);
}

void WeekAppointmentLists::deleteSelected(int weekday) {
    // The range check also covers m_menuList's initial -1.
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
    // Each weekday takes two grid rows: its label across both columns, then the field beside its
    // "+" button. The days use rows 0 to 13.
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
        // The button and Return in the field do the same thing.
        connect(add, &QToolButton::clicked, this, [this, i] { addTaskToDay(i); });
        connect(field, &QLineEdit::returnPressed, this, [this, i] { addTaskToDay(i); });
        grid->addWidget(label, i * 2, 0, 1, 2);
        grid->addWidget(field, i * 2 + 1, 0);
        grid->addWidget(add, i * 2 + 1, 1);
        m_fields[size_t(i)] = field;
    }
    // Stretching the empty row 14 keeps the fourteen used rows packed at the top.
    grid->setRowStretch(14, 1);
}

void WeekAppointmentEntryPanel::addTaskToDay(int weekday) {
    if (weekday < 0 || weekday >= 7)
        return;
    // weekdayTodoItem builds the item from the field's text. Appending it to the store's model is
    // what shows it in the weekday list, since both widgets use the same model. The field keeps
    // its text afterwards.
    m_store.weekdayModel(weekday)->appendItem(weekdayTodoItem(m_fields[size_t(weekday)]->text()));
}

} // namespace norvane::gui
