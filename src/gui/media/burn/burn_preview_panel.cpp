/*
 * Previews a movie on the burn page: a path field, a video widget that a QMediaPlayer draws into,
 * and Open and Play buttons whose clicks are only forwarded as signals. The page decides which
 * file to use; setMediaUrl only shows a path, while play shows it, gives the player an audio
 * output the first time, and starts playback.
 */
#include "gui/media/burn/burn_preview_panel.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace norvane::gui {

BurnPreviewPanel::BurnPreviewPanel(QWidget* parent) : QWidget(parent) {
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("MediaURL"));
    m_video = new QVideoWidget(this);
    m_video->setObjectName(QStringLiteral("MediaPlayer1Video"));
    // The 16:9 minimum keeps the video area from collapsing in the layout.
    m_video->setMinimumSize(320, 180);
    m_player = new QMediaPlayer(this);
    m_player->setObjectName(QStringLiteral("MediaPlayer1"));
    m_player->setVideoOutput(m_video);
    m_open = new QPushButton(QStringLiteral("&Open"), this);
    m_open->setObjectName(QStringLiteral("Burn_media1"));
    m_open->setToolTip(QStringLiteral("Open Media File"));
    m_play = new QPushButton(QStringLiteral("&Play"), this);
    m_play->setObjectName(QStringLiteral("Burn_Play1"));
    m_play->setToolTip(QStringLiteral("Play Media File"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_url);
    layout->addWidget(m_video, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_play);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_open, &QPushButton::clicked, this, &BurnPreviewPanel::openClicked);
    connect(m_play, &QPushButton::clicked, this, &BurnPreviewPanel::playClicked);
}

QString BurnPreviewPanel::mediaUrl() const {
    return m_url->text();
}

void BurnPreviewPanel::setMediaUrl(const QString& path) {
    m_url->setText(path);
}

void BurnPreviewPanel::play(const QString& path) {
    m_url->setText(path);
    // The sound device is opened only when something is played.
    if (!m_player->audioOutput())
        m_player->setAudioOutput(new QAudioOutput(m_player));
    // The path is a local file-system path, so it is turned into a file URL before playback.
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

} // namespace norvane::gui
