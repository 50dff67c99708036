// Every toolbar button, menu item, navigation bar panel and launcher icon, driven as a user would,
// with and without the module hooks behind them.
#include "app/main_window.h"
#include "app/navigation_bar.h"
#include "app/title_bar.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/launcher/launcher_window.h"
#include "gui/widgets/desktop_open.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

using namespace norvane;
namespace a = gui::actions;

namespace {

// The action names the test registers, either as recording hooks or as empty hooks, depending on
// the pass.
const QStringList kHookNames = {
    a::OpenOutlook,       a::OpenCreditCardPanel, a::OpenPasswordPanel,      a::OpenRental,
    a::FastCalendar,      a::ShowBurnPanel,       a::ShowCarFirstPage,       a::OpenCalendarMaker,
    a::ShowToDoSidePanel, a::StartSlideShow,      a::StartSlideShowFromMenu, a::StopSlideShow,
    a::ResetBrowser,      a::ShowPdfCreator,      a::MoneyExchange,          a::WorldTime,
    a::QuickNotes,        a::CheckForUpdates,     a::ShowThemePanel,         a::CloseApplication,
    a::OpenHomePage};

// Follows parts as a path of menu texts, one menu level per part, and at each level the last
// action with that text wins. For example, {"Movie/Music Manager", "Movie Loan Manager"} finds the
// second item inside the first one's submenu. A missing step, or a middle item without a submenu,
// gives nullptr, and so does an empty path.
QAction* findMenuAction(QMenu* menu, const QStringList& parts) {
    QMenu* current = menu;
    for (int i = 0; i < parts.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* action : current->actions())
            if (action->text() == parts[i])
                found = action;
        if (!found)
            return nullptr;
        if (i + 1 == parts.size())
            return found;
        current = found->menu();
        if (!current)
            return nullptr;
    }
    return nullptr;
}

// Member order matters: the directory is created first, the shell is built over its path, and the
// window is built on the shell. They are destroyed in reverse.
struct Window {
    QTemporaryDir dir;
    gui::BasicShellContext shell{storage::DataFolder(dir.path())};
    app::MainWindow window{shell};
};

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void entryLeadsToPage_data();
    void entryLeadsToPage();
    void everyControlIsThere();
    void windowMenuWithoutModules();
    void rentalButtonFollowsTheMoviePage();
    void rentalButtonStaysWhileTheAddPanelIsFilled_data();
    void rentalButtonStaysWhileTheAddPanelIsFilled();
    void altAOpensANewLauncherEachTime();
    void launcherLayout();
    void moduleContentArrivesInPanelsAndMenus();
    void toolMenuOpensFromTheArrow();
    void titleBarAndEdgesMoveAndResize();

private:
    void drive(Window& w, const QString& kind, const QString& control);
};

void NavigationTest::initTestCase() {
    gui::setDesktopOpenHandlerForTests([](const QUrl&) {});
}

