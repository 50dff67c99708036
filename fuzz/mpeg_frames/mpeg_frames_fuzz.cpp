// Feeds arbitrary bytes to the MPEG stream analysis the stream panel runs, and checks that what it
// reports is consistent with the bytes.
#include "media/mp3/mpeg_stream_analyzer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using norvane::media::MpegStreamAnalyzer;
using norvane::media::MpegStreamInfo;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MpegStreamInfo info = MpegStreamAnalyzer::analyze(data, qint64(size));
    const auto fields = norvane::media::mpegInfoFields(info);
    check(fields.size() == 14);
    if (!info.valid)
        return 0;
    check(info.firstFrameAt >= 0 && info.firstFrameAt + 4 <= qint64(size));
    check(info.first.sampleRate > 0 && info.first.frameLength() > 0);
    check(info.totalFrames >= 0 && std::isfinite(info.durationSeconds));
    check(info.durationSeconds >= 0 && info.bitRateKbps >= 0);
    for (int i = 1; i < 13; ++i)
        check(!fields[i].text.isEmpty());
    return 0;
}
