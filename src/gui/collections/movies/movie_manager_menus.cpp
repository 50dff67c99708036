#include "gui/collections/movies/movie_manager_menus.h"

#include "gui/collections/movies/movie_manager_page.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/record_table_view.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace norvane::gui {

using collections::CommandForm;

namespace {

const QString kPageName = QStringLiteral("Movie_Manager");

} // namespace

QToolButton* buildMovieToolBar(MovieManagerPage& page, ShellContext& shell, QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [&page, bar, row](const char* name, const char* text, const char* hint,
                                          auto command) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        QObject::connect(b, &QToolButton::clicked, &page, command);
        row->addWidget(b);
        return b;
    };
    MovieManagerPage* p = &page;
    button("AdvToolButton16", "&New", "Add New Movie", [p] { p->newMovie(); });
    button("AdvToolButton10", "&Edit", "Edit or Chage Information on this Movie",
           [p] { p->slideOutEditPanel(); });
    button("AdvToolButton11", "&Open", "Load a DVD Cover for the Movie", [p] { p->loadCover(); });
    button("AdvToolButton12", "&Delete", "Delete Current Movie",
           [p] { p->deleteMovie(CommandForm::Toolbar); });
    button("AdvToolButton13", "&HTML", "Save your Movie List as HTML Page",
           [p] { p->exportHtml(); });
    button("AdvToolButton14", "&Sort", "Sort your Movie List",
           [p] { p->sortList(CommandForm::Toolbar); });
    button("Clear_22", "&Clear Edit Fields", "Clear List", [p] { p->clearFields(); });
    button("Burn12", "&Burn DVD", "Burn DVD",
           [&shell] { shell.showPage(QStringLiteral("DVD_Burn")); });
    QToolButton* import = button("Burn4a", "&Import Movie List", "Import Movie List",
                                 [p] { p->importList(CommandForm::Toolbar); });
    row->addStretch(1);
    return import;
}

QMenu* buildMovieMenu(MovieManagerPage& page, ShellContext& shell) {
    auto* menu = new QMenu(QStringLiteral("Movie Manager"), &page);
    menu->setObjectName(QStringLiteral("AdvPopupMenu4"));
    const auto item = [&page, menu](const char* name, const char* text, auto command) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        QObject::connect(a, &QAction::triggered, &page, command);
    };
    MovieManagerPage* p = &page;
    ShellContext* s = &shell;
    item("MenuItem9", "Add New Movie", [p] { p->newMovie(); });
    item("MenuItem10", "Edit Movie", [p, s] {
        s->showPage(kPageName);
        p->slideOutEditPanel();
    });
    item("MenuItem11", "Load DVD Cover", [p] { p->loadCover(); });
    item("MenuItem12", "Delete Movie", [p] { p->deleteMovie(CommandForm::Menu); });
    item("MenuItem_SaveHtml", "Save as HTML Page", [p] { p->exportHtml(); });
    item("MenuItem_Sort", "Sort The Movie List", [p] { p->sortList(CommandForm::Menu); });
    item("MenuItem_ClearEdits", "Clear All Edits", [p] { p->clearFields(); });
    item("MenuItem_Import", "Import Movie List", [p] { p->importList(CommandForm::Menu); });
    item("MenuItem_Export", "Export Movie List", [p] { p->exportCsv(); });
    item("MenuItem_ClearData", "Clear All Movie Data", [p] { p->clearAllMovieData(); });
    menu->addSeparator();
    item("MenuItem_Rental", "Movie Rental", [p, s] {
        s->showPage(kPageName);
        p->openRental();
    });
    item("MenuItem_CalendarFlash", "Calendar Flash", [p] { p->calendarFlash(); });
    return menu;
}

void addMovieListPopup(MovieManagerPage& page, RecordTableView* view) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(view);
    QAction* clearAll = popup->addAction(QStringLiteral("Clear All"));
    clearAll->setObjectName(QStringLiteral("ClearAll1"));
    QObject::connect(clearAll, &QAction::triggered, &page, &MovieManagerPage::clearAll);
    QObject::connect(
        view, &QWidget::customContextMenuRequested, popup,
        [view, popup](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
}

} // namespace norvane::gui
