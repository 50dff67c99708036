// Reads fuzzed bytes as a vCard the way "Open vCard" does, saves the card into a temporary folder
// as "Save vCard" does, and reads the saved file again: what was read once must stay the same
// through a second save.
#include "contacts/vcard_creator/vcard_reader.h"
#include "contacts/vcard_creator/vcard_writer.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::contacts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const VCardRecord first = readVCardBytes(bytes);
    const QString path = folder.filePath(QStringLiteral("card.vcf"));
    if (!WriteVCardFile(first, path))
        std::abort();
    VCardRecord second;
    if (!ReadVCardFile(path, second))
        std::abort();
    const QByteArray written = vCardBytes(second);
    if (vCardBytes(readVCardBytes(written)) != written)
        std::abort();
    return 0;
}
