// Reads fuzzed bytes as the voice recorder's list of recordings; a list that reads loses the
// entries its first bytes pick, is saved into a temporary folder and must read back the same.
#include "media/voice/recording_list.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecordingList list;
    if (!list.loadBytes(bytes, QStringLiteral("Voice_Recorder.dat")))
        return 0;
    QVector<int> picks;
    for (size_t i = 0; i < size && i < 4; ++i)
        picks.append(int(int8_t(data[i])) % 8);
    const qsizetype before = list.paths().size();
    list.remove(picks);
    if (list.paths().size() > before)
        std::abort();
    const QString path = folder.filePath(QStringLiteral("Voice_Recorder.dat"));
    if (!list.save(path))
        std::abort();
    RecordingList back;
    if (!back.load(path) || back.paths() != list.paths())
        std::abort();
    return 0;
}