void NavigationTest::entryLeadsToPage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");   // without module hooks ("" = page unchanged)
    QTest::addColumn<int>("panel");      // -1 = panel unchanged
    QTest::addColumn<QString>("action"); // the hook the entry runs
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("hookedPage"); // with every hook registered
    QTest::addColumn<bool>("reset");
    // When no hooked page is given, it is worked out. An entry without an action lands on the same
    // page with hooks. An entry with an action gets "", meaning the page stays where it was
    // because the hook takes over. So tol7 with OpenRental expects Movie_Manager without hooks and
    // an unchanged page with them.
    auto row = [](const char* kind, const QString& control, const char* page, int panel = -1,
                  const char* action = "", QVariant argument = {}, const char* hookedPage = nullptr,
                  bool reset = false) {
        const QString hooked = hookedPage ? QString::fromLatin1(hookedPage)
                               : QString::fromLatin1(action).isEmpty() ? QString::fromLatin1(page)
                                                                       : QString();
        QTest::addRow("%s %s", kind, qPrintable(control))
            << QString::fromLatin1(kind) << control << QString::fromLatin1(page) << panel
            << QString::fromLatin1(action) << argument << hooked << reset;
    };
    // An entry that only shows a page runs no hook. With reset it is still expected to run
    // ResetBrowser when hooks are present.
    auto show = [&](const char* kind, const char* control, const char* page, int panel = -1,
                    bool reset = false) {
        row(kind, QString::fromUtf8(control), page, panel, "", {}, nullptr, reset);
    };
    // Points passed to the hooks as their argument; the panel hooks expect these positions.
    const QPoint at300(330, 300), at200(330, 200), quick(450, 200);

    show("quick", "AdvGlowButton1", "Music_Collection");
    // With hooks this runs OpenOutlook and then ResetBrowser and leaves the page unchanged.
    // Without hooks it shows Outlook_Tab.
    row("quick", "AdvGlowButton12", "Outlook_Tab", -1, a::OpenOutlook, {}, "", true);
    row("quick", "AdvGlowButton5", "Credit_Card", -1, a::OpenCreditCardPanel, at300);
    row("quick", "tol8", "Passwords", -1, a::OpenPasswordPanel, at300);
    row("quick", "tol7", "Movie_Manager", -1, a::OpenRental);
    row("quick", "tol6", "Calendar", -1, a::FastCalendar);
    row("quick", "tol5", "DVD_Burn", -1, a::ShowBurnPanel);
    show("quick", "tol4", "Contacts", 1, true);
    show("quick", "tol3", "Home_Inventory");
    show("quick", "tol2", "Budget");
    show("quick", "AdvGlowButton9", "Outlook_Tab");
    show("quick", "AdvGlowButton19", "MP3_Player");
    show("quick", "AdvGlow_Diary", "Diary");
    row("quick", "Car_Info1", "Car", -1, a::ShowCarFirstPage, {}, "Car");
    show("quick", "AdvGlowButton11_Food", "Food_Recipes");
    show("quick", "AdvGlowButton11", "vCard_Creator");
    show("quick", "AdvGlowButton6", "POPMail_Tab");
    show("quick", "AdvGlowButton13", "Expenses");
    show("quick", "AdvGlowButton18", "Game_Manager");
    show("quick", "AdvGlowB", "Thumbs");
    show("quick", "AdvGlowButton3_Rename1", "Rename");
    show("quick", "AdvGlowButton3_Album", "Album");
    // The trailing true is the hook's argument, not the reset flag. The menu entry for the same
    // hook passes false.
    row("quick", "AdvGlowButton3_Cal_Maker", "", -1, a::OpenCalendarMaker, true);
    show("quick", "AdvGlowButton1444", "Software_Main");
    show("quick", "AdvGlow_Business", "Business_Cards");

    // Module buttons also select a navigation panel, and most expect ResetBrowser with hooks.
    show("module", "AdvGlowMenuButton1", "Book_Collection", 5, true);
    show("module", "AdvGlowMenuButton2", "Calendar", 0, true);
    show("module", "AdvGlowMenuButton3", "Movie_Manager", 3, true);
    row("module", "AdvGlowMenuButton4", "ToDoList_Main", 2, a::ShowToDoSidePanel, {},
        "ToDoList_Main", true);
    show("module", "AdvGlowMenuButton5", "Contacts", 1, true);
    show("module", "AdvGlowMenuButton6", "Movie_Collection", 4);
    show("module", "AdvGlowButton2", "Music_Collection");

    // Window menu entries change no page in either pass.
    row("window", "Change Norvane OrganiZer Form Style", "", -1, a::ShowThemePanel);
    row("window", "Quick Notes", "", -1, a::QuickNotes, quick);
    row("window", "Close Application", "", -1, a::CloseApplication);

    // Tool menu rows give the path with "|" between the menu texts, and drive splits on it.
    show("tool", "Contacts|Contacts", "Contacts", 1);
    show("tool", "Contacts|Contact Card", "Contact_Card");
    show("tool", "Contacts|OutLook Add Contact", "Outlook_Tab");
    row("tool", "Contacts|Outlook Open", "Outlook_Tab", -1, a::OpenOutlook, {}, "", true);
    show("tool", "Contacts|vCard Creator", "vCard_Creator");
    show("tool", "Contacts|POP Mail Check", "POPMail_Tab");
    row("tool", "Movie/Music Manager|Burn DVD/CD", "DVD_Burn", -1, a::ShowBurnPanel);
    show("tool", "Movie/Music Manager|MP3 Player/Tag", "MP3_Player");
    show("tool", "Movie/Music Manager|Movie Manager", "Movie_Manager", 3, true);
    row("tool", "Movie/Music Manager|Movie Loan Manager", "Movie_Manager", -1, a::OpenRental);
    show("tool", "Movie/Music Manager|Music Manager", "Music_Collection");
    show("tool", "Programs|Bill Tracker", "Budget");
    show("tool", "Programs|Business Card Scanner", "Business_Cards");
    row("tool", "Programs|Calendar Maker", "", -1, a::OpenCalendarMaker, false);
    row("tool", "Programs|Credit Card Manager", "Credit_Card", -1, a::OpenCreditCardPanel, at200,
        "", true);
    show("tool", "Programs|Diary Book", "Diary");
    show("tool", "Programs|Family Photo Album", "Album");
    show("tool", "Programs|Food Recipes", "Food_Recipes");
    show("tool", "Programs|Game Collections", "Game_Manager");
    show("tool", "Programs|Home Inventory", "Home_Inventory");
    show("tool", "Programs|Monthly Expenses", "Expenses");
    row("tool", "Programs|Password Manager", "Passwords", -1, a::OpenPasswordPanel, at200, "",
        true);
    row("tool", "Programs|PDF Creator", "Movie_Browser", -1, a::ShowPdfCreator);
    show("tool", "Programs|Rename Files", "Rename");
    show("tool", "Programs|Software Manager", "Software_Main");
    show("tool", "Programs|Thumbnail Maker", "Thumbs");
    show("tool", "Programs|Vehicle Information", "Car");
    row("tool", "Change Norvane OrganiZer Form Style", "", -1, a::ShowThemePanel);
    row("tool", "Fast Calendar", "Calendar", -1, a::FastCalendar);
    row("tool", "Quick Notes", "", -1, a::QuickNotes, quick);
    row("tool", "Money Exchange Live", "Movie_Browser", -1, a::MoneyExchange);
    row("tool", "World Time Zones", "World_Time", -1, a::WorldTime);
    row("tool", "Check for Norvane OrganiZer Updates", "", -1, a::CheckForUpdates);
    show("tool", "Contact Us", "About");

    // Bar row i selects panel i and must show barPages[i], with ResetBrowser expected when hooks
    // are present.
    const char* barPages[] = {"Calendar",      "Contacts",         "ToDoList_Main",
                              "Movie_Manager", "Movie_Collection", "Book_Collection"};
    for (int i = 0; i < 6; ++i)
        row("bar", QString::number(i), barPages[i], i, "", {}, nullptr, true);

    show("launcher", "AdvOfficeImage4", "Calendar", 0);
    show("launcher", "AdvOfficeImage3", "Contacts", 1);
    show("launcher", "AdvOfficeImage9", "ToDoList_Main", 2);
    show("launcher", "AdvOfficeImage8", "Movie_Manager", 3);
    show("launcher", "AdvOfficeImage10", "Movie_Collection", 4);
    show("launcher", "AdvOfficeImage2", "Book_Collection", 5);
    show("launcher", "AdvOfficeImage5", "Outlook_Tab");
    show("launcher", "AdvOfficeImage12", "MP3_Player");
    show("launcher", "AdvOfficeImage13", "Music_Collection");
    show("launcher", "AdvOfficeImage14", "Budget");
    show("launcher", "AdvOfficeImage16", "Home_Inventory");
    row("launcher", "AdvOfficeImage11", "DVD_Burn", -1, a::ShowBurnPanel);
    row("launcher", "AdvOfficeImage6", "Passwords", -1, a::OpenPasswordPanel, at300);
    row("launcher", "AdvOfficeImage15", "Credit_Card", -1, a::OpenCreditCardPanel, at300);
    row("launcher", "AdvOfficeImage7", "", -1, a::OpenHomePage);

    row("slidepanel", "AdvGlowButton_StartSlideShow", "Movie_Collection", -1, a::StartSlideShow);
    row("slidepanel", "AdvGlowButton_StopSlideShow", "", -1, a::StopSlideShow);
    row("slidemenu", "Start Your Movie Slide Show", "", -1, a::StartSlideShowFromMenu);
    // Stopping from the menu shows Movie_Collection with hooks too, given explicitly because the
    // row has an action.
    row("slidemenu", "Stop SlidShow", "Movie_Collection", -1, a::StopSlideShow, {},
        "Movie_Collection");
}

