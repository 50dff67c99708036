// The one search in the whole program: Ctrl+K, typing, Enter opens the page on the record.
#include "app/main_window.h"
#include "app/organizer.h"
#include "app/search_box.h"
#include "app/shutdown_prompt.h"
#include "calendar/planner/planner_store.h"
#include "calendar/todo/todo_lists.h"
#include "contacts/cards/card_database.h"
#include "contacts/cards/card_store.h"
#include "contacts/contact_book/contact_book.h"
#include "gui/calendar/todo/todo_list_model.h"
#include "gui/calendar/todo/todo_list_view.h"
#include "gui/contacts/cards/contact_card_page.h"
#include "gui/widgets/card_list_view.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_view.h"
#include "media/album/photo_album.h"
#include "records/budget/bill_tracker.h"
#include "records/car/car_records.h"
#include "records/diary/diary_book.h"
#include "records/expenses/expense_sheet.h"
#include "storage/data_files.h"
#include "storage/record_table.h"
#include "storage/text_list.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace norvane;

// Drives the program's one search box end to end through a real Organizer window: Ctrl+K opens it,
// typed text fills a results tree grouped by module, and Return switches to the hit's page and
// selects its record. The first test builds its own small data folder. The data-driven tests share
// one Organizer that startFixture builds once in m_data from writeFixture's records, so a
// selection left by one row is still there for the next. shown types into the box and flattens the
// tree into "Caption: title | title" lines. selectedRecord reads back, page by page, what a page
// shows as chosen after a hit was opened.
class SearchBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Points the config home at a temporary folder so settings written during the run stay out of
    // the user's own. It also makes every message box return at once and has the close prompt
    // always answer CloseAnyway, so closing a window never waits for input.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        gui::setMessageBoxHookForTests([](const QString&, const QString&) {});
        app::setShutdownPromptForTests(
            [](const QStringList&) { return app::ShutdownChoice::CloseAnyway; });
    }

    // The shared Organizer lives across all data rows and exists only if startFixture managed to
    // build it; its window is closed before the Organizer is destroyed.
    void cleanupTestCase() {
        if (m_org)
            m_org->window()->close();
        m_org.reset();
    }

    // Uses its own data folder rather than the shared fixture, so the one appended movie is the
    // only record that can match "TREK".
    void ctrlKFindsAMovieAndEnterOpensIt() {
        QTemporaryDir data;
        const storage::DataFolder folder(data.path());
        QVERIFY(folder.prepare(storage::DataFolder::startingContentDir()));
        // One movie in the shipped empty list: row 1 of the grid file.
        const QString movies = folder.path(u"photo\\photo1\\Movie.dat");
        // The lines are added after the shipped file's own bytes, so its existing content stays.
        // "TREK" in capitals still matches the lower-case "trek" in the last line, and the hit's
        // second column shows that text.
        QVERIFY(test::writeFile(movies, test::fileBytes(movies) + "0,1,1\r\n1,1,Winter Journey\r\n"
                                                                  "9,1,A trek across the ice\r\n"));

        app::Organizer org(folder, storage::DataFolder::startingContentDir());
        QVERIFY(org.start().isEmpty());
        app::MainWindow* window = org.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The key goes to the window itself, not to a focused child, so the shortcut has to work
        // across the whole window.
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        auto* box = window->findChild<app::SearchBox*>("SearchBox");
        QVERIFY(box && box->isVisible());
        QTest::keyClicks(box->field(), "TREK");
        QTreeWidget* results = box->results();
        QCOMPARE(results->topLevelItemCount(), 1);
        QCOMPARE(results->topLevelItem(0)->text(0), QStringLiteral("Movie Manager"));
        QCOMPARE(results->topLevelItem(0)->child(0)->text(0), QStringLiteral("Winter Journey"));
        QCOMPARE(results->topLevelItem(0)->child(0)->text(1),
                 QStringLiteral("A trek across the ice"));

        // Return in the field opens the hit: the box hides, Movie_Manager becomes the current
        // page, and the grid's current row becomes 1, the row the appended lines filled.
        QTest::keyClick(box->field(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(window->currentPageName(), QStringLiteral("Movie_Manager"));
        auto* view = window->findChild<gui::RecordTableView*>("StringGrid122");
        QVERIFY(view);
        QCOMPARE(view->recordTable()->currentRow(), 1);

        // The title bar's field hands what is typed to the box.
        QTest::keyClicks(window->findChild<QLineEdit*>("TitleSearch"), "w");
        // The box was hidden by Return, so typing "w" in the title bar field must show it again
        // with that text carried over.
        QVERIFY(box->isVisible());
        QCOMPARE(box->field()->text(), QStringLiteral("w"));
        box->hide();
        QVERIFY(window->close());
    }

    // Over a data folder with a record or more in every module (one program for all rows).
    void everyModuleIsFound_data();
    // Each row types one text and compares the flattened groups with the expected list in full,
    // order included.
    void everyModuleIsFound();
    void openingAHitSelectsItsRecord_data();
    // Each row types a text that gives one group, presses Return, and checks both the page
    // switched to and the record that page shows as chosen.
    void openingAHitSelectsItsRecord();

private:
    // Failures go through QVERIFY, which only returns from this helper or the one it called, so
    // callers must check QTest::currentTestFailed afterwards.
    void writeFixture(const storage::DataFolder& folder);
    // Returns the shared window, building the fixture on the first call only; returns nullptr when
    // that build failed.
    app::MainWindow* startFixture();
    // "Caption: title | title" per group, as the box lists them.
    QStringList shown(const QString& text);
    // Returns an empty string for page names it has no rule for.
    QString selectedRecord(const QString& pageName) const;

    QTemporaryDir m_config;
    // Data folder of the shared fixture; its records are written once and read by every data row.
    QTemporaryDir m_data;
    std::unique_ptr<app::Organizer> m_org;
    // Set on the first startFixture call whether or not it succeeds, so a broken fixture is not
    // rebuilt over a half-written folder for each later row.
    bool m_fixtureTried = false;
};

namespace {

// Turns one of the known data files into its full path inside this data folder.
QString file(const storage::DataFolder& folder, storage::DataFile which) {
    return folder.path(storage::relativePath(which));
}

// Appends one item to the to-do list file at path and keeps any items already there. A QVERIFY
// failure here returns from this helper only.
void addTodoItem(const QString& path, const QString& subject, const QStringList& notes) {
    calendar::TodoList list;
    if (QFileInfo::exists(path)) // the starting content has some of the lists
        QVERIFY(list.load(path));
    calendar::TodoItem item;
    item.subject = subject;
    item.notes = notes;
    list.items.append(item);
    // Saving writes back the whole list: the old items and the new one.
    QVERIFY(list.save(path));
}

} // namespace

// One record or more in every module that joins the search, most of them with "zephyr"
// somewhere, written by the modules' own classes into a fresh data folder.
void SearchBoxTest::writeFixture(const storage::DataFolder& folder) {
    using storage::DataFile;
    // One movie in the shipped empty list: row 1 of the grid file.
    const QString movies = file(folder, DataFile::Movies);
    // These are the same kind of appended lines as in the Ctrl+K test, but without the last line
    // that gave that movie its second-column text.
    QVERIFY(test::writeFile(movies, test::fileBytes(movies) + "0,1,1\r\n1,1,Zephyr Rising\r\n"));
    contacts::ContactBook book(file(folder, DataFile::Contacts));
    QVERIFY(book.loadFile(file(folder, DataFile::Contacts)));
    QVERIFY(book.addContact({"", "Zoe", "", "Zephyrson"}).ok());
    // The planner file is opened, written and closed before any Organizer starts, so the program
    // later opens a file that already holds the rehearsal.
    calendar::PlannerStore planner(calendar::PlannerStore::Kind::DayWeek);
    QVERIFY(planner.open(folder.path(calendar::PlannerStore::fileName(planner.kind()))));
    calendar::Appointment rehearsal;
    rehearsal.start = QDateTime(QDate(2026, 12, 14), QTime(18, 0));
    rehearsal.end = rehearsal.start.addSecs(3600);
    rehearsal.subject = "Band rehearsal";
    // Only the notes hold "zephyr", so the appointment is listed under its subject "Band
    // rehearsal", after any titles holding the text.
    rehearsal.notes = "Zephyr hall, bring the stand";
    QVERIFY(planner.insert(rehearsal));
    planner.close();
    // The three to-do files differ. The first item has "zephyr" in its subject, the second only in
    // its notes, and the third has no subject at all, so the results must title it by its first
    // note line.
    addTodoItem(file(folder, DataFile::AppointmentsList), "Zephyr kite repair", {"bring glue"});
    addTodoItem(file(folder, DataFile::TodoList2), "Book ferry", {"Zephyr ferry line, cabin 4"});
    addTodoItem(file(folder, DataFile::WeekdayList1), {}, {"Zephyr choir practice"});
    // Each line is a reminder of its own. "Call the plumber" holds no "zephyr" and is found only
    // by the "PLUMBER" row, which shows the match ignores case.
    QVERIFY(storage::WriteTextList({"Call the plumber", "", "Zephyr tickets on Friday"},
                                   file(folder, DataFile::Reminders)));

    // Ada has "zephyr" inside her name and Bob only in his company, so by the title-first order
    // Ada is listed before Bob.
    contacts::ContactCardStore cards;
    QVERIFY(contacts::openCardDatabase(cards, folder,
                                       QString::fromLatin1(contacts::DefaultCardDatabase)));
    contacts::CardRecord ada, bob;
    ada.value(contacts::CardField::FirstName) = "Ada";
    ada.value(contacts::CardField::LastName) = "Zephyrine";
    ada.value(contacts::CardField::Company) = "Northwind";
    bob.value(contacts::CardField::FirstName) = "Bob";
    bob.value(contacts::CardField::LastName) = "Marsh";
    bob.value(contacts::CardField::Company) = "Zephyr Sails";
    QVERIFY(cards.append(ada));
    QVERIFY(cards.append(bob));
    cards.close();

    records::BillTracker bills;
    bills.setTablePath(file(folder, DataFile::Budget));
    QVERIFY(bills.loadTable(file(folder, DataFile::Budget)));
    // The payee holds "zephyr"; the last value, "meter 42", is what the "bill notes" row finds.
    QVERIFY(bills.addBill({"12/1/2026", "Zephyr Energy", "42.50", "Utilities", "", "meter 42"}));

    records::ExpenseSheet sheet;
    QVERIFY(sheet.load(file(folder, DataFile::Expenses)));
    // "Zephyr club" becomes a labelled line of the sheet; opening its hit later selects that label
    // under the "Personal Expenses" caption.
    sheet.addItems({"Zephyr club"});
    QVERIFY(sheet.save(file(folder, DataFile::Expenses)));

    records::DiaryBook diary(file(folder, DataFile::Diary));
    QVERIFY(diary.load(file(folder, DataFile::Diary)));
    // The date text is the entry's title and the two strings are its lines. Only the first line
    // holds "zephyr", so the diary is listed by its date.
    QVERIFY(diary.addEntry({"Sunday, December, 13, 2026", {"Flew the zephyr kite", "windy"}}).ok());

    records::CarRecords cars(file(folder, DataFile::Car));
    QVERIFY(cars.loadFile(file(folder, DataFile::Car)));
    QVERIFY(cars.addRecord({"Zephyr 1998", "Estate"}).ok());

    media::PhotoAlbum album(file(folder, DataFile::Album));
    QVERIFY(album.loadFile(file(folder, DataFile::Album)));
    // addRecord takes one value per column from column 1 on, so the list is one shorter than
    // ColumnCount and each column index is shifted down by one.
    QStringList albumValues(media::PhotoAlbum::ColumnCount - 1);
    albumValues[media::PhotoAlbum::Title - 1] = "Summer 2025";
    // The first picture's caption holds "zephyr" and the title does not, so the album is listed as
    // "Summer 2025".
    albumValues[media::PhotoAlbum::pictures()[0].captionColumn - 1] = "Zephyr beach at dusk";
    QVERIFY(album.addRecord(albumValues).ok());

    // The groupware inbox: one message delivered the Maildir way.
    const QString inbox = folder.path(u"Groupware/Mail/INBOX");
    // Maildir needs all three folders. The message goes straight into cur, and the ":2,S" info
    // suffix marks it as already seen.
    for (const char* sub : {"cur", "new", "tmp"})
        QVERIFY(QDir().mkpath(inbox + "/" + sub));
    QVERIFY(test::writeFile(inbox + "/cur/1.fixture:2,S",
                            "From: News <news@example.org>\r\nSubject: Zephyr newsletter\r\n"
                            "Date: Sun, 13 Dec 2026 10:00:00 +0000\r\n\r\nWind ahead.\r\n"));
}

app::MainWindow* SearchBoxTest::startFixture() {
    // Runs once per process: later calls return the window built then, or nullptr again if that
    // first try failed.
    if (!m_org && !m_fixtureTried) {
        m_fixtureTried = true;
        const storage::DataFolder folder(m_data.path());
        if (!folder.prepare(storage::DataFolder::startingContentDir()))
            return nullptr;
        writeFixture(folder);
        // QVERIFY inside writeFixture and its helpers only returns from them, so the failure is
        // caught here, before an Organizer is started over an incomplete folder.
        if (QTest::currentTestFailed())
            return nullptr;
        m_org = std::make_unique<app::Organizer>(folder, storage::DataFolder::startingContentDir());
        // start() returns its problems as messages. Any message counts as a failed start and is
        // printed to the test log.
        if (const QStringList errors = m_org->start(); !errors.isEmpty()) {
            qWarning() << errors;
            m_org.reset();
            return nullptr;
        }
        if (!QTest::qWaitForWindowExposed(m_org->window()))
            return nullptr;
        // The inbox is read when its page is first looked at.
        m_org->window()->showPage(QStringLiteral("Outlook_Tab"));
        m_org->window()->showPage(QStringLiteral("Calendar"));
    }
    // m_org stays null after a failed start, so every later call also gets nullptr.
    return m_org ? m_org->window() : nullptr;
}

QStringList SearchBoxTest::shown(const QString& text) {
    // Relies on startFixture having succeeded, since m_org is used without a check.
    app::MainWindow* window = m_org->window();
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    auto* box = window->findChild<app::SearchBox*>("SearchBox");
    // The box may still hold text from an earlier call, so the field is cleared before the new
    // text is typed.
    box->field()->clear();
    QTest::keyClicks(box->field(), text);
    QStringList lines;
    // One line per group: a "Bills" group with the single hit "Zephyr Energy" gives "Bills: Zephyr
    // Energy", and two hits are joined with " | ". An empty tree gives an empty list.
    for (int g = 0; g < box->results()->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = box->results()->topLevelItem(g);
        QStringList titles;
        for (int h = 0; h < group->childCount(); ++h)
            titles << group->child(h)->text(0);
        lines << group->text(0) + ": " + titles.join(" | ");
    }
    return lines;
}

void SearchBoxTest::everyModuleIsFound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Modules in the order their pages are built; in each, titles starting with the text, then
    // titles holding it, then records holding it elsewhere.
    QTest::addRow("every module") << "zephyr"
                                  << QStringList{
                                         "Appointments: Band rehearsal",
                                         "Week appointments: Zephyr choir practice",
                                         "Contacts: Zoe Zephyrson",
                                         "Reminder notes: Zephyr tickets on Friday",
                                         "To-do lists: Zephyr kite repair | Book ferry",
                                         "Movie Manager: Zephyr Rising",
                                         "Bills: Zephyr Energy",
                                         "Inbox: Zephyr newsletter",
                                         "Diary: Sunday, December, 13, 2026",
                                         "Car: Zephyr 1998",
                                         "Expenses: Zephyr club",
                                         "Album: Summer 2025",
                                         "Contact cards: Ada Zephyrine | Bob Marsh",
                                     };
    // Each row below narrows the text so that only one record in one module matches, found through
    // notes, a company, a caption, a sender or a label as well as titles.
    QTest::addRow("to-do notes") << "cabin 4" << QStringList{"To-do lists: Book ferry"};
    QTest::addRow("reminder line") << "PLUMBER" << QStringList{"Reminder notes: Call the plumber"};
    QTest::addRow("card company") << "northwind" << QStringList{"Contact cards: Ada Zephyrine"};
    QTest::addRow("bill notes") << "meter 42" << QStringList{"Bills: Zephyr Energy"};
    QTest::addRow("expense label") << "zephyr club" << QStringList{"Expenses: Zephyr club"};
    // "kite" and "windy" sit on two separate lines of the diary entry, yet one diary hit is
    // expected.
    QTest::addRow("diary lines") << "kite windy"
                                 << QStringList{"Diary: Sunday, December, 13, 2026"};
    QTest::addRow("album caption") << "dusk" << QStringList{"Album: Summer 2025"};
    // Matches the sender's address in the From header, not the subject.
    QTest::addRow("mail sender") << "news@example" << QStringList{"Inbox: Zephyr newsletter"};
    // No record holds this text, so the box must show no group at all.
    QTest::addRow("nothing") << "quetzalcoatl" << QStringList{};
}

