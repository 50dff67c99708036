/*
 * Exercises the to-do list page, the week appointment lists and the weekday entry panel built
 * against a BasicShellContext over a temporary data folder. Window bundles one shell with the
 * three widgets and replays startup and shutdown by running each stored file's load and save
 * callbacks. Tests seed files with WriteTodoFile through put(), drive menus, clicks, drags and
 * drops, and read files back with ReadTodoFile. Most changes stay in memory until shutDown(); a
 * right-click delete writes its file at once.
 */
#include "calendar/todo/todo_file.h"
#include "calendar/todo/todo_lists.h"
#include "calendar/todo/todo_mime.h"
#include "gui/calendar/todo/todo_entry_panel.h"
#include "gui/calendar/todo/todo_list_model.h"
#include "gui/calendar/todo/todo_list_page.h"
#include "gui/calendar/todo/todo_list_view.h"
#include "gui/calendar/todo/week_appointment_lists.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"
#include "support/message_log.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace norvane;
using namespace norvane::calendar;
using norvane::gui::TodoListView;

namespace {

TodoItem item(const QString& subject, const QStringList& notes = {}) {
    TodoItem t;
    t.subject = subject;
    t.notes = notes;
    return t;
}

// One main window's worth of to-do lists over a temporary data folder, started and shut down
// the way the shell does it.
struct Window {
    // Creates the page, the week lists and the entry panel in that order over one shell; create()
    // returns a base pointer, cast to the page type.
    explicit Window(const QString& root) : shell(storage::DataFolder(root)) {
        page.reset(static_cast<gui::TodoListPage*>(gui::TodoListPage::create(shell, nullptr)));
        week.reset(gui::WeekAppointmentLists::create(shell));
        entry.reset(gui::WeekAppointmentEntryPanel::create(shell));
    }
    // Destroys the entry panel, the week lists and the page in that order, all before the shell,
    // which as the first member is destroyed last.
    ~Window() {
        // The navigation panel follows the page; the reminder panel follows the shell.
        entry.reset();
        week.reset();
        page.reset();
    }
    QStringList startUp() {
        QStringList errors;
        for (const gui::StoredFile& f : shell.allStoredFiles()) {
            const QString path = shell.dataFolder().path(f.relativePath);
            if (!f.load || (!QFile::exists(path) && !f.loadWhenMissing))
                continue;
            if (const auto r = f.load(path); !r)
                errors << r.message;
        }
        return errors;
    }
    // Calls every save callback whether or not its file loaded; whether a file that failed to load
    // gets overwritten is up to that callback.
    QStringList shutDown() {
        QStringList errors;
        for (const gui::StoredFile& f : shell.allStoredFiles())
            if (f.save)
                if (const auto r = f.save(shell.dataFolder().path(f.relativePath)); !r)
                    errors << r.message;
        return errors;
    }
    // Index 0 to 8, in categoryLists() order.
    TodoListView* category(int i) const { return page->list(i); }
    gui::BasicShellContext shell;
    std::unique_ptr<gui::TodoListPage> page;
    std::unique_ptr<gui::WeekAppointmentLists> week;
    std::unique_ptr<gui::WeekAppointmentEntryPanel> entry;
};

} // namespace

class TodoPageTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Maps backslash-separated relative paths the same way the shell's data folder does.
    QString path(const QString& relative) const {
        return storage::DataFolder(m_dir->path()).path(relative);
    }
    void put(const QString& relative, const TodoItems& items) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QVERIFY(WriteTodoFile(items, path(relative)));
    }
    // A file that fails to read only logs a warning and returns what was read, so the caller's
    // comparison fails on content.
    TodoItems read(const QString& relative) {
        TodoItems items;
        const auto r = ReadTodoFile(items, path(relative));
        if (!r)
            qWarning() << r.message;
        return items;
    }
    // Fills the side panel's subject, notes and resource fields and pins creation to 5 March 2014
    // 09:00 and due to 7 March 2014 18:00, the values later checks expect.
    void fillPanel(Window& w, const QString& subject, const QString& notes,
                   const QString& resource) {
        w.page->findChild<QLineEdit*>("to1")->setText(subject);
        w.page->findChild<QPlainTextEdit*>("to2")->setPlainText(notes);
        w.page->findChild<QLineEdit*>("to3")->setText(resource);
        w.page->findChild<QDateTimeEdit*>("DateTimePicker3")
            ->setDateTime(QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
        w.page->findChild<QDateTimeEdit*>("DateTimePicker4")
            ->setDateTime(QDateTime(QDate(2014, 3, 7), QTime(18, 0)));
    }
    // Clicks the row's subject cell to select it, then sends the context-menu event itself at the
    // same point.
    void rightClick(TodoListView* view, int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                                view->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view->viewport(), &event);
    }

