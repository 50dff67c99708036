/*
 * A label that shows one picture file scaled to fit, or a placeholder picture or text when there
 * is none. showPicture either reads the file at once through the shared pixmap cache or, when a
 * background bound is set, hands it to PictureLoader and shows the result when it returns. An
 * empty m_path means the placeholder is on show. refresh() turns m_pixmap into the label's content
 * and runs again on each resize. m_request numbers each request so that a late decode is dropped.
 */
#include "gui/widgets/picture_box.h"

#include "gui/widgets/picture_loader.h"

#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QVBoxLayout>

namespace norvane::gui {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(80, 80);
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Starts on the placeholder, so m_path is empty and isShowingPlaceholder() is true until a
    // picture is shown.
    showPlaceholder();
}

QSize PictureBox::sizeHint() const {
    return {220, 300};
}

QPixmap PictureBox::loadPixmap(const QString& path) {
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return {};
    // Cached by path and modification time, so a replaced cover is read again.
    const QString key = QStringLiteral("picturebox:") + info.absoluteFilePath() + QLatin1Char(':') +
                        QString::number(info.lastModified().toMSecsSinceEpoch());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(path);
    // The picture is turned upright by its EXIF orientation before it is cached.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void PictureBox::setPlaceholderPath(const QString& path) {
    m_placeholderPath = path;
    if (isShowingPlaceholder())
        showPlaceholder();
}

void PictureBox::setPlaceholderText(const QString& text) {
    m_placeholderText = text;
    if (isShowingPlaceholder())
        showPlaceholder();
}

void PictureBox::setBackgroundLoading(int longestSide) {
    m_backgroundBound = longestSide;
}

bool PictureBox::showInBackground(const QString& path) {
    // The request number is taken before the path is checked, so even a call that ends on the
    // placeholder makes any pending decode stale.
    const int request = ++m_request;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showPlaceholder();
        return false;
    }
    m_path = path;
    setToolTip(QFileInfo(path).fileName());
    const QImage kept = PictureLoader::cached(path, m_backgroundBound);
    // A cached image at this bound shows at once. Otherwise m_pixmap is cleared, so refresh()
    // shows the placeholder text while the worker decodes.
    m_pixmap = kept.isNull() ? QPixmap() : QPixmap::fromImage(kept);
    refresh();
    if (!kept.isNull())
        return true;
    PictureLoader::load(this, path, m_backgroundBound, [this, request](const QImage& image) {
        // A result is dropped when showPicture or showPlaceholder ran since it was asked for. For
        // example, request 3 arriving after m_request became 4 is ignored.
        if (request != m_request)
            return;
        if (image.isNull()) {
            showPlaceholder();
            return;
        }
        m_pixmap = QPixmap::fromImage(image);
        refresh();
        Q_EMIT pictureLoaded();
    });
    return true;
}

bool PictureBox::showPicture(const QString& path) {
    if (m_backgroundBound > 0)
        return showInBackground(path);
    const QPixmap pixmap = loadPixmap(path);
    if (pixmap.isNull()) {
        showPlaceholder();
        return false;
    }
    m_path = path;
    m_pixmap = pixmap;
    setToolTip(QFileInfo(path).fileName());
    refresh();
    return true;
}

void PictureBox::showPlaceholder() {
    // Bumps the request so a pending background decode cannot replace the placeholder.
    ++m_request;
    m_path.clear();
    m_pixmap = loadPixmap(m_placeholderPath);
    setToolTip({});
    refresh();
}

void PictureBox::refresh() {
    // A null pixmap, meaning no picture and no readable placeholder file, falls back to the
    // placeholder text.
    if (m_pixmap.isNull()) {
        setPixmap({});
        setText(m_placeholderText);
        return;
    }
    setText({});
    setPixmap(
        m_pixmap.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Rescales from the kept full pixmap, not the label's scaled copy, so growing the box does not
    // blur the picture.
    if (!m_pixmap.isNull())
        refresh();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (!isShowingPlaceholder())
        Q_EMIT enlargeRequested();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void showEnlargedPicture(QWidget* parent, const QString& path) {
    if (path.isEmpty())
        return;
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("EnlargedPicture"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QFileInfo(path).fileName());
    auto* box = new PictureBox(window);
    box->showPicture(path);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(box);
    // The window takes the picture's full size, clamped to 90% of the primary screen's free area
    // and to at least 200×200. For example, a 4000×3000 photo on a 1920×1080 area becomes
    // 1728×972, and an unreadable size starts from 400×400.
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
    const QSize full = QImageReader(path).size();
    window->resize(
        (full.isValid() ? full : QSize(400, 400)).boundedTo(room).expandedTo({200, 200}));
    window->show();
}

} // namespace norvane::gui
