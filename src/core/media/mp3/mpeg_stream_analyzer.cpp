/*
 * Locates the MPEG audio stream in a file's bytes and summarizes it as MpegStreamInfo. analyze()
 * skips leading ID3v2 tags and a trailing 128-byte ID3v1 tag, then finds a first frame that its
 * successor confirms. It takes the frame count from a Xing/Info or VBRI header in that frame, or
 * else counts the frames one by one. Duration follows from the count, and so does the average bit
 * rate when the rate varies. analyzeFile() maps or reads the file and hands its bytes to
 * analyze().
 */
#include "media/mp3/mpeg_stream_analyzer.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace norvane::media {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool startsWith(const uint8_t* p, const uint8_t* end, const char* text) {
    const size_t n = std::strlen(text);
    // The length check comes first, so memcmp never reads past `end`.
    return end - p >= qint64(n) && std::memcmp(p, text, n) == 0;
}

// Where the audio may start: after any ID3v2 tags (a tag's size is "sync-safe", seven bits a
// byte, and a footer adds ten bytes).
qint64 skipId3v2(const uint8_t* data, qint64 size) {
    qint64 at = 0;
    while (size - at >= 10 && std::memcmp(data + at, "ID3", 3) == 0) {
        const uint8_t* h = data + at;
        // A version or revision of 0xFF, or a size byte with its top bit set, is not a valid tag
        // header; the walk stops and audio is sought from here.
        if (h[3] == 0xFF || h[4] == 0xFF || ((h[6] | h[7] | h[8] | h[9]) & 0x80))
            break;
        // Size bytes 00 00 02 01 give 2 << 7 | 1 = 257, so the tag takes 10 + 257 bytes. `at` may
        // pass `size`; analyze() then finds nothing to walk.
        const qint64 body = qint64(h[6]) << 21 | qint64(h[7]) << 14 | qint64(h[8]) << 7 | h[9];
        const bool footer = h[3] >= 4 && (h[5] & 0x10);
        at += 10 + body + (footer ? 10 : 0);
    }
    return at;
}

// The first frame whose successor confirms it (or that ends the stream exactly).
qint64 findFirstFrame(const uint8_t* data, qint64 from, qint64 end, MpegFrameHeader& header) {
    qint64 at = from;
    while (end - at >= 4) {
        // Only bytes with at least three after them are searched, so a hit always leaves room for
        // a four-byte header.
        const void* hit = std::memchr(data + at, 0xFF, size_t(end - at - 3));
        if (!hit)
            return -1;
        at = static_cast<const uint8_t*>(hit) - data;
        if (MpegFrameHeader::parse(data + at, header)) {
            const qint64 next = at + header.frameLength();
            MpegFrameHeader following;
            // A candidate counts only when the next frame parses with the same version, layer and
            // sample rate, or when the candidate ends exactly at `end`.
            if (next == end || (end - next >= 4 && MpegFrameHeader::parse(data + next, following) &&
                                following.sameStreamAs(header)))
                return at;
        }
        ++at;
    }
    return -1;
}

struct VbrHeader {
    bool found = false;
    bool variable = false;
    qint64 frames = -1; // -1 when the header does not say
    qint64 bytes = -1;
    QString encoder;
};

// Reads the bytes after the Xing fields. A "LAME" or "L3.99" mark gives LAME and "GOGO" gives
// GoGo. Any other printable ASCII character gives an empty name, and anything else gives Xing.
QString encoderOfLameTag(const uint8_t* p, const uint8_t* end) {
    if (startsWith(p, end, "LAME") || startsWith(p, end, "L3.99"))
        return QStringLiteral("LAME");
    if (startsWith(p, end, "GOGO"))
        return QStringLiteral("GoGo");
    // Another encoder named itself here; only a Xing header with nothing behind it is Xing's own.
    if (end - p >= 1 && *p >= 0x20 && *p < 0x7F)
        return QString();
    return QStringLiteral("Xing");
}

bool readXing(const uint8_t* p, const uint8_t* end, VbrHeader& vbr) {
    const bool xing = startsWith(p, end, "Xing");
    if (!xing && !startsWith(p, end, "Info"))
        return false;
    if (end - p < 8)
        return false;
    // Flag bits: 1 is a frame count, 2 a byte count, 4 a 100-byte table and 8 a 4-byte quality
    // value. Only the counts are read. With flags 15 the encoder tag starts 8 + 4 + 4 + 100 + 4 =
    // 120 bytes in.
    const uint32_t flags = bigEndian32(p + 4);
    const uint8_t* field = p + 8;
    if (flags & 1) {
        if (end - field < 4)
            return false;
        vbr.frames = bigEndian32(field);
        field += 4;
    }
    if (flags & 2) {
        if (end - field < 4)
            return false;
        vbr.bytes = bigEndian32(field);
        field += 4;
    }
    field += (flags & 4) ? 100 : 0;
    field += (flags & 8) ? 4 : 0;
    vbr.found = true;
    // "Info" is the constant-bit-rate form of the same header, so only "Xing" marks the stream
    // variable.
    vbr.variable = xing;
    vbr.encoder = field < end ? encoderOfLameTag(field, end) : QStringLiteral("Xing");
    return true;
}

bool readVbri(const uint8_t* p, const uint8_t* end, VbrHeader& vbr) {
    // VBRI sits at a fixed 36 bytes into the frame, with its byte count at offset 10 and its frame
    // count at 14, so 18 bytes must be there.
    if (!startsWith(p, end, "VBRI") || end - p < 18)
        return false;
    vbr.found = true;
    vbr.variable = true;
    vbr.bytes = bigEndian32(p + 10);
    vbr.frames = bigEndian32(p + 14);
    vbr.encoder = QStringLiteral("FhG");
    return true;
}

