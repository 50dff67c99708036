#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace norvane::media {

// Linear PCM as a WAV file keeps it: 8-bit samples unsigned, 16-bit signed little-endian,
// channels interleaved.
struct WaveFormat {
    int sampleRate = 22050;
    int bitsPerSample = 16;
    int channels = 1;

    int bytesPerFrame() const { return bitsPerSample / 8 * channels; }
    int bytesPerSecond() const { return sampleRate * bytesPerFrame(); }
    bool isValid() const;
    bool operator==(const WaveFormat&) const = default;
};

// The recording formats offered, in the order the format list shows them: for each of 8000,
// 11025, 22050, 44100 and 48000 Hz, 8 bit mono, 8 bit stereo, 16 bit mono, 16 bit stereo.
const QVector<WaveFormat>& recordingFormats();
// The format the recorder starts with, as an index into recordingFormats().
int defaultRecordingFormat();
// "PCM: 44.100 kHz, 16 Bit, Stereo".
QString describeFormat(const WaveFormat& format);

// A position as the recorder shows it: hours and minutes only when not zero, then seconds and
// hundredths ("0.00", "7.25", "1:02.50", "1:00:02.50").
QString formatPosition(qint64 milliseconds, QChar decimalPoint = QLatin1Char('.'),
                       QChar timeSeparator = QLatin1Char(':'));

// The loudest sample of a block of PCM in that format, 0 to 100.
int peakLevel(const QByteArray& pcm, const WaveFormat& format);

} // namespace norvane::media