void NavigationTest::drive(Window& w, const QString& kind, const QString& control) {
    if (kind == "quick" || kind == "module") {
        QToolButton* button = w.window.titleBar()->button(control);
        QVERIFY2(button, qPrintable(control));
        // The rental button is otherwise enabled only on the movie page, so it is forced on here
        // to test its hook alone.
        button->setEnabled(true); // the rental button's own rule is tested below
        button->click();
    } else if (kind == "window" || kind == "tool" || kind == "slidemenu") {
        const char* menuName = kind == "window" ? "AdvPopupMenu_Window"
                               : kind == "tool" ? "AdvPopupMenu8"
                                                : "AdvPopupMenu5";
        auto* menu = w.window.findChild<QMenu*>(QString::fromLatin1(menuName));
        QVERIFY(menu);
        // A failing QVERIFY2 only returns from drive, which is why entryLeadsToPage checks
        // currentTestFailed afterwards.
        const QStringList parts = control.split('|');
        QMenu* current = menu;
        QAction* found = nullptr;
        for (int i = 0; i < parts.size(); ++i) {
            found = nullptr;
            for (QAction* act : current->actions())
                if (act->text() == parts[i])
                    found = act;
            QVERIFY2(found, qPrintable(parts[i]));
            if (i + 1 < parts.size())
                current = found->menu();
        }
        // Triggering the action runs the entry without opening any popup menu.
        found->trigger();
    } else if (kind == "bar") {
        auto* box = w.window.navigationBar()->findChild<QToolBox*>();
        box->setCurrentIndex(control.toInt());
    } else if (kind == "launcher") {
        // Each call makes a new launcher child, so the last one is the one just opened.
        w.window.openLauncher();
        const auto launchers = w.window.findChildren<gui::LauncherWindow*>();
        QVERIFY(!launchers.isEmpty());
        gui::LauncherWindow* launcher = launchers.last();
        auto* icon = launcher->findChild<QAbstractButton*>(control);
        QVERIFY2(icon, qPrintable(control));
        QTest::mouseClick(icon, Qt::LeftButton);
        // Clicking an icon is expected to hide the launcher, whatever it leads to.
        QVERIFY(launcher->isHidden());
    } else if (kind == "slidepanel") {
        auto* button = w.window.navigationBar()->findChild<QPushButton*>(control);
        QVERIFY2(button, qPrintable(control));
        button->click();
    }
}

