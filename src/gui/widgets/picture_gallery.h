#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QListView;
class QThreadPool;

namespace norvane::gui {

class GalleryModel;

// A gallery of the pictures of one folder, shown as thumbnails in a grid under a header. The
// folder is listed the first time the gallery shows, and its thumbnails are made on worker
// threads and kept, so a folder of thousands of photos neither slows the
// start-up nor freezes the page. A double click shows a picture at full size.
class PictureGallery : public QWidget {
    Q_OBJECT
public:
    PictureGallery(const QString& header, int itemSize, QWidget* parent = nullptr);
    ~PictureGallery() override;

    // The folder and its name patterns ("*.jpg"); nothing is read before the gallery shows.
    void setFolder(const QString& folder, const QStringList& patterns);
    // Lists the folder now (the first show does this itself).
    void load();

    QListView* view() const { return m_view; }
    int pictureCount() const;
    QString picturePath(int index) const;
    // Waits for the workers (tests); true when every thumbnail was made in time.
    bool waitForThumbnails(int milliseconds);
    bool hasThumbnail(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListView* m_view = nullptr;
    GalleryModel* m_model = nullptr;
    QThreadPool* m_pool = nullptr;
    QString m_folder;
    QStringList m_patterns;
    bool m_loaded = false;
};

} // namespace norvane::gui
