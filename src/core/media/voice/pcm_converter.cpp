/*
 * Converts device PCM blocks into the wave format in three stages. decode turns whole frames into
 * floats in the output's channel count. resample steps through those floats by m_step input frames
 * per output frame, interpolating linearly. encode writes each frame as 8-bit unsigned or 16-bit
 * little-endian samples. The part frame, read position and last frame kept between convert calls
 * make a stream split into any blocks convert as one.
 */
#include "media/voice/pcm_converter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace norvane::media {

namespace {

int sampleBytes(SampleKind kind) {
    switch (kind) {
    case SampleKind::UInt8:
        return 1;
    case SampleKind::Int16:
        return 2;
    case SampleKind::Int32:
    case SampleKind::Float:
        return 4;
    }
    return 2;
}

float sampleAt(const char* p, SampleKind kind) {
    switch (kind) {
    case SampleKind::UInt8:
        // Unsigned 8-bit centres on 128, so 0 maps to -1.0 and 255 to just under 1.0.
        return (float(quint8(*p)) - 128.0f) / 128.0f;
    case SampleKind::Int16: {
        qint16 v;
        std::memcpy(&v, p, 2);
        return float(v) / 32768.0f;
    }
    case SampleKind::Int32: {
        qint32 v;
        std::memcpy(&v, p, 4);
        return float(double(v) / 2147483648.0);
    }
    case SampleKind::Float: {
        float v;
        std::memcpy(&v, p, 4);
        // NaN and infinities become silence; other floats are held to the same -1 to 1 range as
        // the integer kinds.
        return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    }
    return 0.0f;
}

} // namespace

int DeviceFormat::bytesPerFrame() const {
    return sampleBytes(kind) * channels;
}

PcmConverter::PcmConverter(const DeviceFormat& from, const WaveFormat& to)
    : m_from(from), m_to(to), m_step(double(from.sampleRate) / to.sampleRate) {}

bool PcmConverter::isIdentity() const {
    // The output kind follows from the wave's bit depth, so a 32-bit or float device always needs
    // converting.
    const SampleKind same = m_to.bitsPerSample == 8 ? SampleKind::UInt8 : SampleKind::Int16;
    return m_from.kind == same && m_from.sampleRate == m_to.sampleRate &&
           m_from.channels == m_to.channels;
}

void PcmConverter::decode(const QByteArray& block, QVector<float>& frames) {
    const int size = m_from.bytesPerFrame();
    const int width = sampleBytes(m_from.kind);
    const int inChannels = m_from.channels;
    const int outChannels = m_to.channels;
    const qsizetype count = block.size() / size;
    frames.resize(count * outChannels);
    for (qsizetype f = 0; f < count; ++f) {
        const char* p = block.constData() + f * size;
        float* out = frames.data() + f * outChannels;
        if (outChannels == 1) {
            float sum = 0;
            for (int c = 0; c < inChannels; ++c)
                sum += sampleAt(p + c * width, m_from.kind);
            // Mono output averages every input channel.
            out[0] = sum / float(inChannels);
        } else {
            out[0] = sampleAt(p, m_from.kind);
            // Stereo output takes the first two channels, or doubles a mono input.
            out[1] = inChannels > 1 ? sampleAt(p + width, m_from.kind) : out[0];
        }
    }
}

void PcmConverter::encode(const float* frame, QByteArray& out) const {
    for (int c = 0; c < m_to.channels; ++c) {
        const float v = std::clamp(frame[c], -1.0f, 1.0f);
        if (m_to.bitsPerSample == 8) {
            out.append(char(quint8(std::lround(v * 127.0f) + 128)));
        } else {
            const qint16 s = qint16(std::lround(v * 32767.0f));
            out.append(char(s & 0xFF));
            out.append(char((s >> 8) & 0xFF));
        }
    }
}

void PcmConverter::resample(const QVector<float>& frames, QByteArray& out) {
    const int ch = m_to.channels;
    const qsizetype n = frames.size() / ch;
    if (n == 0)
        return;
    const auto frameAt = [&](qsizetype i) {
        // Index -1 stands for the previous block's last frame, so interpolation can bridge from
        // one block into the next.
        return i < 0 ? m_last.constData() : frames.constData() + i * ch;
    };
    if (m_last.isEmpty() && m_position < 0)
        m_position = 0;
    float mixed[2];
    // With step 1.5 and n = 5, frames at 0, 1.5 and 3 are written. Position 4.5 minus 5 leaves
    // -0.5, which the next block blends halfway between m_last and its own first frame.
    while (m_position <= double(n - 1)) {
        const qsizetype i = qsizetype(std::floor(m_position));
        const float frac = float(m_position - double(i));
        const float* a = frameAt(i);
        if (frac == 0.0f) {
            encode(a, out);
        } else {
            const float* b = frameAt(i + 1);
            for (int c = 0; c < ch; ++c)
                mixed[c] = a[c] + (b[c] - a[c]) * frac;
            encode(mixed, out);
        }
        m_position += m_step;
    }
    m_position -= double(n);
    m_last = QVector<float>(frames.constEnd() - ch, frames.constEnd());
}

QByteArray PcmConverter::convert(const QByteArray& block) {
    QByteArray in = m_partFrame + block;
    const qsizetype whole = in.size() - in.size() % m_from.bytesPerFrame();
    // Bytes after the last whole frame wait for the next block, so samples never shift between
    // channels.
    m_partFrame = in.mid(whole);
    in.truncate(whole);
    if (isIdentity())
        return in;
    QVector<float> frames;
    decode(in, frames);
    QByteArray out;
    out.reserve(qsizetype(double(frames.size()) / m_step * (m_to.bitsPerSample / 8)) + 8);
    resample(frames, out);
    return out;
}

} // namespace norvane::media
