/*
 * Builds the frameless main window and ties it to the shell context. It creates the title,
 * navigation and status bars and the stacked module pages, and routes the shell's panel, caption,
 * button and page-request signals to them. Shell actions are registered before the pages are
 * built, so a module that registers its own version replaces them. Quick notes becomes a stored
 * file read at start-up and saved at shutdown. An application-wide event filter claims Alt+A for
 * the launcher, and the rental button stays enabled only while the movie page is shown and holds
 * focus. The destructor cuts these links first.
 */
#include "app/main_window.h"

#include "app/module_registry.h"
#include "app/navigation_bar.h"
#include "app/navigation_entries.h"
#include "app/navigation_menus.h"
#include "app/navigator.h"
#include "app/quick_notes_panel.h"
#include "app/search_box.h"
#include "app/shell_tools.h"
#include "app/status_bar.h"
#include "app/theme_panel.h"
#include "app/title_bar.h"
#include "app/window_frame.h"
#include "gui/shell/basic_shell_context.h"
#include "gui/shell/form_styles.h"
#include "gui/shell/module_icons.h"
#include "gui/shell/shell_actions.h"
#include "gui/tools/launcher/launcher_window.h"
#include "gui/widgets/desktop_open.h"
#include "storage/data_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::app {

namespace a = gui::actions;

namespace {

// Object name of the movie page; showing that page enables the rental button, leaving it disables
// the button.
const char kMoviePage[] = "Movie_Manager";

// Whether `w` belongs to `page`, a drop-down list or calendar that a control of the page opened
// included: those are windows of their own, yet their parent is the control.
bool belongsTo(const QWidget* page, const QWidget* w) {
    // Climbs from w through its parents; a null w, as when no widget had focus, belongs to no
    // page.
    for (; w; w = w->parentWidget())
        if (w == page)
            return true;
    return false;
}

} // namespace

MainWindow::MainWindow(gui::BasicShellContext& shell, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), m_shell(shell) {
    setObjectName(QStringLiteral("TNorvane_OrganiZer"));
    setWindowTitle(QStringLiteral("Norvane OrganiZer - made by the Norvane developers"));
    setMinimumSize(640, 480);
    resize(1100, 790);
    setContentsMargins(7, 7, 7, 7);
    shell.setMainWindow(this);
    gui::setUpIconThemes();

    // The navigator comes first because the tool menu and title bar each take it, and the
    // navigation bar is handed to it once built.
    m_navigator = new Navigator(shell, this);
    m_toolMenu = buildToolMenu(*m_navigator, this);
    m_titleBar = new TitleBar(shell, *m_navigator, this);
    setMenuWidget(m_titleBar);
    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);
    connect(m_statusBar, &StatusBar::siteLinkClicked, this,
            [this] { m_shell.triggerAction(QString::fromLatin1(a::OpenHomePage)); });
    m_quickNotes = new QuickNotesPanel(this);
    // Read at start-up, and written at shutdown as well as by the closing double click.
    m_shell.addStoredFile({storage::relativePath(storage::DataFile::QuickNotes),
                           [this](const QString& path) { return m_quickNotes->load(path); },
                           [this](const QString& path) { return m_quickNotes->save(path); }});

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    m_navBar = new NavigationBar(m_toolMenu, central);
    m_navigator->setNavigationBar(m_navBar);
    row->addWidget(m_navBar);
    m_moduleArea = new QVBoxLayout;
    m_pages = new QStackedWidget(central);
    m_pages->setObjectName(QStringLiteral("AdvPageControl1"));
    m_moduleArea->addWidget(m_pages, 1);
    row->addLayout(m_moduleArea, 1);
    setCentralWidget(central);
    m_themePanel = new ThemePanel(this);

    connect(m_navBar, &NavigationBar::panelChosen, this, [this](gui::NavigationPanel panel) {
        // The chosen panel's number is used as an index into modulePages(), and navigation goes to
        // that entry's page.
        m_navigator->go({QString::fromLatin1(modulePages().value(int(panel)).objectName),
                         {},
                         {},
                         gui::NavigationPanel::None,
                         true,
                         false});
    });
    connect(&shell, &gui::BasicShellContext::navigationPanelSet, m_navBar,
            &NavigationBar::setPanelContent);
    connect(&shell, &gui::BasicShellContext::pagerCaptionChanged, m_titleBar,
            &TitleBar::setCaption);
    connect(&shell, &gui::BasicShellContext::shellButtonEnabledChanged, this,
            [this](gui::ShellButton which, bool enabled) {
                if (QToolButton* button = m_titleBar->shellButton(which))
                    button->setEnabled(enabled);
            });
    // Null panels are ignored; each other panel is placed below the pages, after any added before
    // it.
    connect(&shell, &gui::BasicShellContext::bottomSlidePanelSet, this, [this](QWidget* panel) {
        if (panel)
            m_moduleArea->addWidget(panel);
    });
    connect(&shell, &gui::BasicShellContext::pageRequested, this, &MainWindow::showPage);

    // Panel 4's buttons drive the slide show until its module fills the panel itself.
    auto* slides = new QWidget;
    auto* slideLayout = new QVBoxLayout(slides);
    for (const NavEntry& entry : slideShowPanelEntries()) {
        auto* button = new QPushButton(entry.caption, slides);
        button->setObjectName(entry.name);
        button->setToolTip(entry.hint);
        const NavTarget target = entry.target;
        connect(button, &QPushButton::clicked, m_navigator,
                [this, target] { m_navigator->go(target); });
        slideLayout->addWidget(button);
    }
    slideLayout->addStretch();
    m_navBar->setPanelContent(gui::NavigationPanel::MovieSlideShow, slides);

    // Content handed over before the window existed; later content arrives by the signals above.
    for (int i = 0; i < gui::NavigationPanelCount; ++i)
        if (QWidget* content = shell.navigationPanel(gui::NavigationPanel(i)))
            m_navBar->setPanelContent(gui::NavigationPanel(i), content);
    if (QWidget* panel = shell.bottomSlidePanel())
        m_moduleArea->addWidget(panel);

    // Order matters: actions before pages, and the rental watch last, because it finds the movie
    // page by name among the built pages.
    registerShellActions();
    buildPages();
    watchRentalButton();

    // Alt+A belongs to the launcher anywhere in the window, before any button's mnemonic.
    qApp->installEventFilter(this);

    auto* frame = new WindowFrame(this, 7);
    // A click on the frame's free area hides the shell's print preview window, if one is
    // registered under that name.
    connect(frame, &WindowFrame::freeAreaClicked, this, [this] {
        if (QWidget* preview = m_shell.secondaryWindow(QStringLiteral("TPrint_Pr")))
            preview->hide();
    });
}

