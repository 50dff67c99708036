/*
 * Defines which PCM formats are accepted and offered for recording. It also renders the values the
 * recorder shows: a format description, an elapsed position, and a 0 to 100 peak level computed
 * from raw samples.
 */
#include "media/voice/wave_format.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace norvane::media {

bool WaveFormat::isValid() const {
    return sampleRate > 0 && sampleRate <= 384000 && (bitsPerSample == 8 || bitsPerSample == 16) &&
           channels >= 1 && channels <= 2;
}

const QVector<WaveFormat>& recordingFormats() {
    static const QVector<WaveFormat> formats = [] {
        QVector<WaveFormat> all;
        for (int rate : {8000, 11025, 22050, 44100, 48000})
            for (int bits : {8, 16})
                for (int channels : {1, 2})
                    all.append({rate, bits, channels});
        return all;
    }();
    return formats;
}

int defaultRecordingFormat() {
    // Rates vary slowest, then depth, then channels, so 22050 Hz 16-bit mono sits at 2 * 4 + 2 =
    // 10.
    return int(recordingFormats().indexOf(WaveFormat{22050, 16, 1}));
}

QString describeFormat(const WaveFormat& format) {
    return QStringLiteral("PCM: ") +
           QString::asprintf("%.3f kHz, %d Bit, %s", format.sampleRate / 1000.0,
                             format.bitsPerSample, format.channels == 1 ? "Mono" : "Stereo");
}

QString formatPosition(qint64 milliseconds, QChar decimalPoint, QChar timeSeparator) {
    // Negative times show as zero. 62500 ms gives 6250 hundredths: 1 minute, 2 seconds and
    // fraction 50, shown as 1:02.50.
    const qint64 hundredths = std::max<qint64>(0, milliseconds) / 10;
    const qint64 seconds = hundredths / 100 % 60;
    const qint64 minutes = hundredths / 6000 % 60;
    const qint64 hours = hundredths / 360000;
    const QString fraction = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    if (hours == 0 && minutes == 0)
        return QString::number(seconds) + decimalPoint + fraction;
    const QString secs =
        QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')) + decimalPoint + fraction;
    if (hours == 0)
        return QString::number(minutes) + timeSeparator + secs;
    return QString::number(hours) + timeSeparator +
           QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')) + timeSeparator + secs;
}

int peakLevel(const QByteArray& pcm, const WaveFormat& format) {
    int peak = 0;
    if (format.bitsPerSample == 8) {
        for (char byte : pcm)
            peak = std::max(peak, std::abs(int(quint8(byte)) - 128) * 256);
    } else {
        const auto* bytes = reinterpret_cast<const uchar*>(pcm.constData());
        // A trailing odd byte is skipped.
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(bytes + i))));
    }
    // A full-scale sample of 32767 gives 100; 16383 gives 49, because the division truncates.
    return std::min(100, peak * 100 / 32767);
}

} // namespace norvane::media
