#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

namespace norvane::media {

// The layout of one frame as the scanner reports it (SANE_Parameters, without the library).
struct ScanFrameFormat {
    enum class Kind { Gray, Rgb, Red, Green, Blue };
    Kind kind = Kind::Gray;
    int bytesPerLine = 0;
    int pixelsPerLine = 0;
    int lines = -1; // -1 while unknown (hand scanners)
    int depth = 8;  // bits per sample: 1, 8 or 16 (16-bit samples in host byte order)
};

// Collects the bytes of a scan's frames and turns them into one picture: gray and line-art pages
// become 8-bit gray, colour pages 32-bit RGB whether they came in one frame or in three.
class ScanImageBuilder {
public:
    void beginFrame(const ScanFrameFormat& format);
    void append(const char* bytes, int size);
    // The finished picture; null with `error` set when the frames do not make one.
    QImage image(QString* error = nullptr) const;

private:
    struct Frame {
        ScanFrameFormat format;
        QByteArray data;
    };
    QVector<Frame> m_frames;
};

} // namespace norvane::media
