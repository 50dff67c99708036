#pragma once

#include "media/voice/wave_format.h"
#include "storage/io_result.h"

#include <QFile>

namespace norvane::media {

// Writes a RIFF/WAVE file of linear PCM as it is recorded. The header goes first with the sizes
// of what has been written so far; updateHeader() brings them up to date, so a recording that
// is cut off (the program killed, the power gone) still plays up to the last update.
class WaveFileWriter {
public:
    static constexpr int kHeaderSize = 44;
    // The most sample data a RIFF file can describe.
    static constexpr qint64 kMaxDataSize = 0xFFFFFFFFLL - 36 - 1;

    WaveFileWriter() = default;
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    // Creates (or empties) the file and writes the header of an empty recording.
    storage::IoResult open(const QString& path, const WaveFormat& format);
    bool isOpen() const { return m_file.isOpen(); }
    const WaveFormat& format() const { return m_format; }
    // Bytes of sample data written so far.
    qint64 dataSize() const { return m_dataSize; }
    qint64 durationMs() const;

    // Appends whole frames; a trailing part frame waits for the next call. Fails when the disc
    // is full or the file has reached the largest size a WAV header can describe.
    storage::IoResult append(const QByteArray& pcm);
    // Writes the current sizes into the header and hands the data to the disc.
    storage::IoResult updateHeader();
    // Pads an odd data chunk, updates the header and closes the file.
    storage::IoResult close();

    // The 44-byte header of a PCM file holding `dataSize` bytes of samples.
    static QByteArray header(const WaveFormat& format, quint32 dataSize);

private:
    storage::IoResult failure(const QString& what) const;

    QFile m_file;
    WaveFormat m_format;
    qint64 m_dataSize = 0;
    QByteArray m_partFrame;
};

} // namespace norvane::media
