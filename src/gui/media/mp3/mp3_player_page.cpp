/*
 * Assembles the MP3 page from a folder browser, two file lists, the tag and stream panels and a
 * two-column overview table. Choosing a folder fills the main list; moving its current item stores
 * the path in a hidden edit, analyses the stream and reads the ID3v1 tag into the panels and the
 * table. That hidden edit is the page's current file: double-click, saving and "Play Tag" all read
 * it. The second list is filled from a folder picked by dialog and only plays or serves the pop-up
 * menu.
 */
#include "gui/media/mp3/mp3_player_page.h"

#include "gui/media/mp3/mp3_file_list.h"
#include "gui/media/mp3/mp3_folder_browser.h"
#include "gui/media/mp3/mp3_info_panel.h"
#include "gui/media/mp3/mp3_tag_panel.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/message_boxes.h"
#include "gui/widgets/record_table_model.h"
#include "gui/widgets/record_table_view.h"
#include "media/mp3/id3v1_file.h"
#include "media/mp3/mp3_pattern_rename.h"
#include "media/mp3/mpeg_stream_analyzer.h"
#include "storage/record_table.h"

#include <QAudioOutput>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {

// Row 0 holds the column captions, so the data rows start at 1: Title is 1, Image Cover 7, and
// RowCount 8 is both the table's row count and the loop bound.
enum OverviewRow { Title = 1, Artist, Album, Year, Track, Genre, ImageCover, RowCount };

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

Mp3PlayerPage::Mp3PlayerPage(ShellContext&, QWidget* parent)
    : QWidget(parent), m_tags(new Mp3TagPanel(this)), m_info(new Mp3InfoPanel(this)) {
    buildOverview();

    auto* middle = new QVBoxLayout;
    middle->addWidget(m_tags);
    middle->addWidget(m_overviewView, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildLists(), 1);
    layout->addLayout(middle, 2);
    layout->addWidget(m_info, 1);
    // Must follow buildLists, as it hooks the context menus of both file lists created there.
    buildMenu();

    connect(m_tags, &Mp3TagPanel::saveClicked, this, [this] { saveTag(false); });
    // The browser emitted its first folderChosen inside its own constructor, before the connection
    // in buildLists existed, so the starting folder is shown here.
    showFolder(m_browser->currentFolder());
}

QWidget* Mp3PlayerPage::buildLists() {
    auto* lists = new QWidget(this);
    m_browser = new Mp3FolderBrowser(lists);
    m_files = new Mp3FileList(lists);
    m_files->setObjectName(QStringLiteral("FileList"));
    m_files->setToolTip(QStringLiteral("Double Click to Play Title"));
    m_selected = new QLineEdit(lists);
    m_selected->setObjectName(QStringLiteral("Edit38"));
    m_selected->hide();
    m_pattern = new QComboBox(lists);
    m_pattern->setObjectName(QStringLiteral("ComboBox2"));
    m_pattern->setEditable(true);
    auto* rename = button(lists, "MP3_Change1", QStringLiteral("&Chang MP3 File Name"));
    auto* search = button(lists, "AdvGlow_Search_MP3", QStringLiteral("Search MP3 Files"));
    m_searchFolder = new QLabel(QStringLiteral("MP3 Folder"), lists);
    m_searchFolder->setObjectName(QStringLiteral("txtFolder"));
    m_found = new Mp3FileList(lists);
    m_found->setObjectName(QStringLiteral("FileList1"));

    auto* layout = new QVBoxLayout(lists);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_browser, m_files, m_selected, m_pattern,
                                                      rename, search, m_searchFolder, m_found})
        layout->addWidget(w, w == m_browser || w == m_files || w == m_found ? 1 : 0);

    connect(m_browser, &Mp3FolderBrowser::folderChosen, this, &Mp3PlayerPage::showFolder);
    connect(m_files, &Mp3FileList::currentPathChanged, this, &Mp3PlayerPage::selectFile);
    connect(m_files, &QAbstractItemView::clicked, this,
            [this] { m_pattern->setEditText(m_files->currentPath()); });
    // Plays the path selectFile stored when the current item changed, not the item under the
    // cursor.
    connect(m_files, &QAbstractItemView::doubleClicked, this, [this] { play(m_selected->text()); });
    connect(m_found, &QAbstractItemView::doubleClicked, this, [this] {
        stopPlaying();
        play(m_found->currentPath());
    });
    connect(rename, &QPushButton::clicked, this, [this] {
        renameByPattern();
        writeOverviewCaptions();
    });
    connect(search, &QPushButton::clicked, this, &Mp3PlayerPage::searchFolder);
    return lists;
}

void Mp3PlayerPage::buildOverview() {
    m_overview = new storage::RecordTable(2, RowCount, this);
    // Column 0 keeps the captions; column 1 holds the file's values and can be edited through the
    // view.
    m_overview->setFixedColumns(1);
    m_overview->setRowCells(0,
                            {QStringLiteral("MP3 Titles"), QStringLiteral("MP3 Tag  Information")});
    const QStringList captions{"Title", "Artist", "Album", "Year", "Track", "Genre", "Image Cover"};
    for (int row = Title; row < RowCount; ++row)
        m_overview->setCell(0, row, captions[row - Title]);
    m_overviewView = new RecordTableView(this);
    m_overviewView->setObjectName(QStringLiteral("ads"));
    m_overviewView->setRecordTable(m_overview);
    m_overviewView->recordModel()->setEditable(true);
    writeOverviewCaptions();
}

void Mp3PlayerPage::writeOverviewCaptions() {
    m_overview->setRowCells(
        0, {QStringLiteral("MP3 Title:"), QStringLiteral("MP3 Tag  Information:")});
    m_overview->setColumnWidth(1, 700);
}

