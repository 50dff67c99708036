/*
 * Builds the movie browser: a tab widget of four WebPanes, plus an east-side tab widget holding
 * the add-movie and book-info panels. The first tab wraps pane 1 with an address bar above it and
 * a PDF creator panel that starts hidden. registerActions() installs shell actions for resetting
 * the panes, opening addresses, running planned movie searches, book and money-exchange searches,
 * the PDF creator and trailers. Most of these set the first tab's layout through showBrowsing or
 * showPdfCreator and then ask the shell to show this page by its object name. The trailer panel is
 * created on first use, hosted on the main window, and deleted by this page's destructor.
 */
#include "gui/web/movie_browser_page.h"

#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/web/add_movie_info_panel.h"
#include "gui/web/book_info_panel.h"
#include "gui/web/pdf_creator_panel.h"
#include "gui/web/trailer_view_panel.h"
#include "gui/web/web_pane.h"
#include "storage/data_files.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::MovieSearchButton;

namespace {

// Tab order on screen and each tab's starting caption; the pane numbers follow the names.
const struct {
    // Pane numbers are 1-based; the matching m_panes slot is pane - 1.
    int pane;
    const char* caption;
} kTabs[] = {
    {1, "   Yahoo! Movies:   "}, {4, "   Movie Web:   "}, {3, "   All Movies:   "}, {2, "IMDb:"}};

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QWidget* scrolled(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

} // namespace

MovieBrowserPage::MovieBrowserPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_table(collections::WebSearchTable::fromProgramSettings()) {
    setObjectName(QStringLiteral("Movie_Browser"));
    m_paneTabs = new QTabWidget(this);
    m_paneTabs->setObjectName(QStringLiteral("AdvPageControl_Browser"));
    for (const auto& tab : kTabs) {
        // Object names z1 to z4 follow the pane number, not the tab position.
        m_panes[tab.pane - 1] = new WebPane(QStringLiteral("z%1").arg(tab.pane), m_paneTabs);
        // Pane 1 is not added directly. buildFirstTab wraps it in a composite tab and reparents it
        // there.
        QWidget* page = tab.pane == 1 ? buildFirstTab() : m_panes[tab.pane - 1];
        m_paneTabs->addTab(page, QLatin1String(tab.caption));
    }
    m_sideTabs = new QTabWidget(this);
    m_sideTabs->setObjectName(QStringLiteral("AdvToolPanelTab_Browser"));
    m_sideTabs->setTabPosition(QTabWidget::East);
    m_addMovie = new AddMovieInfoPanel(shell, m_sideTabs);
    m_bookInfo = new BookInfoPanel(shell, m_sideTabs);
    // Each panel sits in a frameless, resizable scroll area, so a long form scrolls instead of
    // forcing the side column taller.
    m_sideTabs->addTab(scrolled(m_addMovie, m_sideTabs), QStringLiteral("Add Movie Info"));
    m_sideTabs->addTab(scrolled(m_bookInfo, m_sideTabs), QStringLiteral("Book Information"));
    m_sideTabs->setMaximumWidth(330);
    // After a book is added, the side tabs go back to index 0, the Add Movie Info panel.
    connect(m_bookInfo, &BookInfoPanel::added, m_sideTabs,
            [this] { m_sideTabs->setCurrentIndex(0); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_paneTabs, 1);
    layout->addWidget(m_sideTabs);
    registerActions();
    // The panes' start page: a missing one comes back from the starting content at start-up.
    shell.addStoredFile({storage::relativePath(storage::DataFile::MovieBrowserHome),
                         [](const QString&) { return storage::IoResult::success(); },
                         {}});
    // This runs only after every pane exists, because resetPanes navigates each of the four.
    resetPanes();
}

MovieBrowserPage::~MovieBrowserPage() {
    // m_trailer stays null until a trailer is shown, and deleting null does nothing.
    delete m_trailer; // it lives on the main window, which may outlast the page
}

QWidget* MovieBrowserPage::buildFirstTab() {
    auto* tab = new QWidget(m_paneTabs);
    m_addressBar = buildAddressBar(tab);
    m_pdf = new PdfCreatorPanel(tab);
    m_pdf->hide();
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_addressBar);
    layout->addWidget(m_pdf, 1);
    // The pane was created with m_paneTabs as its parent and is moved into this composite tab
    // before it joins the layout.
    m_panes[0]->setParent(tab);
    layout->addWidget(m_panes[0], 2);
    // The address box follows pane 1's current URL, including navigations started by code.
    connect(m_panes[0], &WebPane::urlChanged, this,
            [this](const QUrl& url) { m_url->setEditText(url.toDisplayString()); });
    connect(m_pdf, &PdfCreatorPanel::created, this, [this](const QString& path) {
        m_panes[0]->setSilent(true);
        m_panes[0]->navigate(QUrl::fromLocalFile(path));
    });
    return tab;
}

QWidget* MovieBrowserPage::buildAddressBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("Browser_Address_Bar"));
    m_url = new QComboBox(bar);
    m_url->setObjectName(QStringLiteral("URL"));
    m_url->setEditable(true);
    // Addresses the user enters collect at the top of the drop-down list.
    m_url->setInsertPolicy(QComboBox::InsertAtTop);
    m_url->setAccessibleName(QStringLiteral("Address"));
    m_url->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_url->setMinimumContentsLength(20);
    auto* goButton = button("Browser_GO", "GO", bar);
    auto* back = button("Browser_Back", "Back", bar);
    auto* forward = button("Browser_Forward", "Forward", bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(m_url, 1);
    row->addWidget(goButton);
    row->addWidget(back);
    row->addWidget(forward);
    connect(goButton, &QPushButton::clicked, this, &MovieBrowserPage::go);
    // Pressing Enter in the editable combo does the same as the GO button.
    connect(m_url->lineEdit(), &QLineEdit::returnPressed, this, &MovieBrowserPage::go);
    connect(back, &QPushButton::clicked, this, [this] { m_panes[0]->back(); });
    connect(forward, &QPushButton::clicked, this, [this] { m_panes[0]->forward(); });
    return bar;
}