private Q_SLOTS:
    // Each test gets a new folder and a cleared message log, and builds its own Window.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        test::MessageLog::lines().clear();
        test::MessageLog::install();
    }
    void cleanup() { gui::setMessageBoxHookForTests(nullptr); }

    void registersEverythingWithTheShell() {
        Window w(m_dir->path());
        QStringList todoFiles;
        for (const auto& f : w.shell.allStoredFiles())
            todoFiles << f.relativePath;
        const QStringList expected = {"Reminder.dat",
                                      "ToDoList\\ToDoList1.dat",
                                      "ToDoList\\ToDoList2.dat",
                                      "ToDoList\\ToDoList3.dat",
                                      "ToDoList\\ToDoList4.dat",
                                      "ToDoList\\ToDoList5.dat",
                                      "ToDoList\\ToDoList6.dat",
                                      "ToDoList\\ToDoList7.dat",
                                      "ToDoList\\ToDoList1a.dat",
                                      "ToDoList\\ToDoList2a.dat",
                                      "ToDoList\\ToDoList3a.dat",
                                      "ToDoList\\ToDoList4a.dat",
                                      "ToDoList\\ToDoList5a.dat",
                                      "ToDoList\\ToDoList6a.dat",
                                      "ToDoList\\ToDoList7a.dat",
                                      "ToDoList\\ToDoList8a.dat",
                                      "ToDoList\\ToDoList9a.dat"};
        QCOMPARE(todoFiles, expected);
        QVERIFY(w.shell.storedFiles("ToDoList\\ToDoList1a.dat").first().loadWhenMissing);
        QVERIFY(w.shell.storedFiles("ToDoList.dat").isEmpty());

        QWidget* nav = w.shell.navigationPanel(gui::NavigationPanel::ToDoList);
        QVERIFY(nav);
        for (const char* b : {"Select Preview Font", "Select Priority Font", "Create Task"})
            QVERIFY2(nav->findChild<QPushButton*>(b), b);
        QVERIFY(w.shell.hasAction(gui::actions::ShowToDoSidePanel));
        QCOMPARE(w.shell.bottomSlidePanel()->objectName(), QString("AdvToolPanelTab3"));

        auto* pager = w.page->findChild<QStackedWidget*>("AdvOfficePager1_ToDo");
        // One page per categoryLists() entry; columns 0, 3 and 4 have fixed widths, while the
        // subject and resource widths and two headers differ per category.
        QCOMPARE(pager->count(), 9);
        for (int i = 0; i < 9; ++i) {
            const auto& info = categoryLists()[size_t(i)];
            QCOMPARE(pager->widget(i)->objectName(), QString(info.pageName));
            auto* view = pager->widget(i)->findChild<TodoListView*>(info.listName);
            QVERIFY2(view, info.listName);
            QCOMPARE(view->columnWidth(0), 32);
            QCOMPARE(view->columnWidth(1), info.subjectWidth);
            QCOMPARE(view->columnWidth(2), info.resourceWidth);
            QCOMPARE(view->columnWidth(3), 250);
            QCOMPARE(view->columnWidth(4), 150);
            QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(),
                     QString(info.subjectColumn));
            QCOMPARE(view->model()->headerData(5, Qt::Horizontal).toString(),
                     QString(info.secondDateColumn));
        }
        // Seven weekday lists of two columns each, with the day's caption at the end of the second
        // header.
        for (int i = 0; i < 7; ++i) {
            auto* view = w.week->list(i);
            QCOMPARE(view->objectName(), QString(weekdayLists()[size_t(i)].listName));
            QCOMPARE(view->model()->columnCount(), 2);
            QCOMPARE(view->columnWidth(0), 25);
            QVERIFY(view->model()
                        ->headerData(1, Qt::Horizontal)
                        .toString()
                        .endsWith(weekdayLists()[size_t(i)].caption));
        }
        // Nine categories, the last one Christmas List, with a placeholder shown when nothing is
        // chosen.
        auto* combo = w.page->findChild<QComboBox*>("ComboBox1_ToDo");
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->itemText(8), QString("Christmas List"));
        QCOMPARE(combo->placeholderText(), QString("View Category"));
    }

    void showSidePanelActionShowsThePage() {
        Window w(m_dir->path());
        w.page->sidePanel()->hide();
        QVERIFY(w.shell.triggerAction(gui::actions::ShowToDoSidePanel));
        QCOMPARE(w.shell.shownPages().last(), QString("ToDoList_Main"));
        QVERIFY(!w.page->sidePanel()->isHidden());
    }

    void categoryBoxShowsPage() {
        Window w(m_dir->path());
        auto* combo = w.page->findChild<QComboBox*>("ComboBox1_ToDo");
        auto* pager = w.page->findChild<QStackedWidget*>("AdvOfficePager1_ToDo");
        // The order 4, 8, 0 makes every step a change of page. activated is emitted by hand
        // because setCurrentIndex alone does not emit it.
        for (int i : {4, 8, 0}) {
            combo->setCurrentIndex(i);
            Q_EMIT combo->activated(i);
            QCOMPARE(pager->currentIndex(), i);
        }
    }

    void addMenuAppendsToEachList_data() {
        QTest::addColumn<int>("category");
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%s", categoryLists()[size_t(i)].category) << i;
    }
    // The add menu has one action per category, in the same order. Triggering one builds an item
    // from the panel fields, notes split at the newline, appends it to that list and shows its
    // page; column 4 shows the creation date as "Wed,Mar,5,2014".
    void addMenuAppendsToEachList() {
        QFETCH(int, category);
        Window w(m_dir->path());
        fillPanel(w, "Rome", "Pack\nTickets", "Ann");
        QMenu* menu = w.page->sidePanel()->addMenu();
        QCOMPARE(menu->actions().size(), 9);
        QCOMPARE(menu->actions()[category]->text(),
                 QString(categoryLists()[size_t(category)].category));
        menu->actions()[category]->trigger();
        const TodoItems& items = w.category(category)->todoModel()->items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].subject, QString("Rome"));
        QCOMPARE(items[0].notes, (QStringList{"Pack", "Tickets"}));
        QCOMPARE(items[0].resource, QString("Ann"));
        QCOMPARE(fromTodoDate(items[0].creationDate), QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
        QCOMPARE(fromTodoDate(items[0].dueDate), QDateTime(QDate(2014, 3, 7), QTime(18, 0)));
        QCOMPARE(w.page->findChild<QStackedWidget*>("AdvOfficePager1_ToDo")->currentIndex(),
                 category);
        QCOMPARE(w.category(category)
                     ->model()
                     ->data(w.category(category)->model()->index(0, 4))
                     .toString(),
                 QString("Wed,Mar,5,2014"));
        // Adding changes memory only; the file waits for shutdown.
        QVERIFY(!QFile::exists(path(categoryLists()[size_t(category)].file)));
        QVERIFY(w.shutDown().isEmpty());
        // Shutdown writes exactly the items held in memory.
        QCOMPARE(read(categoryLists()[size_t(category)].file), items);
    }

    void editMenuChangesSelectedItemOnly() {
        put("ToDoList\\ToDoList4a.dat", {item("old idea"), item("other")});
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        fillPanel(w, "new idea", "why", "me");
        QMenu* edit = w.page->sidePanel()->editMenu();
        edit->actions()[3]->trigger(); // nothing selected: nothing happens
        QCOMPARE(w.category(3)->todoModel()->items()[0].subject, QString("old idea"));
        w.category(3)->selectRow(0);
        edit->actions()[3]->trigger();
        const TodoItem& changed = w.category(3)->todoModel()->items()[0];
        QCOMPARE(changed.subject, QString("new idea"));
        QCOMPARE(changed.notes, QStringList{"why"});
        QCOMPARE(changed.resource, QString("me"));
        QCOMPARE(w.category(3)->todoModel()->items()[1].subject, QString("other"));
    }

    // Double-clicking a row unhides the side panel, copies the item into its fields and writes a
    // summary in AdvMemo7; category 1 also relabels the fields. The item has no due date, so the
    // summary shows None.
    void doubleClickFillsSummary() {
        TodoItem t = item("Rome", {"Pack", "Tickets"});
        t.resource = "Ann";
        t.creationDate = toTodoDate(QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
        put("ToDoList\\ToDoList2a.dat", {t});
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        w.page->sidePanel()->hide();
        TodoListView* view = w.category(1);
        Q_EMIT view->doubleClicked(view->model()->index(0, 1));
        QVERIFY(!w.page->sidePanel()->isHidden());
        QCOMPARE(w.page->findChild<QLineEdit*>("to1")->text(), QString("Rome"));
        QCOMPARE(w.page->findChild<QPlainTextEdit*>("to2")->toPlainText(),
                 QString("Pack\nTickets"));
        QCOMPARE(w.page->findChild<QLineEdit*>("to3")->text(), QString("Ann"));
        QCOMPARE(w.page->findChild<QDateTimeEdit*>("DateTimePicker3")->date(), QDate(2014, 3, 5));
        QCOMPARE(w.page->findChild<QPlainTextEdit*>("AdvMemo7")->toPlainText().split('\n'),
                 (QStringList{"Destination:  Rome", "", "Vacation Plans:  Pack", "Tickets",
                              "People Going:  Ann", "Creation:    March, 05, 2014",
                              "Due Date:   None"}));
        QCOMPARE(w.page->findChild<QLabel*>("to1Label")->text(), QString("Destination:"));
        QCOMPARE(w.page->findChild<QLabel*>("to3Label")->text(), QString("People Going: "));
        QCOMPARE(w.page->findChild<QLabel*>("DateTimePicker4Label")->text(),
                 QString("Date Returning:"));
    }

    // Deleting row 1, Market, writes the file straight away and shows no message.
    void rightClickDeletesAndWritesAtOnce() {
        put("ToDoList\\ToDoList5a.dat", {item("Bakery"), item("Market"), item("Butcher")});
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        // The page must be on screen with category 4 showing so visualRect gives a real cell.
        w.page->showCategory(4);
        w.page->show();
        TodoListView* view = w.category(4);
        rightClick(view, 1);
        QCOMPARE(read("ToDoList\\ToDoList5a.dat"), (TodoItems{item("Bakery"), item("Butcher")}));
        QCOMPARE(view->todoModel()->items().size(), 2);
        QVERIFY(test::MessageLog::lines().isEmpty());
    }

    void appointmentsFallBackToTheLegacyFileOnce() {
        put("ToDoList.dat", {item("legacy")});
        put("ToDoList\\ToDoList1.dat", {item("monday")});
        {
            Window w(m_dir->path());
            QVERIFY(w.startUp().isEmpty());
            QCOMPARE(w.category(0)->todoModel()->items(), TodoItems{item("legacy")});
            QCOMPARE(w.week->list(0)->todoModel()->items(), TodoItems{item("monday")});
            fillPanel(w, "added", "", "");
            w.page->sidePanel()->addMenu()->actions()[0]->trigger();
            QVERIFY(w.shutDown().isEmpty());
        }
        QCOMPARE(read("ToDoList\\ToDoList1a.dat").size(), 2);
        put("ToDoList.dat", {item("changed legacy")});
        Window again(m_dir->path());
        QVERIFY(again.startUp().isEmpty());
        const TodoItems& items = again.category(0)->todoModel()->items();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].subject, QString("legacy"));
        QCOMPARE(items[1].subject, QString("added"));
    }

    // A file that fails to read is reported with its path, and shutdown leaves its bytes unchanged
    // and reports no error, even after an item was added to that list in memory.
    void unreadableFileIsReportedAndKept() {
        QDir().mkpath(path("ToDoList"));
        QFile f(path("ToDoList\\ToDoList6a.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x03\x00\x00\x00\x0f\x00\x00", 7));
        f.close();
        Window w(m_dir->path());
        const QStringList errors = w.startUp();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].contains(path("ToDoList\\ToDoList6a.dat")));
        w.category(5)->todoModel()->appendItem(item("x"));
        QVERIFY(w.shutDown().isEmpty());
        QFile again(path("ToDoList\\ToDoList6a.dat"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("\x03\x00\x00\x00\x0f\x00\x00", 7));
        // A right-click delete says why it did not write.
        w.page->show();
        w.page->showCategory(5);
        // The delete does not write; it logs one message saying the file could not be read.
        rightClick(w.category(5), 0);
        QCOMPARE(test::MessageLog::lines().size(), 1);
        QVERIFY(test::MessageLog::lines()[0].contains("could not be read"));
    }

    // Rows: categories 1 and 7 accept appointments, copying by default and moving with Alt;
    // categories 0 and 8 refuse with or without Alt.
    void appointmentDropCopiesOrMoves_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<int>("expected");
        QTest::addRow("vacation copy") << 1 << false << int(Qt::CopyAction);
        QTest::addRow("vacation move with Alt") << 1 << true << int(Qt::MoveAction);
        QTest::addRow("projects move with Alt") << 7 << true << int(Qt::MoveAction);
        QTest::addRow("appointments refuse") << 0 << false << int(Qt::IgnoreAction);
        QTest::addRow("christmas refuses") << 8 << true << int(Qt::IgnoreAction);
    }
    // Enter acceptance must match whether the category takes the drop. An accepted drop reports
    // the expected action and adds one item whose subject and notes come from the appointment,
    // notes split at the newline; a refused one leaves the list empty.
    void appointmentDropCopiesOrMoves() {
        QFETCH(int, category);
        QFETCH(bool, alt);
        QFETCH(int, expected);
        Window w(m_dir->path());
        w.page->show();
        w.page->showCategory(category);
        TodoListView* view = w.category(category);
        QMimeData data;
        data.setData(AppointmentMimeType,
                     encodeAppointmentMime({"Meeting", "room 4\nagenda",
                                            QDateTime(QDate(2026, 12, 14), QTime(10, 0)),
                                            QDateTime(QDate(2026, 12, 14), QTime(10, 30))}));
        const Qt::KeyboardModifiers mods = alt ? Qt::AltModifier : Qt::NoModifier;
        // The way a real drag arrives: enter, move, then the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, mods);
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QCOMPARE(enter.isAccepted(), expected != Qt::IgnoreAction);
        QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            mods);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        mods);
        QCoreApplication::sendEvent(view->viewport(), &drop);
        if (expected == Qt::IgnoreAction) {
            QVERIFY(!drop.isAccepted());
            QVERIFY(view->todoModel()->items().isEmpty());
            return;
        }
        QVERIFY(drop.isAccepted());
        QCOMPARE(int(drop.dropAction()), expected);
        QCOMPARE(view->todoModel()->items().size(), 1);
        QCOMPARE(view->todoModel()->items()[0].subject, QString("Meeting"));
        QCOMPARE(view->todoModel()->items()[0].notes, (QStringList{"room 4", "agenda"}));
        // A drop changes memory only.
        QVERIFY(!QFile::exists(path(categoryLists()[size_t(category)].file)));
    }

    // Only the appointments list allows dragging. Its mime data carries the whole item, and
    // finishDrag removes the row only when the drag ended as a move; an ignored drag keeps both
    // items.
    void appointmentsItemLeavesWhenThePlannerTakesIt() {
        put("ToDoList\\ToDoList1a.dat", {item("Dentist", {"bring card"}), item("Gym")});
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        TodoListView* view = w.category(0);
        QVERIFY(view->dragEnabled());
        QVERIFY(!w.category(1)->dragEnabled());
        std::unique_ptr<QMimeData> data(view->mimeDataForRow(0));
        QVERIFY(data->hasFormat(TodoItemMimeType));
        QCOMPARE(decodeTodoItemMime(data->data(TodoItemMimeType)), item("Dentist", {"bring card"}));
        view->finishDrag(0, item("Dentist", {"bring card"}), Qt::IgnoreAction);
        QCOMPARE(view->todoModel()->items().size(), 2);
        view->finishDrag(0, item("Dentist", {"bring card"}), Qt::MoveAction);
        QCOMPARE(view->todoModel()->items(), TodoItems{item("Gym")});
    }

    // Each click on the add button appends the entry text as an item's notes to Thursday's list.
    // Clicking row 1 emits dayNotesRequested with "Gym" and also selects that row, which
    // deleteSelected then removes; with nothing selected it removes nothing.
    void weekdayEntryClickAndDelete() {
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        // Thursday's list is DBTodoList3, written to ToDoList2.dat.
        w.entry->findChild<QLineEdit*>("DBTodoList3Entry")->setText("Dentist 10:00");
        auto* add = w.entry->findChild<QToolButton*>("DBTodoList3Add");
        QCOMPARE(add->toolTip(), QString("Add Task to This Day"));
        QTest::mouseClick(add, Qt::LeftButton);
        w.entry->findChild<QLineEdit*>("DBTodoList3Entry")->setText("Gym");
        QTest::mouseClick(add, Qt::LeftButton);
        TodoListView* thursday = w.week->list(3);
        QCOMPARE(thursday->todoModel()->items().size(), 2);
        QCOMPARE(thursday->todoModel()->items()[0].notes, QStringList{"Dentist 10:00"});

        QSignalSpy notes(w.week.get(), &gui::WeekAppointmentLists::dayNotesRequested);
        w.week->show();
        QTest::mouseClick(thursday->viewport(), Qt::LeftButton, {},
                          thursday->visualRect(thursday->model()->index(1, 1)).center());
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0][0].toString(), QString("Gym"));

        // "Delete Selected" removes the selected item, in memory until shutdown.
        w.week->deleteSelected(3);
        QCOMPARE(thursday->todoModel()->items().size(), 1);
        thursday->clearSelection();
        w.week->deleteSelected(3);
        QCOMPARE(thursday->todoModel()->items().size(), 1);
        QCOMPARE(w.week->deleteMenu()->actions()[0]->text(), QString("Delete Selected"));
        QVERIFY(!QFile::exists(path("ToDoList\\ToDoList2.dat")));
        QVERIFY(w.shutDown().isEmpty());
        QCOMPARE(read("ToDoList\\ToDoList2.dat"), TodoItems{weekdayTodoItem("Dentist 10:00")});
        // Monday's file is written too, as an empty list, because shutdown saves every stored
        // file.
        QCOMPARE(read("ToDoList\\ToDoList1.dat"), TodoItems{});
    }

    // The week view is the calendar page's module area less the side panel: about 530 pixels at
    // the window's default size with the side panel out, 830 with it in, more in a large window.
    void weekListsShowWholeCaptions_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns"); // at least this many lists side by side
        QTest::addRow("side panel out") << 530 << 2;
        QTest::addRow("side panel in") << 830 << 3;
        QTest::addRow("large window") << 1400 << 4;
    }

    // At the given width the week view must place at least columns lists side by side, each
    // visible, with no horizontal scroll bar, a subject column at least 8 pixels wider than its
    // caption, inside the width and overlapping no other list.
    void weekListsShowWholeCaptions() {
        QFETCH(int, width);
        QFETCH(int, columns);
        Window w(m_dir->path());
        w.week->resize(width, 440);
        w.week->show();
        // Waits for the window to be exposed so the layout has settled before geometry is read.
        QVERIFY(QTest::qWaitForWindowExposed(w.week.get()));
        QVERIFY2(w.week->columnCount() >= columns,
                 qPrintable(QString::number(w.week->columnCount())));
        QList<QRect> places;
        for (int day = 0; day < 7; ++day) {
            TodoListView* list = w.week->list(day);
            QVERIFY(list->isVisible());
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            const QString caption = list->model()->headerData(1, Qt::Horizontal).toString();
            QVERIFY2(list->columnWidth(1) >=
                         list->horizontalHeader()->fontMetrics().horizontalAdvance(caption) + 8,
                     qPrintable(caption));
            const QRect place(list->mapTo(w.week.get(), QPoint()), list->size());
            QVERIFY2(place.right() < width, qPrintable(caption));
            for (const QRect& other : places)
                QVERIFY(!other.intersects(place));
            places << place;
        }
    }

    // The preview font reaches column 3 and the priority font column 6 of the appointments list;
    // an item with default priority and status shows Normal and Not started.
    void fontsReachTheAppointmentsList() {
        put("ToDoList\\ToDoList1a.dat", {item("Dentist", {"card"})});
        Window w(m_dir->path());
        QVERIFY(w.startUp().isEmpty());
        QFont preview("DejaVu Serif", 15);
        w.page->setPreviewFont(preview);
        QFont priority("DejaVu Sans", 7);
        w.page->setPriorityFont(priority);
        auto* model = w.category(0)->model();
        QCOMPARE(model->data(model->index(0, 3), Qt::FontRole).value<QFont>(), preview);
        QCOMPARE(model->data(model->index(0, 6), Qt::FontRole).value<QFont>(), priority);
        QCOMPARE(model->data(model->index(0, 6)).toString(), QString("Normal"));
        QCOMPARE(model->data(model->index(0, 7)).toString(), QString("Not started"));
    }

    // The tester is attached before loading, so startUp, the append, the check, the edit, the
    // removal and the font change are all checked against the model rules as they happen.
    void modelsPassTheModelTester() {
        put("ToDoList\\ToDoList3a.dat", {item("a"), item("b")});
        Window w(m_dir->path());
        gui::TodoListModel* model = w.category(2)->todoModel();
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(w.startUp().isEmpty());
        model->appendItem(item("c"));
        QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model->list().items[0].complete);
        // Editing column 3 with a newline stores two notes.
        QVERIFY(model->setData(model->index(1, 3), "x\ny", Qt::EditRole));
        QCOMPARE(model->list().items[1].notes, (QStringList{"x", "y"}));
        model->removeItem(0);
        model->setPreviewFont(QFont("DejaVu Sans", 9));
    }
};

QTEST_MAIN(TodoPageTest)
#include "todo_page_test.moc"
