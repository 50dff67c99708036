#include "gui/collections/movies/movie_manager_page.h"

#include "gui/collections/movies/movie_description_panel.h"
#include "gui/collections/movies/movie_edit_panel.h"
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

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::CommandForm;
using collections::MovieCollection;

namespace {

const char kMovieFile[] = "photo\\photo1\\Movie.dat";
const char kMovieEditFile[] = "photo\\photo1\\Movie_Edit.dat";
const QStringList kClearedByNew = {"Edit2"}; // the country keeps its text

} // namespace

MovieManagerPage::MovieManagerPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_movies(shell.dataFolder().path(QString::fromLatin1(kMovieFile))) {
    setObjectName(QStringLiteral("Movie_Manager"));
    m_htmlSettings.title = QStringLiteral("Movie List");

    auto* toolbar = new QWidget(this);
    buildToolbar(toolbar);

    m_left = new QLabel(this);
    m_left->setObjectName(QStringLiteral("Adv1"));
    m_centre = new QLabel(this);
    m_centre->setObjectName(QStringLiteral("AdvSmoothLabel1"));
    m_centre->setAlignment(Qt::AlignCenter);
    QFont big = m_centre->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_centre->setFont(big);
    m_right = new QLabel(this);
    m_right->setObjectName(QStringLiteral("Adv2"));
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* header = new QHBoxLayout;
    header->addWidget(m_left, 1);
    header->addWidget(m_centre, 2);
    header->addWidget(m_right, 1);

    m_view = new RecordTableView(this);
    m_view->setObjectName(QStringLiteral("StringGrid122"));
    m_view->setRecordTable(&m_movies.table());
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(m_view);
    QAction* clearAllAction = popup->addAction(QStringLiteral("Clear All"));
    clearAllAction->setObjectName(QStringLiteral("ClearAll1"));
    connect(clearAllAction, &QAction::triggered, this, &MovieManagerPage::clearAll);
    connect(m_view, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(m_view->viewport()->mapToGlobal(at)); });
    connect(m_view, &RecordTableView::recordClicked, this, &MovieManagerPage::loadRow);
    connect(m_view, &RecordTableView::recordDoubleClicked, this, [this](int column, int row) {
        loadRow(column, row);
        m_printPanel->show();
    });

    m_cover = new PictureBox(this);
    m_cover->setObjectName(QStringLiteral("Image1"));
    m_cover->setPlaceholderPath(dataPath("new_movies.jpg"));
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
    layout->addLayout(header);
    layout->addLayout(body, 1);

    m_side = new MovieSidePanel(this);
    connect(m_side->searchBox(), &QLineEdit::textChanged, this, &MovieManagerPage::search);
    buildMenu();
    wireMirrors();
    registerWithShell();
    setShellButtonsEnabled(false);
}

QString MovieManagerPage::dataPath(const char* relative) const {
    return m_shell.dataFolder().path(QString::fromLatin1(relative));
}

void MovieManagerPage::buildToolbar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, bar, row](const char* name, const char* text, const char* hint,
                                         auto slot) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    const auto toolbarForm = CommandForm::Toolbar;
    button("AdvToolButton16", "&New", "Add New Movie", [this] { newMovie(); });
    button("AdvToolButton10", "&Edit", "Edit or Chage Information on this Movie",
           [this] { m_editPanel->slideOut(); });
    button("AdvToolButton11", "&Open", "Load a DVD Cover for the Movie", [this] { loadCover(); });
    button("AdvToolButton12", "&Delete", "Delete Current Movie",
           [this, toolbarForm] { deleteMovie(toolbarForm); });
    button("AdvToolButton13", "&HTML", "Save your Movie List as HTML Page",
           [this] { exportHtml(); });
    button("AdvToolButton14", "&Sort", "Sort your Movie List",
           [this, toolbarForm] { sortList(toolbarForm); });
    button("Clear_22", "&Clear Edit Fields", "Clear List", [this] { clearFields(); });
    button("Burn12", "&Burn DVD", "Burn DVD",
           [this] { m_shell.showPage(QStringLiteral("DVD_Burn")); });
    m_import = button("Burn4a", "&Import Movie List", "Import Movie List",
                      [this, toolbarForm] { importList(toolbarForm); });
    row->addStretch(1);
}

