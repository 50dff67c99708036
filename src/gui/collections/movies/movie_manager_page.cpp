/*
 * Builds the Movie Manager page around a CollectionPageKit that owns the movie table, the edit
 * panel, the menu and the tool bar. The page adds the movie-only widgets: a header strip above the
 * table, a description panel in the side column, and the web-search side panel. Field edits are
 * copied to the header and side panel, and a loaded row refreshes the header and description. At
 * construction the page registers its two stored files, its menu, its side panel and three shell
 * actions with the shell. It turns the import button and the shell's rental button on while shown
 * and off while hidden.
 */
#include "gui/collections/movies/movie_manager_page.h"

#include "gui/collections/movies/calendar_flash_popup.h"
#include "gui/collections/movies/movie_description_panel.h"
#include "gui/collections/movies/movie_header_strip.h"
#include "gui/collections/movies/movie_manager_menus.h"
#include "gui/collections/movies/movie_pickers.h"
#include "gui/collections/movies/movie_side_panel.h"
#include "gui/collections/rental/rental_window.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"

#include <QLineEdit>
#include <QToolButton>

namespace norvane::gui {

using collections::MovieCollection;

namespace {

// Relative to the shell's data folder; the same path feeds the collection and one of the two
// stored files.
constexpr const char* kMovieFile = storage::dataFilePath(storage::DataFile::Movies);
// The edit copy appears only as a stored file; the collection itself is opened on kMovieFile.
constexpr const char* kMovieEditFile = storage::dataFilePath(storage::DataFile::MoviesCopy);

// The object names and captions the kit gives to the table, add panel, buttons, picture box and
// menu it builds.
CollectionPageDescription moviePage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Movie_Manager");
    d.tableName = QStringLiteral("StringGrid122");
    d.panelName = QStringLiteral("Add_Movie_Panel");
    d.panelTitle = QStringLiteral("Add Movie");
    d.addName = QStringLiteral("AdvToolButton111a");
    d.addCaption = QStringLiteral("Add New Movie");
    d.editName = QStringLiteral("AdvToolButton111b");
    d.editCaption = QStringLiteral("Edit Movie");
    d.closeName = QStringLiteral("Add_Movie_Close");
    d.focusControl = QStringLiteral("Edit1");
    d.keptByNew = {QStringLiteral("Edit2")}; // the country keeps its text
    d.pictureName = QStringLiteral("Image1");
    d.pictureCaption = QStringLiteral("No cover");
    d.menuTitle = QStringLiteral("Movie Manager");
    d.menuName = QStringLiteral("AdvPopupMenu4");
    d.changeAction = QString::fromLatin1(actions::ResetBrowser);
    return d;
}

} // namespace

MovieManagerPage::MovieManagerPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_movies(shell.dataFolder().path(QString::fromLatin1(kMovieFile))) {
    m_htmlSettings.title = QStringLiteral("Movie List");
    // movieCommands is evaluated before m_kit is assigned, so m_kit is still null while that call
    // runs.
    m_kit = new CollectionPageKit(this, shell, m_movies, moviePage(), movieCommands(*this, shell));
    // The pickers need the kit's edit panel. The returned "Format:" field is kept because its text
    // goes into every description that showLoadedMovie builds.
    m_format = addMoviePickers(m_kit->fields());
    m_header = new MovieHeaderStrip(this);
    m_kit->addAboveTable(m_header);
    m_printPanel = new MovieDescriptionPanel(this);
    // The panel stays hidden until a row is double-clicked. A row loaded any other way refreshes
    // the description but does not show it.
    m_printPanel->hide();
    m_kit->addToSideColumn(m_printPanel, 1);
    connect(m_kit, &CollectionPageKit::rowLoaded, this, &MovieManagerPage::showLoadedMovie);
    connect(m_kit->view(), &RecordTableView::recordDoubleClicked, this,
            [this](int column, int row) {
                // Loading goes through the kit, which emits rowLoaded, so showLoadedMovie runs
                // before the panel appears.
                m_kit->loadRow(column, row);
                m_printPanel->show();
            });
    m_side = new MovieSidePanel(this);
    // Typing in the side panel's search box narrows the movie list through the kit, not through
    // searchRequested.
    m_kit->attachSearchBox(m_side->searchBox());
    connect(m_side, &MovieSidePanel::searchRequested, this, &MovieManagerPage::webSearch);
    wireMirrors();
    registerWithShell();
    // Until the page is shown or a movie loads, the import button and the rental button stay off.
    setShellButtonsEnabled(false);
}

QMenu* MovieManagerPage::movieMenu() const {
    return m_kit->menu();
}

void MovieManagerPage::registerWithShell() {
    // Start-up reads the edit copy and then Movie.dat over it; shutdown writes Movie.dat and
    // then the copy. A Movie.dat that could not be read is left alone; the copy still gets the
    // list, so nothing typed since is lost.
    m_shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kMovieEditFile)));
    m_shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kMovieFile)));
    // The key matches the pageName that moviePage gives the kit.
    m_shell.setModuleMenu(QStringLiteral("Movie_Manager"), movieMenu());
    m_shell.setNavigationPanel(NavigationPanel::MovieManager, m_side);
    m_shell.registerAction(QString::fromLatin1(actions::OpenRental),
                           [this](const QVariant&) { openRental(); });
    // The browser's "Add Movie Info" panel fills these fields and adds the movie they hold.
    m_shell.registerAction(QString::fromLatin1(actions::SetMovieField), [this](const QVariant& v) {
        // The value must be a two-item list of column and text, for example
        // {MovieCollection::Title, "Alien"}. Any other size is dropped without a message.
        const QVariantList field = v.toList();
        if (field.size() == 2)
            m_kit->fields()->setFieldText(field[0].toInt(), field[1].toString());
    });
    m_shell.registerAction(QString::fromLatin1(actions::AddMovieFromBrowser),
                           [this](const QVariant&) { addFromBrowser(); });
}

