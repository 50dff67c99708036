#pragma once

#include "media/voice/wave_format.h"

#include <QObject>
#include <QThread>

namespace norvane::gui {

class RecordingWorker;

// The voice recorder as the window sees it: start, pause and stop return at once, the recording
// itself runs in a thread of its own and reports back with signals.
class WaveRecorder : public QObject {
    Q_OBJECT
public:
    explicit WaveRecorder(QObject* parent = nullptr);
    ~WaveRecorder() override;

    bool isActive() const { return m_active; }
    bool isPaused() const { return m_paused; }

    void start(const QString& path, const media::WaveFormat& format);
    void togglePause();
    void stop();

Q_SIGNALS:
    void activated();
    // The file is complete; `error` says why a recording ended early or never started.
    void deactivated(const QString& error);
    void progress(qint64 positionMs, int level);
    // The device records another format, converted to the chosen one.
    void converting(const QString& note);

private:
    QThread m_thread;
    RecordingWorker* m_worker;
    bool m_active = false;
    bool m_paused = false;
};

} // namespace norvane::gui
