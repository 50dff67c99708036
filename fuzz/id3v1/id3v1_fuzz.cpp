// Feeds arbitrary bytes to the ID3v1 reader as the tag panel uses it: the last 128 bytes are read
// as a tag from memory and from a file, and the tag is rendered back and read again. (Writing to
// the file is left to the tests: every tag write waits for the disc, which would stall the search.)
#include "media/mp3/id3v1_file.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using norvane::media::Id3v1File;
using norvane::media::Id3v1Tag;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void roundTrip(const QByteArray& bytes) {
    Id3v1Tag tag;
    if (!Id3v1Tag::parse(bytes.right(Id3v1Tag::kSize), tag))
        return;
    (void)tag.genreName();
    (void)tag.versionText();
    const QByteArray written = tag.toBytes();
    check(written.size() == Id3v1Tag::kSize);
    Id3v1Tag again;
    check(Id3v1Tag::parse(written, again));
    check(again == tag);
    check(again.toBytes() == written);
}

// The panel reads the tag from the file, not from memory: both ways must agree.
void throughAFile(const QByteArray& bytes) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.mp3"));
    {
        // A fresh file each time: rewriting a truncated one makes ext4 wait for the disc.
        QFile::remove(path);
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        check(file.write(bytes) == bytes.size());
    }
    const Id3v1File::ReadResult read = Id3v1File::read(path);
    check(bool(read.io));
    Id3v1Tag inMemory;
    check(read.hasTag == Id3v1Tag::parse(bytes.right(Id3v1Tag::kSize), inMemory));
    check(!read.hasTag || read.tag == inMemory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    roundTrip(bytes);
    throughAFile(bytes);
    return 0;
}
