#pragma once

#include "media/voice/wave_file_reader.h"

#include <QMediaPlayer>
#include <QObject>

class QTimer;

namespace norvane::gui {

// Plays a wave file with the desktop's sound output, and reports its position and the level of
// the samples being played (read from the file, since the output does not tell).
class WavePlayer : public QObject {
    Q_OBJECT
public:
    explicit WavePlayer(QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    bool isPaused() const;
    QMediaPlayer* mediaPlayer() const { return m_player; }

    void play(const QString& path);
    void togglePause();
    void stop();

Q_SIGNALS:
    void activated();
    void deactivated(const QString& error);
    void progress(qint64 positionMs, int level);

private:
    void reportProgress();
    void end(const QString& error);

    QMediaPlayer* m_player;
    QTimer* m_timer;
    QString m_path;
    media::WaveInfo m_info;
    bool m_haveInfo = false;
    bool m_active = false;
};

} // namespace norvane::gui
