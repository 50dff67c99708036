#pragma once

#include <QWidget>

class QLineEdit;
class QMediaPlayer;
class QPushButton;
class QVideoWidget;

namespace norvane::gui {

// The movie preview of the burn page: the media path, the player with its picture, and the
// "&Open" and "&Play" buttons. The page answers the buttons, as both share its open dialog.
class BurnPreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit BurnPreviewPanel(QWidget* parent = nullptr);

    QString mediaUrl() const;
    // Shows the path in the media path field only.
    void setMediaUrl(const QString& path);
    // Shows the path and starts playing it.
    void play(const QString& path);

    QMediaPlayer* player() const { return m_player; }

Q_SIGNALS:
    void openClicked();
    void playClicked();

private:
    QLineEdit* m_url;
    QMediaPlayer* m_player;
    QVideoWidget* m_video;
    QPushButton* m_open;
    QPushButton* m_play;
};

} // namespace norvane::gui
