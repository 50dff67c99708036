/*
 * Collects raw scan bytes frame by frame and converts them into a QImage once all frames are in.
 * beginFrame opens a new frame with its format, and append adds bytes to the latest frame, so
 * bytes sent before any beginFrame are dropped. image() decodes a single gray or RGB frame
 * directly, or merges single-colour frames into one RGB32 picture. Samples of 1, 8 and 16 bits are
 * all reduced to 8 bits.
 */
#include "media/scan/scan_image_builder.h"

#include <cstring>

namespace norvane::media {

namespace {

using Kind = ScanFrameFormat::Kind;

// Sample `index` of a line, scaled to 8 bits.
int sample(const uchar* line, int index, int depth) {
    // A 16-bit sample keeps its high byte, so 0xABCD becomes 0xAB. memcpy reads it without
    // assuming the line is 2-byte aligned.
    if (depth == 16) {
        quint16 value;
        std::memcpy(&value, line + 2 * index, sizeof value);
        return value >> 8;
    }
    // 1-bit samples are packed eight per byte, most significant bit first; sample 10 is bit 5
    // (from the low end) of byte 1.
    if (depth == 1)
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 255 : 0;
    return line[index];
}

// Counts only the whole lines received, capped by the reported count when that is known. A partial
// last line is dropped; an unknown bytesPerLine gives 0 lines.
int lineCount(const ScanFrameFormat& f, const QByteArray& data) {
    if (f.bytesPerLine <= 0)
        return 0;
    const int whole = int(data.size() / f.bytesPerLine);
    return f.lines < 0 ? whole : qMin(f.lines, whole);
}

QImage grayImage(const ScanFrameFormat& f, const QByteArray& data) {
    QImage image(f.pixelsPerLine, lineCount(f, data), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + y * f.bytesPerLine;
        uchar* out = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int v = sample(in, x, f.depth);
            out[x] = uchar(f.depth == 1 ? 255 - v : v); // a set bit is black in line art
        }
    }
    return image;
}

QImage rgbImage(const ScanFrameFormat& f, const QByteArray& data) {
    QImage image(f.pixelsPerLine, lineCount(f, data), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + y * f.bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Samples are interleaved R, G, B, so pixel x starts at sample 3x.
        for (int x = 0; x < image.width(); ++x)
            out[x] = qRgb(sample(in, 3 * x, f.depth), sample(in, 3 * x + 1, f.depth),
                          sample(in, 3 * x + 2, f.depth));
    }
    return image;
}

} // namespace

void ScanImageBuilder::beginFrame(const ScanFrameFormat& format) {
    Frame frame{format, {}};
    // Reserves the full frame up front when its size is known, so append does not reallocate as
    // blocks arrive.
    if (format.lines > 0 && format.bytesPerLine > 0)
        frame.data.reserve(qsizetype(format.lines) * format.bytesPerLine);
    m_frames.append(frame);
}

void ScanImageBuilder::append(const char* bytes, int size) {
    if (!m_frames.isEmpty() && size > 0)
        m_frames.last().data.append(bytes, size);
}

QImage ScanImageBuilder::image(QString* error) const {
    auto fail = [error](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return QImage();
    };
    if (m_frames.isEmpty())
        return fail("The scanner sent no picture.");
    const Frame& first = m_frames.first();
    // Only the first frame's depth is checked here; each later single-colour frame goes through
    // grayImage with its own depth.
    if (first.format.depth != 1 && first.format.depth != 8 && first.format.depth != 16)
        return fail("The scanner sent samples of a depth this program cannot read.");
    if (first.format.kind == Kind::Gray || first.format.kind == Kind::Rgb) {
        const QImage image = first.format.kind == Kind::Gray ? grayImage(first.format, first.data)
                                                             : rgbImage(first.format, first.data);
        return image.height() > 0 ? image : fail("The scanner sent an empty page.");
    }
    // A three-pass scan: one gray-like frame per colour, in whatever order they came.
    QImage image(first.format.pixelsPerLine, lineCount(first.format, first.data),
                 QImage::Format_RGB32);
    // The picture takes its size from the first frame. Frames that are shorter or narrower leave
    // the rest of their channel black, and larger ones are cut. Starting from black (opaque,
    // colour bits zero) lets each frame OR its channel into place.
    image.fill(Qt::black);
    for (const Frame& frame : m_frames) {
        if (frame.format.kind == Kind::Gray || frame.format.kind == Kind::Rgb)
            return fail("The scanner mixed whole-colour and single-colour frames.");
        // Red goes to bits 16-23, green to 8-15 and blue to 0-7 of the QRgb.
        const int shift = frame.format.kind == Kind::Red     ? 16
                          : frame.format.kind == Kind::Green ? 8
                                                             : 0;
        const QImage channel = grayImage(frame.format, frame.data);
        const int h = qMin(channel.height(), image.height());
        const int w = qMin(channel.width(), image.width());
        for (int y = 0; y < h; ++y) {
            const uchar* in = channel.constScanLine(y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // grayImage turned 1-bit samples into line art; a colour bit means full intensity.
                const int v = frame.format.depth == 1 ? 255 - in[x] : in[x];
                out[x] |= QRgb(v) << shift;
            }
        }
    }
    return image.height() > 0 ? image : fail("The scanner sent an empty page.");
}

} // namespace norvane::media
