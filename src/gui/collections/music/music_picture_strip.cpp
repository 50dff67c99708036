/*
 * Shows an album's five pictures: a row of 72×72 thumbnails for the cover and four photos, under
 * one large view. Setting picture 0 updates both its thumbnail and the large view. Pressing any
 * thumbnail puts that thumbnail's picture in the large view, through an event filter installed on
 * each thumbnail.
 */
#include "gui/collections/music/music_picture_strip.h"

#include "gui/widgets/picture_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace norvane::gui {

MusicPictureStrip::MusicPictureStrip(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* thumb = new PictureBox(this);
        // The thumbnails are named "Image4" to "Image8"; thumbnail 0 is the cover, and the rest
        // are captioned "Photo #1" to "Photo #4".
        thumb->setObjectName(QStringLiteral("Image%1").arg(4 + i));
        thumb->setPlaceholderText(i == 0 ? QStringLiteral("Cover")
                                         : QStringLiteral("Photo #%1").arg(i));
        thumb->setFixedSize(72, 72);
        thumb->installEventFilter(this);
        row->addWidget(thumb);
        m_thumbs.append(thumb);
    }
    row->addStretch(1);
    m_large = new PictureBox(this);
    m_large->setObjectName(QStringLiteral("Image9"));
    m_large->setPlaceholderText(QStringLiteral("No cover"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_large, 1);
    column->addLayout(row);
}

void MusicPictureStrip::showPicture(int index, const QString& path) {
    // QVector::value returns null for an index outside 0 to 4, so such a call changes no
    // thumbnail.
    if (PictureBox* thumb = m_thumbs.value(index))
        thumb->showPicture(path);
    if (index == 0)
        m_large->showPicture(path);
}

bool MusicPictureStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The filter is installed only on the thumbnails, so the watched object is always one of
        // them.
        auto* thumb = static_cast<PictureBox*>(watched);
        m_large->showPicture(thumb->picturePath());
    }
    // The base result is returned, so the press is not consumed and still reaches the thumbnail.
    return QWidget::eventFilter(watched, event);
}

} // namespace norvane::gui