void Mp3PlayerPage::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("AdvPopupMenu_MP3"));
    auto add = [this](const char* name, const QString& caption, auto slot) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    add("ChangMP3Tag1", QStringLiteral("&Chang MP3 Tag"), [this] { saveTag(true); });
    add("ChangMP3FileName1", QStringLiteral("&Chang MP3 File Name"), [this] { renameByPattern(); });
    add("ClearMP3List1", QStringLiteral("Clear MP3 List"),
        [this] { (m_menuList ? m_menuList : m_files)->clearList(); });
    // Plays the selected file: the hidden edit the menu once read was never filled.
    add("PlayTag2", QStringLiteral("Play Tag"), [this] { play(m_selected->text()); });
    add("StopPlay1", QStringLiteral("Stop Play"), [this] { stopPlaying(); });
    add("RemoveDeleteMP3File1", QStringLiteral("Remove/Delete MP3 File"), [this] { removeFile(); });
    for (Mp3FileList* list : {m_files, m_found}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            // Remembered so Clear and Remove act on the list that was right-clicked; it stays set
            // until the menu opens on the other list.
            m_menuList = list;
            m_menu->popup(list->viewport()->mapToGlobal(at));
        });
    }
}

void Mp3PlayerPage::showFolder(const QString& folder) {
    m_files->setFolder(folder);
}

void Mp3PlayerPage::selectFile(const QString& path) {
    // Stored before any check, so a missing file still becomes the target of a later save.
    m_selected->setText(path);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A read error ends here, before the tag is read, so the tag panel and the table are left
    // untouched too.
    const media::MpegStreamAnalyzer::Result stream = media::MpegStreamAnalyzer::analyzeFile(path);
    if (!stream.io) {
        showError(this, stream.io.message); // the fields keep their previous texts
        return;
    }
    m_info->showInfo(stream.info);
    const media::Id3v1File::ReadResult read = media::Id3v1File::read(path);
    if (!read.io || !read.hasTag)
        return; // the fields keep the previous file's values
    // Kept so that a save from the overview can carry the file's comment, which the overview has
    // no row for.
    m_readTag = read.tag;
    m_tags->showTag(read.tag);
    const QStringList values{read.tag.title,
                             read.tag.artist,
                             read.tag.album,
                             read.tag.year,
                             QString::number(read.tag.track),
                             read.tag.genreName()};
    for (int row = Title; row <= Genre; ++row)
        m_overview->setCell(1, row, values[row - Title]);
}

void Mp3PlayerPage::saveTag(bool titlesFromOverview) {
    if (!askYesNo(this, QStringLiteral("Save"),
                  QStringLiteral("Do you want to Save this Tag Change on your MP3.")))
        return;
    media::Id3v1Tag tag = m_tags->editedTag();
    // The "&Chang MP3 Tag" menu entry takes title, artist, album and year from the overview's
    // value column and the comment as last read from the file, while track and genre still come
    // from the tag panel. The panel's own button passes false and writes the panel's fields as
    // they are.
    if (titlesFromOverview) {
        tag.title = m_overview->cell(1, Title);
        tag.artist = m_overview->cell(1, Artist);
        tag.album = m_overview->cell(1, Album);
        tag.year = m_overview->cell(1, Year);
        tag.comment = m_readTag.comment;
    }
    const QString path = m_selected->text();
    if (const storage::IoResult written = media::Id3v1File::write(path, tag); !written)
        showError(this, written.message);
    // Reading the file back refreshes the panels and table with what is on disk now, also after a
    // failed write.
    selectFile(path);
    writeOverviewCaptions();
}

void Mp3PlayerPage::renameByPattern() {
    // Every file of the main list's folder, read from disk, goes to the pattern rename, not only
    // the selected one.
    const media::Mp3PatternRename::Result result =
        media::Mp3PatternRename::apply(m_files->paths(), m_pattern->currentText());
    if (!result.message.isEmpty())
        showConfirmation(this, result.message);
}

void Mp3PlayerPage::searchFolder() {
    QString folder = askExistingDirectory(this, QStringLiteral("Choose a folder with mp3 files"),
                                          m_found->folder());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_searchFolder->setText(folder);
    m_found->setFolder(folder);
}

// The player and its audio output come up on the first use: setting up the sound system costs
// start-up time and prints warnings on machines without a sound server.
QMediaPlayer* Mp3PlayerPage::player() {
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setObjectName(QStringLiteral("mp3player"));
        m_player->setAudioOutput(new QAudioOutput(this));
    }
    return m_player;
}

void Mp3PlayerPage::stopPlaying() {
    // Before the first play no player exists, and none is created just to stop it.
    if (m_player)
        m_player->stop();
}

void Mp3PlayerPage::play(const QString& path) {
    // An empty or missing path is ignored without a message.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    player()->setSource(QUrl::fromLocalFile(path));
    player()->play();
}

void Mp3PlayerPage::removeFile() {
    // Falls back to the main list when no pop-up menu has been opened yet.
    Mp3FileList* list = m_menuList ? m_menuList : m_files;
    const QString path = list->currentPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!askYesNo(this, QStringLiteral("Remove/Delete MP3 File"),
                  QStringLiteral("Do you want to move this file to the trash?\n") + path))
        return;
    // The player is stopped only when its source is this very file; other playback goes on.
    if (m_player && m_player->source() == QUrl::fromLocalFile(path))
        m_player->stop();
    if (!QFile::moveToTrash(path))
        showError(this, QStringLiteral("Can not move the file to the trash: ") + path);
}

QWidget* createMp3PlayerPage(ShellContext& shell, QWidget* parent) {
    return new Mp3PlayerPage(shell, parent);
}

} // namespace norvane::gui
