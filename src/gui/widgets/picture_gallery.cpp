/*
 * Lists one folder's matching files the first time the gallery shows and displays them as
 * thumbnail tiles in an icon-mode list view. GalleryModel asks a one-thread pool for a thumbnail
 * only when the view first wants a tile's decoration. The worker posts the scaled image back to
 * the model's thread, where it is stored and the tile repainted. A generation counter ties each
 * result to the path list it was asked for, so a folder change drops late results.
 */
#include "gui/widgets/picture_gallery.h"

#include "gui/widgets/picture_box.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QVBoxLayout>

namespace norvane::gui {

// The pictures of the gallery and their thumbnails; a thumbnail not yet made is asked of the
// workers once and shows as an empty tile until it arrives.
class GalleryModel : public QAbstractListModel {
public:
    GalleryModel(QThreadPool* pool, int size, QObject* parent)
        : QAbstractListModel(parent), m_pool(pool), m_size(size) {}

    // Every per-row vector is resized to the new list, so row numbers from the view fit m_asked
    // and m_thumbs. m_pending is zeroed because results for the old list will be ignored.
    void setPaths(QStringList paths) {
        beginResetModel();
        ++m_generation; // thumbnails still on their way belong to the old list
        m_pending = 0;
        m_paths = std::move(paths);
        m_asked.fill(false, m_paths.size());
        m_thumbs = QVector<QPixmap>(m_paths.size());
        endResetModel();
    }
    const QStringList& paths() const { return m_paths; }
    int pending() const { return m_pending; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_paths.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_paths.size())
            return {};
        const QString& path = m_paths[index.row()];
        if (role == Qt::DisplayRole)
            return QFileInfo(path).completeBaseName();
        if (role == Qt::ToolTipRole)
            return QStringLiteral("Double Click for Larger Image");
        if (role != Qt::DecorationRole)
            return {};
        if (!m_thumbs[index.row()].isNull())
            return m_thumbs[index.row()];
        // data() is const, but the view's first look at a tile is what starts its thumbnail, so
        // the request goes through a const_cast.
        const_cast<GalleryModel*>(this)->ask(index.row());
        return {};
    }
    bool hasThumbnail(int row) const { return !m_thumbs.value(row).isNull(); }

private:
    void ask(int row) {
        // Each row is asked once per list, so a row whose picture came back null is never asked
        // again.
        if (m_asked[row])
            return;
        m_asked[row] = true;
        ++m_pending;
        const QString path = m_paths[row];
        const int size = m_size;
        const int generation = m_generation;
        QPointer<GalleryModel> self(this);
        m_pool->start([self, path, size, row, generation] {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            const QSize full = reader.size();
            if (full.isValid())
                reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            // The result is queued to the model's thread. If the model is gone by then, the guard
            // is null and the result is dropped.
            QMetaObject::invokeMethod(
                self,
                [self, image, row, generation] {
                    if (self)
                        self->arrived(image, row, generation);
                },
                Qt::QueuedConnection);
        });
    }
    void arrived(const QImage& image, int row, int generation) {
        // A result from before the last setPaths returns here without touching m_pending, which
        // setPaths already zeroed.
        if (generation != m_generation)
            return;
        --m_pending;
        // An unreadable picture keeps its empty tile; it is not asked for again.
        if (image.isNull())
            return;
        m_thumbs[row] = QPixmap::fromImage(image);
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, {Qt::DecorationRole});
    }

    QThreadPool* m_pool;
    int m_size;
    QStringList m_paths;
    QVector<bool> m_asked;
    QVector<QPixmap> m_thumbs;
    int m_pending = 0;
    int m_generation = 0;
};

PictureGallery::PictureGallery(const QString& header, int itemSize, QWidget* parent)
    : QWidget(parent), m_pool(new QThreadPool(this)) {
    // One worker: the page stays quick and the rest of the machine keeps its cores.
    m_pool->setMaxThreadCount(1);
    m_model = new GalleryModel(m_pool, itemSize, this);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(header.toHtmlEscaped()), this);
    m_view = new QListView(this);
    m_view->setViewMode(QListView::IconMode);
    m_view->setIconSize({itemSize, itemSize});
    // The grid leaves 16 pixels of width and 32 of height beyond each icon, which gives the file
    // name room under it.
    m_view->setGridSize({itemSize + 16, itemSize + 32});
    m_view->setUniformItemSizes(true);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setLayoutMode(QListView::Batched);
    m_view->setModel(m_model);
    connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        showEnlargedPicture(this, picturePath(index.row()));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_view, 1);
}

PictureGallery::~PictureGallery() {
    // Jobs not yet started are dropped and the running one is awaited, so no decode is still
    // working when the gallery's children go.
    m_pool->clear();
    m_pool->waitForDone();
}

void PictureGallery::setFolder(const QString& folder, const QStringList& patterns) {
    m_folder = folder;
    m_patterns = patterns;
    // The folder is marked as not listed, so a hidden gallery lists it on its next show rather
    // than now.
    m_loaded = false;
    if (isVisible())
        load();
}

void PictureGallery::load() {
    m_loaded = true;
    QStringList paths;
    const QDir dir(m_folder);
    // Only files are listed, sorted by name regardless of case. An empty patterns list matches
    // every file.
    for (const QString& name :
         dir.entryList(m_patterns, QDir::Files, QDir::Name | QDir::IgnoreCase))
        paths.append(dir.filePath(name));
    m_model->setPaths(paths);
}

void PictureGallery::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loaded)
        load();
}

int PictureGallery::pictureCount() const {
    return m_model->rowCount();
}

QString PictureGallery::picturePath(int index) const {
    return m_model->paths().value(index);
}

bool PictureGallery::hasThumbnail(int index) const {
    return m_model->hasThumbnail(index);
}

bool PictureGallery::waitForThumbnails(int milliseconds) {
    // Touching each tile's decoration asks for every thumbnail not yet asked for, as a view
    // scrolled over all of them would.
    for (int i = 0; i < pictureCount(); ++i)
        m_model->data(m_model->index(i), Qt::DecorationRole);
    QDeadlineTimer deadline(milliseconds);
    while (m_model->pending() > 0 && !deadline.hasExpired()) {
        m_pool->waitForDone(20);
        // Delivers the queued results to the model, because this loop keeps the event loop from
        // running them.
        QCoreApplication::sendPostedEvents(m_model);
    }
    // True when every asked thumbnail came back before the deadline, whether readable or not.
    return m_model->pending() == 0;
}

} // namespace norvane::gui
