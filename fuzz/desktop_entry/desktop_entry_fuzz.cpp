// Reads fuzzed bytes as a desktop entry file, as the installed-software window reads every
// application's entry: in the C locale and in a locale with country and modifier, from memory
// and from a file in a temporary folder. Whatever the bytes, an entry that reads has a type and
// a name, and the file gives the same answer as the bytes.
#include "tools/desktop/desktop_entry.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace norvane::tools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* locale : {"C", "sr_RS.UTF-8@latin"}) {
        DesktopEntry entry;
        const bool read = parseDesktopEntry(bytes, QString::fromLatin1(locale), entry);
        if (read && (entry.type.isEmpty() || entry.name.trimmed().isEmpty()))
            std::abort();
        const QString path = folder.filePath(QStringLiteral("entry.desktop"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
        file.close();
        DesktopEntry fromFile;
        // Files larger than any real entry are refused unread; smaller ones read as the bytes do.
        const bool fromFileRead = readDesktopEntry(path, QString::fromLatin1(locale), fromFile);
        if (size <= (1u << 20) && fromFileRead != read)
            std::abort();
        if (read && fromFileRead &&
            (fromFile.name != entry.name || fromFile.exec != entry.exec ||
             fromFile.isListed() != entry.isListed()))
            std::abort();
    }
    return 0;
}
