#pragma once

#include "media/voice/wave_format.h"
#include "storage/io_result.h"

#include <QByteArray>

namespace norvane::media {

// What a WAV file says about itself, checked against the file's real size.
struct WaveInfo {
    WaveFormat format;
    qint64 dataOffset = 0;    // where the samples start
    qint64 dataSize = 0;      // bytes of samples the file really holds, whole frames only
    bool headerShort = false; // the header promised more samples than the file holds
    qint64 durationMs() const;
};

// Reads the RIFF header of a linear PCM file (8 or 16 bit, mono or stereo; the extensible form
// with a PCM sub-format too) from the file's first bytes. `fileSize` is the whole file's size:
// a data chunk whose size runs past it (a recording cut off before its last header update) is
// taken as far as the file goes. Anything else is refused with a message.
storage::IoResult readWaveHeader(const QByteArray& head, qint64 fileSize, WaveInfo& info);
// The same on a file.
storage::IoResult readWaveFile(const QString& path, WaveInfo& info);
// The samples of a file, `bytes` at most from `offset` into the data (for level meters and
// checks); empty on failure.
QByteArray readWaveSamples(const QString& path, const WaveInfo& info, qint64 offset, qint64 bytes);

} // namespace norvane::media
