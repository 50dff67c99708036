#pragma once

#include "media/voice/pcm_converter.h"
#include "media/voice/wave_file_writer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <memory>

class QAudioSource;
class QIODevice;
class QTimer;

namespace norvane::gui {

// Records the default input into a wave file; lives in the recorder's own thread, so neither the
// sound device nor the disc ever holds up the window. Samples arriving while paused are dropped.
// The file's header is brought up to date every second.
class RecordingWorker : public QObject {
    Q_OBJECT
public:
    explicit RecordingWorker(QObject* parent = nullptr);
    ~RecordingWorker() override;

    void start(const QString& path, const media::WaveFormat& format, const QAudioDevice& device);
    void setPaused(bool paused);
    void stop();

    // The nearest format a device with `preferred` as its own can record, tried in order:
    // the wanted one, then 16-bit or float samples at the wanted rate, then the device's own.
    static QList<QAudioFormat> candidateFormats(const media::WaveFormat& wanted,
                                                const QAudioFormat& preferred);

Q_SIGNALS:
    // `note` tells which device format is converted, empty when none is.
    void started(const QString& note);
    void progress(qint64 positionMs, int level);
    // The file is closed; `error` is empty after a good recording.
    void stopped(const QString& error);

private:
    void readSamples();
    void reportProgress();
    void finish(const QString& error);

    QAudioSource* m_source = nullptr;
    QIODevice* m_input = nullptr;
    QTimer* m_headerTimer;
    QTimer* m_progressTimer;
    media::WaveFileWriter m_writer;
    std::unique_ptr<media::PcmConverter> m_converter;
    bool m_paused = false;
    int m_level = 0;
};

} // namespace norvane::gui
