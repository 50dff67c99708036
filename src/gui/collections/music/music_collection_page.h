#pragma once

#include "collections/music/music_collection.h"
#include "storage/html_export.h"

#include <QWidget>

class QLineEdit;

namespace norvane::gui {

class CollectionPageKit;
class MusicPictureStrip;
class PictureGallery;
class ShellContext;
struct PageCommand;

// The "Music Collection" page: a collection page of the albums with a floating add panel, plus
// what only music has: the five pictures with their large view, the find dialog with its search
// bar, the exports, the print preview and the picture gallery. The work is MusicCollection's.
class MusicCollectionPage : public QWidget {
    Q_OBJECT
public:
    MusicCollectionPage(ShellContext& shell, QWidget* parent = nullptr);

    collections::MusicCollection& albums() { return m_albums; }
    CollectionPageKit* kit() const { return m_kit; }
    MusicPictureStrip* pictures() const { return m_pictures; }
    PictureGallery* gallery() const { return m_gallery; }
    QWidget* searchBar() const { return m_searchBar; }

    void findInTable();

private:
    QVector<PageCommand> commands();
    void addPictureButtons();
    QWidget* buildSearchBar();

    collections::MusicCollection m_albums;
    storage::HtmlSettings m_htmlSettings;
    CollectionPageKit* m_kit = nullptr;
    MusicPictureStrip* m_pictures = nullptr;
    PictureGallery* m_gallery = nullptr;
    QWidget* m_searchBar = nullptr;
};

// The page factory the module registry lists.
QWidget* createMusicCollectionPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
