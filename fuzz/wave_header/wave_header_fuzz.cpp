// Reads fuzzed bytes as a wave file's header the way the recorder's player checks a recording;
// a header that reads must describe samples inside the file, and a file written with the same
// format and samples must read back the same.
#include "media/voice/wave_file_reader.h"
#include "media/voice/wave_file_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WaveInfo info;
    if (!readWaveHeader(bytes, bytes.size(), info))
        return 0;
    if (!info.format.isValid() || info.dataOffset + info.dataSize > bytes.size() ||
        info.dataSize % info.format.bytesPerFrame() != 0 || info.durationMs() < 0)
        std::abort();

    const QString path = folder.filePath(QStringLiteral("again.wav"));
    WaveFileWriter writer;
    if (!writer.open(path, info.format) ||
        !writer.append(bytes.mid(info.dataOffset, info.dataSize)) || !writer.close())
        std::abort();
    WaveInfo back;
    if (!readWaveFile(path, back) || !(back.format == info.format) ||
        back.dataSize != info.dataSize || back.headerShort)
        std::abort();
    if (readWaveSamples(path, back, 0, back.dataSize) != bytes.mid(info.dataOffset, info.dataSize))
        std::abort();
    return 0;
}
