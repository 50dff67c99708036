/*
 * Builds the Music Collection page as two tabs: a CollectionPageKit on the first, with a floating
 * add panel, and a gallery of the data folder's "Music" pictures on the second. The first tab also
 * gets a hidden search bar above the table, a picture strip in the side column and a "..." button
 * after each picture field. The fields' changes feed the strip, and the search bar appears when
 * the find dialog opens. The page's tool-bar and table pop-up commands come from commands(), and
 * the album file is registered with the shell as a stored file.
 */
#include "gui/collections/music/music_collection_page.h"

#include "gui/collections/music/music_picture_strip.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/picture_gallery.h"
#include "gui/widgets/record_table_view.h"
#include "gui/widgets/table_find_dialog.h"
#include "gui/widgets/table_print_preview.h"
#include "storage/data_files.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::CommandForm;
using collections::MusicCollection;

namespace {

constexpr const char* kMusicFile = storage::dataFilePath(storage::DataFile::Music);

// The floating add panel is 420 wide and closes after each add or edit. Its display memo shows
// values without labels.
CollectionPageDescription musicPage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Music_Collection");
    d.tableName = QStringLiteral("StringGrid_Music2");
    d.panelStyle = PanelStyle::Floating;
    d.panelName = QStringLiteral("Music_Add_Panel");
    d.panelTitle = QStringLiteral("Add Music Collection");
    d.addName = QStringLiteral("addd6");
    d.addCaption = QStringLiteral("Add");
    d.editName = QStringLiteral("addd7");
    d.editCaption = QStringLiteral("Edit");
    d.closeName = QStringLiteral("Music_Add_Close");
    d.focusControl = QStringLiteral("LabeledEdit5");
    d.displayMemoName = QStringLiteral("AdvMemo1_Music");
    d.displayMemoLabels = false;
    d.closePanelAfterChange = true;
    d.panelWidth = 420;
    return d;
}

} // namespace

MusicCollectionPage::MusicCollectionPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_albums(shell.dataFolder().path(QString::fromLatin1(kMusicFile))) {
    setObjectName(QStringLiteral("Music_Collection"));
    m_htmlSettings.title = QStringLiteral("Music Collection");
    auto* tabs = new QTabWidget(this);
    auto* addTab = new QWidget(tabs);
    addTab->setObjectName(QStringLiteral("Add_Music_Collection"));
    // The kit is built on the first tab's widget, not on the page itself.
    m_kit = new CollectionPageKit(addTab, shell, m_albums, musicPage(), commands());
    RecordTableView* view = m_kit->view();
    view->setToolTip(QStringLiteral("Right click to clear all"));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_kit->addAboveTable(buildSearchBar());
    m_pictures = new MusicPictureStrip(addTab);
    m_kit->addToSideColumn(m_pictures, 2);
    // This depends on the picture columns being consecutive from CoverPath. For example, CoverPath
    // + 2 becomes index 2, "Photo #2".
    connect(m_kit->fields(), &CollectionEditPanel::fieldChanged, m_pictures,
            [this](int column, const QString& text) {
                if (column >= MusicCollection::CoverPath && column <= MusicCollection::Photo4Path)
                    m_pictures->showPicture(column - MusicCollection::CoverPath, text);
            });
    // The buttons go after controls that the kit's edit panel already holds.
    addPictureButtons();
    m_gallery = new PictureGallery(QStringLiteral("Music Collection"), 100, tabs);
    m_gallery->setObjectName(QStringLiteral("AdvSmoothImageListBox2"));
    // Only .jpg and .jpeg files in the data folder's "Music" subfolder are listed.
    m_gallery->setFolder(shell.dataFolder().path(QStringLiteral("Music")),
                         {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")});
    tabs->addTab(addTab, QStringLiteral("Add Music Collection"));
    tabs->addTab(m_gallery, QStringLiteral("Music Collection Images"));
    (new QVBoxLayout(this))->addWidget(tabs);
    shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kMusicFile)));
}

