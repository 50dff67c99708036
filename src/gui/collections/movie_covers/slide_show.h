#pragma once

#include <QWidget>

class QTimer;

namespace norvane::gui {

class PictureBox;
class PictureGallery;

// A slide show of a folder's pictures: thumbnails down the left, made off the user interface
// thread, and the current picture large beside them; when running it moves to the next picture
// at each interval.
class SlideShow : public QWidget {
    Q_OBJECT
public:
    explicit SlideShow(QWidget* parent = nullptr);

    // Lists the folder again (every file in it) and stops the rotation.
    void fill(const QString& folder);
    void start();
    void stop();
    bool isRunning() const;
    void setInterval(int milliseconds);

    int pictureCount() const;
    int currentIndex() const { return m_current; }
    QString currentPicture() const;
    PictureGallery* thumbnails() const { return m_thumbs; }
    // Shows picture `index` (wrapping round); a file that is no picture is passed over.
    void showPicture(int index);
    void next();

private:
    PictureGallery* m_thumbs = nullptr;
    PictureBox* m_picture = nullptr;
    QTimer* m_timer = nullptr;
    int m_current = -1;
};

} // namespace norvane::gui