// Adds whatever the browser left in the fields, then updates the pager caption from the
// collection. It reopens the add panel and brings the page forward.
void MovieManagerPage::addFromBrowser() {
    m_kit->addRecord(); // sorted and saved at once, like every other add
    m_shell.setPagerCaption(m_movies.pagerCaption());
    m_kit->openPanel();
    m_shell.showPage(QStringLiteral("Movie_Manager"));
}

void MovieManagerPage::webSearch(const QString& button, const QString& text) {
    // QUrl::fromUserInput also accepts links typed without a scheme, such as "imdb.com/title/x",
    // which it reads as an http URL.
    const QUrl trailer = QUrl::fromUserInput(m_side->field(QStringLiteral("Edit11"))->text());
    // The trailer button shows the link in the shell's trailer view, captioned with the title
    // copy. If no handler takes the ShowTrailer action, the desktop opens the link instead.
    if (button == QLatin1String("m55")) {
        const QVariantMap show{
            {QStringLiteral("caption"), m_side->field(QStringLiteral("Search1"))->text()},
            {QStringLiteral("url"), trailer}};
        if (!m_shell.triggerAction(QString::fromLatin1(actions::ShowTrailer), show))
            openWithDesktop(trailer);
        return;
    }
    // Every other button goes to the shell as a MovieSearch request, with the text and the current
    // release-date field. The result of the trigger is not checked.
    const QVariantMap search{
        {QStringLiteral("button"), button},
        {QStringLiteral("text"), text},
        {QStringLiteral("releaseDate"), m_kit->fields()->fieldText(MovieCollection::ReleaseDate)}};
    m_shell.triggerAction(QString::fromLatin1(actions::MovieSearch), search);
}

void MovieManagerPage::wireMirrors() {
    CollectionEditPanel* f = m_kit->fields();
    connect(f, &CollectionEditPanel::fieldChanged, this,
            [this, f](int column, const QString& text) {
                // A title change reaches the header and the five title copies in the side panel,
                // and a trailer-link change reaches the side panel's "Edit11".
                switch (column) {
                case MovieCollection::Title:
                    m_header->setTitle(text);
                    m_side->mirrorTitle(text);
                    break;
                case MovieCollection::TrailerLink:
                    m_side->mirrorTrailer(text);
                    break;
                case MovieCollection::ReleaseDate:
                    m_header->setLeftText(f->fieldText(MovieCollection::Duration));
                    break;
                case MovieCollection::Genre:
                    m_header->setRightText(f->fieldText(MovieCollection::ReleaseDate));
                    break;
                default:
                    break;
                }
            });
}

void MovieManagerPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setShellButtonsEnabled(true);
}

void MovieManagerPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    setShellButtonsEnabled(false);
}

// constLast needs the kit to have at least one tool button.
void MovieManagerPage::setShellButtonsEnabled(bool on) {
    m_kit->toolButtons().constLast()->setEnabled(on); // "&Import Movie List"
    m_shell.setShellButtonEnabled(ShellButton::RentalLoanManager, on);
}

// The description is rebuilt from all the field values plus the Format text, so picking a
// different format changes the next description.
void MovieManagerPage::showLoadedMovie() {
    CollectionEditPanel* f = m_kit->fields();
    m_header->setTitle(f->fieldText(MovieCollection::Title));
    m_printPanel->setDescription(MovieCollection::descriptionText(f->values(), m_format->text()));
    setShellButtonsEnabled(true);
}

void MovieManagerPage::newMovie() {
    m_kit->newRecord();
}

void MovieManagerPage::clearFields() {
    m_kit->clearFields();
}

void MovieManagerPage::clearAll() {
    m_kit->clearRecords();
}

void MovieManagerPage::clearAllMovieData() {
    // This goes straight to the collection; the kit is not called.
    m_movies.clearAllMovieData();
}

void MovieManagerPage::exportHtml() {
    m_kit->exportHtml(QStringLiteral("Contacts.html"), m_htmlSettings);
}

void MovieManagerPage::openRental() {
    // The shell's own rental window comes first; m_rental is used only when the shell has none.
    QWidget* window = m_shell.secondaryWindow(QStringLiteral("TRental1"));
    if (!window) {
        // Without the shell's window (tests, or a shell that has not made it) one is made here
        // once and kept.
        if (!m_rental)
            m_rental = createRentalWindow(m_shell, m_shell.mainWindow() ? m_shell.mainWindow()
                                                                        : this->window());
        // m_rental is a QPointer, so if that window is destroyed it reads null and the next call
        // makes a new one.
        window = m_rental;
    }
    CollectionEditPanel* f = m_kit->fields();
    // A RentalWindow is opened on the current movie's title and cover path. Any other widget the
    // shell returns is only shown.
    if (auto* rental = qobject_cast<RentalWindow*>(window))
        rental->openWith(f->fieldText(MovieCollection::Title),
                         f->fieldText(MovieCollection::CoverPath));
    else if (window)
        window->show();
}

void MovieManagerPage::calendarFlash() {
    showCalendarFlash(this, m_kit->pictureBox());
}

void MovieManagerPage::printDescription(QPrinter* printer) {
    // A null printer leaves the choice to the print dialog.
    m_printPanel->print(printer);
}

QWidget* createMovieManagerPage(ShellContext& shell, QWidget* parent) {
    return new MovieManagerPage(shell, parent);
}

} // namespace norvane::gui
