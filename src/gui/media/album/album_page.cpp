/*
 * Builds the photo album page around a collection page kit that owns the record table, its form
 * and the album file; this page moves the form and table into a left column and adds a grid of
 * picture boxes with caption memos on the right. When the kit loads a row, each box shows the
 * picture whose path sits in that row's fields; loading a picture writes its path back into the
 * field. Clicking a box shows the picture large in an overlay over the grid, which hides on a
 * click or when the current row changes.
 */
#include "gui/media/album/album_page.h"

#include "gui/shell/shell_context.h"
#include "gui/widgets/collection_edit_panel.h"
#include "gui/widgets/collection_page/collection_page_kit.h"
#include "gui/widgets/collection_page/edit_panel_frame.h"
#include "gui/widgets/file_dialogs.h"
#include "gui/widgets/page_commands.h"
#include "gui/widgets/picture_box.h"
#include "gui/widgets/record_table_view.h"
#include "storage/data_files.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace norvane::gui {

using collections::CommandForm;
using media::PhotoAlbum;

namespace {

// Relative to the data folder; resolved there both for the album and for the stored file.
constexpr const char* kAlbumFile = storage::dataFilePath(storage::DataFile::Album);
// Large enough for a box on a high-density screen, small enough to decode quickly.
constexpr int kBoxPictureSize = 800;
// Used for the overlay box, which covers the whole picture area, while the cells use
// kBoxPictureSize.
constexpr int kLargePictureSize = 2048;

// The first entry lists the picture extensions; the second allows any file.
QString pictureFilter() {
    return QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp);;"
                          "All files (*)");
}

// The page places the kit's form and table itself, as buildTitleAndList does.
CollectionPageDescription albumPage() {
    CollectionPageDescription d;
    d.pageName = QStringLiteral("Album");
    d.tableName = QStringLiteral("StringGrid1_Album");
    d.panelStyle = PanelStyle::Fixed;
    d.panelName = QStringLiteral("Album_Fields");
    d.popupName = QStringLiteral("PopupMenu6_Album1");
    d.clearRestoresDefaults = false;
    d.pageLaysOut = true;
    return d;
}

} // namespace

AlbumPage::AlbumPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_album(shell.dataFolder().path(QString::fromLatin1(kAlbumFile))) {
    // The kit is made first, because both build methods take its form, table and fields.
    m_kit = new CollectionPageKit(this, shell, m_album, albumPage(), commands());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildTitleAndList(), 1);
    layout->addWidget(buildPictures(), 2);
    connect(m_kit, &CollectionPageKit::rowLoaded, this, &AlbumPage::showAlbumPictures);
    // Changing the current row hides the overlay, so it never shows a picture from another record.
    connect(m_kit->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AlbumPage::hideLarge);
    // The kit's stored file loads and saves the album with the shell.
    shell.addStoredFile(m_kit->storedFile(QString::fromLatin1(kAlbumFile)));
}

QVector<PageCommand> AlbumPage::commands() {
    constexpr auto Popup = CommandPlace::TablePopup;
    // The wrapped commands read m_kit only when run, which matters because commands() is called
    // while the kit is still being constructed and m_kit is not yet set.
    const auto kit = [this](auto command) { return [this, command] { command(*m_kit); }; };
    return {
        {Popup, "AddAll1", "Add All", {}, kit([](CollectionPageKit& k) { k.addRecord(); })},
        {Popup, "MenuItem15", "Edit", {}, kit([](CollectionPageKit& k) { k.editRecord(); })},
        {Popup, "Delete1", "Delete", {}, kit([](CollectionPageKit& k) {
             k.deleteRecord(CommandForm::Toolbar);
         })},
        {Popup, "Import1", "Import", {}, [this] { importAlbums(); }},
        {Popup,
         "HTML1",
         "HTML Convert",
         {},
         [this] { m_kit->exportHtml(QStringLiteral("Album.html"), m_html); }},
        {Popup, "Preview1", "Preview Print", {}, kit([](CollectionPageKit& k) {
             k.printPreview(QSize(600, 400));
         })},
    };
}

QWidget* AlbumPage::buildTitleAndList() {
    auto* column = new QWidget(this);
    column->setMinimumWidth(240);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The kit's form holds the title; the pictures' paths are hidden fields of it.
    EditPanelFrame* form = m_kit->panel();
    form->setParent(column);
    form->setFrameShape(QFrame::NoFrame);
    // Capping the form at its size hint leaves all remaining height to the list.
    form->setMaximumHeight(form->sizeHint().height());
    form->show();
    layout->addWidget(form);
    RecordTableView* list = m_kit->view();
    list->setParent(column);
    list->setToolTip(QStringLiteral("Right Click"));
    list->horizontalHeader()->setStretchLastSection(true);
    list->show();
    layout->addWidget(list, 1);
    return column;
}

QWidget* AlbumPage::buildPictures() {
    m_pictures = new QWidget(this);
    auto* grid = new QGridLayout(m_pictures);
    grid->setContentsMargins(0, 0, 0, 0);
    // Three pictures per row: slot 4 goes to row 1, column 1.
    for (int i = 0; i < PhotoAlbum::PictureCount; ++i)
        grid->addWidget(buildPictureCell(i, m_pictures), i / 3, i % 3);
    // Built after the cells so the overlay lies above them in the same parent.
    buildOverlay(m_pictures);
    return m_pictures;
}

