#pragma once

#include "media/album/photo_album.h"
#include "storage/html_export.h"

#include <QWidget>
#include <array>

class QFrame;

namespace norvane::gui {

class CollectionPageKit;
class PictureBox;
class ShellContext;
struct PageCommand;

// The "Album" page: the list of album titles and, for the chosen album, its six pictures with
// their captions; a click on a picture shows it large over the others. The pictures decode in
// the background, so an album of camera photos opens at once. The records are PhotoAlbum's.
class AlbumPage : public QWidget {
    Q_OBJECT
public:
    AlbumPage(ShellContext& shell, QWidget* parent = nullptr);

    media::PhotoAlbum& album() { return m_album; }
    CollectionPageKit* kit() const { return m_kit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<PageCommand> commands();
    QWidget* buildTitleAndList();
    QWidget* buildPictures();
    QWidget* buildPictureCell(int index, QWidget* parent);
    void buildOverlay(QWidget* over);
    void showAlbumPictures();
    void loadPicture(int index);
    void showLarge(int index);
    void hideLarge();
    void importAlbums();

    ShellContext& m_shell;
    media::PhotoAlbum m_album;
    CollectionPageKit* m_kit = nullptr;
    std::array<PictureBox*, media::PhotoAlbum::PictureCount> m_images{};
    QWidget* m_pictures = nullptr;
    QFrame* m_overlay = nullptr;
    PictureBox* m_large = nullptr;
    storage::HtmlSettings m_html;
};

// The page factory the module registry lists.
QWidget* createAlbumPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