void SearchBoxTest::everyModuleIsFound() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QVERIFY(startFixture());
    const QStringList found = shown(text);
    // On a mismatch the found list is printed one group per line, which is easier to read than
    // QCOMPARE's list output.
    if (found != expected)
        qWarning().noquote() << found.join("\n");
    QCOMPARE(found, expected);
    // Hides the box after each row; shown opens it again with Ctrl+K.
    m_org->window()->findChild<app::SearchBox*>("SearchBox")->hide();
}

// What the page shows as its chosen record after a hit was opened.
QString SearchBoxTest::selectedRecord(const QString& pageName) const {
    const app::MainWindow* window = m_org->window();
    // Reads a cell in the current row of the named grid's table; cell takes the column first, then
    // the row.
    const auto tableCell = [window](const char* view, int column) {
        const storage::RecordTable* table =
            window->findChild<gui::RecordTableView*>(view)->recordTable();
        return table->cell(column < 0 ? table->currentColumn() : column, table->currentRow());
    };
    // The to-do page keeps one list per pager page, so only the list on the visible pager page is
    // read. value() gives an empty item, and so an empty subject, when no row is selected.
    if (pageName == "ToDoList_Main") {
        auto* pager = window->findChild<QStackedWidget*>("AdvOfficePager1_ToDo");
        auto* list = pager->currentWidget()->findChild<gui::TodoListView*>();
        return list->todoModel()->items().value(list->selectedRow()).subject;
    }
    // A weekday hit is the item without a subject, so its first note line stands for it. The first
    // weekday list that has a selected row decides the result.
    if (pageName == "Calendar") {
        for (auto* list : window->findChildren<gui::TodoListView*>())
            if (list->todoModel()->isWeekday() && list->selectedRow() >= 0)
                return list->todoModel()->items().value(list->selectedRow()).notes.value(0);
        return {};
    }
    // A negative current row means no card is selected, which gives an empty string.
    if (pageName == "Contact_Card") {
        auto* page = window->findChild<gui::ContactCardPage*>();
        const int row = page->cardList()->currentRow();
        return row < 0 ? QString() : page->model()->card(row).value(contacts::CardField::LastName);
    }
    // Reminder and inbox hits show up as text selected in a memo rather than as a selected row.
    if (pageName == "Reminder")
        return window->findChild<QPlainTextEdit*>("memo5")->textCursor().selectedText();
    if (pageName == "Outlook_Tab")
        return window->findChild<QPlainTextEdit*>("AdvMemo5")->textCursor().selectedText();
    if (pageName == "Budget")
        return tableCell("Budget_Stringgrid", records::BillTracker::Payee);
    if (pageName == "Expenses") { // the line's label and the month's caption
        // Column 0 holds the line labels and row 0 the month captions. So the "august" hit reads
        // as "INCOME / August": the selected row's label, then the selected column's caption.
        const storage::RecordTable* sheet =
            window->findChild<gui::RecordTableView*>("StringGrid13_Expenses")->recordTable();
        return sheet->cell(0, sheet->currentRow()).trimmed() + " / " +
               sheet->cell(sheet->currentColumn(), 0).trimmed();
    }
    if (pageName == "Diary") // the entry memo takes the entry, ready to edit
        return tableCell("DBAdvStringGrid1", 0) + " / " +
               window->findChild<QPlainTextEdit*>("AdvMemo2")->toPlainText();
    if (pageName == "Car")
        return tableCell("Info_Add", records::CarRecords::MakeYear);
    if (pageName == "Album")
        return tableCell("StringGrid1_Album", media::PhotoAlbum::Title);
    // Any other page name falls through to an empty string, which no row expects.
    return {};
}

