#pragma once

#include "media/voice/wave_format.h"

#include <QByteArray>
#include <QVector>

namespace norvane::media {

// Sample layouts a sound device may deliver, interleaved, in the machine's byte order.
enum class SampleKind { UInt8, Int16, Int32, Float };

struct DeviceFormat {
    SampleKind kind = SampleKind::Int16;
    int sampleRate = 48000;
    int channels = 2;
    int bytesPerFrame() const;
};

// Turns a stream of a device's samples into the chosen wave format, block by block: channels
// mixed down or doubled, the rate changed by linear interpolation, samples requantised. Used
// when the device cannot record the chosen format itself, so the file still is what its header
// says.
class PcmConverter {
public:
    PcmConverter(const DeviceFormat& from, const WaveFormat& to);
    // True when the device's samples already are the wave format's.
    bool isIdentity() const;
    QByteArray convert(const QByteArray& block);

private:
    void decode(const QByteArray& block, QVector<float>& frames);
    void resample(const QVector<float>& frames, QByteArray& out);
    void encode(const float* frame, QByteArray& out) const;

    DeviceFormat m_from;
    WaveFormat m_to;
    double m_step;
    double m_position = 0; // in input frames from the current block's start; -1 is m_last
    QVector<float> m_last; // the previous block's last frame, in the output's channels
    QByteArray m_partFrame;
};

} // namespace norvane::media
