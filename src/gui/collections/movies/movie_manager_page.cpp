#include "gui/collections/movies/movie_manager_page.h"

#include "gui/collections/movies/calendar_flash_popup.h"
#include "gui/collections/movies/movie_description_panel.h"
#include "gui/collections/movies/movie_edit_panel.h"
#include "gui/collections/movies/movie_header_strip.h"
#include "gui/collections/movies/movie_manager_menus.h"
#include "gui/collections/movies/movie_side_panel.h"
#include "gui/collections/rental/rental_window.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/desktop_open.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/html_settings_dialog.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_import_dialog.h"
#include "storage/data_files.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::CommandForm;
using collections::MovieCollection;

namespace {

constexpr const char* kMovieFile = storage::dataFilePath(storage::DataFile::Movies);
constexpr const char* kMovieEditFile = storage::dataFilePath(storage::DataFile::MoviesCopy);
const QStringList kClearedByNew = {"Edit2"}; // the country keeps its text

const storage::RecordField& coverField() {
    return *MovieCollection::fields().fieldForColumn(MovieCollection::CoverPath);
}

} // namespace

MovieManagerPage::MovieManagerPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_movies(shell.dataFolder().path(QString::fromLatin1(kMovieFile))) {
    setObjectName(QStringLiteral("Movie_Manager"));
    m_htmlSettings.title = QStringLiteral("Movie List");

    const QVector<PageCommand> commands = movieCommands(*this, m_shell);
    auto* toolbar = new QWidget(this);
    m_import = addCommandButtons(toolbar, commands).constLast();
    m_header = new MovieHeaderStrip(this);

    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("StringGrid122"));
    m_view->setRecordTable(&m_movies.table());
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    addCommandPopup(m_view, commands);
    connect(m_view, &RecordTableView::recordClicked, this, &MovieManagerPage::loadRow);
    connect(m_view, &RecordTableView::recordDoubleClicked, this, [this](int column, int row) {
        loadRow(column, row);
        m_printPanel->show();
    });

    m_cover = new PictureBox(this);
    m_cover->setObjectName(QStringLiteral("Image1"));
    m_cover->setPlaceholderPath(m_shell.dataFolder().path(coverField().placeholder));
    m_cover->setPlaceholderText(QStringLiteral("No cover"));

    m_printPanel = new MovieDescriptionPanel(this);
    m_printPanel->hide();

    auto* coverColumn = new QWidget(this);
    auto* coverLayout = new QVBoxLayout(coverColumn);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(m_cover, 1);
    coverLayout->addWidget(m_printPanel, 1);

    m_editPanel = new MovieEditPanel(this);
    connect(m_editPanel->addButton(), &QToolButton::clicked, this, &MovieManagerPage::addMovie);
    connect(m_editPanel->editButton(), &QToolButton::clicked, this, &MovieManagerPage::editMovie);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_view);
    splitter->addWidget(coverColumn);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(splitter, 1);
    body->addWidget(m_editPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(m_header);
    layout->addLayout(body, 1);

    m_side = new MovieSidePanel(this);
    connect(m_side->searchBox(), &QLineEdit::textChanged, this, &MovieManagerPage::search);
    m_menu = buildCommandMenu(QStringLiteral("Movie Manager"), QStringLiteral("AdvPopupMenu4"),
                              this, commands);
    wireMirrors();
    registerWithShell();
    setShellButtonsEnabled(false);
}

QString MovieManagerPage::dataPath(const char* relative) const {
    return m_shell.dataFolder().path(QString::fromLatin1(relative));
}

void MovieManagerPage::registerWithShell() {
    // Start-up reads the edit copy and then Movie.dat over it; shutdown writes Movie.dat and
    // then the copy. A Movie.dat that could not be read is left alone; the copy still gets the
    // list, so nothing typed since is lost.
    m_shell.addStoredFile({QString::fromLatin1(kMovieEditFile),
                           [this](const QString& path) { return m_movies.loadFile(path); },
                           [this](const QString& path) { return m_movies.saveFile(path); }});
    m_shell.addStoredFile({QString::fromLatin1(kMovieFile),
                           [this](const QString& path) { return m_movies.loadFile(path); },
                           [this](const QString& path) {
                               if (m_movies.fileUnreadable())
                                   return storage::IoResult::success();
                               return m_movies.saveFile(path);
                           }});
    m_shell.setModuleMenu(QStringLiteral("Movie_Manager"), m_menu);
    m_shell.setNavigationPanel(NavigationPanel::MovieManager, m_side);
    m_shell.registerAction(QString::fromLatin1(actions::OpenRental),
                           [this](const QVariant&) { openRental(); });
}

