/*
 * Captures sound from a QAudioSource into a WaveFileWriter. start picks the first format from
 * candidateFormats that the device supports, opens the file and builds a PcmConverter from the
 * device format to the wanted wave format. It then starts the source and two timers. Samples are
 * read on readyRead and on each 50 ms progress tick; they are converted, measured for the level
 * meter and appended. A one-second timer rewrites the file header. Every way out goes through
 * finish: a failed start, a write or header error, stop, or destruction. finish stops the timers
 * and the source, closes the file and emits stopped with the first error.
 */
#include "gui/media/voice/recording_worker.h"

#include "media/voice/wave_format.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QTimer>
#include <algorithm>

namespace norvane::gui {

using media::WaveFormat;

namespace {

// The header is rewritten once a second, so the file on disc stays close to what has been
// recorded.
constexpr int kHeaderUpdateMs = 1000;
// The progress tick also reads samples, which keeps the meter moving when readyRead is slow.
constexpr int kProgressMs = 50;

QAudioFormat audioFormat(int rate, int channels, QAudioFormat::SampleFormat sample) {
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(sample);
    return f;
}

// Anything other than UInt8, Int32 and Float is treated as 16-bit samples.
media::DeviceFormat deviceFormat(const QAudioFormat& f) {
    media::SampleKind kind = media::SampleKind::Int16;
    switch (f.sampleFormat()) {
    case QAudioFormat::UInt8:
        kind = media::SampleKind::UInt8;
        break;
    case QAudioFormat::Int32:
        kind = media::SampleKind::Int32;
        break;
    case QAudioFormat::Float:
        kind = media::SampleKind::Float;
        break;
    default:
        break;
    }
    return {kind, f.sampleRate(), f.channelCount()};
}

QString describe(const QAudioFormat& f) {
    // Indexed by the numeric value of QAudioFormat::SampleFormat; the clamp keeps any other value
    // inside the five names.
    static const char* const names[] = {"unknown", "8 Bit", "16 Bit", "32 Bit", "float"};
    const int sample = std::clamp(int(f.sampleFormat()), 0, 4);
    return QStringLiteral("%1 Hz, %2, %3 channel(s)")
        .arg(f.sampleRate())
        .arg(QLatin1String(names[sample]))
        .arg(f.channelCount());
}

} // namespace

RecordingWorker::RecordingWorker(QObject* parent)
    : QObject(parent), m_headerTimer(new QTimer(this)), m_progressTimer(new QTimer(this)) {
    m_headerTimer->setInterval(kHeaderUpdateMs);
    m_progressTimer->setInterval(kProgressMs);
    connect(m_headerTimer, &QTimer::timeout, this, [this] {
        // A failed header update ends the recording with the writer's message.
        if (const auto r = m_writer.updateHeader(); !r)
            finish(r.message);
    });
    // The sound server's readyRead comes seldom for small blocks; the progress tick reads too.
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        readSamples();
        reportProgress();
    });
}

// A worker destroyed mid-recording still closes its file and emits stopped with no error.
RecordingWorker::~RecordingWorker() {
    if (m_writer.isOpen() || m_source)
        finish({});
}

QList<QAudioFormat> RecordingWorker::candidateFormats(const WaveFormat& wanted,
                                                      const QAudioFormat& preferred) {
    const int rate = wanted.sampleRate;
    const int channels = wanted.channels;
    // start takes the first valid, supported entry, so the order matters. For wanted 8-bit 22050
    // Hz mono the list is: UInt8 22050/1, Int16 22050/1, Float 22050/1, Int16 22050/2, then the
    // device's preferred format. The last entry may differ in rate, and the converter is given
    // both formats.
    return {audioFormat(rate, channels,
                        wanted.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16),
            audioFormat(rate, channels, QAudioFormat::Int16),
            audioFormat(rate, channels, QAudioFormat::Float),
            audioFormat(rate, 2, QAudioFormat::Int16), preferred};
}

void RecordingWorker::start(const QString& path, const WaveFormat& format,
                            const QAudioDevice& device) {
    QAudioFormat chosen;
    for (const QAudioFormat& candidate : candidateFormats(format, device.preferredFormat()))
        if (candidate.isValid() && device.isFormatSupported(candidate)) {
            chosen = candidate;
            break;
        }
    // No format fits: stopped is emitted with the message, and neither the file nor the source has
    // been opened.
    if (!chosen.isValid())
        return finish(QStringLiteral("The sound input \"%1\" offers no format this program can "
                                     "record.")
                          .arg(device.description()));
    // The file is opened before the device, so a failure here has no source to tear down.
    if (const auto r = m_writer.open(path, format); !r)
        return finish(r.message);
    m_converter = std::make_unique<media::PcmConverter>(deviceFormat(chosen), format);
    m_paused = false;
    m_level = 0;

    m_source = new QAudioSource(device, chosen, this);
    // About a tenth of a second a block keeps the meter lively and the header close behind.
    m_source->setBufferSize(std::max(1024, chosen.bytesForDuration(100000)));
    m_input = m_source->start();
    // A null device or an error state counts as a failed start; finish tears down the source
    // created above and closes the file.
    if (!m_input || m_source->error() != QAudio::NoError)
        return finish(QStringLiteral("The sound input \"%1\" could not be started.")
                          .arg(device.description()));
    connect(m_input, &QIODevice::readyRead, this, &RecordingWorker::readSamples);
    m_headerTimer->start();
    m_progressTimer->start();
    // The note is empty when the device records the wanted format itself.
    Q_EMIT started(m_converter->isIdentity()
                       ? QString()
                       : QStringLiteral("The input records %1; it is converted to %2.")
                             .arg(describe(chosen), media::describeFormat(format)));
}

void RecordingWorker::readSamples() {
    if (!m_input)
        return;
    // The device is drained even while paused; the block is then thrown away, so nothing piles up
    // for later.
    const QByteArray block = m_input->readAll();
    if (m_paused || block.isEmpty())
        return;
    const QByteArray pcm = m_converter->convert(block);
    // The level is taken from the converted samples in the file's format, so the meter shows what
    // is written.
    m_level = media::peakLevel(pcm, m_writer.format());
    if (const auto r = m_writer.append(pcm); !r)
        finish(r.message);
}

void RecordingWorker::reportProgress() {
    // While paused the level is reported as 0, although m_level keeps its last value.
    Q_EMIT progress(m_writer.durationMs(), m_paused ? 0 : m_level);
}

void RecordingWorker::setPaused(bool paused) {
    // Only the flag changes; the source keeps running and its samples are read and dropped.
    m_paused = paused;
}

void RecordingWorker::stop() {
    if (!m_writer.isOpen() && !m_source)
        return;
    readSamples(); // what the device has already delivered belongs to the recording
    // Checked again because readSamples may have hit a write error and already called finish.
    if (m_writer.isOpen() || m_source)
        finish({});
}

void RecordingWorker::finish(const QString& error) {
    m_headerTimer->stop();
    m_progressTimer->stop();
    if (m_source) {
        // Stopping the source deletes the device it handed out.
        if (m_input)
            m_input->disconnect(this);
        m_source->stop();
        m_source->deleteLater();
        // Cleared so that later calls to stop, readSamples and the destructor see no running
        // source.
        m_source = nullptr;
        m_input = nullptr;
    }
    QString message = error;
    // The first error wins: a close failure is reported only when nothing went wrong earlier.
    if (const auto r = m_writer.close(); !r && message.isEmpty())
        message = r.message;
    // The converter is dropped; the next start builds one for its own pair of formats.
    m_converter.reset();
    Q_EMIT stopped(message);
}

} // namespace norvane::gui