void MovieManagerPage::buildMenu() {
    m_menu = new QMenu(QStringLiteral("Movie Manager"), this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu4"));
    const auto item = [this](const char* name, const char* text, auto slot) {
        QAction* a = m_menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    const auto menuForm = CommandForm::Menu;
    item("MenuItem9", "Add New Movie", [this] { newMovie(); });
    item("MenuItem10", "Edit Movie", [this] {
        m_shell.showPage(QStringLiteral("Movie_Manager"));
        m_editPanel->slideOut();
    });
    item("MenuItem11", "Load DVD Cover", [this] { loadCover(); });
    item("MenuItem12", "Delete Movie", [this, menuForm] { deleteMovie(menuForm); });
    item("MenuItem_SaveHtml", "Save as HTML Page", [this] { exportHtml(); });
    item("MenuItem_Sort", "Sort The Movie List", [this, menuForm] { sortList(menuForm); });
    item("MenuItem_ClearEdits", "Clear All Edits", [this] { clearFields(); });
    item("MenuItem_Import", "Import Movie List", [this, menuForm] { importList(menuForm); });
    item("MenuItem_Export", "Export Movie List", [this] { exportCsv(); });
    item("MenuItem_ClearData", "Clear All Movie Data", [this] { clearAllMovieData(); });
    m_menu->addSeparator();
    item("MenuItem_Rental", "Movie Rental", [this] {
        m_shell.showPage(QStringLiteral("Movie_Manager"));
        openRental();
    });
    item("MenuItem_CalendarFlash", "Calendar Flash", [this] { calendarFlash(); });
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
                               if (m_movies.movieFileUnreadable())
                                   return storage::IoResult::success();
                               return m_movies.saveFile(path);
                           }});
    m_shell.setModuleMenu(QStringLiteral("Movie_Manager"), m_menu);
    m_shell.setNavigationPanel(3, m_side);
    m_shell.registerAction(QString::fromLatin1(actions::OpenRental),
                           [this](const QVariant&) { openRental(); });
}

void MovieManagerPage::wireMirrors() {
    CollectionEditPanel* f = m_editPanel->fields();
    connect(f, &CollectionEditPanel::fieldChanged, this,
            [this, f](int column, const QString& text) {
                switch (column) {
                case MovieCollection::Title:
                    m_centre->setText(text);
                    m_side->mirrorTitle(text);
                    break;
                case MovieCollection::TrailerLink:
                    m_side->mirrorTrailer(text);
                    break;
                case MovieCollection::ReleaseDate:
                    m_left->setText(f->fieldText(MovieCollection::Duration));
                    break;
                case MovieCollection::Genre:
                    m_right->setText(f->fieldText(MovieCollection::ReleaseDate));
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
    if (QWidget* main = m_shell.mainWindow())
        if (auto* rental = main->findChild<QWidget*>(QStringLiteral("tol7")))
            rental->setEnabled(on);
}

void MovieManagerPage::setPagerCaption(const QString& text) {
    QWidget* main = m_shell.mainWindow();
    QWidget* pager = main ? main->findChild<QWidget*>(QStringLiteral("AdvToolBarPager1")) : nullptr;
    if (!pager)
        return;
    if (auto* caption = pager->findChild<QLabel*>(QStringLiteral("TitleCaption")))
        caption->setText(text);
    pager->setProperty("caption", text);
}

void MovieManagerPage::showOutcome(const collections::CollectionOutcome& out) {
    if (!out.confirmation.isEmpty())
        showConfirmation(this, out.confirmation);
    if (!out.pagerCaption.isEmpty())
        setPagerCaption(out.pagerCaption);
    if (!out.error.isEmpty())
        showError(this, out.error);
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
    m_centre->clear();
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
        askOpenFileName(this, QStringLiteral("Load DVD Cover"), dataPath("photo\\image"),
                        QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    if (path.isEmpty())
        return;
    m_editPanel->fields()->setText(QStringLiteral("Image_Add2"), path);
    m_cover->showPicture(path);
}

void MovieManagerPage::loadRow(int column, int row) {
    storage::RecordTable& table = m_movies.table();
    if (!table.cell(column, row).isEmpty()) {
        CollectionEditPanel* f = m_editPanel->fields();
        f->loadRow(table, row);
        m_centre->setText(f->fieldText(MovieCollection::Title));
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
    const collections::CollectionOutcome out = m_movies.addMovie(m_editPanel->fields()->values());
    afterListChange(out.row);
    showOutcome(out);
}

void MovieManagerPage::editMovie() {
    const collections::CollectionOutcome out =
        m_movies.editMovie(m_movies.table().currentRow(), m_editPanel->fields()->values());
    afterListChange(out.row);
    showOutcome(out);
}

void MovieManagerPage::deleteMovie(CommandForm form) {
    const int rowsBefore = m_movies.table().rowCount();
    const collections::CollectionOutcome out =
        m_movies.deleteMovie(m_movies.table().currentRow(), form);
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
    collections::TableImportOptions options;
    if (!TableImportDialog::ask(this, path, options))
        return;
    showOutcome(m_movies.importList(path, options, form));
}

void MovieManagerPage::exportCsv() {
    const QString path = dataPath("Movie_List.CSV");
    const collections::CollectionOutcome out = m_movies.exportCsv(path);
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
}

void MovieManagerPage::exportHtml() {
    // The page is written whatever the user answers in the settings dialog.
    HtmlSettingsDialog::ask(this, m_htmlSettings);
    const QString path = dataPath("Contacts.html");
    const collections::CollectionOutcome out = m_movies.exportHtml(path, m_htmlSettings);
    showOutcome(out);
    if (out.ok())
        openFileWithDesktop(path);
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
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("CalendarFlash"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    layout->addWidget(calendar);
    popup->resize(400, 450);
    const QPoint beside = m_cover->mapToGlobal(QPoint(m_cover->width(), 0));
    popup->move(beside.x() - popup->width(), beside.y());
    popup->show();
}

void MovieManagerPage::printDescription(QPrinter* printer) {
    m_printPanel->print(printer);
}

QWidget* createMovieManagerPage(ShellContext& shell, QWidget* parent) {
    return new MovieManagerPage(shell, parent);
}

} // namespace norvane::gui
