/*
 * Writes a PCM wave file incrementally. open writes a 44-byte header claiming no samples, and
 * append adds whole frames and counts them in m_dataSize. updateHeader patches the two size fields
 * in place and pushes the data to disc. close pads an odd data chunk before the last header
 * update. m_partFrame carries bytes short of a frame from one append to the next.
 */
#include "media/voice/wave_file_writer.h"

#include <QtEndian>
#include <unistd.h>

namespace norvane::media {

namespace {

void putU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

WaveFileWriter::~WaveFileWriter() {
    if (isOpen())
        close();
}

QByteArray WaveFileWriter::header(const WaveFormat& format, quint32 dataSize) {
    QByteArray out;
    out.reserve(kHeaderSize);
    out.append("RIFF", 4);
    // The RIFF size counts everything after its own field: 36 header bytes, the samples and the
    // pad byte of an odd data chunk.
    putU32(out, 36 + dataSize + (dataSize & 1));
    out.append("WAVEfmt ", 8);
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, quint16(format.channels));
    putU32(out, quint32(format.sampleRate));
    putU32(out, quint32(format.bytesPerSecond()));
    putU16(out, quint16(format.bytesPerFrame()));
    putU16(out, quint16(format.bitsPerSample));
    out.append("data", 4);
    putU32(out, dataSize);
    return out;
}

storage::IoResult WaveFileWriter::failure(const QString& what) const {
    return storage::IoResult::failure(
        QStringLiteral("%1 \"%2\". %3").arg(what, m_file.fileName(), m_file.errorString()));
}

storage::IoResult WaveFileWriter::open(const QString& path, const WaveFormat& format) {
    // Reopening finishes the previous recording first, so its header is left up to date.
    if (isOpen())
        close();
    if (!format.isValid())
        return storage::IoResult::failure(QStringLiteral("Unsupported recording format."));
    m_format = format;
    m_dataSize = 0;
    m_partFrame.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return failure(QStringLiteral("Cannot create file"));
    // A header that did not fully land closes the file again, so isOpen is false after any failure
    // here.
    if (m_file.write(header(format, 0)) != kHeaderSize) {
        const storage::IoResult r = failure(QStringLiteral("Cannot write file"));
        m_file.close();
        return r;
    }
    return storage::IoResult::success();
}

qint64 WaveFileWriter::durationMs() const {
    const int rate = m_format.bytesPerSecond();
    return rate > 0 ? m_dataSize * 1000 / rate : 0;
}

storage::IoResult WaveFileWriter::append(const QByteArray& pcm) {
    if (!isOpen())
        return storage::IoResult::failure(QStringLiteral("No recording file is open."));
    QByteArray frames = m_partFrame + pcm;
    // With 16-bit stereo, frames are 4 bytes, so 10 bytes give 8 written and 2 held back.
    const qsizetype whole = frames.size() - frames.size() % m_format.bytesPerFrame();
    m_partFrame = frames.mid(whole);
    frames.truncate(whole);
    // The limit keeps 36 plus the data plus a pad byte within the 32-bit RIFF size field.
    if (m_dataSize + frames.size() > kMaxDataSize)
        return storage::IoResult::failure(
            QStringLiteral("The recording has reached the largest size a wave file can hold."));
    if (m_file.write(frames) != frames.size())
        return failure(QStringLiteral("Cannot write file"));
    m_dataSize += frames.size();
    return storage::IoResult::success();
}

storage::IoResult WaveFileWriter::updateHeader() {
    if (!isOpen())
        return storage::IoResult::success();
    // The write position is remembered so later appends continue at the end once the size fields
    // are patched.
    const qint64 end = m_file.pos();
    const QByteArray fresh = header(m_format, quint32(m_dataSize));
    // Only the two sizes change: the RIFF size at 4 and the data size at 40.
    if (!m_file.seek(4) || m_file.write(fresh.mid(4, 4)) != 4 || !m_file.seek(40) ||
        m_file.write(fresh.mid(40, 4)) != 4 || !m_file.seek(end))
        return failure(QStringLiteral("Cannot write file"));
    if (!m_file.flush())
        return failure(QStringLiteral("Cannot write file"));
    // The kernel has the data now; a killed program loses nothing written so far.
    ::fdatasync(m_file.handle());
    return storage::IoResult::success();
}

storage::IoResult WaveFileWriter::close() {
    if (!isOpen())
        return storage::IoResult::success();
    storage::IoResult result = storage::IoResult::success();
    // RIFF chunks are padded to an even size; the pad byte is not part of the data.
    if ((m_dataSize & 1) && m_file.write("\0", 1) != 1)
        result = failure(QStringLiteral("Cannot write file"));
    if (const storage::IoResult r = updateHeader(); result && !r)
        result = r;
    m_file.close();
    // A part frame still waiting is discarded rather than written.
    m_partFrame.clear();
    return result;
}

} // namespace norvane::media
