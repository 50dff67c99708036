#pragma once

#include <QLabel>
#include <QPixmap>

namespace norvane::gui {

// A picture box for collection pages: shows a picture file scaled to fit, and a placeholder
// when the path is empty or names no readable picture. It never raises or reports an error, so
// a missing cover never stops a row load or any other command.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Pictures are decoded on a worker thread at most `longestSide` pixels large and kept in a
    // cache; the box shows its placeholder text until one arrives. 0 (the default) reads them at
    // once, full size.
    void setBackgroundLoading(int longestSide);

    // The picture shown when there is none ("new_movies.jpg"); a drawn frame when unreadable.
    void setPlaceholderPath(const QString& path);
    void setPlaceholderText(const QString& text);

    // Shows the picture at `path`; false (and the placeholder) when it cannot be read.
    bool showPicture(const QString& path);
    void showPlaceholder();

    // The path of the picture on show; empty while the placeholder shows.
    const QString& picturePath() const { return m_path; }
    bool isShowingPlaceholder() const { return m_path.isEmpty(); }

    QSize sizeHint() const override;

Q_SIGNALS:
    // A double click asks for the picture at full size.
    void enlargeRequested();
    // A left click on the box.
    void clicked();
    // A picture loading in the background is on show.
    void pictureLoaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    bool showInBackground(const QString& path);
    static QPixmap loadPixmap(const QString& path);

    QString m_path;
    QString m_placeholderPath;
    QString m_placeholderText = QStringLiteral("No picture");
    QPixmap m_pixmap;
    int m_backgroundBound = 0;
    int m_request = 0; // a newer request makes a pending decode's result stale
};

// The picture at `path` in a window of its own, as large as the screen allows; nothing for an
// empty path.
void showEnlargedPicture(QWidget* parent, const QString& path);

} // namespace norvane::gui