QVector<PageCommand> MusicCollectionPage::commands() {
    constexpr auto Bar = CommandPlace::ToolBar;
    // The kit is built from these commands, so each one finds it when it runs.
    const auto kit = [this](auto command) { return [this, command] { command(*m_kit); }; };
    return {
        {Bar, "Add_Music1", "Add", {}, kit([](CollectionPageKit& k) { k.openPanel(); })},
        {Bar, "Edit_Music1", "Edit", {}, kit([](CollectionPageKit& k) { k.editCurrent(); })},
        {Bar, "Delete_Music1", "Delete", {}, kit([](CollectionPageKit& k) {
             k.deleteRecord(CommandForm::Toolbar);
         })},
        {Bar, "Search_Music1", "Search", {}, [this] { findInTable(); }},
        {Bar, "Html_Music1", "HTML", {}, kit([this](CollectionPageKit& k) {
             k.exportHtml(QStringLiteral("Music_Collection.html"), m_htmlSettings);
         })},
        {Bar, "CSV_Music1", "CSV", {}, kit([](CollectionPageKit& k) {
             k.exportCsv(QStringLiteral("Music\\Music_Collection.CSV"));
         })},
        {Bar,
         "Print_Music1",
         "Print",
         {},
         [this] { showTablePrintPreview(m_albums.table(), this); }},
        // Empties the rows but keeps them; the emptied list reaches the file at the next save.
        {CommandPlace::TablePopup,
         "ClearAll6",
         "Clear All",
         {},
         [this] { m_albums.table().ClearDataRows(); }},
    };
}

void MusicCollectionPage::addPictureButtons() {
    // Picture i gets names[i], so this table must have at least PictureCount entries.
    const char* names[] = {"addd1", "addd2", "addd4", "addd3", "addd5"};
    for (int i = 0; i < MusicCollection::PictureCount; ++i) {
        const int column = MusicCollection::CoverPath + i;
        auto* button = new QToolButton(m_kit->fields());
        button->setObjectName(QLatin1String(names[i]));
        button->setText(QStringLiteral("..."));
        button->setToolTip(QStringLiteral("Choose a picture"));
        connect(button, &QToolButton::clicked, this,
                [this, column] { m_kit->pickPicture(column, QStringLiteral("Open Picture")); });
        // Each button goes right after the control that the collection's record description gives
        // for its column. The button opens a picker that writes to that column.
        const storage::RecordField* f = m_albums.description().fieldForColumn(column);
        m_kit->fields()->insertAfter(f->control, QString(), button);
    }
}

QWidget* MusicCollectionPage::buildSearchBar() {
    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("Music_Search_Bar"));
    auto* box = new QLineEdit(m_searchBar);
    box->setObjectName(QStringLiteral("Edit40"));
    auto* hide = new QToolButton(m_searchBar);
    hide->setObjectName(QStringLiteral("SpeedButton6"));
    hide->setText(QStringLiteral("Hide"));
    connect(hide, &QToolButton::clicked, m_searchBar, &QWidget::hide);
    auto* row = new QHBoxLayout(m_searchBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Search:"), m_searchBar));
    row->addWidget(box, 1);
    row->addWidget(hide);
    // The box filters the list through the kit. The bar stays hidden until findInTable shows it or
    // the Hide button hides it again.
    m_kit->attachSearchBox(box);
    m_searchBar->hide();
    return m_searchBar;
}

void MusicCollectionPage::findInTable() {
    // Each call makes a new dialog, which WA_DeleteOnClose destroys when closed.
    auto* dialog = new TableFindDialog(m_kit->view(), TableFindDialog::Mode::Find, this);
    dialog->setObjectName(QStringLiteral("Music_Find_Dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMessageTexts(QStringLiteral("Could not find text"),
                            QStringLiteral("No more occurrences of text "));
    dialog->show();
    m_searchBar->show();
}

QWidget* createMusicCollectionPage(ShellContext& shell, QWidget* parent) {
    return new MusicCollectionPage(shell, parent);
}

} // namespace norvane::gui
