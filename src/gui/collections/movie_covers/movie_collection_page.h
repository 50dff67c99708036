#pragma once

#include <QWidget>

class QTabWidget;

namespace norvane::gui {

class PictureGallery;
class ShellContext;
class SlideShow;

// The "Movie Collection" page: a slide show and a gallery of the movie covers in
// "photo\image".
class MovieCollectionPage : public QWidget {
    Q_OBJECT
public:
    MovieCollectionPage(ShellContext& shell, QWidget* parent = nullptr);

    SlideShow* slideShow() const { return m_slides; }
    PictureGallery* covers() const { return m_covers; }
    QTabWidget* tabs() const { return m_tabs; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startSlideShow();

    ShellContext& m_shell;
    QString m_folder;
    QTabWidget* m_tabs = nullptr;
    SlideShow* m_slides = nullptr;
    PictureGallery* m_covers = nullptr;
};

QWidget* createMovieCollectionPage(ShellContext& shell, QWidget* parent);

} // namespace norvane::gui