void NavigationTest::entryLeadsToPage() {
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(int, panel);
    QFETCH(QString, action);
    QFETCH(QVariant, argument);
    QFETCH(QString, hookedPage);
    QFETCH(bool, reset);

    // Each row runs twice on a fresh window: first with every hook empty, then with every hook
    // recording.
    for (const bool hooked : {false, true}) {
        Window w;
        QStringList ran;
        QVariant ranWith;
        // Recording hooks stand in for the modules; without them, no module answers at all
        // (an empty hook counts as none), whatever pages are built today.
        for (const QString& name : kHookNames)
            if (hooked)
                w.shell.registerAction(name, [&ran, &ranWith, name](const QVariant& arg) {
                    ran << name;
                    if (name != a::ResetBrowser)
                        ranWith = arg;
                });
            else
                w.shell.registerAction(name, {});
        const QString expectedPage = hooked ? hookedPage : page;
        // The start page always differs from the expected one, so landing there is a real change:
        // About, or World_Time when About is expected.
        const QString startPage = expectedPage == "About" ? "World_Time" : "About";
        w.window.showPage(startPage);
        // The start panel differs from the expected one. For example, panel 5 starts from (5+1)%6
        // = 0. Rows that leave the panel unchanged start from panel 3.
        const int startPanel = panel >= 0 ? (panel + 1) % 6 : 3;
        w.window.navigationBar()->selectPanel(gui::NavigationPanel(startPanel));

        drive(w, kind, control);
        if (QTest::currentTestFailed())
            return;

        const QString context = hooked ? "with hooks" : "without hooks";
        // An empty expected page means the start page must still be showing.
        QVERIFY2(w.window.currentPageName() == (expectedPage.isEmpty() ? startPage : expectedPage),
                 qPrintable(context + ": " + w.window.currentPageName()));
        QCOMPARE(int(w.window.navigationBar()->currentPanel()), panel >= 0 ? panel : startPanel);
        // Hooks must run in order: the entry's action first, then ResetBrowser if the row resets.
        if (hooked) {
            QStringList expected;
            if (!action.isEmpty())
                expected << action;
            if (reset)
                expected << a::ResetBrowser;
            QCOMPARE(ran, expected);
            if (!action.isEmpty())
                QCOMPARE(ranWith, argument);
        }
    }
}