void SearchBoxTest::openingAHitSelectsItsRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("page"); // "Reminder": the notes under every page
    QTest::addColumn<QString>("selected");
    // Columns per row: the text typed, the page current after Return, and the string
    // selectedRecord must return for that page.
    QTest::addRow("to-do item") << "cabin"
                                << "ToDoList_Main"
                                << "Book ferry";
    QTest::addRow("weekday item") << "choir"
                                  << "Calendar"
                                  << "Zephyr choir practice";
    QTest::addRow("reminder line") << "tickets"
                                   << "Reminder"
                                   << "Zephyr tickets on Friday";
    QTest::addRow("contact card") << "sails"
                                  << "Contact_Card"
                                  << "Marsh";
    QTest::addRow("bill") << "meter"
                          << "Budget"
                          << "Zephyr Energy";
    QTest::addRow("expense label") << "zephyr club"
                                   << "Expenses"
                                   << "Zephyr club / Personal Expenses";
    // The fixture writes no "august"; the match comes from a month caption already in the expense
    // sheet, so the selection lands in that month's column.
    QTest::addRow("month caption") << "august"
                                   << "Expenses"
                                   << "INCOME / August";
    // The diary gives the date cell, then " / ", then the memo, whose two entry lines are joined
    // by a newline.
    QTest::addRow("diary entry") << "windy"
                                 << "Diary"
                                 << "Sunday, December, 13, 2026 / Flew the zephyr kite\nwindy";
    QTest::addRow("car") << "1998"
                         << "Car"
                         << "Zephyr 1998";
    QTest::addRow("album") << "dusk"
                           << "Album"
                           << "Summer 2025";
    QTest::addRow("inbox message") << "newsletter"
                                   << "Outlook_Tab"
                                   << "Zephyr newsletter";
}

void SearchBoxTest::openingAHitSelectsItsRecord() {
    QFETCH(QString, text);
    QFETCH(QString, page);
    QFETCH(QString, selected);
    app::MainWindow* window = startFixture();
    QVERIFY(window);
    // Starting from About makes the page change visible for every hit that switches pages.
    window->showPage(QStringLiteral("About"));
    // Exactly one group must be shown, so Return opens a hit from that single module.
    QCOMPARE(shown(text).size(), 1);
    auto* box = window->findChild<app::SearchBox*>("SearchBox");
    QTest::keyClick(box->field(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
    // A reminder hit does not switch pages, so About must still be current.
    QCOMPARE(window->currentPageName(), page == "Reminder" ? QStringLiteral("About") : page);
    QCOMPARE(selectedRecord(page), selected);
}

QTEST_MAIN(SearchBoxTest)
#include "search_box_test.moc"
