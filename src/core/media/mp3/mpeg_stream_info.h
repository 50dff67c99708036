#pragma once

#include "media/mp3/mpeg_frame_header.h"

#include <QString>
#include <QVector>

namespace norvane::media {

// What the stream panel shows of an MPEG audio file.
struct MpegStreamInfo {
    bool valid = false;
    qint64 fileSize = 0;
    qint64 firstFrameAt = 0; // byte position of the first frame header
    MpegFrameHeader first;   // the first frame's header
    bool variableBitRate = false;
    int bitRateKbps = 0; // the average for a variable bit rate
    qint64 totalFrames = 0;
    double durationSeconds = 0;
    QString encoder; // "Xing", "FhG", "LAME", "Blade", "GoGo", "Shine" or empty
};

// One read-only field of the stream panel: its control, its caption without the colon, its text.
struct MpegInfoField {
    const char* objectName;
    const char* caption;
    QString text;
};

// The fourteen fields in panel order. For a stream that is not valid MPEG only the first field
// has a text ("No"); the panel then leaves the others as they were.
QVector<MpegInfoField> mpegInfoFields(const MpegStreamInfo& info);

// "MPEG 1", "MPEG 2", "MPEG 2.5" or "MPEG ?", a blank, "Layer I", "Layer II", "Layer III" or
// "Layer ?".
QString mpegTypeText(const MpegFrameHeader& header);
// Seconds with one decimal and no integer digits when below one (".5 sec."), then " sec.".
QString mpegDurationText(double seconds);

} // namespace norvane::media
