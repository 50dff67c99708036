/*
 * Checks the MPEG audio analyzer on real files. lame encodes a generated tone, the analyzer
 * describes it as captioned texts, and ffprobe's reading of the same file must agree on sample
 * rate, channels, frame count, duration, first packet position and bit rate. The rows reach CBR
 * with and without an Info header, VBR, MPEG 2 and 2.5, the header flags, and a leading ID3v2 tag.
 * The remaining tests pass bytes straight to analyze and need no ffprobe.
 */
#include "media/mp3/id3v1_tag.h"
#include "media/mp3/mpeg_stream_analyzer.h"
#include "mp3_test_audio.h"
#include "support/test_files.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::media::MpegStreamAnalyzer;
using norvane::media::MpegStreamInfo;

namespace {

// Maps each caption to its text, so a case can look up only the captions it cares about.
QHash<QString, QString> fieldTexts(const MpegStreamInfo& info) {
    QHash<QString, QString> texts;
    for (const auto& field : norvane::media::mpegInfoFields(info))
        texts.insert(QString::fromLatin1(field.caption), field.text);
    return texts;
}

MpegStreamInfo analyze(const QByteArray& bytes) {
    return MpegStreamAnalyzer::analyze(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       bytes.size());
}

// An ID3v2.4 tag of `body` bytes, with or without the ten-byte footer its flag announces.
QByteArray id3v2Tag(int body, bool footer) {
    QByteArray tag("ID3\x04\x00", 5);
    tag.append(char(footer ? 0x10 : 0));
    // The size is syncsafe: seven bits per byte, most significant first. A body of 1013 gives 0,
    // 0, 7, 117, since 7*128+117 = 1013.
    for (int shift : {21, 14, 7, 0})
        tag.append(char((body >> shift) & 0x7F));
    tag.append(QByteArray(body, '\0'));
    // The footer is "3DI" plus the same version, flags and four size bytes, so the whole tag is 10
    // + body + 10 bytes.
    if (footer)
        tag.append(QByteArray("3DI\x04\x00\x10", 6)).append(tag.mid(6, 4));
    return tag;
}

struct StreamCase {
    const char* name;
    QStringList lameOptions;
    double seconds;
    QHash<QString, QString> expected; // the texts this case is about
    int prefix;                       // bytes of an ID3v2 tag put in front (0: none)
};

class MpegStream : public ::testing::TestWithParam<StreamCase> {
protected:
    // Each row uses both tools, so a missing tool skips the row instead of failing it.
    void SetUp() override {
        if (!norvane::test::haveTool("lame") || !norvane::test::haveTool("ffprobe"))
            GTEST_SKIP() << "lame and ffprobe are not installed (scripts/install-deps)";
    }
};

// Each file is made by lame here, described by us, and checked against ffprobe's reading of it.
TEST_P(MpegStream, DescribesLameFilesAsFfprobeDoes) {
    const StreamCase& c = GetParam();
    QTemporaryDir dir;
    QByteArray mp3 =
        norvane::test::lameEncode(dir.path(), norvane::test::toneWav(c.seconds), c.lameOptions);
    ASSERT_FALSE(mp3.isEmpty());
    // The prepended tag always has a footer, so it puts prefix + 20 bytes before the first frame.
    if (c.prefix > 0)
        mp3.prepend(id3v2Tag(c.prefix, true));
    const QString path = dir.filePath("case.mp3");
    ASSERT_TRUE(norvane::test::writeFile(path, mp3));

    const MpegStreamAnalyzer::Result result = MpegStreamAnalyzer::analyzeFile(path);
    ASSERT_TRUE(result.io);
    const MpegStreamInfo& info = result.info;
    const QHash<QString, QString> texts = fieldTexts(info);
    for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
        EXPECT_EQ(texts.value(it.key()), it.value()) << qPrintable(it.key());
    // The file size includes any prepended tag.
    EXPECT_EQ(texts["File size"], QString::number(mp3.size()) + " bytes");

    const norvane::test::ProbeResult probe = norvane::test::ffprobe(path);
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(probe.stream["codec_name"].toString(), "mp3");
    EXPECT_EQ(probe.stream["sample_rate"].toString().toInt(), info.first.sampleRate);
    EXPECT_EQ(probe.stream["channels"].toInt(),
              info.first.channelMode == norvane::media::MpegFrameHeader::ChannelMode::Mono ? 1 : 2);
    EXPECT_EQ(probe.packets, info.totalFrames);
    EXPECT_EQ(texts["Duration"],
              norvane::media::mpegDurationText(probe.format["duration"].toString().toDouble()));
    // ffprobe's first packet is our first frame, or the one after it when that frame only
    // carries the Xing/Info header.
    EXPECT_TRUE(probe.firstPacketAt == info.firstFrameAt ||
                probe.firstPacketAt == info.firstFrameAt + info.first.frameLength())
        << probe.firstPacketAt << " vs " << info.firstFrameAt;
    // ffprobe gives bit/s as text. After rounding to kbit/s, a CBR rate must match exactly, while
    // a VBR average may differ by up to 2.
    const int probeKbps = int(std::lround(probe.stream["bit_rate"].toString().toDouble() / 1000));
    if (info.variableBitRate)
        EXPECT_NEAR(info.bitRateKbps, probeKbps, 2);
    else
        EXPECT_EQ(info.bitRateKbps, probeKbps);
}

using Texts = QHash<QString, QString>;

INSTANTIATE_TEST_SUITE_P(
    Rows, MpegStream,
    ::testing::Values(
        StreamCase{"cbr_with_info_header",
                   {"-b", "128"},
                   3,
                   Texts{{"Valid MPEG", "Yes"},
                         {"MPEG type", "MPEG 1 Layer III"},
                         {"Bit rate", "CBR 128 kbit/s"},
                         {"Sample rate", "44100 hz"},
                         {"Channel mode", "Joint Stereo"},
                         {"First frame at", "0 bytes"},
                         {"CRC protection", "No"},
                         {"Copyright", "No"},
                         {"Original", "Yes"},
                         {"Emphasis", "None"},
                         {"Encoder", "LAME"}},
                   0},
        StreamCase{"cbr_without_header_counts_frames",
                   {"-b", "96", "-t", "-m", "s"},
                   2,
                   Texts{{"Bit rate", "CBR 96 kbit/s"}, {"Channel mode", "Stereo"}},
                   0},
        StreamCase{"vbr_with_xing_and_lame_tag",
                   {"-V", "2"},
                   3,
                   Texts{{"MPEG type", "MPEG 1 Layer III"}, {"Encoder", "LAME"}},
                   0},
        StreamCase{"mpeg2_mono",
                   {"-m", "m", "-b", "32", "--resample", "22.05"},
                   2,
                   Texts{{"MPEG type", "MPEG 2 Layer III"},
                         {"Sample rate", "22050 hz"},
                         {"Channel mode", "Mono"},
                         {"Bit rate", "CBR 32 kbit/s"}},
                   0},
        StreamCase{"mpeg25",
                   {"-m", "m", "-b", "8", "--resample", "8"},
                   2,
                   Texts{{"MPEG type", "MPEG 2.5 Layer III"}, {"Sample rate", "8000 hz"}},
                   0},
        StreamCase{"flags_crc_copyright_copy_emphasis",
                   {"-b", "128", "-p", "-c", "-o", "-e", "5"},
                   1,
                   Texts{{"CRC protection", "Yes"},
                         {"Copyright", "Yes"},
                         {"Original", "No"},
                         {"Emphasis", "50/15 ms"}},
                   0},
        StreamCase{"id3v2_in_front_with_footer",
                   {"-b", "128"},
                   1,
                   Texts{{"First frame at", "1033 bytes"}, {"Bit rate", "CBR 128 kbit/s"}},
                   1013}),
    [](const auto& info) { return std::string(info.param.name); });

// Works on bytes in memory, so only lame is needed.
TEST(MpegStreamVbr, VariableBitRateIsRecognisedByItsHeader) {
    if (!norvane::test::haveTool("lame"))
        GTEST_SKIP() << "lame is not installed (scripts/install-deps)";
    QTemporaryDir dir;
    const QByteArray mp3 =
        norvane::test::lameEncode(dir.path(), norvane::test::toneWav(2), {"-V", "4"});
    ASSERT_FALSE(mp3.isEmpty());
    const MpegStreamInfo info = analyze(mp3);
    EXPECT_TRUE(info.variableBitRate);
    EXPECT_TRUE(fieldTexts(info)["Bit rate"].startsWith("VBR "));
}

TEST(MpegStreamTags, Id3v1AtTheEndIsNotAFrame) {
    if (!norvane::test::haveTool("lame"))
        GTEST_SKIP() << "lame is not installed (scripts/install-deps)";
    QTemporaryDir dir;
    const QByteArray mp3 =
        norvane::test::lameEncode(dir.path(), norvane::test::toneWav(1), {"-b", "64", "-t"});
    ASSERT_FALSE(mp3.isEmpty());
    norvane::media::Id3v1Tag tag;
    // U+00FF is written as byte 0xFF, and thirty of those look like frame syncs inside the
    // appended 128 bytes.
    tag.title = QString(30, QChar(0xFF)); // bytes that look like frame syncs
    const MpegStreamInfo plain = analyze(mp3);
    const MpegStreamInfo tagged = analyze(mp3 + tag.toBytes());
    // An equal frame count and an unchanged CBR 64 show that the tag bytes were not read as
    // frames.
    EXPECT_EQ(tagged.totalFrames, plain.totalFrames);
    EXPECT_EQ(tagged.bitRateKbps, 64);
    EXPECT_FALSE(tagged.variableBitRate);
}

TEST(MpegStreamInvalid, DataWithoutConfirmedFramesIsNotMpeg) {
    QByteArray lonelyHeader(2000, 'x');
    lonelyHeader.replace(500, 4, QByteArray("\xFF\xFB\x90\x64", 4)); // a header, no next frame
    // Each row must read as invalid: nothing, text, a run of 0xFF bytes, a header with no
    // following frame, a tag with no audio after it, and a tag whose size runs past the end.
    const QByteArray rows[] = {
        QByteArray(),
        QByteArray("plain text, not sound\n"),
        QByteArray(5000, char(0xFF)),
        lonelyHeader,
        id3v2Tag(100, false),
        id3v2Tag(5000, true).left(300), // a tag longer than the file
    };
    for (const QByteArray& bytes : rows) {
        const MpegStreamInfo info = analyze(bytes);
        EXPECT_FALSE(info.valid) << bytes.size();
        const auto fields = norvane::media::mpegInfoFields(info);
        // Even for invalid data, all 14 fields are present; the first reads "No" and the rest are
        // empty.
        ASSERT_EQ(fields.size(), 14);
        EXPECT_EQ(fields[0].text, "No");
        for (int i = 1; i < fields.size(); ++i)
            EXPECT_TRUE(fields[i].text.isEmpty()) << fields[i].caption;
    }
}

TEST(MpegStreamFile, MissingFileIsReportedWithThePath) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.mp3");
    const auto result = MpegStreamAnalyzer::analyzeFile(missing);
    // A missing path and a folder give different messages, each ending with the path.
    EXPECT_EQ(result.io.message, "The file does not exist: " + missing);
    const auto folder = MpegStreamAnalyzer::analyzeFile(dir.path());
    EXPECT_EQ(folder.io.message, "Can not read data from the file: " + dir.path());
}

