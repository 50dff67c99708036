/*
 * Builds the "Movie Collection" page from two tabs: a SlideShow, and a gallery of the .jpg and
 * .jpeg covers in "photo\image" under the data folder. The slide show is refilled each time the
 * page is shown, and stopped whenever the page is hidden or the current tab changes. Two shell
 * actions start the show and one stops it. Starting brings this page forward, switches to the
 * slide-show tab, then starts the timer.
 */
#include "gui/collections/movie_covers/movie_collection_page.h"

#include "gui/collections/movie_covers/slide_show.h"
#include "gui/shell/shell_actions.h"
#include "gui/shell/shell_context.h"
#include "gui/widgets/picture_gallery.h"

#include <QListView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvane::gui {

namespace {
// Cover size, in pixels, passed to the gallery.
constexpr int kCoverSize = 100;
} // namespace

MovieCollectionPage::MovieCollectionPage(ShellContext& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell),
      m_folder(shell.dataFolder().path(QStringLiteral("photo\\image"))) {
    setObjectName(QStringLiteral("Movie_Collection"));
    m_tabs = new QTabWidget(this);
    m_slides = new SlideShow(m_tabs);
    m_covers = new PictureGallery(QStringLiteral("Movie Covers"), kCoverSize, m_tabs);
    m_covers->setObjectName(QStringLiteral("AdvSmoothImageListBox1"));
    m_covers->view()->setToolTip(QStringLiteral("Double Click for Larger Image"));
    // Listed when first shown rather than at start-up, so the start does not wait for it.
    m_covers->setFolder(m_folder, {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")});
    m_tabs->addTab(m_slides, QStringLiteral("Slide Show"));
    m_tabs->addTab(m_covers, QStringLiteral("Movie Covers"));
    // Any tab change stops the rotation, including the switch to the slide-show tab made in
    // startSlideShow().
    connect(m_tabs, &QTabWidget::currentChanged, m_slides, &SlideShow::stop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    // The same handler serves both start actions; the action argument is ignored.
    const auto start = [this](const QVariant&) { startSlideShow(); };
    shell.registerAction(QString::fromLatin1(actions::StartSlideShow), start);
    shell.registerAction(QString::fromLatin1(actions::StartSlideShowFromMenu), start);
    shell.registerAction(QString::fromLatin1(actions::StopSlideShow),
                         [this](const QVariant&) { m_slides->stop(); });
}

// Each showing lists the folder again; fill() also stops the timer, so the show never resumes on
// its own.
void MovieCollectionPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_slides->fill(m_folder); // covers added since show up; the rotation waits to be started
}

void MovieCollectionPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_slides->stop();
}

void MovieCollectionPage::startSlideShow() {
    // The order matters: showing the page and changing tab can both stop the timer, so start()
    // must run last.
    m_shell.showPage(objectName());
    m_tabs->setCurrentWidget(m_slides);
    m_slides->start();
}

QWidget* createMovieCollectionPage(ShellContext& shell, QWidget* parent) {
    return new MovieCollectionPage(shell, parent);
}

} // namespace norvane::gui
