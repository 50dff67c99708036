/*
 * Decodes the four-byte MPEG audio frame header into MpegFrameHeader. From that header it derives
 * the sample count, the byte length and the Xing header position that the stream walk steps by.
 * The bit-rate table row is chosen by version and layer.
 */
#include "media/mp3/mpeg_frame_header.h"

namespace norvane::media {

namespace {

// Bit rates in kbit/s by bit-rate index; index 0 is free format, 15 is invalid.
constexpr int kBitRates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1, Layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1, Layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1, Layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2/2.5, Layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}, // MPEG 2/2.5, II and III
};

constexpr int kSampleRates[3] = {44100, 48000, 32000}; // MPEG 1; halved for 2, quartered for 2.5

int bitRateTable(MpegFrameHeader::Version version, int layer) {
    if (version == MpegFrameHeader::Version::Mpeg1)
        return layer - 1;
    return layer == 1 ? 3 : 4;
}

} // namespace

bool MpegFrameHeader::parse(const uint8_t* p, MpegFrameHeader& h) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return false;
    h.version = Version((p[1] >> 3) & 3);
    // The two layer bits 3, 2, 1 give layers 1, 2, 3; bits 0 give 4, which is rejected below as
    // reserved. Fields already written stay written when parse() returns false.
    h.layer = 4 - ((p[1] >> 1) & 3);
    const int bitRateIndex = p[2] >> 4;
    const int sampleRateIndex = (p[2] >> 2) & 3;
    if (h.version == Version::Reserved || h.layer == 4 || bitRateIndex == 0 || bitRateIndex == 15 ||
        sampleRateIndex == 3)
        return false;
    h.crcProtected = (p[1] & 1) == 0;
    h.bitRateKbps = kBitRates[bitRateTable(h.version, h.layer)][bitRateIndex];
    const int divisor = h.version == Version::Mpeg1 ? 1 : h.version == Version::Mpeg2 ? 2 : 4;
    h.sampleRate = kSampleRates[sampleRateIndex] / divisor;
    h.padding = (p[2] >> 1) & 1;
    h.channelMode = ChannelMode(p[3] >> 6);
    h.copyright = (p[3] >> 3) & 1;
    h.original = (p[3] >> 2) & 1;
    h.emphasis = p[3] & 3;
    return true;
}

int MpegFrameHeader::samplesPerFrame() const {
    if (layer == 1)
        return 384;
    if (layer == 2 || version == Version::Mpeg1)
        return 1152;
    return 576;
}

int MpegFrameHeader::frameLength() const {
    if (layer == 1)
        return (12 * bitRateKbps * 1000 / sampleRate + (padding ? 1 : 0)) * 4;
    // MPEG 1 Layer III at 128 kbit/s and 44100 Hz: 1152 / 8 * 128000 / 44100 = 417 bytes, or 418
    // with padding.
    return samplesPerFrame() / 8 * bitRateKbps * 1000 / sampleRate + (padding ? 1 : 0);
}

int MpegFrameHeader::xingOffset() const {
    const bool mono = channelMode == ChannelMode::Mono;
    if (version == Version::Mpeg1)
        return 4 + (mono ? 17 : 32);
    return 4 + (mono ? 9 : 17);
}

} // namespace norvane::media