void NavigationTest::everyControlIsThere() {
    Window w;
    auto* pages = w.window.findChild<QStackedWidget*>("AdvPageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 30);
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("Calendar"));
    QCOMPARE(pages->widget(29)->objectName(), QStringLiteral("World_Time"));
    QCOMPARE(pages->widget(14)->windowTitle(), QStringLiteral("MP3_Player"));
    QCOMPARE(w.window.objectName(), QStringLiteral("TNorvane_OrganiZer"));
    QVERIFY(w.window.windowTitle().startsWith("Norvane OrganiZer"));
    QVERIFY(w.window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.window.size(), QSize(1100, 790));
    auto* quick = w.window.findChild<QWidget*>("AdvQuickAccessToolBar1");
    QVERIFY(quick);
    // Direct child buttons of the bar, minus its own extension button.
    QCOMPARE(quick->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly).size() -
                 quick->findChildren<QToolButton*>("qt_toolbar_ext_button").size(),
             25);
    QCOMPARE(w.window.titleBar()->button("tol5")->toolTip(), QStringLiteral("Burn DVD/CD"));
    QCOMPARE(w.window.titleBar()->button("AdvGlowMenuButton1")->text(),
             QStringLiteral("Book Manager"));
    QCOMPARE(w.window.titleBar()->button("AdvGlowMenuButton1")->toolTip(),
             QStringLiteral("Book Collection Tab"));
    auto* norvane = w.window.titleBar()->button("AdvShapeButton2");
    QCOMPARE(norvane->text(), QStringLiteral("Norvane"));
    QCOMPARE(norvane->toolTip(), QStringLiteral("Change Form Style"));
    QCOMPARE(w.window.navigationBar()->objectName(), QStringLiteral("AdvNavBar2"));
    QCOMPARE(w.window.navigationBar()->toolTip(), QStringLiteral("Click On Arrow"));
    auto* box = w.window.navigationBar()->findChild<QToolBox*>();
    QCOMPARE(box->count(), 6);
    QCOMPARE(box->itemText(4), QStringLiteral("Movie Slide Show"));
    auto* tool = w.window.findChild<QMenu*>("AdvPopupMenu8");
    int items = 0, subMenus = 0;
    for (QAction* act : tool->actions()) {
        if (act->menu())
            ++subMenus;
        else if (!act->isSeparator())
            ++items;
    }
    QCOMPARE(subMenus, 3);
    QCOMPARE(items, 7);
    QVERIFY(w.window.findChild<QWidget*>("AdvOfficeStatusBar1"));
}

// Without modules, the window menu uses the shell's own panels and the desktop opener, which is
// captured here.
void NavigationTest::windowMenuWithoutModules() {
    Window w;
    w.window.show();
    QList<QUrl> opened;
    gui::setDesktopOpenHandlerForTests([&opened](const QUrl& url) { opened << url; });
    auto* menu = w.window.findChild<QMenu*>("AdvPopupMenu_Window");
    findMenuAction(menu, {"Change Norvane OrganiZer Form Style"})->trigger();
    auto* theme = w.window.findChild<QWidget*>("AdvSmoothPanel117_Theme");
    QVERIFY(theme->isVisible());
    QCOMPARE(theme->pos(), QPoint(464, 144));
    findMenuAction(menu, {"Quick Notes"})->trigger();
    auto* notes = w.window.findChild<QWidget*>("AdvSmoothPanel1_Quick_Notes");
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(notes->geometry(), QRect(450, 200, 268, 401));
    w.window.openLauncher();
    auto* launcher = w.window.findChildren<gui::LauncherWindow*>().last();
    QTest::mouseClick(launcher->findChild<QAbstractButton*>("AdvOfficeImage7"), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].scheme(), QStringLiteral("https"));
    // The handler captured the local list by reference, so it is replaced before that list goes
    // out of scope.
    gui::setDesktopOpenHandlerForTests([](const QUrl&) {});
    findMenuAction(menu, {"Close Application"})->trigger();
    QVERIFY(!w.window.isVisible());
}