MainWindow::~MainWindow() {
    // Pages and bars go one by one from here on; nothing may react to that.
    qApp->removeEventFilter(this);
    // Drops every connection from qApp to this window, the focus watcher of the rental button
    // among them.
    disconnect(qApp, nullptr, this, nullptr);
    m_pages->disconnect(this);
    m_shell.disconnect(this);
    m_shell.disconnect(m_titleBar);
}

void MainWindow::openSearch(const QString& text) {
    // Made on first use; by then the shell must offer a SearchEngine service, since it is
    // dereferenced here.
    if (!m_search)
        m_search = new SearchBox(*m_shell.service<search::SearchEngine>(), this);
    m_search->popUp(text);
}

void MainWindow::registerShellActions() {
    // Registered before the pages are built, so a module that brings its own version wins.
    m_shell.registerAction(QString::fromLatin1(a::Search),
                           [this](const QVariant& text) { openSearch(text.toString()); });
    auto* searchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    // ApplicationShortcut makes Ctrl+K open an empty search from any window of the application,
    // not only this one.
    searchKey->setContext(Qt::ApplicationShortcut);
    connect(searchKey, &QShortcut::activated, this, [this] { openSearch(); });
    m_shell.registerAction(QString::fromLatin1(a::ShowThemePanel),
                           [this](const QVariant&) { m_themePanel->showAtHome(); });
    m_shell.registerAction(QString::fromLatin1(a::CloseApplication),
                           [this](const QVariant&) { close(); });
    m_shell.registerAction(QString::fromLatin1(a::OpenHomePage),
                           [](const QVariant&) { gui::openWithDesktop(QUrl(homePageAddress())); });
    m_shell.registerAction(QString::fromLatin1(a::QuickNotes),
                           [this](const QVariant& at) { m_quickNotes->showAt(at.toPoint()); });
    m_shellTools = new ShellTools(m_shell, this);
    // An invalid argument counts as true, so triggering the action without a value enables the
    // button.
    m_shell.registerAction(QString::fromLatin1(a::EnableRentalButton), [this](const QVariant& on) {
        m_shell.setShellButtonEnabled(gui::ShellButton::RentalLoanManager,
                                      !on.isValid() || on.toBool());
    });
}