void MovieManagerPage::wireMirrors() {
    CollectionEditPanel* f = m_editPanel->fields();
    connect(f, &CollectionEditPanel::fieldChanged, this,
            [this, f](int column, const QString& text) {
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

void MovieManagerPage::setShellButtonsEnabled(bool on) {
    m_import->setEnabled(on);
    m_shell.setShellButtonEnabled(ShellButton::RentalLoanManager, on);
}

void MovieManagerPage::showOutcome(const storage::RecordOutcome& out) {
    if (!out.confirmation.isEmpty())
        showConfirmation(this, out.confirmation);
    if (!out.pagerCaption.isEmpty())
        m_shell.setPagerCaption(out.pagerCaption);
    if (!out.error.isEmpty())
        showError(this, out.error);
}

void MovieManagerPage::showOutcomeAndOpen(const storage::RecordOutcome& out, const QString& path) {
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

void MovieManagerPage::resetBrowser() {
    m_shell.triggerAction(QString::fromLatin1(actions::ResetBrowser));
}

void MovieManagerPage::afterListChange(int row) {
    resetBrowser();
    if (row >= 0) {
        m_movies.table().setCurrentCell(MovieCollection::Title, row);
        m_view->scrollTo(m_view->currentIndex());
    }
}

void MovieManagerPage::clearPanel() {
    m_editPanel->fields()->clearFields(kClearedByNew);
    m_side->mirrorTrailer({});
    m_header->setTitle({});
    m_cover->showPlaceholder();
}

void MovieManagerPage::newMovie() {
    clearPanel();
    m_editPanel->slideOut();
}

void MovieManagerPage::clearFields() {
    clearPanel();
    resetBrowser();
}

void MovieManagerPage::loadCover() {
    const QString path =
        askOpenFileName(this, QStringLiteral("Load DVD Cover"),
                        m_shell.dataFolder().path(coverField().startFolder), coverField().format);
    if (path.isEmpty())
        return;
    m_editPanel->fields()->setText(coverField().control, path);
    m_cover->showPicture(path);
}

void MovieManagerPage::loadRow(int column, int row) {
    storage::RecordTable& table = m_movies.table();
    if (!table.cell(column, row).isEmpty()) {
        CollectionEditPanel* f = m_editPanel->fields();
        f->loadRow(table, row);
        m_header->setTitle(f->fieldText(MovieCollection::Title));
        m_cover->showPicture(f->fieldText(MovieCollection::CoverPath));
        m_printPanel->setDescription(
            MovieCollection::descriptionText(f->values(), m_editPanel->format()));
        setShellButtonsEnabled(true);
    }
    // Releasing the mouse empties the search box, which shows every row again; the clicked
    // movie stays the current record, so a following Edit writes into it.
    if (!m_side->searchBox()->text().isEmpty()) {
        m_side->searchBox()->clear();
        const int modelRow = m_view->recordModel()->modelRow(row);
        if (modelRow >= 0) {
            const QModelIndex index = m_view->recordModel()->index(modelRow, column);
            m_view->setCurrentIndex(index);
            m_view->scrollTo(index);
        }
    }
}

void MovieManagerPage::addMovie() {
    const storage::RecordOutcome out = m_movies.addMovie(m_editPanel->fields()->values());
    afterListChange(out.row);
    showOutcome(out);
}

void MovieManagerPage::editMovie() {
    const storage::RecordOutcome out =
        m_movies.editMovie(m_movies.table().currentRow(), m_editPanel->fields()->values());
    afterListChange(out.row);
    showOutcome(out);
}

void MovieManagerPage::deleteMovie(CommandForm form) {
    const int rowsBefore = m_movies.table().rowCount();
    const storage::RecordOutcome out = m_movies.deleteMovie(m_movies.table().currentRow(), form);
    if (m_movies.table().rowCount() != rowsBefore) {
        clearPanel();
        resetBrowser();
    }
    showOutcome(out);
}

void MovieManagerPage::sortList(CommandForm form) {
    showOutcome(m_movies.sortList(form));
}

void MovieManagerPage::clearAll() {
    showOutcome(m_movies.clearAll());
}

void MovieManagerPage::clearAllMovieData() {
    m_movies.clearAllMovieData();
}

void MovieManagerPage::importList(CommandForm form) {
    const QString path =
        askOpenFileName(this, QStringLiteral("Import Movie List"), dataPath("photo\\photo1"),
                        QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    storage::TableImportOptions options;
    if (!TableImportDialog::ask(this, path, options))
        return;
    showOutcome(m_movies.importList(path, options, form));
}

void MovieManagerPage::exportCsv() {
    const QString path = dataPath("Movie_List.CSV");
    const storage::RecordOutcome out = m_movies.exportCsv(path);
    showOutcomeAndOpen(out, path);
}

void MovieManagerPage::exportHtml() {
    // The page is written whatever the user answers in the settings dialog.
    HtmlSettingsDialog::ask(this, m_htmlSettings);
    const QString path = dataPath("Contacts.html");
    const storage::RecordOutcome out = m_movies.exportHtml(path, m_htmlSettings);
    showOutcomeAndOpen(out, path);
}

void MovieManagerPage::search(const QString& text) {
    m_shell.showPage(QStringLiteral("Movie_Manager"));
    m_movies.search(text);
}

void MovieManagerPage::openRental() {
    QWidget* window = m_shell.secondaryWindow(QStringLiteral("TRental1"));
    if (!window) {
        // Without the shell's window (tests, or a shell that has not made it) one is made here
        // once and kept.
        if (!m_rental)
            m_rental = createRentalWindow(m_shell, m_shell.mainWindow() ? m_shell.mainWindow()
                                                                        : this->window());
        window = m_rental;
    }
    CollectionEditPanel* f = m_editPanel->fields();
    if (auto* rental = qobject_cast<RentalWindow*>(window))
        rental->openWith(f->fieldText(MovieCollection::Title),
                         f->fieldText(MovieCollection::CoverPath));
    else if (window)
        window->show();
}

void MovieManagerPage::calendarFlash() {
    showCalendarFlash(this, m_cover);
}

void MovieManagerPage::slideOutEditPanel() {
    m_editPanel->slideOut();
}

void MovieManagerPage::printDescription(QPrinter* printer) {
    m_printPanel->print(printer);
}

QWidget* createMovieManagerPage(ShellContext& shell, QWidget* parent) {
    return new MovieManagerPage(shell, parent);
}

} // namespace norvane::gui
