#pragma once

#include <QVector>
#include <QWidget>

namespace norvane::gui {

class PictureBox;

// The album's pictures on the music page: thumbnails of the cover and the four photos in a
// row, and the large view that shows the one last clicked (the cover when a record loads).
class MusicPictureStrip : public QWidget {
    Q_OBJECT
public:
    explicit MusicPictureStrip(QWidget* parent = nullptr);

    // Picture 0 is the cover, 1 to 4 the photos; the cover also goes to the large view.
    void showPicture(int index, const QString& path);
    PictureBox* thumbnail(int index) const { return m_thumbs.value(index); }
    PictureBox* largeView() const { return m_large; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<PictureBox*> m_thumbs;
    PictureBox* m_large = nullptr;
};

} // namespace norvane::gui