void MainWindow::buildPages() {
    for (const ModulePageEntry& entry : modulePages()) {
        QWidget* page = entry.factory ? entry.factory(m_shell, m_pages) : nullptr;
        // A missing factory, or one returning null, gets a centred caption label instead, so stack
        // positions still follow modulePages() order.
        if (!page) {
            auto* placeholder = new QLabel(QString::fromUtf8(entry.caption), m_pages);
            placeholder->setAlignment(Qt::AlignCenter);
            page = placeholder;
        }
        page->setObjectName(QString::fromLatin1(entry.objectName));
        page->setWindowTitle(QString::fromUtf8(entry.caption));
        m_pages->addWidget(page);
        // Pages are looked up by object name from here on; a duplicate name keeps only the last
        // page in the hash.
        m_pageByName.insert(page->objectName(), page);
    }
}

void MainWindow::watchRentalButton() {
    // The rental button works only while the movie page has the user's attention: showing the
    // page enables it, leaving the page (focus or another page) disables it again.
    constexpr auto rental = gui::ShellButton::RentalLoanManager;
    m_shell.setShellButtonEnabled(rental, false);
    // QPointer becomes null if the page is deleted, and is null from the start when no page has
    // that name.
    QPointer<QWidget> moviePage = m_pageByName.value(QString::fromLatin1(kMoviePage));
    connect(m_pages, &QStackedWidget::currentChanged, this, [this, moviePage] {
        // Every page change sets the button: enabled only when the movie page became current.
        m_shell.setShellButtonEnabled(rental, m_pages->currentWidget() == moviePage);
    });
    connect(qApp, &QApplication::focusChanged, this, [this, moviePage](QWidget* old, QWidget* now) {
        // Focus moving from the movie page, or a popup it opened, to anything outside disables the
        // button; focus coming back does not enable it again.
        if (moviePage && belongsTo(moviePage, old) && !belongsTo(moviePage, now))
            m_shell.setShellButtonEnabled(rental, false);
    });
}

void MainWindow::showPage(const QString& pageName) {
    // Unknown names are ignored. The button is enabled here too, since setCurrentWidget on the
    // page already current emits no currentChanged.
    if (QWidget* page = m_pageByName.value(pageName)) {
        m_pages->setCurrentWidget(page);
        if (pageName == QLatin1String(kMoviePage))
            m_shell.setShellButtonEnabled(gui::ShellButton::RentalLoanManager, true);
    }
}

QString MainWindow::currentPageName() const {
    return m_pages->currentWidget() ? m_pages->currentWidget()->objectName() : QString();
}

void MainWindow::openLauncher() {
    // A new launcher is made on each Alt+A press. Its activated icon name is matched by name
    // against launcherEntries(), and every matching entry navigates.
    auto* launcher = new gui::LauncherWindow(this);
    const QVector<NavEntry> entries = launcherEntries();
    connect(launcher, &gui::LauncherWindow::iconActivated, this,
            [this, entries](const QString& icon) {
                for (const NavEntry& entry : entries)
                    if (entry.name == icon)
                        m_navigator->go(entry.target);
            });
    launcher->showCentred();
}

void MainWindow::applyFormStyle(const QString& formStyle) {
    gui::applyFormStyle(this, formStyle);
    const QPalette chrome = gui::formStyleTitlePalette(formStyle);
    m_titleBar->setPalette(chrome);
    // Most icons sit on the tool bars, in the title colours.
    gui::followIconBackground(chrome.color(QPalette::Window));
    // The navigation bar takes the form palette, while the title bar keeps the title palette set
    // above.
    m_navBar->setPalette(gui::formStylePalette(formStyle));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With no close handler the window always closes; a handler returning false keeps it open.
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // mainWindowShown fires on the first show only, not when the window is shown again later.
    if (!m_shown) {
        m_shown = true;
        Q_EMIT m_shell.mainWindowShown();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only Alt+A matches, with the keypad flag ignored; Shift, Ctrl or any other extra modifier
    // fails the match.
    if (key->key() != Qt::Key_A || (key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys aimed at other windows, the launcher among them, pass through untouched.
    if (!widget || widget->window() != this)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claim the key so no mnemonic takes it; the key press that follows opens the launcher.
        event->accept();
        return true;
    }
    // Holding the keys down opens one launcher, not one per auto-repeat.
    if (!key->isAutoRepeat())
        openLauncher();
    return true;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Emitted each time the window becomes active, never when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT m_shell.mainWindowActivated();
}

} // namespace norvane::app