TEST(MpegStreamTexts, DurationHasOneDecimalAndNoLeadingZero) {
    // Rounded to one decimal with the zero before the point dropped: 0.46 gives ".5", 3.0563 gives
    // "3.1" and 3.0302 gives "3.0".
    const std::pair<double, const char*> rows[] = {{0.0, ".0 sec."},     {0.46, ".5 sec."},
                                                   {0.94, ".9 sec."},    {3.0302, "3.0 sec."},
                                                   {3.0563, "3.1 sec."}, {3600.0, "3600.0 sec."}};
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(norvane::media::mpegDurationText(seconds), text) << seconds;
}

TEST(MpegStreamTexts, TypeNamesEveryVersionAndLayer) {
    using H = norvane::media::MpegFrameHeader;
    H h;
    const std::tuple<H::Version, int, const char*> rows[] = {
        {H::Version::Mpeg1, 1, "MPEG 1 Layer I"},
        {H::Version::Mpeg2, 2, "MPEG 2 Layer II"},
        {H::Version::Mpeg25, 3, "MPEG 2.5 Layer III"},
        {H::Version::Reserved, 0, "MPEG ? Layer ?"}};
    // One header is reused, with only version and layer changing. Reserved with layer 0 shows "?"
    // for both.
    for (const auto& [version, layer, text] : rows) {
        h.version = version;
        h.layer = layer;
        EXPECT_EQ(norvane::media::mpegTypeText(h), text);
    }
}

} // namespace
