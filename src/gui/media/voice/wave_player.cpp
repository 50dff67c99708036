/*
 * Plays a wave file through a QMediaPlayer and, every 50 ms while playing, reports the position
 * together with a peak level computed from the file's own samples at that position. play sets
 * m_active, emits activated and starts the timer. The player reaching StoppedState, whether from
 * stop or from the end of the file, and any player error both lead into end, which stops the
 * timer, clears the source and emits deactivated. togglePause and stop do nothing unless a
 * playback is active, and play is ignored while one is.
 */
#include "gui/media/voice/wave_player.h"

#include "media/voice/wave_format.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace norvane::gui {

namespace {
// Serves as the timer interval and as the length of the sample window read for each level, so each
// report covers about the audio played since the last one.
constexpr int kProgressMs = 50;
} // namespace

WavePlayer::WavePlayer(QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_timer(new QTimer(this)) {
    m_player->setAudioOutput(new QAudioOutput(this));
    m_timer->setInterval(kProgressMs);
    connect(m_timer, &QTimer::timeout, this, &WavePlayer::reportProgress);
    // end clears m_active before it clears the source, so any state change that clearing causes is
    // ignored here rather than ending twice.
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                if (state == QMediaPlayer::StoppedState && m_active)
                    end({});
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) {
                if (m_active)
                    end(message.isEmpty() ? QStringLiteral("The file could not be played.")
                                          : message);
            });
}

bool WavePlayer::isPaused() const {
    return m_player->playbackState() == QMediaPlayer::PausedState;
}

void WavePlayer::play(const QString& path) {
    if (m_active)
        return;
    if (!QFileInfo::exists(path)) {
        Q_EMIT deactivated(QStringLiteral("Cannot open file \"%1\". No such file.").arg(path));
        return;
    }
    m_path = path;
    // If the header cannot be read, playback still goes ahead, but every reported level stays 0.
    m_haveInfo = media::readWaveFile(path, m_info).ok;
    // Set before the source is loaded, so a stop or error raised by setSource or play already
    // finds the player active and goes through end.
    m_active = true;
    Q_EMIT activated();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    m_timer->start();
}

void WavePlayer::togglePause() {
    if (!m_active)
        return;
    if (isPaused())
        m_player->play();
    else
        m_player->pause();
}

void WavePlayer::stop() {
    if (m_active)
        m_player->stop();
}

void WavePlayer::reportProgress() {
    const qint64 at = m_player->position();
    int level = 0;
    // While paused, the level is reported as 0 and the file is not read.
    if (m_haveInfo && !isPaused()) {
        const media::WaveFormat& f = m_info.format;
        // Rounds the byte offset down to a whole frame. For example, 16-bit stereo at 44100 Hz has
        // 176400 bytes per second and 4 per frame; at 1234 ms this gives 217677, then 54419
        // frames, then offset 217676. The window read is 176400 * 50 / 1000 = 8820 bytes.
        const qint64 offset =
            at * f.bytesPerSecond() / 1000 / f.bytesPerFrame() * f.bytesPerFrame();
        level = media::peakLevel(
            media::readWaveSamples(m_path, m_info, offset, f.bytesPerSecond() * kProgressMs / 1000),
            f);
    }
    Q_EMIT progress(at, level);
}

void WavePlayer::end(const QString& error) {
    m_timer->stop();
    m_active = false;
    // Clearing the source lets go of the file once playback is over.
    m_player->setSource(QUrl());
    Q_EMIT deactivated(error);
}

} // namespace norvane::gui
