/*
 * Shows a folder's pictures as a slide show, with thumbnails in a PictureGallery list and the
 * current picture in a PictureBox beside them. A QTimer calls next() at each interval while
 * running. fill() lists the folder again, stops the timer, resets the position and shows the first
 * picture it can display. showPicture() wraps the index and passes over files the picture box
 * cannot show. m_current records the last picture shown, or -1 before one is shown.
 */
#include "gui/collections/movie_covers/slide_show.h"

#include "gui/widgets/picture_box.h"
#include "gui/widgets/picture_gallery.h"

#include <QHBoxLayout>
#include <QListView>
#include <QTimer>

namespace norvane::gui {

namespace {
// Thumbnail size in pixels; the list is this plus 150, so 222 pixels wide.
constexpr int kThumbSize = 72;
// Default interval of 3000 ms, so a new picture every three seconds.
constexpr int kDefaultInterval = 3000;
} // namespace

SlideShow::SlideShow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AdvSmoothSlideShow1"));
    m_thumbs = new PictureGallery(QStringLiteral("Slide Show"), kThumbSize, this);
    QListView* list = m_thumbs->view();
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(false);
    list->setSpacing(5); // thumbnails 5 pixels apart
    // An empty grid size turns the fixed grid off, so rows take their own height plus the spacing.
    list->setGridSize(QSize());
    m_thumbs->setFixedWidth(kThumbSize + 150);
    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("AdvSmoothSlideShow1_Picture"));
    m_picture->setPlaceholderText(QStringLiteral("No pictures"));
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_timer = new QTimer(this);
    m_timer->setInterval(kDefaultInterval);
    connect(m_timer, &QTimer::timeout, this, &SlideShow::next);
    // A click jumps to that row's picture without starting or stopping the timer.
    connect(list, &QListView::clicked, this,
            [this](const QModelIndex& index) { showPicture(index.row()); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_thumbs);
    layout->addWidget(m_picture, 1);
}

void SlideShow::fill(const QString& folder) {
    // Stopped first so the timer cannot fire while the list is being replaced.
    stop();
    m_thumbs->setFolder(folder, {QStringLiteral("*")});
    m_thumbs->load();
    // Reset so that currentIndex() does not point into the old list if nothing can be shown.
    m_current = -1;
    if (pictureCount() > 0)
        showPicture(0);
    else
        m_picture->showPlaceholder();
}

void SlideShow::start() {
    // With an empty folder the timer stays off, and isRunning() stays false.
    if (pictureCount() > 0)
        m_timer->start();
}

void SlideShow::stop() {
    m_timer->stop();
}

bool SlideShow::isRunning() const {
    return m_timer->isActive();
}

void SlideShow::setInterval(int milliseconds) {
    m_timer->setInterval(milliseconds);
}

int SlideShow::pictureCount() const {
    return m_thumbs->pictureCount();
}

QString SlideShow::currentPicture() const {
    return m_thumbs->picturePath(m_current);
}

void SlideShow::showPicture(int index) {
    const int count = pictureCount();
    // Tries each picture at most once, starting at `index`; with a count of zero the loop is
    // skipped and the placeholder is shown.
    for (int tried = 0; tried < count; ++tried) {
        // Wraps any index into the range 0 to count-1, negatives included: with 5 pictures, index
        // -1 gives (-1 + 5) % 5 = 4 and index 7 gives 2.
        const int at = ((index + tried) % count + count) % count;
        if (m_picture->showPicture(m_thumbs->picturePath(at))) {
            m_current = at;
            m_thumbs->view()->setCurrentIndex(m_thumbs->view()->model()->index(at, 0));
            return;
        }
    }
    // Reached only when no file could be shown; m_current keeps its previous value.
    m_picture->showPlaceholder();
}

void SlideShow::next() {
    // From m_current = -1 this shows picture 0; from the last picture it wraps to 0.
    showPicture(m_current + 1);
}

} // namespace norvane::gui