void NavigationTest::rentalButtonFollowsTheMoviePage() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QToolButton* rental = w.window.titleBar()->button("tol7");
    QVERIFY(!rental->isEnabled());
    w.shell.showPage("Movie_Manager");
    QVERIFY(rental->isEnabled());
    w.shell.showPage("Calendar");
    QVERIFY(!rental->isEnabled());
    // The movie page turns it on again when a movie row is clicked.
    QVERIFY(w.shell.triggerAction(a::EnableRentalButton, true));
    QVERIFY(rental->isEnabled());
    // A page asks the shell, never the button itself.
    w.shell.setShellButtonEnabled(gui::ShellButton::RentalLoanManager, false);
    QVERIFY(!rental->isEnabled());
    w.shell.setShellButtonEnabled(gui::ShellButton::RentalLoanManager, true);
    QVERIFY(rental->isEnabled());
    // The menus open the rental window whatever the button says.
    QStringList ran;
    w.shell.registerAction(a::OpenRental, [&ran](const QVariant&) { ran << "rental"; });
    // The button is turned off, yet the menu path must still run the OpenRental hook.
    w.shell.triggerAction(a::EnableRentalButton, false);
    findMenuAction(w.window.findChild<QMenu*>("AdvPopupMenu8"),
                   {"Movie/Music Manager", "Movie Loan Manager"})
        ->trigger();
    QCOMPARE(ran, QStringList{"rental"});
}

void NavigationTest::rentalButtonStaysWhileTheAddPanelIsFilled_data() {
    QTest::addColumn<QString>("picker"); // a drop-down of the panel used before typing, or none
    QTest::addRow("typing only") << QString();
    QTest::addRow("genre picked first") << QStringLiteral("Genres");
    QTest::addRow("rating picked first") << QStringLiteral("Ratings");
}

// Filling in the movie page's own "Add Movie" panel, drop-down lists included, keeps the
// page's rental button usable.
void NavigationTest::rentalButtonStaysWhileTheAddPanelIsFilled() {
    QFETCH(QString, picker);
    Window w;
    w.window.show();
    w.window.activateWindow();
    // The combo box popup and the typed keys need an active window with focus.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QToolButton* rental = w.window.titleBar()->button("tol7");
    w.shell.showPage("Movie_Manager");
    QWidget* page = w.window.pages()->currentWidget();
    // The test uses this click on the page to bring up its Add panel, and the rental button must
    // still be enabled right after it.
    QTest::mouseClick(page->findChild<QToolButton*>("AdvToolButton16"), Qt::LeftButton);
    QVERIFY(rental->isEnabled());
    if (!picker.isEmpty()) {
        auto* box = page->findChild<QComboBox*>(picker);
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        // The popup opens asynchronously. Down then Return picks the next item, so the current
        // text must be non-empty afterwards.
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QVERIFY(!box->currentText().isEmpty());
        QVERIFY(rental->isEnabled());
    }
    auto* title = page->findChild<QLineEdit*>("Edit1");
    QTest::mouseClick(title, Qt::LeftButton);
    QTest::keyClicks(title, "Heat");
    QCOMPARE(title->text(), QStringLiteral("Heat"));
    QVERIFY(rental->isEnabled());
    // Leaving the page still puts it out.
    w.shell.showPage("Calendar");
    QVERIFY(!rental->isEnabled());
}

void NavigationTest::altAOpensANewLauncherEachTime() {
    Window w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // A page button whose mnemonic is also Alt+A does not take the key.
    auto* apply = new QPushButton("&Apply", w.window.pages()->widget(20));
    apply->show();
    apply->setFocus();
    QSignalSpy applied(apply, &QPushButton::clicked);
    for (const char* page : {"Calendar", "Expenses"}) {
        w.shell.showPage(page);
        // The key goes to whatever has focus, as a real key press would, falling back to the
        // window.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &w.window;
        QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
    }
    const auto launchers = w.window.findChildren<gui::LauncherWindow*>();
    QCOMPARE(launchers.size(), 2);
    QCOMPARE(applied.size(), 0);
    for (auto* launcher : launchers)
        QVERIFY(launcher->isVisible());
}