void MovieBrowserPage::registerActions() {
    namespace a = actions;
    // Every action lambda captures this, so the actions are only usable while this page exists.
    const auto reg = [this](const char* name, ShellContext::Action action) {
        m_shell.registerAction(QString::fromLatin1(name), std::move(action));
    };
    reg(a::ResetBrowser, [this](const QVariant&) { resetPanes(); });
    reg(a::ShowPdfCreator, [this](const QVariant&) {
        m_shell.showPage(objectName());
        showPdfCreator();
    });
    reg(a::OpenInBrowser, [this](const QVariant& url) { openAddress(url.toUrl()); });
    reg(a::BookCoverSearch, [this](const QVariant& url) { bookSearch(url.toUrl()); });
    reg(a::BookStoreSearch, [this](const QVariant& url) { bookSearch(url.toUrl()); });
    reg(a::MoneyExchange, [this](const QVariant&) { moneyExchange(); });
    reg(a::MovieSearch, [this](const QVariant& argument) {
        const QVariantMap m = argument.toMap();
        MovieSearchButton which;
        // An unknown button name makes movieSearchButton return false, and the request is dropped
        // without a message.
        if (collections::movieSearchButton(m.value(QStringLiteral("button")).toString(), &which))
            runSearch(which, m.value(QStringLiteral("text")).toString(),
                      m.value(QStringLiteral("releaseDate")).toString());
    });
    reg(a::ShowTrailer, [this](const QVariant& argument) {
        const QVariantMap m = argument.toMap();
        showTrailer(m.value(QStringLiteral("caption")).toString(),
                    m.value(QStringLiteral("url")).toUrl());
    });
}

TrailerViewPanel* MovieBrowserPage::trailerPanel() const {
    return m_trailer;
}

WebPane* MovieBrowserPage::pane(int number) const {
    // The pane number is 1-based; anything outside 1 to 4 gives nullptr.
    return number >= 1 && number <= 4 ? m_panes[number - 1] : nullptr;
}

