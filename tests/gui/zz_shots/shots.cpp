// Scratch: screenshots of the calendar and contact pages (not committed).
#include "app/main_window.h"
#include "app/organizer.h"
#include "gui/calendar/planner/calendar_page.h"
#include "gui/calendar/planner/planner_side_panel.h"
#include "gui/calendar/reminders/reminder_panel.h"
#include "gui/contacts/contact_book/contact_book_page.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/message_boxes.h"
#include "storage/data_folder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace norvane;

// Folder the PNG files go to, from the first argument.
static QString out;
// Set in main so that shot and find reach the window without taking it as a parameter.
static app::Organizer* org;
// The 250 ms wait lets pending layout and paint events run before the window is grabbed. The image
// is saved as out/name.png.
static void shot(const QString& name) {
    QTest::qWait(250);
    org->window()->grab().save(out + "/" + name + ".png");
}
// Looks up by object name under the main window; gives null when no child has that name.
template <typename T> T* find(const char* n) {
    return org->window()->findChild<T*>(QLatin1String(n));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qputenv("NORVANE_SKIP_DIALOGS", "1");
    // Message boxes are dropped, and questions get "yes", so that no box blocks a shot.
    gui::setMessageBoxHookForTests([](const QString&, const QString&) {}, true);
    out = argc > 1 ? argv[1] : "/tmp/shots";
    QString style = argc > 2 ? argv[2] : "tsOffice2007Luna";
    QString only = argc > 3 ? argv[3] : QString();
    // Arguments: output folder, form style, page filter ("cal" or "con", empty for both), width
    // and height. For example, "/tmp/x tsOffice2007Luna con 1280 800" gives contact shots at
    // 1280x800.
    QSize size = argc > 4 ? QSize(QString(argv[4]).toInt(), QString(argv[5]).toInt()) : QSize(1100, 790);
    QDir().mkpath(out);
    // A fresh temporary data folder filled from the starting content, removed at exit.
    QTemporaryDir dir;
    storage::DataFolder folder(dir.path());
    const QString content = storage::DataFolder::startingContentDir();
    folder.prepare(content);
    app::Organizer o(folder, content);
    org = &o;
    o.start();
    o.shell().setFormStyle(style);
    o.window()->resize(size);
    QTest::qWaitForWindowExposed(o.window());
    // Drops the first two characters, so "tsOffice2007Luna" gives the suffix "Office2007Luna".
    const QString s = style.mid(2);
    auto* cal = find<gui::CalendarPage>("Calendar");
    if (only.isEmpty() || only == "cal") {
        shot("cal-day-" + s);
        cal->sidePanel()->slideOut(gui::PlannerSidePanel::DayNotes);
        shot("cal-day-notes-" + s);
        if (qEnvironmentVariableIsSet("DUMP")) {
            std::function<void(QWidget*, int)> dump = [&](QWidget* w, int d) {
                // Invisible widgets and everything below them are skipped, and depth stops at 5.
                if (!w->isVisible() || d > 5) return;
                qInfo("%s%s %s geo=%dx%d min=%dx%d hint=%dx%d", qPrintable(QString(d * 2, ' ')),
                      w->metaObject()->className(), qPrintable(w->objectName()), w->width(), w->height(),
                      w->minimumSizeHint().width(), w->minimumSizeHint().height(),
                      w->sizeHint().width(), w->sizeHint().height());
                for (QObject* c : w->children())
                    if (auto* cw = qobject_cast<QWidget*>(c)) dump(cw, d + 1);
            };
            dump(cal, 0);
            dump(cal->navigationPanel(), 0);
        }
        cal->sidePanel()->slideOut(gui::PlannerSidePanel::YearCalendar);
        shot("cal-day-year-" + s);
        cal->sidePanel()->slideIn();
        cal->showWeekView();
        shot("cal-week-" + s);
        cal->showMonthViewAtToday();
        shot("cal-month-" + s);
        cal->showYearView();
        shot("cal-year-" + s);
        cal->showWeekAppointments();
        shot("cal-weekapp-" + s);
        cal->sidePanel()->slideIn();
        shot("cal-weekapp-in-" + s);
        // reminderPanel may give null; then no reminder shot is taken.
        if (auto* r = gui::reminderPanel(o.shell())) {
            r->show();
            shot("cal-reminder-" + s);
            r->hide();
        }
    }
    if (only.isEmpty() || only == "con") {
        o.window()->showPage("Contacts");
        auto* page = find<gui::ContactBookPage>("Contacts");
        shot("con-" + s);
        // Pairs of an edit's object name and its text; names with no matching edit are skipped.
        const char* vals[][2] = {{"a1", "Alice"}, {"a3", "Martin"}, {"a5", "Norvane Ltd"}, {"a7", "Engineer"},
            {"a8", "12 High Street"}, {"a11", "Springfield"}, {"a12", "IL"}, {"a13", "62701"},
            {"b15", "555-0101"}, {"b16", "555-0102"}, {"c3a", "555-0199"}, {"c20", "alice@example.org"}, {"e9", "example.org"}};
        for (auto& v : vals) if (auto* e = find<QLineEdit>(v[0])) e->setText(v[1]);
        page->addContact();
        // Row 0 holds the captions, so more than one row means at least one contact exists; column
        // 2 of row 1 is then selected.
        if (page->book().table().rowCount() > 1) {
            page->book().table().setCurrentCell(2, 1);
            page->selectRow(2, 1);
        }
        shot("con-row-" + s);
        if (auto* t = find<QTabWidget>("AdvOfficePager_ContactViews")) {
            // Tab 1 is shot, then tab 0 comes back so the later shots show the first view.
            t->setCurrentIndex(1);
            shot("con-summary-" + s);
            t->setCurrentIndex(0);
        }
        page->showCard(1);
        shot("con-card-" + s);
        page->slideOutEditPanel();
        shot("con-add-" + s);
    }
    // Returns without running the event loop; the objects are destroyed here.
    return 0;
}