void NavigationTest::launcherLayout() {
    Window w;
    w.window.move(100, 50);
    w.window.show();
    w.window.openLauncher();
    auto* launcher = w.window.findChildren<gui::LauncherWindow*>().last();
    QCOMPARE(launcher->objectName(), QStringLiteral("TForm1"));
    QCOMPARE(launcher->size(), QSize(394, 384));
    QVERIFY(launcher->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(launcher->windowFlags() & Qt::WindowStaysOnTopHint);
    // A tolerance of one pixel allows for rounding when an odd size difference is split in half.
    QVERIFY(qAbs(launcher->geometry().center().x() - w.window.frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(launcher->geometry().center().y() - w.window.frameGeometry().center().y()) <= 1);
    const auto icons = launcher->findChildren<QAbstractButton*>();
    QCOMPARE(icons.size(), 15);
    auto* book = launcher->findChild<QAbstractButton*>("AdvOfficeImage2");
    QCOMPARE(book->geometry(), QRect(232, 272, 49, 57));
    QCOMPARE(book->toolTip(), QStringLiteral("Book Collection"));
    auto* cards = launcher->findChild<QAbstractButton*>("AdvOfficeImage15");
    QCOMPARE(cards->geometry(), QRect(304, 112, 73, 41));
    QCOMPARE(cards->toolTip(), QStringLiteral("Credit Crds"));
}

void NavigationTest::moduleContentArrivesInPanelsAndMenus() {
    Window w;
    auto* calculator = new QPushButton("Calculator");
    w.shell.setNavigationPanel(gui::NavigationPanel::Calendar, calculator);
    QVERIFY(
        w.window.navigationBar()->panel(gui::NavigationPanel::Calendar)->isAncestorOf(calculator));
    auto* movieMenu = new QMenu(&w.window);
    w.shell.setModuleMenu("Movie_Manager", movieMenu);
    QCOMPARE(w.window.titleBar()->button("AdvGlowMenuButton3")->menu(), movieMenu);
    // Button 6 already carries the slide-show menu that the slidemenu rows use, while button 4
    // carries no menu at all.
    QVERIFY(w.window.titleBar()->button("AdvGlowMenuButton6")->menu());
    QCOMPARE(w.window.titleBar()->button("AdvGlowMenuButton6")->menu()->objectName(),
             QStringLiteral("AdvPopupMenu5"));
    QVERIFY(!w.window.titleBar()->button("AdvGlowMenuButton4")->menu());
    // The reminder notes panel sits under the pages.
    auto* notes = new QWidget;
    w.shell.setBottomSlidePanel(notes);
    QCOMPARE(notes->parentWidget(), w.window.pages()->parentWidget());
    // A module's caption shows in the pager's caption.
    w.shell.setPagerCaption("2 - Total Movies Added");
    QCOMPARE(w.window.titleBar()->findChild<QLabel*>("TitleCaption")->text(),
             QStringLiteral("2 - Total Movies Added"));
}

void NavigationTest::toolMenuOpensFromTheArrow() {
    Window w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    auto* menu = w.window.toolMenu();
    // The navigation bar's arrow opens the tool menu. It is closed afterwards so it does not stay
    // open.
    w.window.navigationBar()->arrow()->click();
    QVERIFY(menu->isVisible());
    menu->close();
}

void NavigationTest::titleBarAndEdgesMoveAndResize() {
    Window w;
    w.window.move(40, 30);
    w.window.resize(900, 600);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    auto* caption = w.window.titleBar()->findChild<QWidget*>("TitleCaption");
    // A double click on the caption, mapped into title bar coordinates, toggles maximised. QTRY
    // waits for the window state to change.
    QTest::mouseDClick(w.window.titleBar(), Qt::LeftButton, {},
                       caption->mapTo(w.window.titleBar(), QPoint(2, 2)));
    QTRY_VERIFY(w.window.isMaximized());
    QTest::mouseDClick(w.window.titleBar(), Qt::LeftButton, {},
                       caption->mapTo(w.window.titleBar(), QPoint(2, 2)));
    QTRY_VERIFY(!w.window.isMaximized());
    // Dragging the right border by 50 pixels widens the window by as much.
    const int width = w.window.width();
    // The press point is 3 pixels inside the right border, at half height, so it lands on the
    // resize edge.
    const QPoint edge(w.window.width() - 3, w.window.height() / 2);
    QTest::mousePress(&w.window, Qt::LeftButton, {}, edge);
    // The move event is built by hand so that it carries the held left button in its buttons state
    // while the drag crosses 50 pixels.
    QMouseEvent drag(QEvent::MouseMove, QPointF(edge + QPoint(50, 0)),
                     QPointF(w.window.mapToGlobal(edge + QPoint(50, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &drag);
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, edge + QPoint(50, 0));
    QCOMPARE(w.window.width(), width + 50);
    // The title bar's minimise and close buttons.
    w.window.titleBar()->findChild<QToolButton*>("TitleClose")->click();
    QVERIFY(!w.window.isVisible());
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