QUrl MovieBrowserPage::homePage() const {
    // The home page path is resolved through the data folder on each call, not cached.
    return QUrl::fromLocalFile(
        m_shell.dataFolder().path(storage::relativePath(storage::DataFile::MovieBrowserHome)));
}

void MovieBrowserPage::resetPanes() {
    for (WebPane* p : m_panes) {
        // Each pane stops its current load and then goes to the home page.
        p->stop();
        p->navigate(homePage());
    }
}

void MovieBrowserPage::showOnlyFirstTab(bool only) {
    // Tab 0 is never hidden; only tabs 1 to 3 are switched.
    for (int i = 1; i < m_paneTabs->count(); ++i)
        m_paneTabs->setTabVisible(i, !only);
    m_paneTabs->setCurrentIndex(0);
}

void MovieBrowserPage::showBrowsing() {
    m_pdf->hide();
    m_addressBar->show();
    m_sideTabs->show();
}

void MovieBrowserPage::runSearch(MovieSearchButton which, const QString& text,
                                 const QString& releaseDate) {
    const collections::MovieSearchPlan plan =
        collections::planMovieSearch(m_table, which, text, releaseDate);
    showBrowsing();
    // When plan.allTabs is false, tabs 1 to 3 are hidden and only the first tab remains.
    showOnlyFirstTab(!plan.allTabs);
    m_paneTabs->setTabText(0, plan.caption);
    for (const auto& load : plan.loads) {
        WebPane* p = pane(load.pane);
        p->setSilent(true);
        p->navigate(homePage());
        p->navigate(load.url);
    }
    // The page is shown last, after every planned load has started.
    m_shell.showPage(objectName());
}

void MovieBrowserPage::showPdfCreator() {
    m_sideTabs->hide();
    m_addressBar->hide();
    // Passing false shows all four tabs again and selects tab 0.
    showOnlyFirstTab(false);
    m_paneTabs->setTabText(0, QStringLiteral("    PDF Creator    "));
    m_pdf->show();
    // pdf.htm is resolved under the data folder and loaded into pane 1, below the creator panel.
    m_panes[0]->navigate(QUrl::fromLocalFile(m_shell.dataFolder().path(QStringLiteral("pdf.htm"))));
}

void MovieBrowserPage::openAddress(const QUrl& url) {
    showBrowsing();
    m_paneTabs->setCurrentIndex(0);
    m_panes[0]->setSilent(true);
    m_panes[0]->navigate(url);
    m_shell.showPage(objectName());
}

void MovieBrowserPage::moneyExchange() {
    // Pane 1 goes to the home page before openAddress loads the exchange page.
    m_panes[0]->navigate(homePage());
    openAddress(m_table.pageUrl(collections::WebSearchTable::MoneyExchange));
}

void MovieBrowserPage::bookSearch(const QUrl& url) {
    openAddress(url);
    // Side tab index 1 is the Book Information panel, the second one added in the constructor.
    m_sideTabs->setCurrentWidget(m_sideTabs->widget(1));
}

void MovieBrowserPage::showTrailer(const QString& caption, const QUrl& url) {
    if (!m_trailer) {
        // The host is the shell's main window when there is one, and otherwise this page's
        // top-level window. Either way the panel is not a child of the page, which is why the
        // destructor deletes it.
        QWidget* host = m_shell.mainWindow() ? m_shell.mainWindow() : window();
        m_trailer = new TrailerViewPanel(host);
    }
    // The Movie Manager page is brought up before the trailer is handed to the panel.
    m_shell.showPage(QStringLiteral("Movie_Manager"));
    m_trailer->showTrailer(caption, url);
}

void MovieBrowserPage::go() {
    const QString text = m_url->currentText().trimmed();
    // Blank or whitespace-only input does nothing.
    if (text.isEmpty())
        return;
    m_panes[0]->setSilent(true);
    // fromUserInput turns a typed host name without a scheme into a web URL and a local path into
    // a file URL.
    m_panes[0]->navigate(QUrl::fromUserInput(text));
}

QWidget* createMovieBrowserPage(ShellContext& shell, QWidget* parent) {
    return new MovieBrowserPage(shell, parent);
}

} // namespace norvane::gui
