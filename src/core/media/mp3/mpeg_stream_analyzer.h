#pragma once

#include "media/mp3/mpeg_stream_info.h"
#include "storage/io_result.h"

#include <cstdint>

namespace norvane::media {

// Finds and describes the MPEG audio stream of a file by walking its frame headers: an ID3v2
// tag at the start and an ID3v1 tag at the end are stepped over; the first frame counts only
// when the next frame header confirms it; a Xing/Info or VBRI header in the first frame gives
// the bit-rate kind and the frame count, otherwise the frames are counted one by one.
class MpegStreamAnalyzer {
public:
    struct Result {
        storage::IoResult io; // "The file does not exist: ..." / "Can not read data from ..."
        MpegStreamInfo info;
    };

    static MpegStreamInfo analyze(const uint8_t* data, qint64 size);
    static Result analyzeFile(const QString& path);
};

} // namespace norvane::media
