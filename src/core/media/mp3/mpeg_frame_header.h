#pragma once

#include <cstdint>

namespace norvane::media {

// One MPEG audio frame header (the four bytes that start every frame), decoded.
struct MpegFrameHeader {
    enum class Version { Mpeg25 = 0, Reserved = 1, Mpeg2 = 2, Mpeg1 = 3 };
    enum class ChannelMode { Stereo = 0, JointStereo = 1, DualChannel = 2, Mono = 3 };

    Version version = Version::Reserved;
    int layer = 0;             // 1 to 3; 0 for the reserved value
    bool crcProtected = false; // a 16-bit CRC follows the header
    int bitRateKbps = 0;       // 0 for "free format"
    int sampleRate = 0;        // Hz
    bool padding = false;
    ChannelMode channelMode = ChannelMode::Stereo;
    bool copyright = false;
    bool original = false;
    int emphasis = 0; // 0 none, 1 50/15 ms, 2 reserved, 3 CCIT J.17

    // The header at `p` (four bytes) if it is one we can walk: a sync word, a known version,
    // layer, bit rate and sample rate. Free-format frames have no length we could step by.
    static bool parse(const uint8_t* p, MpegFrameHeader& header);

    int samplesPerFrame() const;
    // The frame's length in bytes, header included.
    int frameLength() const;
    // Where a Xing or Info header sits, counted from the frame's first byte.
    int xingOffset() const;
    // Whether a frame with `other` header can follow this one in the same stream.
    bool sameStreamAs(const MpegFrameHeader& other) const {
        return version == other.version && layer == other.layer && sampleRate == other.sampleRate;
    }
};

} // namespace norvane::media