QWidget* AlbumPage::buildPictureCell(int index, QWidget* parent) {
    const PhotoAlbum::PictureSlot& slot = PhotoAlbum::pictures()[index];
    auto* cell = new QWidget(parent);
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* image = new PictureBox(cell);
    image->setObjectName(QLatin1String(slot.image));
    image->setBackgroundLoading(kBoxPictureSize);
    image->setPlaceholderText(QString());
    image->setToolTip(QStringLiteral("Right Click to Open Picture"));
    image->setMinimumSize(120, 90);
    image->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(image);
    popup->setObjectName(QLatin1String(slot.popup));
    QAction* load = popup->addAction(QLatin1String(slot.loadCaption));
    load->setObjectName(QLatin1String(slot.popup) + QStringLiteral("_Load"));
    // The slot index is captured by value, so each menu loads into its own slot.
    connect(load, &QAction::triggered, this, [this, index] { loadPicture(index); });
    // The menu opens at the right-click point, mapped from the box to screen coordinates.
    connect(image, &QWidget::customContextMenuRequested, popup,
            [image, popup](const QPoint& at) { popup->popup(image->mapToGlobal(at)); });
    connect(image, &PictureBox::clicked, this, [this, index] { showLarge(index); });
    m_images[index] = image;
    layout->addWidget(image, 3);

    // The memo is the kit's field control for this slot, moved into the cell, so typing a caption
    // edits the record.
    auto* memo =
        qobject_cast<QPlainTextEdit*>(m_kit->fields()->control(QLatin1String(slot.captionMemo)));
    memo->setParent(cell);
    memo->setMinimumHeight(48);
    memo->show();
    layout->addWidget(memo, 1);
    return cell;
}

void AlbumPage::buildOverlay(QWidget* over) {
    // A child of the picture area but not in its grid, so it floats over the cells instead of
    // taking a cell.
    m_overlay = new QFrame(over);
    m_overlay->setObjectName(QStringLiteral("AdvSmoothPanel2_Album"));
    m_overlay->setFrameShape(QFrame::StyledPanel);
    m_overlay->setAutoFillBackground(true);
    m_large = new PictureBox(m_overlay);
    m_large->setObjectName(QStringLiteral("Image6_Album"));
    m_large->setBackgroundLoading(kLargePictureSize);
    m_large->setPlaceholderText(QString());
    m_large->setToolTip(QStringLiteral("Click to Close Image"));
    auto* layout = new QVBoxLayout(m_overlay);
    layout->addWidget(m_large);
    connect(m_large, &PictureBox::clicked, this, &AlbumPage::hideLarge);
    // The filter on the picture area keeps the overlay's geometry in step with resizes.
    over->installEventFilter(this);
    m_overlay->hide();
}

bool AlbumPage::eventFilter(QObject* watched, QEvent* event) {
    // The overlay covers the pictures whatever size the page takes.
    if (watched == m_pictures && event->type() == QEvent::Resize)
        m_overlay->setGeometry(m_pictures->rect());
    return QWidget::eventFilter(watched, event);
}

void AlbumPage::showAlbumPictures() {
    // Each box takes the path from its slot's path column in the loaded record.
    for (int i = 0; i < PhotoAlbum::PictureCount; ++i)
        m_images[i]->showPicture(m_kit->fields()->fieldText(PhotoAlbum::pictures()[i].pathColumn));
}

void AlbumPage::loadPicture(int index) {
    const QString path =
        askOpenFileName(this, QStringLiteral("Load Picture"),
                        m_shell.dataFolder().path(QStringLiteral("Album")), pictureFilter());
    if (path.isEmpty())
        return;
    // The path is stored whatever it names; the box is updated only when it names an existing
    // file.
    m_kit->fields()->setFieldText(PhotoAlbum::pictures()[index].pathColumn, path);
    if (QFileInfo(path).isFile())
        m_images[index]->showPicture(path);
}

void AlbumPage::showLarge(int index) {
    // Geometry is set again here in case no resize has arrived since the overlay was built.
    m_overlay->setGeometry(m_pictures->rect());
    m_overlay->show();
    m_overlay->raise();
    // Shows the slot's path from the current fields, not the image already in the small box.
    m_large->showPicture(m_kit->fields()->fieldText(PhotoAlbum::pictures()[index].pathColumn));
}

void AlbumPage::hideLarge() {
    m_overlay->hide();
}

void AlbumPage::importAlbums() {
    // The import runs through the kit with the same toolbar form as Delete, starting in the Album
    // folder.
    m_kit->importFile(CommandForm::Toolbar, QStringLiteral("Import"), QStringLiteral("Album"),
                      QStringLiteral("Text files (*.txt);;CSV files (*.csv);;Ascii files "
                                     "(*.asc);;All files (*.*)"));
    // An imported file brings its own columns on show; the list shows number and title.
    m_album.applyLayout({});
}

// Factory for the page registry.
QWidget* createAlbumPage(ShellContext& shell, QWidget* parent) {
    return new AlbumPage(shell, parent);
}

} // namespace norvane::gui
