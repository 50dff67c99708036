/*
 * Turns MpegStreamInfo into the stream panel's fourteen captioned texts. Small helpers give the
 * words for yes/no, channel mode, emphasis, MPEG type and duration. mpegInfoFields() pairs those
 * texts with each field's control name and caption.
 */
#include "media/mp3/mpeg_stream_info.h"

namespace norvane::media {

namespace {

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString channelModeText(MpegFrameHeader::ChannelMode mode) {
    switch (mode) {
    case MpegFrameHeader::ChannelMode::Stereo:
        return QStringLiteral("Stereo");
    case MpegFrameHeader::ChannelMode::JointStereo:
        return QStringLiteral("Joint Stereo");
    case MpegFrameHeader::ChannelMode::DualChannel:
        return QStringLiteral("Dual Channel");
    case MpegFrameHeader::ChannelMode::Mono:
        return QStringLiteral("Mono");
    }
    // Reached only for a value outside the four enumerators.
    return QStringLiteral("Unknown");
}

QString emphasisText(int emphasis) {
    switch (emphasis) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("50/15 ms");
    case 3:
        return QStringLiteral("CCIT J.17");
    // Value 2 is reserved and shows as "Unknown", like any value out of range.
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace

QString mpegTypeText(const MpegFrameHeader& header) {
    QString version;
    switch (header.version) {
    case MpegFrameHeader::Version::Mpeg1:
        version = QStringLiteral("MPEG 1");
        break;
    case MpegFrameHeader::Version::Mpeg2:
        version = QStringLiteral("MPEG 2");
        break;
    case MpegFrameHeader::Version::Mpeg25:
        version = QStringLiteral("MPEG 2.5");
        break;
    default:
        version = QStringLiteral("MPEG ?");
    }
    static const char* const layers[] = {"Layer ?", "Layer I", "Layer II", "Layer III"};
    // Any layer outside 1 to 3 picks index 0, "Layer ?".
    const int layer = header.layer >= 1 && header.layer <= 3 ? header.layer : 0;
    return version + QLatin1Char(' ') + QLatin1String(layers[layer]);
}

QString mpegDurationText(double seconds) {
    QString text = QString::number(seconds, 'f', 1);
    // 0.46 gives "0.5" and then ".5 sec."; 12.34 gives "12.3 sec." unchanged.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text + QStringLiteral(" sec.");
}

QVector<MpegInfoField> mpegInfoFields(const MpegStreamInfo& info) {
    QVector<MpegInfoField> fields = {
        {"ValidMPEGText", "Valid MPEG", yesNo(info.valid)},
        {"FileSizeText", "File size", {}},
        {"MPEGTypeText", "MPEG type", {}},
        {"BitRateText", "Bit rate", {}},
        {"SampleRateText", "Sample rate", {}},
        {"ChannelModeText", "Channel mode", {}},
        {"DurationText", "Duration", {}},
        {"FirstFrameAtText", "First frame at", {}},
        {"TotalFramesText", "Total frames", {}},
        {"CRCProtectionText", "CRC protection", {}},
        {"CopyrightText", "Copyright", {}},
        {"OriginalText", "Original", {}},
        {"EmphasisText", "Emphasis", {}},
        {"EncoderText", "Encoder", {}},
    };
    // For an invalid stream only "Valid MPEG" gets a text.
    if (!info.valid)
        return fields;
    const MpegFrameHeader& h = info.first;
    // These texts must stay in the order of fields 1 to 13, because the loop below pairs them by
    // position.
    const QString texts[] = {
        QString::number(info.fileSize) + QStringLiteral(" bytes"),
        mpegTypeText(h),
        (info.variableBitRate ? QStringLiteral("VBR ") : QStringLiteral("CBR ")) +
            QString::number(info.bitRateKbps) + QStringLiteral(" kbit/s"),
        QString::number(h.sampleRate) + QStringLiteral(" hz"),
        channelModeText(h.channelMode),
        mpegDurationText(info.durationSeconds),
        QString::number(info.firstFrameAt) + QStringLiteral(" bytes"),
        QString::number(info.totalFrames),
        yesNo(h.crcProtected),
        yesNo(h.copyright),
        yesNo(h.original),
        emphasisText(h.emphasis),
        info.encoder,
    };
    // fields[0] keeps its yes/no text; text i goes to field i + 1.
    for (int i = 0; i < 13; ++i)
        fields[i + 1].text = texts[i];
    return fields;
}

} // namespace norvane::media