VbrHeader readVbrHeader(const uint8_t* frame, const uint8_t* end, const MpegFrameHeader& h) {
    VbrHeader vbr;
    const uint8_t* frameEnd = std::min(end, frame + h.frameLength());
    const int xing = h.xingOffset();
    if (readXing(frame + xing, frameEnd, vbr))
        return vbr;
    // A CRC puts two bytes after the header, which moves the Xing header two bytes further in.
    if (h.crcProtected && readXing(frame + xing + 2, frameEnd, vbr))
        return vbr;
    readVbri(frame + 36, frameEnd, vbr);
    return vbr;
}

// Encoders that write no header often sign the padding of their first frames.
QString encoderOfFrames(const uint8_t* data, qint64 at, qint64 end) {
    // fromRawData wraps the bytes without copying; at most the first 8192 bytes from the first
    // frame are searched.
    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(data + at),
                                                    qsizetype(qMin<qint64>(end - at, 8192)));
    static const std::pair<const char*, const char*> signatures[] = {
        {"LAME", "LAME"},   {"GOGO", "GoGo"},   {"Blade", "Blade"}, {"BLADE", "Blade"},
        {"Shine", "Shine"}, {"SHINE", "Shine"}, {"Xing", "Xing"},
    };
    // Signatures are tried in list order, so "LAME" wins over "Xing" wherever each one lies in the
    // bytes.
    for (const auto& [mark, name] : signatures)
        if (head.contains(mark))
            return QString::fromLatin1(name);
    return QString();
}

struct FrameCount {
    qint64 frames = 0;
    qint64 bytes = 0;
    bool bitRateVaries = false;
};

FrameCount countFrames(const uint8_t* data, qint64 at, qint64 end, const MpegFrameHeader& first) {
    FrameCount count;
    MpegFrameHeader h;
    while (end - at >= 4 && MpegFrameHeader::parse(data + at, h) && h.sameStreamAs(first)) {
        const int length = h.frameLength();
        // A frame running past `end` (into the ID3v1 tag or past the file's end) is not counted.
        if (length > end - at)
            break;
        count.bitRateVaries |= h.bitRateKbps != first.bitRateKbps;
        ++count.frames;
        count.bytes += length;
        at += length;
    }
    return count;
}

} // namespace

MpegStreamInfo MpegStreamAnalyzer::analyze(const uint8_t* data, qint64 size) {
    MpegStreamInfo info;
    info.fileSize = size;
    qint64 end = size;
    const qint64 start = skipId3v2(data, size);
    // A trailing ID3v1 tag is cut off so that its bytes are not taken for frames.
    if (end - start >= 128 && std::memcmp(data + end - 128, "TAG", 3) == 0)
        end -= 128;
    if (start >= end)
        return info;
    // `h` aliases info.first, so findFirstFrame() fills the header the panel shows.
    MpegFrameHeader& h = info.first;
    const qint64 at = findFirstFrame(data, start, end, h);
    if (at < 0)
        return info;
    info.valid = true;
    info.firstFrameAt = at;

    const VbrHeader vbr = readVbrHeader(data + at, data + end, h);
    qint64 bytes = end - at;
    // A header with a frame count is trusted; without a byte count, the bytes from the first frame
    // to `end` are used. A header with no frames, or no header at all, falls back to counting.
    if (vbr.found && vbr.frames > 0) {
        info.totalFrames = vbr.frames;
        info.variableBitRate = vbr.variable;
        if (vbr.bytes > 0)
            bytes = vbr.bytes;
        info.encoder = vbr.encoder;
    } else {
        const FrameCount count = countFrames(data, at, end, h);
        info.totalFrames = count.frames;
        info.variableBitRate = vbr.variable || count.bitRateVaries;
        bytes = count.bytes;
        info.encoder = vbr.found ? vbr.encoder : encoderOfFrames(data, at, end);
    }
    // 10000 frames of 1152 samples at 44100 Hz last 261.2 s; 3,000,000 bytes over that time give
    // 3000000 * 8 / 261.2 / 1000 ≈ 91.9, rounded to 92 kbit/s.
    info.durationSeconds = double(info.totalFrames) * h.samplesPerFrame() / h.sampleRate;
    info.bitRateKbps = h.bitRateKbps;
    if (info.variableBitRate && info.durationSeconds > 0)
        info.bitRateKbps = int(std::lround(double(bytes) * 8 / info.durationSeconds / 1000));
    return info;
}

MpegStreamAnalyzer::Result MpegStreamAnalyzer::analyzeFile(const QString& path) {
    Result result;
    if (!QFileInfo::exists(path)) {
        result.io = storage::IoResult::failure(QStringLiteral("The file does not exist: ") + path);
        return result;
    }
    const auto unreadable = [&] {
        result.io =
            storage::IoResult::failure(QStringLiteral("Can not read data from the file: ") + path);
        return result;
    };
    QFile file(path);
    // A sequential device has no size to map or compare against, so it counts as unreadable.
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return unreadable();
    const qint64 size = file.size();
    if (size == 0) {
        // An empty file yields info with `valid` false and a size of 0.
        result.info = analyze(nullptr, 0);
        return result;
    }
    // Mapping lets the walk touch only the pages it reads, even for an hour-long stream.
    if (const uchar* mapped = file.map(0, size)) {
        result.info = analyze(mapped, size);
        // The returned info holds no pointer into the mapping, so the mapping is released before
        // returning.
        file.unmap(const_cast<uchar*>(mapped));
        return result;
    }
    // When mapping fails, the whole file is read instead; a short read counts as unreadable.
    const QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return unreadable();
    result.info = analyze(reinterpret_cast<const uint8_t*>(bytes.constData()), size);
    return result;
}

} // namespace norvane::media
