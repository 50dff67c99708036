// Reads fuzzed bytes as a text list file (memos, list boxes); a list that reads is saved into a
// temporary folder and must read back the same.
#include "storage/text_list.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::storage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    if (!readTextListBytes(lines, bytes, QStringLiteral("fuzz.txt")))
        return 0;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    if (!WriteTextList(lines, path))
        std::abort();
    QStringList back;
    if (!ReadTextList(back, path) || back != lines)
        std::abort();
    return 0;
}
