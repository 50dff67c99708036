/*
 * Parses a RIFF/WAVE header from a file's first bytes and checks it against the file's real size.
 * readWaveHeader walks the chunks after the 12-byte preamble and hands the format chunk to
 * readFormatChunk. It stops at the data chunk, which must come after the format. readWaveFile
 * supplies the first kHeadBytes and the size, and readWaveSamples fetches ranges using the
 * resulting offset and size.
 */
#include "media/voice/wave_file_reader.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace norvane::media {

namespace {

// How much of a file's start the header reader looks at; chunks before the data (lists of
// tags) rarely take more.
constexpr qint64 kHeadBytes = 64 * 1024;
constexpr quint16 kPcmTag = 1;
constexpr quint16 kExtensibleTag = 0xFFFE;

storage::IoResult refused(const QString& why) {
    return storage::IoResult::failure(QStringLiteral("Not a PCM wave file: ") + why);
}

quint32 u32(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

storage::IoResult readFormatChunk(const QByteArray& head, qint64 at, quint32 size,
                                  WaveFormat& format) {
    // The fields used here end at byte 16 of the chunk body, and all of them must lie inside the
    // bytes read.
    if (size < 16 || at + 16 > head.size())
        return refused(QStringLiteral("the format chunk is too short."));
    quint16 tag = u16(head, at);
    if (tag == kExtensibleTag) {
        // The sub-format GUID starts with the real tag.
        if (size < 40 || at + 26 > head.size())
            return refused(QStringLiteral("the extensible format chunk is too short."));
        // In the extensible layout the sub-format GUID begins 24 bytes into the body, and its
        // first two bytes carry the tag.
        tag = u16(head, at + 24);
    }
    if (tag != kPcmTag)
        return refused(QStringLiteral("the samples are not linear PCM."));
    format.channels = u16(head, at + 2);
    // The rate is held to int's range before validation looks at it.
    format.sampleRate = int(std::min<quint32>(u32(head, at + 4), 0x7FFFFFFF));
    format.bitsPerSample = u16(head, at + 14);
    if (!format.isValid())
        return refused(QStringLiteral("%1 Hz, %2 bit, %3 channels is not a format this program "
                                      "plays.")
                           .arg(format.sampleRate)
                           .arg(format.bitsPerSample)
                           .arg(format.channels));
    // The stored block alignment must equal the frame size, for example 4 for 16-bit stereo.
    if (u16(head, at + 12) != format.bytesPerFrame())
        return refused(QStringLiteral("the frame size does not match the format."));
    return storage::IoResult::success();
}

} // namespace

qint64 WaveInfo::durationMs() const {
    const int rate = format.bytesPerSecond();
    // At 22050 Hz 16-bit mono the rate is 44100 bytes per second, so 441000 bytes last 10000 ms.
    return rate > 0 ? dataSize * 1000 / rate : 0;
}

storage::IoResult readWaveHeader(const QByteArray& head, qint64 fileSize, WaveInfo& info) {
    info = {};
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return refused(QStringLiteral("it does not start with a RIFF WAVE header."));
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = u32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (const storage::IoResult r = readFormatChunk(head, body, size, info.format); !r)
                return r;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return refused(QStringLiteral("the samples come before their format."));
            // The bytes the file really has after the chunk header; this is never negative, even
            // for a file cut inside the header.
            const qint64 present = std::max<qint64>(0, fileSize - body);
            info.headerShort = size > present;
            const qint64 bytes = std::min<qint64>(size, present);
            info.dataOffset = body;
            // A partial last frame is dropped: 10 bytes present of 16-bit stereo give 8.
            info.dataSize = bytes - bytes % info.format.bytesPerFrame();
            return storage::IoResult::success();
        }
        // An odd-sized chunk is followed by a pad byte that its size does not count.
        at = body + qint64(size) + (size & 1);
    }
    return refused(haveFormat ? QStringLiteral("it holds no samples.")
                              : QStringLiteral("it has no format chunk."));
}

storage::IoResult readWaveFile(const QString& path, WaveInfo& info) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return storage::IoResult::failure(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const storage::IoResult r = readWaveHeader(file.read(kHeadBytes), file.size(), info);
    if (!r)
        return storage::IoResult::failure(QStringLiteral("%1 (%2)").arg(r.message, path));
    return r;
}

QByteArray readWaveSamples(const QString& path, const WaveInfo& info, qint64 offset, qint64 bytes) {
    QFile file(path);
    // Offsets outside the data, a non-positive count, and any open or seek failure give an empty
    // array; the read stops at the data's end.
    if (offset < 0 || offset >= info.dataSize || bytes <= 0 || !file.open(QIODevice::ReadOnly) ||
        !file.seek(info.dataOffset + offset))
        return {};
    return file.read(std::min(bytes, info.dataSize - offset));
}

} // namespace norvane::media
